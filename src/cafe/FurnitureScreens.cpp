// The furniture of the cafe floor and the kitchen: every slot's four tiers at its place, the counter's
// signboards (in the cafe and seen from the group room) and the buy effects beside the furniture.
#include <string>
#include <vector>

#include "cafe/BookCafeManager.h"
#include "cafe/CafeScreens.h"
#include "cafe/GuestCat.h"
#include "cafe/KitchenManager.h"
#include "cafe/furniture_tables.h"
#include "frame/UIManager.h"
#include "platform/physics.h"
#include "platform/render/viewport.h"
#include "platform/ui_kit.h"

namespace game {

namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::World;
using platform::ui::kGreenButton;
using platform::ui::kWhite;
using platform::ui::Panel;

GameObject Still(World& w, const std::string& name, GameObject parent, Vec3 at, Vec2 size, const std::string& sprite) {
  GameObject o = Panel(w, name, parent, at, size, kWhite, sprite);
  if (platform::Image* image = o.GetImage()) image->raycastTarget = false;
  o.SetActive(false);
  return o;
}

// A slot's four tiers at one place, pictured by their item ids; all hidden until a tier is shown.
void Tiers(World& w, GameObject parent, std::vector<GameObject>& tiers, const std::string& name, int firstId, Vec3 at,
           Vec2 size) {
  for (int t = 0; t < 4; ++t)
    tiers[static_cast<size_t>(t)] =
        Still(w, name + std::to_string(t), parent, at, size, "Interior/" + std::to_string(firstId + t));
}

GameObject Effect(World& w, GameObject parent, const std::string& name, Vec3 at) {
  GameObject e = Still(w, name, parent, at, {180, 180}, "Effect/Buy");
  e.Add<platform::Animator>();
  return e;
}

// Where each cafe slot stands (the tables, their cushions and the snack bar are the floor's own).
constexpr Vec3 kCounter{0, 560, 0};
constexpr Vec3 kSign{250, 650, 0};
constexpr Vec3 kFan{-215, 710, 0};  // clear of the tip jar and its line
constexpr Vec3 kFloorMat{-380, -800, 0};
constexpr Vec3 kStairs{470, 300, 0};
constexpr Vec3 kWall{-250, 775, 0};  // on the wall between the top bar and the counter
constexpr Vec3 kWindow{250, 760, 0};
constexpr Vec3 kSnackBar{330, -720, 0};
constexpr float kTableX[3] = {-320, -10, 300};
constexpr float kTableY[2] = {60, -320};
Vec3 TableAt(int seat) { return {kTableX[seat % 3], kTableY[seat / 3], 0}; }

void BuildCafeFurniture(World& w, GameObject place, GameObject groupRoom, BookCafeManager& cafe) {
  GameObject root = w.Create("CafeFurniture", place);
  root.SetAsFirstSibling();  // under the guests and the tables
  GameObject counterGroup = w.Create("CounterGroup", root);
  Tiers(w, counterGroup, cafe.counter, "Counter", 2001, kCounter, {760, 150});
  Tiers(w, root, cafe.airConditioner, "CafeFan", 2029, kFan, {130, 130});
  Tiers(w, root, cafe.footHold, "FloorMat", 2033, kFloorMat, {240, 100});
  Tiers(w, root, cafe.stairs, "CatTower", 2041, kStairs, {130, 300});
  Tiers(w, root, cafe.walls, "WallDeco", 2049, kWall, {300, 110});
  Tiers(w, root, cafe.windows, "CafeWindow", 2053, kWindow, {280, 150});
  cafe.electronic = Still(w, "Electronic", root, kSign, {140, 70}, "Interior/Electronic");
  cafe.hanokElectronic = Still(w, "HanokElectronic", root, kSign, {140, 70}, "Interior/HanokElectronic");
  for (size_t i = 0; i < cafe.sittingCushionSprite.size(); ++i)
    cafe.sittingCushionSprite[i] = "Interior/Cushion" + std::to_string(i);

  // Seen from the group room the counter stands at the back of its floor, its foot on the skirting line.
  GameObject seen = w.Create("GroupRoomCounter", groupRoom);
  Tiers(w, seen, cafe.groupRoomCounter, "GroupRoomCounter", 2001, {0, 330, 0}, {600, 120});
  cafe.groupRoomElectronic = Still(w, "GroupRoomElectronic", seen, {220, 410, 0}, {120, 60}, "Interior/Electronic");
  cafe.groupRoomHanokElectronic =
      Still(w, "GroupRoomHanokElectronic", seen, {220, 410, 0}, {120, 60}, "Interior/HanokElectronic");

  // Effects: 0 counter, 1 the first cushion, 2-7 tables, 8-10 snack bar, 11-13 fan, 14 floor mat,
  // 15-20 the six cushions, 21/23/25 stairs, 27 wall, 28 window, 29 the window cat.
  GameObject effects = w.Create("CafeBuyEffects", place);
  Vec3 at[furniture_tables::kCafeEffects];
  for (Vec3& p : at) p = kCounter;
  at[1] = TableAt(0);
  for (int n = 0; n < 6; ++n) {
    at[2 + n] = TableAt(n);
    at[15 + n] = TableAt(n) + Vec3{-40, 60, 0};
  }
  for (int e : {8, 9, 10}) at[e] = kSnackBar;
  for (int e : {11, 12, 13}) at[e] = kFan;
  at[14] = kFloorMat;
  for (int e : {21, 22, 23, 24, 25, 26}) at[e] = kStairs;
  at[27] = kWall;
  at[28] = at[29] = kWindow;
  for (size_t e = 0; e < cafe.buyEffect.size(); ++e)
    cafe.buyEffect[e] = Effect(w, effects, "CafeBuyEffect" + std::to_string(e), at[e]);
}

// The triggers a walking guest touches, and the drawing groups it moves between: the counter's (at the
// back), the snack bar's and the tables'.
GameObject Trigger(World& w, const std::string& name, GameObject parent, Vec3 at, Vec2 size, const char* layer) {
  GameObject t = w.Create(name, parent);
  t.SetLocalPosition(at);
  t.SetSizeDelta(size);
  t.SetLayer(layer);
  t.Add<platform::Collider2D>() = platform::Collider2D::Box(size, true);
  return t;
}

void BuildGuestDrawOrder(World& w, GameObject place, BookCafeManager& cafe) {
  GameObject triggers = w.Create("GuestTriggers", place);
  Trigger(w, "CounterTrigger", triggers, kCounter + Vec3{0, -100, 0}, {760, 40}, "Counter");
  Trigger(w, "SnackBarTrigger", triggers, kSnackBar + Vec3{-130, 40, 0}, {200, 80}, "SnackBar");
  for (int seat = 0; seat < 6; ++seat)
    Trigger(w, "TableTrigger" + std::to_string(seat), triggers, TableAt(seat) + Vec3{0, 40, 0}, {220, 40}, "Table");
  const GameObject counterGroup = place.Find("CounterGroup");
  const GameObject snackGroup = place.Find("SnackBarPlace");
  const GameObject tableGroup = place.Find("CafeTables");
  for (GameObject figure : cafe.guestCat) {
    GuestCat& order = figure.Add<GuestCat>();
    order.cafe = &cafe;
    order.counterParent = counterGroup;
    order.snackbarParent = snackGroup;
    order.tableParent = tableGroup;
    figure.Add<platform::Collider2D>() = platform::Collider2D::Box({60, 60});
    figure.Add<platform::Rigidbody2D>().bodyType = platform::BodyType::Kinematic;
  }
}

// The kitchen's slots beside the machines and the sink that the kitchen builds.
void BuildKitchenFurniture(World& w, GameObject place, KitchenManager& kitchen) {
  GameObject root = w.Create("KitchenFurniture", place);
  root.SetAsFirstSibling();
  const Vec3 window{0, 820, 0}, fan{-250, 760, 0}, shelf{370, 760, 0}, fridge{-430, 560, 0}, display{80, 560, 0},
      basket{-450, -700, 0}, table{0, -680, 0};
  Tiers(w, root, kitchen.Window, "KitchenWindow", 1053, window, {300, 150});
  Tiers(w, root, kitchen.airConditioner, "KitchenFan", 1009, fan, {130, 130});
  Tiers(w, root, kitchen.material, "FoodShelf", 1057, shelf, {200, 150});
  Tiers(w, root, kitchen.refrigerator, "Refrigerator", 1025, fridge, {160, 230});
  Tiers(w, root, kitchen.saucePail, "DisplayCase", 1013, display, {220, 150});
  Tiers(w, root, kitchen.wasteBasket, "WasteBasket", 1017, basket, {110, 130});
  Tiers(w, root, kitchen.kitchCounter, "CookingTable", 1041, table, {420, 140});

  // Effects at the tier objects: 0-2 coffee, 3-5 ramen, 6-8 oven, 9-11 popcorn, 12-14 rice, 15-17 drink,
  // 18 fryer, 19 sink, 20-22 cooking table, 23 display case, 24-26 fan, 27-29 refrigerator,
  // 30-32 waste basket, 33-35 window, 36-38 food shelf.
  struct Run {
    int first, count;
    const std::vector<GameObject>* tiers;
  };
  const Run runs[] = {{0, 3, &kitchen.coffeeMachine},  {3, 3, &kitchen.ramenMachine}, {6, 3, &kitchen.ovenMachine},
                      {9, 3, &kitchen.popConMachine},  {12, 3, &kitchen.riceCookerMachine},
                      {15, 3, &kitchen.drinkingMachine}, {18, 1, &kitchen.friedMachine}, {19, 1, &kitchen.sink},
                      {20, 3, &kitchen.kitchCounter},  {23, 1, &kitchen.saucePail},  {24, 3, &kitchen.airConditioner},
                      {27, 3, &kitchen.refrigerator},  {30, 3, &kitchen.wasteBasket}, {33, 3, &kitchen.Window},
                      {36, 3, &kitchen.material}};
  GameObject effects = w.Create("KitchenBuyEffects", place);
  for (const Run& run : runs)
    for (int e = run.first; e < run.first + run.count; ++e) {
      const GameObject tier = (*run.tiers)[0];
      const Vec3 at = tier.position() - place.position();
      kitchen.kitchenBuyEffect[static_cast<size_t>(e)] = Effect(w, effects, "KitchenBuyEffect" + std::to_string(e), at);
    }
}

// The window cat: the runner at the cafe window with its marker and tap hint, the caught cat, the alarm
// banner that slides in from the left, the reward figure's template and the reward pop-up.
void BuildWindowCat(World& w, GameObject place, GameObject canvas, BookCafeManager& cafe) {
  BookCafeManager* m = &cafe;
  cafe.catchCatAnimator = Panel(w, "CatchCatAnimator", place, kWindow + Vec3{0, -10, 0}, {120, 110}, kWhite, "CatBody/1039");
  cafe.catchCatAnimator.Add<platform::Animator>();
  platform::Button& run = cafe.catchCatAnimator.Add<platform::Button>();
  run.interactable = false;
  run.AddListener([m] { m->CatchCatClick(); });
  cafe.catchCatPoint = Still(w, "CatchCatPoint", place, kWindow + Vec3{0, 100, 0}, {60, 60}, "UI/NewMark");
  cafe.catchCatTxt = Still(w, "CatchCatTxt", place, kWindow + Vec3{90, -70, 0}, {90, 90}, "UI/PointHand");
  cafe.catchCatImg = Still(w, "CatchCatImg", place, kWindow + Vec3{0, -10, 0}, {150, 140}, "CatIcon/1039");

  cafe.catchCatAlarmSet = Still(w, "CatchCatAlarmSet", canvas, {-1180, 640, 0}, {700, 120}, "");
  cafe.catchCatAlarmSet.SetColor({0.85f, 0.25f, 0.22f, 0.9f});
  cafe.sairenAnimator = Panel(w, "SairenAnimator", cafe.catchCatAlarmSet, {-260, 0, 0}, {100, 100}, kWhite, "UI/Siren");
  cafe.sairenAnimator.Add<platform::Animator>();
  Panel(w, "CatchCatAlarmCat", cafe.catchCatAlarmSet, {40, 0, 0}, {100, 100}, kWhite, "CatIcon/1039");

  // The reward figure starts high over the window (local y 1,310 from a parent below it).
  cafe.catchCatRewardParent = w.Create("CatchCatRewardParent", place);
  cafe.catchCatRewardParent.SetLocalPosition(kWindow - Vec3{-67, 1310, 0});
  cafe.catchCatReward = Still(w, "CatchCatReward", cafe.catchCatRewardParent, {0, 0, 0}, {90, 90}, "Goods/Money");
  const char* rewards[7] = {"Goods/Money", "Goods/Cash", "Goods/SandWatch10Min", "Goods/VitaNang",
                            "Goods/GroupRoomTicket", "Goods/CookBooster", "Goods/CatNip"};
  for (size_t k = 0; k < 7; ++k) cafe.catchCatRewardSprite[k] = rewards[k];

  cafe.catchCatRewardUISetFadeBlack =
      Panel(w, "CatchCatRewardUISetFadeBlack", canvas, {0, 0, 0}, {platform::kCanvasWidth, platform::kCanvasHeight}, {0, 0, 0, 0.55f});
  cafe.catchCatRewardUISetFadeBlack.Add<platform::Button>();
  cafe.catchCatRewardUISetFadeBlack.SetActive(false);
  cafe.catchCatRewardUISet = Panel(w, "CatchCatRewardUISet", canvas, {0, 60, 0}, {640, 640}, {0.99f, 0.95f, 0.87f, 1});
  Panel(w, "CatchCatRewardCat", cafe.catchCatRewardUISet, {0, 180, 0}, {200, 200}, kWhite, "CatIcon/1039");
  cafe.catchCatDescRewardImg = Panel(w, "CatchCatDescRewardImg", cafe.catchCatRewardUISet, {-60, -20, 0}, {140, 140}, kWhite);
  cafe.catchCatDescRewardTxt =
      platform::ui::Label(w, "CatchCatDescRewardTxt", cafe.catchCatRewardUISet, {100, -20, 0}, {220, 80}, 48);
  platform::ui::ButtonBox(w, "CatchCatRewardGetBtn", cafe.catchCatRewardUISet, {0, -220, 0}, {300, 120},
                          kGreenButton, "", "UI/Owned")
      .GetButton()
      ->AddListener([m] { m->CatChCatRewardGet(); });
  cafe.catchCatRewardUISet.SetActive(false);
}

}  // namespace

void BuildFurnitureScreens(World& world, SceneContext& scene) {
  BuildCafeFurniture(world, scene.uIManager->bookCafeSet, scene.uIManager->groupRoomSet, *scene.bookCafeManager);
  BuildKitchenFurniture(world, scene.uIManager->kitchenSet, *scene.kitchenManager);
  // The alarm and the reward pop-up draw over every place: they hang from the canvas itself.
  GameObject canvas = scene.uIManager->bookCafeSet;
  while (canvas.parent().IsValid()) canvas = canvas.parent();
  BuildWindowCat(world, scene.uIManager->bookCafeSet, canvas, *scene.bookCafeManager);
  BuildGuestDrawOrder(world, scene.uIManager->bookCafeSet, *scene.bookCafeManager);
}

}  // namespace game
