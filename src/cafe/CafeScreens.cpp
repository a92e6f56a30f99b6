#include "cafe/CafeScreens.h"

#include <string>
#include <vector>

#include "frame/TalkManager.h"
#include "cafe/BookCafeManager.h"
#include "cafe/KitchenManager.h"
#include "cafe/cafe_tables.h"
#include "frame/UIManager.h"
#include "platform/ui_kit.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::World;
using platform::ui::kInk;
using platform::ui::kWhite;
using platform::ui::Label;
using platform::ui::NoTaps;
using platform::ui::Panel;

namespace {

GameObject Spot(World& w, const std::string& name, GameObject parent, Vec3 position) {
  GameObject o = w.Create(name, parent);
  o.SetLocalPosition(position);
  o.SetSizeDelta({0, 0});
  return o;
}

// The floor, seen from above: the counter along the top, two rows of three tables with their money boxes
// to the right (under the boxes' label points), the snack bar at the lower right and the door on the left
// wall. Every walk fits inside the waits of a visit at the slowest speed (190 a second): door to greeting
// spot 5.3 s (the line shows at 5.5 s), door to the farthest seat 5.4 s, any table to the snack bar
// under 6 s, snack bar to door under 3 s.
constexpr Vec3 kDoor{-470, -560, 0};
constexpr Vec3 kGreetingSpot{0, 330, 0};
constexpr float kTableX[3] = {-320, -10, 300};
constexpr float kTableY[2] = {60, -320};
constexpr Vec3 kSnackBar{330, -720, 0};
constexpr Vec3 kSnackBarSpot{60, -650, 0};

Vec3 TablePosition(int seat) { return {kTableX[seat % 3], kTableY[seat / 3], 0}; }
// The cushion sits at the table's far side, where its guest sits.
Vec3 SeatCushionPosition(int seat) { return TablePosition(seat) + Vec3{-40, 60, 0}; }

// A guest figure template: the cat's picture with its catnip mark as first child, an animator for
// its walk, stay and reading flags. Templates stay hidden at the door; arrivals copy them.
GameObject GuestTemplate(World& w, GameObject parent, int kind) {
  const int guestIndex = cafe_tables::GuestCatIndexOfKind(kind);
  GameObject cat = Panel(w, "GuestCat" + std::to_string(kind), parent, kDoor, {120, 120}, kWhite,
                         "CatIcon/" + std::to_string(1001 + guestIndex));
  NoTaps(cat);
  GameObject mark = Panel(w, "CatNipMark", cat, {45, 55, 0}, {44, 44}, kWhite, "UI/CatNip");
  NoTaps(mark);
  mark.SetActive(false);
  cat.Add<platform::Animator>();
  cat.SetActive(false);
  return cat;
}

// A wish bubble over a seat: a button with the wished item's icon inside.
GameObject WishBubble(World& w, const std::string& name, GameObject parent, Vec3 at, GameObject* icon) {
  GameObject bubble = Panel(w, name, parent, at, {120, 120}, {1, 1, 1, 0.95f}, "UI/SpeechBubble");
  bubble.Add<platform::Button>();
  *icon = Panel(w, name + "Img", bubble, {0, 6, 0}, {84, 84}, kWhite);
  NoTaps(*icon);
  bubble.SetActive(false);
  return bubble;
}

// A table and what rides on it: its tiers, the cushion that stands for the seat, the dish and its cooking
// bar, the seat spot and the wishes over the guest's head.
void BuildSeat(World& w, GameObject place, GameObject tables, BookCafeManager& cafe, KitchenManager& kitchen,
               int seat) {
  const size_t s = static_cast<size_t>(seat);
  const std::string n = std::to_string(seat);
  const Vec3 at = TablePosition(seat);
  // The table's four tiers; the one bought is shown.
  std::vector<GameObject>* tiers[6] = {&cafe.nOneTable,  &cafe.nTwoTable,  &cafe.nThreeTable,
                                       &cafe.nFourTable, &cafe.nFiveTable, &cafe.nSixTable};
  for (int t = 0; t < 4; ++t) {
    GameObject tier = Panel(w, "Table" + n + "Tier" + std::to_string(t), tables, at, {210, 120}, kWhite,
                            "Interior/" + std::to_string(2005 + 4 * seat + t));
    NoTaps(tier);
    tier.SetActive(false);
    (*tiers[s])[static_cast<size_t>(t)] = tier;
  }
  // The seat's cushion stands for the seat: shown exactly while its table is, it makes the seat usable.
  // The dish, the cooking effect and the money box ride on it.
  GameObject seatObject =
      Panel(w, "TableSet" + n, tables, SeatCushionPosition(seat), {120, 60}, kWhite, "Furniture/SeatCushion");
  NoTaps(seatObject);
  seatObject.SetActive(false);
  cafe.tableSet[s] = seatObject;
  cafe.sittingCushion[s] = seatObject;
  const Vec3 onTable = at - SeatCushionPosition(seat);
  cafe.cookMakeEffect[s] = Panel(w, "CookMakeEffect" + n, seatObject, onTable + Vec3{40, 40, 0}, {120, 120},
                                 {1, 0.95f, 0.6f, 0.7f}, "Effect/CookMake");
  NoTaps(cafe.cookMakeEffect[s]);
  cafe.cookMakeEffect[s].Add<platform::Animator>();
  cafe.cookMakeEffect[s].SetActive(false);
  cafe.recipeObj[s] = Panel(w, "RecipeObj" + n, seatObject, onTable + Vec3{40, 10, 0}, {70, 70}, kWhite);
  NoTaps(cafe.recipeObj[s]);
  cafe.recipeObj[s].SetActive(false);

  GameObject seatSpot = Spot(w, "SeatTarget" + n, place, {at.x - 40, at.y + 90, 0});
  cafe.guestCatMoveAiTarget[s] = seatSpot;
  cafe.bookCatReadObj[s] = Panel(w, "BookCatReadObj" + n, seatSpot, {40, -40, 0}, {70, 70}, kWhite);
  NoTaps(cafe.bookCatReadObj[s]);
  cafe.bookCatReadObj[s].SetActive(false);

  // Over the guest's head: the wishes, the reading balloon and the seat's cooking bar.
  GameObject book;
  cafe.guestCatAskBookItem[s] = WishBubble(w, "AskBook" + n, place, {at.x - 40, at.y + 230, 0}, &book);
  cafe.guestCatAskBookImg[s] = book;
  GameObject dish;
  cafe.guestCatAskCookItem[s] = WishBubble(w, "AskCook" + n, place, {at.x - 40, at.y + 230, 0}, &dish);
  cafe.guestCatAskCookImg[s] = dish;
  cafe.bookReadSpeach[s] = Label(w, "BookReadSpeach" + n, place, {at.x + 40, at.y + 200, 0}, {90, 50}, 40, kInk, "...");
  cafe.bookReadSpeach[s].SetActive(false);

  // The seat's cooking bar rides on the dish, so it shows while the dish is on the table.
  GameObject barBack = Panel(w, "CookBarBack" + n, cafe.recipeObj[s], {0, 80, 0}, {70, 70}, {1, 1, 1, 0.6f});
  NoTaps(barBack);
  kitchen.bookCafeMakeRecipeItemBackImg[s] = barBack;
  GameObject bar = Panel(w, "CookBar" + n, barBack, {0, 0, 0}, {70, 70}, {0.45f, 0.80f, 0.40f, 0.85f});
  bar.GetImage()->type = platform::ImageType::Filled;
  bar.GetImage()->fillAmount = 0;
  NoTaps(bar);
  kitchen.bookCafeMakeRecipeItemImg[s] = bar;
}

// A money box and the coins' landing spot and "+" text over it.
void BuildMoneyBox(World& w, GameObject place, BookCafeManager& cafe, int box) {
  const size_t b = static_cast<size_t>(box);
  const std::string n = std::to_string(box);
  const cafe_tables::BoxLabelPlace& label = cafe_tables::kBoxLabelPlaces[b];
  const Vec3 at{label.x, label.restY - 70, 0};
  // A seat's box comes and goes with its table; the snack bar's stays on the floor.
  const GameObject owner = box < cafe_tables::kSeats ? cafe.tableSet[b] : place;
  const Vec3 ownerAt = box < cafe_tables::kSeats ? SeatCushionPosition(box) : Vec3{};
  GameObject container = Panel(w, "MoneyBox" + n, owner, at - ownerAt, {110, 90}, {0, 0, 0, 0});
  container.Add<platform::Button>();
  GameObject picture = Panel(w, "MoneyBoxImg" + n, container, {0, 0, 0}, {110, 90}, kWhite, "UI/MoneyBox");
  NoTaps(picture);
  cafe.guestCatTableMoneyBox[b] = container;
  if (box == cafe_tables::kSeats) container.SetActive(false);  // until a snack bar is bought
  cafe.moneyItemPosition[b] = Spot(w, "MoneyItemPosition" + n, place, {at.x - 60, at.y + 60, 0});
  cafe.moneyPlusTxt[b] = Label(w, "MoneyPlusTxt" + n, place, {label.x, label.restY, 0}, {260, 60}, 38,
                               {0.95f, 0.70f, 0.10f, 1});
  cafe.moneyPlusTxt[b].SetActive(false);
}

void BuildCafeFloor(World& w, GameObject place, BookCafeManager& cafe, KitchenManager& kitchen) {
  cafe.ceoCatAnimator = Panel(w, "CeoCat", place, {-260, 650, 0}, {130, 130}, kWhite, "CatIcon/Ceo");
  NoTaps(cafe.ceoCatAnimator);
  cafe.ceoCatAnimator.Add<platform::Animator>();
  GameObject door = Panel(w, "CafeDoor", place, {-500, -560, 0}, {60, 220}, kWhite, "Furniture/CafeDoor");
  NoTaps(door);

  GameObject snack = Spot(w, "SnackBarPlace", place, kSnackBar);
  for (int t = 0; t < 4; ++t) {
    cafe.snackBar[static_cast<size_t>(t)] =
        Panel(w, "SnackBar" + std::to_string(t), snack, {0, 0, 0}, {300, 130}, kWhite, "Interior/" + std::to_string(2037 + t));
    NoTaps(cafe.snackBar[static_cast<size_t>(t)]);
    cafe.snackBar[static_cast<size_t>(t)].SetActive(false);
  }

  GameObject tables = w.Create("CafeTables", place);
  for (int seat = 0; seat < cafe_tables::kSeats; ++seat) BuildSeat(w, place, tables, cafe, kitchen, seat);

  // The money boxes: a box picture as first child, then the coins that land in it.
  cafe.guestCatTableMoney = Panel(w, "CafeCoin", place, {0, 0, 0}, {46, 46}, kWhite, "UI/Coin");
  NoTaps(cafe.guestCatTableMoney);
  cafe.guestCatTableMoney.SetActive(false);
  for (int box = 0; box < cafe_tables::kMoneyBoxes; ++box) BuildMoneyBox(w, place, cafe, box);

  cafe.guestCatParent = w.Create("GuestCats", place);
  GameObject templates = w.Create("GuestCatTemplates", cafe.guestCatParent);
  for (int kind = 0; kind < cafe_tables::kGuestKinds; ++kind)
    cafe.guestCat[static_cast<size_t>(kind)] = GuestTemplate(w, templates, kind);
  cafe.guestCatFirstTarget = Spot(w, "GuestCatFirstTarget", place, kGreetingSpot);
  cafe.guestCatExitTarget = Spot(w, "GuestCatExitTarget", place, kDoor);
  cafe.guestCatMoveAiTarget[cafe_tables::kSeats] = Spot(w, "SnackBarTarget", place, kSnackBarSpot);

  cafe.firstCatFadeBlack = Panel(w, "FirstCatFadeBlack", place, {0, 0, 0}, {1080, 1920}, {0, 0, 0, 0.35f});
  NoTaps(cafe.firstCatFadeBlack);
  cafe.firstCatFadeBlack.SetActive(false);

  cafe.cookBoosterUseImgSet = Panel(w, "CookBoosterUseImgSet", place, {420, 740, 0}, {130, 130}, kWhite, "UI/CookBooster");
  NoTaps(cafe.cookBoosterUseImgSet);
  cafe.cookBoosterCntTxt = Label(w, "CookBoosterCntTxt", cafe.cookBoosterUseImgSet, {0, -85, 0}, {130, 50}, 34, kInk, "0");
  cafe.cookBoosterUseImgSet.SetActive(false);
}

// The kitchen: two rows of machines under their progress markers, the fryer at the back right, the sink
// at the back left with its own money box below it.
constexpr const char* kMachineNames[cafe_tables::kMachines] = {"Coffee", "Ramen", "Oven", "PopCon", "Rice", "Drink", "Fried"};

std::vector<GameObject>& MachineTiers(KitchenManager& k, int m) {
  switch (m) {
    case 1: return k.ramenMachine;
    case 2: return k.ovenMachine;
    case 3: return k.popConMachine;
    case 4: return k.riceCookerMachine;
    case 5: return k.drinkingMachine;
    case 6: return k.friedMachine;
    default: return k.coffeeMachine;
  }
}

void BuildKitchen(World& w, GameObject place, KitchenManager& kitchen) {
  GameObject machines = w.Create("KitchenMachines", place);
  GameObject markers = w.Create("KitchenMarkers", place);
  for (int m = 0; m < cafe_tables::kMachines; ++m) {
    const size_t i = static_cast<size_t>(m);
    const std::string name = kMachineNames[i];
    const cafe_tables::MarkerPlace first = cafe_tables::CookMarkerPlace(m, 0);
    std::vector<GameObject>& tiers = MachineTiers(kitchen, m);
    for (int t = 0; t < 4; ++t) {
      GameObject tier = Panel(w, name + "Machine" + std::to_string(t), machines, {first.x, first.y - 110, 0}, {190, 170},
                              kWhite, "Kitchen/" + name + std::to_string(t + 1));
      NoTaps(tier);
      tier.Add<platform::Animator>();
      tier.SetActive(false);
      tiers[static_cast<size_t>(t)] = tier;
    }
    kitchen.makeSet[i] = Spot(w, name + "MakeSet", markers, {first.x, first.y, 0});
    GameObject marker = Panel(w, name + "MakeRecipeItemSet", kitchen.makeSet[i], {0, 0, 0}, {96, 96}, {1, 1, 1, 0.9f});
    NoTaps(marker);
    kitchen.makeRecipeItemSet[i] = marker;
    kitchen.makeRecipeItemBackImg[i] = Panel(w, name + "MakeRecipeItemBackImg", marker, {0, 0, 0}, {80, 80}, {1, 1, 1, 0.35f});
    NoTaps(kitchen.makeRecipeItemBackImg[i]);
    GameObject fill = Panel(w, name + "MakeRecipeItemImg", marker, {0, 0, 0}, {80, 80}, kWhite);
    fill.GetImage()->type = platform::ImageType::Filled;
    fill.GetImage()->fillAmount = 0;
    NoTaps(fill);
    kitchen.makeRecipeItemImg[i] = fill;
    marker.SetActive(false);
  }

  // The sink's four tiers, each a button with its dish gauge (0-9) below it.
  GameObject sinkPlace = w.Create("KitchenSink", place);
  sinkPlace.SetLocalPosition({-260, 330, 0});
  std::vector<std::string>* sprites[4] = {&kitchen.sinkDisheSprite_0, &kitchen.sinkDisheSprite_1,
                                         &kitchen.sinkDisheSprite_2, &kitchen.sinkDisheSprite_3};
  for (int t = 0; t < 4; ++t) {
    const size_t i = static_cast<size_t>(t);
    const std::string n = std::to_string(t);
    for (int e = 0; e < 4; ++e)
      (*sprites[i])[static_cast<size_t>(e)] = "Kitchen/Sink" + std::to_string(1005 + t) + "_" + std::to_string(e);
    GameObject tier = Panel(w, "Sink" + n, sinkPlace, {0, 0, 0}, {300, 160}, kWhite, (*sprites[i])[0]);
    tier.Add<platform::Button>();
    tier.Add<platform::Animator>().enabled = false;
    tier.SetActive(false);
    kitchen.sink[i] = tier;
    GameObject gauge = Panel(w, "SinkDisheSlider" + n, tier, {0, -105, 0}, {260, 24}, {0.55f, 0.75f, 0.90f, 1});
    NoTaps(gauge);
    platform::Slider& slider = gauge.Add<platform::Slider>();
    slider.SetMaxValue(9);
    slider.wholeNumbers = true;
    slider.interactable = false;
    kitchen.sinkDisheSlider[i] = gauge;
  }
  kitchen.sinkMoneyBox = Panel(w, "SinkMoneyBox", place, {-420, 10, 0}, {0, 0}, {0, 0, 0, 0});
  kitchen.sinkMoneyBox.SetSizeDelta({110, 90});
  kitchen.sinkMoneyBox.Add<platform::Button>();
  GameObject boxPicture = Panel(w, "SinkMoneyBoxImg", kitchen.sinkMoneyBox, {0, 0, 0}, {110, 90}, kWhite, "UI/MoneyBox");
  NoTaps(boxPicture);
  kitchen.sinkMoney = Panel(w, "SinkCoin", place, {-420, 110, 0}, {46, 46}, kWhite, "UI/Coin");
  NoTaps(kitchen.sinkMoney);
  kitchen.sinkMoney.SetActive(false);
  kitchen.moneyPlusTxt = Label(w, "SinkMoneyPlusTxt", place, {-400, 60, 0}, {260, 60}, 38, {0.95f, 0.70f, 0.10f, 1});
  kitchen.moneyPlusTxt.SetActive(false);
}

}  // namespace

