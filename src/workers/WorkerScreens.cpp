/*
 * Builds the objects with which four workers, numbered 0 to 3, are shown, hired, trained and
 * woken, and wires them to ArbeitManager. BuildWorkerScreens runs the builders in turn; they store
 * what they create in the manager's fields, and the button listeners call back into the manager.
 * It then hands some of those objects on to the swipe, quest and talk managers, so that part must
 * follow the builders. The listeners hold references to the managers, which therefore have to
 * outlive the screens. The worker number picks the array slot, the object names and the picture,
 * which is 1001 plus the number.
 */
#include "workers/WorkerScreens.h"

#include <string>

#include "cafe/BookCafeManager.h"
#include "frame/TalkManager.h"
#include "cafe/KitchenManager.h"
#include "frame/SwipeControlsManager.h"
#include "frame/UIManager.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "shop/AdRewardManager.h"
#include "platform/path_agent.h"
#include "platform/ui_kit.h"
#include "platform/physics.h"
#include "workers/ArbeitCat.h"
#include "workers/ArbeitManager.h"
#include "workers/arbeit_tables.h"

namespace game {

using platform::GameObject;
using platform::Vec3;
using platform::World;
using namespace platform::ui;

namespace {

// A way point has no picture and no size, so its local position is all that counts, and that is
// measured from the place it is created in. The same numbers mean different spots under the cafe
// and under the kitchen.
GameObject Point(World& w, const std::string& name, GameObject place, Vec3 at) {
  GameObject o = w.Create(name, place);
  o.SetLocalPosition(at);
  o.SetSizeDelta({0, 0});
  return o;
}

// Way points. The floor has the counter along the top and two rows of tables with an aisle between them;
// the workers keep to the counter, the aisle and the bottom wall, where they sleep. Points 7 and 9 are
// where a new worker walks in from the door; the kitchen's figures use them too (both places share the
// canvas). Points 2-5 stand spare.
constexpr Vec3 kCafePoints[10] = {{-150, 390, 0}, {150, 390, 0},  {-300, -20, 0}, {0, -20, 0},
                                  {300, -20, 0},  {0, -560, 0},  {-200, -740, 0}, {-380, -430, 0},
                                  {40, -740, 0},  {380, -430, 0}};
// These lie at the height of the spare points 2 to 4 (y -20) but 130 further out on either side.
constexpr Vec3 kStrawPoints[2] = {{-430, -20, 0}, {430, -20, 0}};
// Kitchen: the machines stand in two rows with the sink at the back left. The cook walks the aisle
// between the rows and works at the rice cooker in the middle of the front row; the dish washer walks
// the back of the kitchen and washes up in front of the sink; both sleep by the front wall.
constexpr Vec3 kToriPoints[4] = {{-150, -260, 0}, {150, -260, 0}, {0, -300, 0}, {-430, -700, 0}};
// In both kitchen tables the last entry is the sleeping place. The x values, -430 and 430, put the
// two sleepers at opposite ends of the wall.
constexpr Vec3 kRattePoints[4] = {{-60, 120, 0}, {180, 120, 0}, {-260, 150, 0}, {430, -700, 0}};
// The starting position of the figures in the cafe and in the kitchen. It shares its y of -430
// with points 7 and 9 and lies 90 left of point 7, so the way in from here is level.
constexpr Vec3 kDoor{-470, -430, 0};

// Builds one worker under the given place and returns it hidden at the door. The worker number
// must be 0 to 3, as it indexes the manager's arrays unchecked and picks the body picture: worker
// 2 gets ArbeitCatBody/1003. Bubble and vitamin mark are children of the figure and start hidden
// on their own account, so showing the figure does not bring them up.
GameObject Figure(World& w, ArbeitManager& arbeit, int worker, GameObject place) {
  GameObject cat = Panel(w, "ArbeitCat" + std::to_string(worker), place, kDoor, {130, 130}, kWhite,
                         "ArbeitCatBody/" + std::to_string(1001 + worker));
  // The body picture takes no taps; the part of a worker meant to be tapped is the bubble's own
  // button.
  NoTaps(cat);
  cat.Add<platform::Animator>();
  cat.Add<platform::PathAgent>();
  // The sleep bubble rides over the figure's head; tapping it offers to wake the cat.
  GameObject bubble = ButtonBox(w, "ArbeitCatSleep" + std::to_string(worker), cat, {55, 95, 0}, {110, 70},
                                {0.92f, 0.94f, 1, 0.95f}, "Zzz");
  // The caption is found by the button's name plus "Txt", so the two names have to change
  // together. When nothing is found the colour is simply left as it was.
  if (platform::Text* zzz = bubble.Find("ArbeitCatSleep" + std::to_string(worker) + "Txt").GetText())
    zzz->color = {0.30f, 0.35f, 0.75f, 1};
  bubble.Add<platform::Animator>();
  // The worker number is captured by value because the parameter is gone by the time of a tap; the
  // manager is captured by reference.
  bubble.GetButton()->AddListener([&arbeit, worker] { arbeit.ArbeitCatSleepWakePopUp(worker); });
  bubble.SetActive(false);
  // Despite its name the field holds the bubble object itself, the one that carries the Animator.
  arbeit.arbeitCatSleepAnimator[static_cast<size_t>(worker)] = bubble;
  // The vitamin mark while a vitamin keeps the cat going.
  GameObject vitamin = Panel(w, "ArbeitCatVitaNang" + std::to_string(worker), cat, {-55, 95, 0}, {56, 56}, kWhite,
                             "UI/VitaNang");
  NoTaps(vitamin);
  vitamin.SetActive(false);
  arbeit.vitaNangUseImg[static_cast<size_t>(worker)] = vitamin;
  cat.SetActive(false);
  return cat;
}

// Fills the manager's way points, then creates the figures, then equips the cook. The loops run to
// the size of the manager's arrays and read the tables above by the same index, so an array that
// grows needs its table to grow with it: ten cafe points, two straw points and four for each
// kitchen worker.
void BuildFigures(World& w, ArbeitManager& arbeit, UIManager& ui, KitchenManager& kitchenManager) {
  GameObject cafe = ui.bookCafeSet;
  GameObject kitchen = ui.kitchenSet;
  for (size_t i = 0; i < arbeit.bookCafeArebeitMovePoint.size(); ++i)
    arbeit.bookCafeArebeitMovePoint[i] = Point(w, "ArbeitMovePoint" + std::to_string(i), cafe, kCafePoints[i]);
  for (size_t i = 0; i < arbeit.bookCafeArebeitStrawMovePoint.size(); ++i)
    arbeit.bookCafeArebeitStrawMovePoint[i] = Point(w, "ArbeitStrawMovePoint" + std::to_string(i), cafe, kStrawPoints[i]);
  for (size_t i = 0; i < arbeit.kitchenArebeitToriMovePoint.size(); ++i)
    arbeit.kitchenArebeitToriMovePoint[i] = Point(w, "ArbeitToriMovePoint" + std::to_string(i), kitchen, kToriPoints[i]);
  for (size_t i = 0; i < arbeit.kitchenArebeitRatteMovePoint.size(); ++i)
    arbeit.kitchenArebeitRatteMovePoint[i] = Point(w, "ArbeitRatteMovePoint" + std::to_string(i), kitchen, kRattePoints[i]);

  // Workers 0 and 1 belong to the cafe floor, 2 and 3 to the kitchen. The parent given here
  // decides which place's way points share their coordinates.
  arbeit.bookCafeArbeitCat[0] = Figure(w, arbeit, 0, cafe);
  arbeit.bookCafeArbeitCat[1] = Figure(w, arbeit, 1, cafe);
  arbeit.bookCafeArbeitCat[2] = Figure(w, arbeit, 2, kitchen);
  arbeit.bookCafeArbeitCat[3] = Figure(w, arbeit, 3, kitchen);
  // The kitchen is the parent the cook was created under. It is kept beside the rice cooker's
  // parent so that both ends of the cook's change of parent are known.
  arbeit.toriInitParent = kitchen;

  // The cook passes the rice cooker on its round: a trigger on its figure tells it when.
  GameObject cook = arbeit.bookCafeArbeitCat[2];
  // Kinematic and without gravity, the body neither falls nor gets pushed, so physics does not
  // disturb the cook's walk.
  platform::Rigidbody2D& body = cook.Add<platform::Rigidbody2D>();
  body.bodyType = platform::BodyType::Kinematic;
  body.gravityScale = 0;
  // The box is 90 wide in a 130 wide figure, so the picture overlaps the cooker by about 20 before
  // the contact begins.
  cook.Add<platform::Collider2D>() = platform::Collider2D::Box({90, 90}, true);
  // The shown rice cooker is what it touches; the machines' row is where it is drawn meanwhile.
  for (GameObject tier : kitchenManager.riceCookerMachine) {
    // Slots without an object are skipped. Each valid tier overwrites riceCookerParent, so the
    // last one's parent remains; the tiers are expected to stand under one parent.
    if (!tier.IsValid()) continue;
    tier.SetLayer("RiceCooker");
    // The collider takes the tier's size at this moment; a later change of sizeDelta would not
    // carry over to it.
    tier.Add<platform::Collider2D>() = platform::Collider2D::Box(tier.sizeDelta(), true);
    arbeit.riceCookerParent = tier.parent();
  }
  // Must come after the loop above, because riceCookerParent is copied here and would otherwise
  // still hold its earlier value. The runner field gets the manager's address and does not own it.
  ArbeitCat& order = cook.Add<ArbeitCat>();
  order.arbeitCatTransform = cook;
  order.riceCookerParent = arbeit.riceCookerParent;
  order.toriInitParent = arbeit.toriInitParent;
  order.runner = &arbeit;

  // The kitchen's dimming panel while a new kitchen worker walks in.
  arbeit.kitchenBlack = Panel(w, "KitchenBlack", kitchen, {0, 0, 0}, {platform::kCanvasWidth, platform::kCanvasHeight},
                              {0, 0, 0, 0.55f});
  arbeit.kitchenBlack.SetActive(false);
}

constexpr platform::Color kRed{0.85f, 0.20f, 0.20f, 1};
// Also the base for marks that cannot hang on a button and need its position spelled out.
constexpr Vec3 kRecruitButton{-128, -882, 0};  // bottom menu, second button

GameObject Mark(World& w, const std::string& name, GameObject parent, Vec3 at) {
  GameObject mark = Label(w, name, parent, at, {50, 50}, 44, kRed, "!");
  mark.SetActive(false);
  return mark;
}

// The hand takes no taps, so a tap on the picture can reach the button it points at.
GameObject Hand(World& w, const std::string& name, GameObject parent) {
  GameObject hand = Panel(w, name, parent, {0, 0, 0}, {110, 110}, kWhite, "UI/PointHand");
  NoTaps(hand);
  hand.SetActive(false);
  return hand;
}

// The recruit button (the bottom menu's second, on the cafe floor and in the kitchen), the "!" marks
// on it and in the group room, and the recruit window.
void BuildRecruit(World& w, GameObject canvas, ArbeitManager& arbeit, UIManager& ui, QuestManager& quest,
                  SceneContext& scene) {
  // Slot 1 is reused when the quest line already has a button there. Otherwise one is created and
  // written back, so that users of bottomBtns find the same object.
  GameObject recruit = quest.bottomBtns[1];
  if (!recruit.IsValid()) {
    recruit = ButtonBox(w, "ArbeitRecruitBtn", ui.bookCafeSet, kRecruitButton, {180, 170}, kWhite);
    quest.bottomBtns[1] = recruit;
  }
  GameObject kitchenRecruit = quest.kitchenBottomBtns[1];
  // The loop copies object handles, which still refer to the same buttons. A missing kitchen
  // button is skipped, and unlike the cafe's it gets no replacement.
  for (GameObject button : {recruit, kitchenRecruit}) {
    if (!button.IsValid()) continue;
    button.SetSprite("UI/ArbeitMenu");
    button.GetButton()->AddListener([&arbeit] { arbeit.ArbeitRecruitPopUpCall(); });
  }
  // The offset is from the button's centre, which suffices for a mark whose parent is the button.
  // A mark hung on the place itself adds the button's position: -128 + 65 = -63 and -882 + 60 =
  // -822.
  const Vec3 onButton{65, 60, 0};
  // Each worker has its own mark in each place, all four on the same spot. Together they look like
  // one "!", yet one worker's can be cleared while another's stays.
  for (size_t i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    arbeit.arbeitCatExclamationImg[i] = Mark(w, "ArbeitCatExclamation" + n, recruit, onButton);
    arbeit.kitchenArbeitCatExclamationImg[i] =
        kitchenRecruit.IsValid() ? Mark(w, "KitchenArbeitCatExclamation" + n, kitchenRecruit, onButton)
                                 : Mark(w, "KitchenArbeitCatExclamation" + n, ui.kitchenSet,
                                        {kRecruitButton.x + onButton.x, kRecruitButton.y + onButton.y, 0});
    arbeit.GroupArbeitCatExclamationImg[i] = Mark(w, "GroupArbeitCatExclamation" + n, ui.groupRoomSet,
                                                  {kRecruitButton.x + onButton.x, kRecruitButton.y + onButton.y, 0});
  }

  arbeit.arbeitPopUp = WindowFrame(w, "ArbeitPopUp", canvas, {0, 0, 0}, {900, 1100});
  GameObject title = Panel(w, "ArbeitPopUpTitle", arbeit.arbeitPopUp, {0, 470, 0}, {520, 90}, kWhite, "UI/ArbeitTitle");
  NoTaps(title);
  // Worker order runs left to right, then down: 0 is top left, 1 top right, 2 bottom left, 3
  // bottom right.
  const Vec3 entries[4] = {{-210, 190, 0}, {210, 190, 0}, {-210, -260, 0}, {210, -260, 0}};
  for (size_t i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    GameObject entry = Panel(w, "ArbeitCatImg" + n, arbeit.arbeitPopUp, entries[i], {280, 280}, kWhite);
    // The index is captured by value, so each entry keeps its own number after the loop ends.
    entry.Add<platform::Button>().AddListener([&arbeit, i] { arbeit.ArbeitShopDescPopUp(static_cast<int>(i)); });
    arbeit.arbeitCatImg[i] = entry;
    // The name sits 175 below the entry's centre: half the picture is 140 and half the label 30,
    // which leaves a gap of 5. For worker 0 at y 190 the picture ends at 50 and the label, centred
    // at 15, begins at 45.
    arbeit.arbeitCatNameTxt[i] =
        Label(w, "ArbeitCatNameTxt" + n, arbeit.arbeitPopUp, {entries[i].x, entries[i].y - 175, 0}, {400, 60}, 34);
    arbeit.arbeitCatPopUpExclamationImg[i] =
        Mark(w, "ArbeitCatPopUpExclamation" + n, arbeit.arbeitPopUp, {entries[i].x + 120, entries[i].y + 120, 0});
  }
  GameObject close = CloseButton(w, "ArbeitPopUpExitBtn", arbeit.arbeitPopUp, {400, 500, 0});
  // The X closes as a tap on the dim behind does: the dim goes too, or it would eat the next tap.
  close.GetButton()->AddListener([&arbeit, &scene] {
    // The scene is captured by reference, so the context given to BuildWorkerScreens must live as
    // long as this window.
    arbeit.ArbeitRecruitPopUpExit();
    scene.fadeBlack.SetActive(false);
  });
  arbeit.arbeitPopUpPoint = Hand(w, "ArbeitPopUpPoint", arbeit.arbeitPopUp);
  arbeit.arbeitPopUp.SetActive(false);
}

// One skill row of a worker's panel: its buy button, level text, current and next texts and price.
void SkillRow(World& w, GameObject set, float y, ArbeitManager& arbeit, int skill, GameObject& button,
              GameObject& level, std::vector<GameObject>& desc, GameObject& price) {
  // The skill number, 0 to 8, runs on across the workers and is the row of
  // arbeit_tables::kSkillRows. It names the objects, picks the picture and is what the button
  // passes on. The last four parameters are references to manager fields, which this function
  // fills.
  const std::string n = std::to_string(skill);
  button = ButtonBox(w, "ArbeitSkillBtn" + n, set, {-370, y, 0}, {76, 76}, kOrange, {}, "ArbeitSkill/" + n);
  button.GetButton()->AddListener([&arbeit, skill] { arbeit.ArbeitCatSkllLevelUp(skill); });
  level = Label(w, "ArbeitSkillLvTxt" + n, set, {-260, y, 0}, {130, 60}, 28);
  // Both texts are written by index, so the vector must already hold two elements on entry. They
  // are 36 high and sit 18 above and below the row's middle, so they touch without overlapping.
  desc[0] = Label(w, "ArbeitSkillDescTxt" + n + "_0", set, {20, y + 18, 0}, {440, 36}, 26);
  desc[1] = Label(w, "ArbeitSkillDescTxt" + n + "_1", set, {20, y - 18, 0}, {440, 36}, 26);
  price = Label(w, "ArbeitSkillPriceTxt" + n, set, {330, y, 0}, {180, 60}, 30);
}

// An empty holder at the window's centre, so that positions inside it equal positions in the
// window. The four workers' sets use the same row heights, so two shown at once would cover each
// other.
GameObject SkillSet(World& w, const std::string& name, GameObject popup) {
  GameObject set = w.Create(name, popup);
  set.SetLocalPosition({0, 0, 0});
  set.SetActive(false);
  return set;
}

// One window serves all workers: portrait, texts, experience bar and hire button are shared, and
// only the skill sets are separate. It is closed by a scale of zero and not by SetActive, so
// whoever opens it has to restore the scale.
void BuildDescWindow(World& w, GameObject canvas, ArbeitManager& a) {
  a.arbeitCatFadeBlack = WindowDim(w, "ArbeitCatFadeBlack", canvas, DimTaps::Button);
  // A tap beside the window and its X end in the same call. The recruit window differs, as its X
  // has to hide the scene's dim itself.
  a.arbeitCatFadeBlack.GetButton()->AddListener([&a] { a.ArbeitShopDescPopUpExit(); });
  GameObject p = WindowFrame(w, "ArbeitCatShopDescPopUp", canvas, {0, 0, 0}, {940, 1500});
  a.arbeitCatShopDescPopUp = p;
  a.arbeitTutorialBlack = Panel(w, "ArbeitTutorialBlack", p, {0, 0, 0}, {940, 1500}, kDim);
  NoTaps(a.arbeitTutorialBlack);
  a.arbeitTutorialBlack.SetActive(false);

  a.arbeitCatDescImg = Panel(w, "ArbeitCatDescImg", p, {0, 520, 0}, {260, 260}, kWhite);
  NoTaps(a.arbeitCatDescImg);
  a.arbeitCatNameDescTxt = Label(w, "ArbeitCatNameDescTxt", p, {0, 350, 0}, {700, 60}, 40);
  a.arbeitCatDescTxt = Label(w, "ArbeitCatDescTxt", p, {0, 285, 0}, {820, 50}, 30);
  a.arbeitCatAbility_0Txt = Label(w, "ArbeitCatAbility_0Txt", p, {-220, 180, 0}, {420, 110}, 30);
  a.arbeitCatAbility_1Txt = Label(w, "ArbeitCatAbility_1Txt", p, {210, 180, 0}, {440, 110}, 28);
  a.arbeitCatLifeConditionTxt = Label(w, "ArbeitCatLifeConditionTxt", p, {0, 70, 0}, {820, 50}, 30);

  a.arbeitCatExpSlider = Panel(w, "ArbeitCatExpSlider", p, {-70, -160, 0}, {600, 44}, {0.85f, 0.80f, 0.70f, 1});
  // Whole numbers keep the bar on full points. The text that follows has the same place and size,
  // so it is printed over the bar.
  a.arbeitCatExpSlider.Add<platform::Slider>().wholeNumbers = true;
  a.arbeitCatExpSliderTxt = Label(w, "ArbeitCatExpSliderTxt", p, {-70, -160, 0}, {600, 44}, 30);
  a.arbeitCatPayUpButton = ButtonBox(w, "ArbeitCatPayUpButton", p, {320, -160, 0}, {150, 80}, kGreenButton, "UP");
  a.arbeitCatPayUpButton.GetButton()->AddListener([&a] { a.ArbeitCatLevelUp(); });
  // Shares the height of the experience bar and the UP button (y -160) and overlaps both, so it is
  // meant to be shown in their stead.
  a.maxLevelObj = Label(w, "MaxLevelObj", p, {0, -160, 0}, {400, 70}, 48, kOrange, "MAX");
  a.maxLevelObj.SetActive(false);

  a.arbeitCatHoduSkillSet = SkillSet(w, "ArbeitCatHoduSkillSet", p);
  a.arbeitCatStrwSkillSet = SkillSet(w, "ArbeitCatStrwSkillSet", p);
  a.arbeitCatToriSkillSet = SkillSet(w, "ArbeitCatToriSkillSet", p);
  a.arbeitCatRatteSkillSet = SkillSet(w, "ArbeitCatRatteSkillSet", p);
  // The rows are 80 apart and a skill button is 76 high, which leaves 4 between neighbours.
  // Another row would have to fit above the hire button, whose top edge is at -460.
  constexpr float kRow[3] = {-250, -330, -410};
  // Skills 0 to 2 belong to worker 0, 3 and 4 to worker 1, 5 and 6 to worker 2, 7 and 8 to worker
  // 3, as in kSkillRows. The button slot starts again at 0 for each worker while the skill number
  // runs on, so skill 5 sits in CookArbeitCatSkillBtn[0].
  SkillRow(w, a.arbeitCatHoduSkillSet, kRow[0], a, 0, a.servArbeitCatSkillBtn[0], a.arbeitCatBookSkillLvTxt,
           a.arbeitCatBookSkillDescTxt, a.arbeitCatBookSkillPriceTxt);
  SkillRow(w, a.arbeitCatHoduSkillSet, kRow[1], a, 1, a.servArbeitCatSkillBtn[1], a.arbeitCatCookSkillLvTxt,
           a.arbeitCatCookSkillDescTxt, a.arbeitCatCookSkillPriceTxt);
  SkillRow(w, a.arbeitCatHoduSkillSet, kRow[2], a, 2, a.servArbeitCatSkillBtn[2], a.arbeitCatWorkSkillLvTxt,
           a.arbeitCatWorkSkillDescTxt, a.arbeitCatWorkSkillPriceTxt);
  SkillRow(w, a.arbeitCatStrwSkillSet, kRow[0], a, 3, a.moneyArbeitCatSkillBtn[0], a.arbeitCatMoneySkillLvTxt,
           a.arbeitCatMoneySkillDescTxt, a.arbeitCatMoneySkillPriceTxt);
  SkillRow(w, a.arbeitCatStrwSkillSet, kRow[1], a, 4, a.moneyArbeitCatSkillBtn[1], a.arbeitCatStrawWorkSkillLvTxt,
           a.arbeitCatSrawWorkSkillDescTxt, a.arbeitCatStrawWorkSkillPriceTxt);
  SkillRow(w, a.arbeitCatToriSkillSet, kRow[0], a, 5, a.CookArbeitCatSkillBtn[0],
           a.kitchenArbeitCatToriDecreaseSkillLvTxt, a.kitchenArbeitCatToriDecreaseSkillDescTxt,
           a.kitchenArbeitCatToriDecreaseSkillPriceTxt);
  SkillRow(w, a.arbeitCatToriSkillSet, kRow[1], a, 6, a.CookArbeitCatSkillBtn[1], a.kitchenArbeitCatToriWorkTimeLvTxt,
           a.kitchenArbeitCatToriWorkTimeSkillDescTxt, a.kitchenArbeitCatToriWorkTimeSkillPriceTxt);
  SkillRow(w, a.arbeitCatRatteSkillSet, kRow[0], a, 7, a.WashArbeitCatSkillBtn[0],
           a.kitchenArbeitCatRatteWashSkillLvTxt, a.kitchenArbeitCatRatteWashSkillDescTxt,
           a.kitchenArbeitCatRatteWashSkillPriceTxt);
  SkillRow(w, a.arbeitCatRatteSkillSet, kRow[1], a, 8, a.WashArbeitCatSkillBtn[1], a.kitchenArbeitCatRatteWorkCntLvTxt,
           a.kitchenArbeitCatRatteWorkCntSkillDescTxt, a.kitchenArbeitCatRatteWorkCntSkillPriceTxt);
  // New-tier marks: 0 and 1 by the serving cat's first and third skills, 2 and 3 by the others' two.
  a.skillUpEximg[0] = Mark(w, "SkillUpEx0", p, {-420, kRow[0] + 40, 0});
  // The marks hang on the window and not on a skill set, so hiding a set leaves them showing; they
  // have to be switched separately. Marks 0 and 2 share one spot, y -250 + 40 = -210.
  a.skillUpEximg[1] = Mark(w, "SkillUpEx1", p, {-420, kRow[2] + 40, 0});
  a.skillUpEximg[2] = Mark(w, "SkillUpEx2", p, {-420, kRow[0] + 40, 0});
  a.skillUpEximg[3] = Mark(w, "SkillUpEx3", p, {-420, kRow[1] + 40, 0});

  a.arbeitCatEmployBtn = ButtonBox(w, "ArbeitCatEmployBtn", p, {0, -520, 0}, {400, 120}, kGreenButton);
  a.arbeitCatEmployBtn.GetButton()->AddListener([&a] { a.ArbeitCatEmploymentLevelUp(); });
  // A tap that the button refuses gets its own handler, so the player is told what is still
  // lacking.
  a.arbeitCatEmployBtn.GetButton()->onRefused = [&a] { a.SayWhyNoHire(); };
  a.arbeitCatDescPriceTxt = Label(w, "ArbeitCatDescPriceTxt", a.arbeitCatEmployBtn, {0, 0, 0}, {380, 100}, 36, kWhite);
  GameObject close = CloseButton(w, "ArbeitCatDescExitBtn", p, {420, 700, 0});
  close.GetButton()->AddListener([&a] { a.ArbeitShopDescPopUpExit(); });

  a.arbeitTutorialWhite = Panel(w, "ArbeitTutorialWhite", p, {0, 0, 0}, {100, 100}, {1, 1, 0.85f, 0.35f});
  NoTaps(a.arbeitTutorialWhite);
  a.arbeitTutorialWhite.SetActive(false);
  a.arbeitDescPopUpPoint = Hand(w, "ArbeitDescPopUpPoint", p);
  // Shut until a worker's entry opens it.
  p.SetLocalScale({0, 0, 0});
}

// One pop-up for all workers, offering coins, an advert or a vitamin. Only the bubble's call
// carries a worker number; the buttons here pass none, so the manager must remember whose bubble
// was tapped. In wakeUpSprite worker n owns slots 2n and 2n + 1: slot 5 is odd and 5 / 2 is 2, so
// it is the body picture 1003.
void BuildWakePopUp(World& w, GameObject canvas, ArbeitManager& a, AdRewardManager& adverts) {
  a.arbeitCatSleepFadeBlack = WindowDim(w, "ArbeitCatSleepFadeBlack", canvas, DimTaps::Button);
  a.arbeitCatSleepFadeBlack.GetButton()->AddListener([&a] { a.ArbeitCatSleepWakePopUpExit(); });
  GameObject p = WindowFrame(w, "ArbeitCatWakeUpPopUp", canvas, {0, 0, 0}, {820, 900});
  a.arbeitCatWakeUpPopUp = p;
  a.wakeUpTitleTxt = Label(w, "WakeUpTitleTxt", p, {0, 370, 0}, {760, 70}, 40);
  for (size_t i = 0; i < 2; ++i) {
    // The pictures are 240 wide and centred at -150 and 150, which leaves 60 between them.
    a.wakeUpImg[i] = Panel(w, "WakeUpImg" + std::to_string(i), p, {i == 0 ? -150.0f : 150.0f, 150, 0}, {240, 240}, kWhite);
    NoTaps(a.wakeUpImg[i]);
  }
  // Per worker: its portrait, then its whole figure.
  for (size_t k = 0; k < a.wakeUpSprite.size(); ++k)
    a.wakeUpSprite[k] = (k % 2 == 0 ? "ArbeitCatIcon/" : "ArbeitCatBody/") + std::to_string(1001 + k / 2);
  a.wakeUpDescTxt = Label(w, "WakeUpDescTxt", p, {0, -30, 0}, {760, 60}, 32);
  a.wakeUpMoneyBtn = ButtonBox(w, "WakeUpMoneyBtn", p, {-260, -260, 0}, {230, 120}, kGreenButton, {}, "UI/CoinButton");
  a.wakeUpMoneyBtn.GetButton()->AddListener([&a] { a.ArbeitCatSleepWakeUp(); });
  // A child of the button, hung 85 below its centre: half the button (60) plus half the label
  // (25), so it starts right at the lower edge.
  a.wakeUpPriceTxt = Label(w, "WakeUpPriceTxt", a.wakeUpMoneyBtn, {0, -85, 0}, {230, 50}, 32);
  GameObject advert = ButtonBox(w, "WakeUpAdBtn", p, {0, -260, 0}, {230, 120}, kOrange, {}, "UI/AdButton");
  // This way goes through the advert manager and not straight to ArbeitManager; the string tells
  // it which reward is wanted.
  advert.GetButton()->AddListener([&adverts] { adverts.Show("ArbeitWakeUp"); });
  adverts.arbeitWakeUpBtn = advert;
  a.vitaNangUseBtn = ButtonBox(w, "VitaNangUseBtn", p, {260, -260, 0}, {230, 120}, kWhite, {}, "UI/VitaNang");
  a.vitaNangUseBtn.GetButton()->AddListener([&a] { a.ArbeitCatSleepWakeUpVitaNang(); });
  GameObject close = CloseButton(w, "WakeUpExitBtn", p, {360, 400, 0});
  close.GetButton()->AddListener([&a] { a.ArbeitCatSleepWakePopUpExit(); });
  p.SetActive(false);
}

// The skill prices shown and charged, by tier B and tier A.
void SetSkillPrices(ArbeitManager& a) {
  // SkillOf yields a pointer to the manager's own price field, so the assignment replaces the
  // manager's prices and not a copy.
  for (int k = 0; k < arbeit_tables::kSkills; ++k)
    *a.SkillOf(k).prices = {arbeit_tables::kSkillPrices[k][0], arbeit_tables::kSkillPrices[k][1]};
}

}  // namespace

// The managers used here are taken from the scene without a null check, so they must exist
// beforehand. So must the cafe, kitchen and group room objects and the rice cooker's tiers, since
// the builders hang things on them or equip them.
void BuildWorkerScreens(World& w, GameObject canvas, SceneContext& scene) {
  ArbeitManager& arbeit = *scene.arbeitManager;
  BuildFigures(w, arbeit, *scene.uIManager, *scene.kitchenManager);
  BuildRecruit(w, canvas, arbeit, *scene.uIManager, *scene.questManager, scene);
  BuildDescWindow(w, canvas, arbeit);
  BuildWakePopUp(w, canvas, arbeit, *scene.adRewardManager);
  // While the wake-up pop-up is open a swipe must not move the place behind it.
  scene.swipeControlsManager->arbeitCatWakeUpFadeBlack = arbeit.arbeitCatSleepFadeBlack;
  // Must run before a price is shown or charged from the manager, as this is where the table's
  // prices get there.
  SetSkillPrices(arbeit);
  // The lesson's hands go through the quest line's pointer kit: one hand shows at a time.
  scene.questManager->pointer.AddHand(arbeit.arbeitPopUpPoint);
  // The hands are handed over as they are now, so both windows have to be built first.
  scene.questManager->pointer.AddHand(arbeit.arbeitDescPopUpPoint);
  // The hiring talks show the worker; the serving worker's and the accounting worker's lift the cafe's
  // dimming, the kitchen workers' the kitchen's.
  TalkManager& talk = *scene.talkManager;
  // The callbacks below capture these local references by reference. That binds to the managers
  // themselves, so the callbacks stay valid after this function returns.
  BookCafeManager& cafe = *scene.bookCafeManager;
  // Each hiring talk names the coming call to HandBack, starts the worker's walk and then lifts
  // the dimming. The serving worker's talk alone goes on to the day mission.
  talk.RegisterTalkType("bookCafeArbeit", {[&talk, &arbeit, &cafe] {
                                             talk.HandBack("ArbeitManager.InvokeBookCafeArbeitCatMove");
                                             arbeit.InvokeBookCafeArbeitCatMove();
                                             cafe.firstCatFadeBlack.SetActive(false);
                                             // Cleared before the day mission's call, so that call
                                             // already finds it false.
                                             arbeit.servArbeitCatFirstVisitBool = false;
                                             talk.HandBack("ArbeitManager.DayMissionOpenPopUpUIInit");
                                             arbeit.DayMissionOpenPopUpUIInit();
                                           },
                                           false, true});
  talk.RegisterTalkType("bookCafeArbeitStraw", {[&talk, &arbeit, &cafe] {
                                                  talk.HandBack("ArbeitManager.InvokeBookCafeArbeitStrawCatMove");
                                                  arbeit.InvokeBookCafeArbeitStrawCatMove();
                                                  cafe.firstCatFadeBlack.SetActive(false);
                                                },
                                                false, true});
  // The kitchen pair needs no BookCafeManager, since the panel it hides belongs to ArbeitManager.
  talk.RegisterTalkType("bookCafeArbeitTori", {[&talk, &arbeit] {
                                                 talk.HandBack("ArbeitManager.InvokeKitchenCafeArbeitToriCatMove");
                                                 arbeit.InvokeKitchenCafeArbeitToriCatMove();
                                                 arbeit.kitchenBlack.SetActive(false);
                                               },
                                               false, true});
  talk.RegisterTalkType("bookCafeArbeitRatte", {[&talk, &arbeit] {
                                                  talk.HandBack("ArbeitManager.InvokeKitchenCafeArbeitRatteCatMove");
                                                  arbeit.InvokeKitchenCafeArbeitRatteCatMove();
                                                  arbeit.kitchenBlack.SetActive(false);
                                                },
                                                false, true});
  talk.RegisterTalkType("arbeitCatHodu", {[&talk, &arbeit] {
                          // The index may have run past the last quest, and then the end of the
                          // talk does nothing. With three quests, indexes 0 to 2 go on and 3 stops
                          // here. The cast keeps the comparison signed.
                          if (arbeit.ArrbeitCatTalkIndex() < static_cast<int>(arbeit.ArbeictCatQuest.size())) {
                            talk.HandBack("ArbeitManager.QuestProgress");
                            arbeit.QuestProgress();
                          }
                        }});
}

}  // namespace game