namespace {

void BindCafeButtons(BookCafeManager& cafe) {
  BookCafeManager* m = &cafe;
  for (int seat = 0; seat < cafe_tables::kSeats; ++seat) {
    const size_t s = static_cast<size_t>(seat);
    cafe.guestCatAskBookItem[s].GetButton()->AddListener([m, seat] { m->GuestCatAskBookItemClick(seat); });
    cafe.guestCatAskCookItem[s].GetButton()->AddListener([m, seat] { m->GuestCatAskCookItemClick(seat); });
  }
  for (int box = 0; box < cafe_tables::kMoneyBoxes; ++box)
    cafe.guestCatTableMoneyBox[static_cast<size_t>(box)].GetButton()->AddListener([m, box] { m->MoneyBoxGet(box); });
}

}  // namespace

void BindKitchenButtons(KitchenManager& kitchen) {
  KitchenManager* k = &kitchen;
  for (int t = 0; t < 4; ++t) kitchen.sink[static_cast<size_t>(t)].GetButton()->AddListener([k, t] { k->SinkDishesClear(t); });
  kitchen.sinkMoneyBox.GetButton()->AddListener([k] { k->SinkMoneyBoxGet(); });
}

void BuildCafeScreens(World& world, SceneContext& scene) {
  BuildCafeFloor(world, scene.uIManager->bookCafeSet, *scene.bookCafeManager, *scene.kitchenManager);
  BuildKitchen(world, scene.uIManager->kitchenSet, *scene.kitchenManager);
  BuildFurnitureScreens(world, scene);
  BindCafeButtons(*scene.bookCafeManager);
  BindKitchenButtons(*scene.kitchenManager);
  // The first guest's greetings: the guest walks to its seat, then the next guests come.
  TalkManager& talk = *scene.talkManager;
  BookCafeManager& cafe = *scene.bookCafeManager;
  talk.RegisterTalkType("FirstTalk", {[&talk, &cafe] {
                                        talk.HandBack("BookCafeManager.FirstCatVisitAfter");
                                        cafe.FirstCatVisitAfter();
                                      },
                                      true});
  talk.RegisterTalkType("FirstTalkTutorialSuccess", {[&talk, &cafe] {
                                                       talk.HandBack("BookCafeManager.GuestCatMoveInvoke");
                                                       cafe.GuestCatMoveInvoke();
                                                     },
                                                     true});
}

}  // namespace game
