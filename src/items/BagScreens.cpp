/*
 * Builds the bag's button, windows, badges, lesson aids and use effects once, and stores their
 * handles in BagManager's public fields. Taps run back the other way: listeners call BagManager's
 * methods, which work on the objects through those handles. The listeners hold the manager by
 * reference, so it must outlive the buttons. The main screen, the cafe badge and the money counter
 * must exist beforehand, because parts are hung on them. Windows are built hidden, and opening
 * them is left to BagManager.
 */
#include "items/BagScreens.h"

#include <string>
#include <vector>

#include "frame/TalkManager.h"
#include "cafe/BookCafeManager.h"
#include "frame/UIManager.h"
#include "items/BagManager.h"
#include "items/bag_tables.h"
#include "missions/QuestManager.h"
#include "frame/GameManager.h"
#include "platform/localization.h"
#include "platform/render/viewport.h"
#include "platform/ui_kit.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::World;
using namespace platform::ui;

namespace {

constexpr Color kSlotBack{0.93f, 0.86f, 0.74f, 1};
// The bag lesson's glow is a little stronger than the kit's highlight.
constexpr Color kBagLessonGlow{1, 1, 0.85f, 0.45f};

// The tutorial's targets, in the units of their windows: the catnip slot at (-275, 250) and the use
// button under (335, -265) in the bag; Hatu under (-230, 60) in the catnip pop-up; the bag button at
// (350, 768) on the main screen's tutorial layer.
constexpr float kSlotX0 = -275;
// Slot i stands at column i % 5 and row i / 5, with rows 130 apart. Slot 7 is column 2, row 1, so
// it lies at (-275 + 275, 250 - 130) = (0, 120). Moving the grid also moves the catnip slot away
// from the lesson's target above.
constexpr float kSlotY0 = 250;
constexpr float kSlotStep = 137.5f;
constexpr int kSlotColumns = 5;
constexpr float kSlotSize = 110;
constexpr Vec3 kDescPopupAt{0, -360, 0};
// Added to the pop-up's own (0, -360) this gives (240, -250) in the bag window. The 200 by 90
// button then reaches x 340 and y -295, which keeps the lesson's point (335, -265) on it.
constexpr Vec3 kUseButtonAt{240, 110, 0};  // in the description pop-up
constexpr float kCatX0 = -280;
// Cell 5, at column 0 and row 1, falls at (-280, 130) and its name at (-280, 64). The lesson's
// point (-230, 60) lies on that name, so the grid's start and steps must change together with it.
constexpr float kCatY0 = 290;
constexpr float kCatStepX = 140;
constexpr float kCatStepY = 160;
constexpr int kCatColumns = 5;
constexpr Vec3 kBagButtonTarget{350, 768, 0};
constexpr float kBagButtonTargetSize = 110;

// Builds the slot grid, the description pop-up and the lesson's aids as children of one window, so
// hiding the window hides them too. The aids come last so that they lie above the slots and the
// pop-up.
void BuildBagWindow(World& w, GameObject canvas, BagManager& bag) {
  bag.bagSet = WindowFrame(w, "BagSet", canvas, {0, 0, 0}, {900, 1150});
  Panel(w, "BagTitleImg", bag.bagSet, {0, 470, 0}, {120, 120}, kWhite, "UI/BagMenu");
  GameObject close = CloseButton(w, "BagSetExitBtn", bag.bagSet, {400, 525, 0});
  close.GetButton()->AddListener([&bag] { bag.BagSetUIExit(); });

  const auto slots = bag_tables::GridSlots();
  for (size_t i = 0; i < slots.size(); ++i) {
    const int column = static_cast<int>(i) % kSlotColumns;
    const int row = static_cast<int>(i) / kSlotColumns;
    const Vec3 at{kSlotX0 + kSlotStep * static_cast<float>(column), kSlotY0 - 130.0f * static_cast<float>(row), 0};
    // The slot's place in the grid and its description kind are separate numbers. The listener
    // copies the kind, because the loop's variable is gone by the time of a tap.
    const int kind = slots[i].kind;
    GameObject slot = ButtonBox(w, "BagItem" + std::to_string(i), bag.bagSet, at, {kSlotSize, kSlotSize}, kSlotBack, {},
                                slots[i].sprite);
    slot.GetButton()->AddListener([&bag, kind] { bag.BagSetUIDescCall(kind); });
    // Slots start dark; BagSetUiInit lights those whose kind is owned.
    slot.SetActive(false);
    bag.items[i] = slot;
    // The highlight of the slot's kind sits behind its picture.
    GameObject highlight = TutorialFrame(w, "ItemSelectBackImg" + std::to_string(kind), bag.bagSet, kBagLessonGlow);
    highlight.SetLocalPosition(at);
    // The frame shows 8 units round the slot. At 126 wide it still clears its neighbour's frame,
    // as columns are 137.5 apart and rows 130.
    highlight.SetSizeDelta({kSlotSize + 16, kSlotSize + 16});
    // The highlight is created after the slot and would cover it. Taking over the slot's index
    // pushes the slot one place later, so the slot is drawn on top.
    highlight.SetSiblingIndex(slot.GetSiblingIndex());
    // Indexed by kind, while items is indexed by slot. There are 19 kinds for 18 slots, so the two
    // lists cannot share an index.
    bag.itemSelectBackImg[static_cast<size_t>(kind)] = highlight;
  }
  // The 60-use booster has no slot; its highlight is never seen.
  bag.itemSelectBackImg[bag_tables::kCookBooster60] = TutorialFrame(w, "ItemSelectBackImg9", bag.bagSet, kBagLessonGlow);

  bag.bagEmptyTxt = Label(w, "BagEmptyTxt", bag.bagSet, {0, 120, 0}, {840, 200}, 32);
  bag.bagEmptyTxt.SetActive(false);
  bag.bagDescPopup = Panel(w, "BagDescPopup", bag.bagSet, kDescPopupAt, {840, 320}, kWhite);
  bag.itemDescTxt = Label(w, "ItemDescTxt", bag.bagDescPopup, {-110, 50, 0}, {580, 180}, 30);
  bag.itemCntTxt = Label(w, "ItemCntTxt", bag.bagDescPopup, {-110, -100, 0}, {580, 60}, 30);
  bag.itemUseBtn = ButtonBox(w, "ItemUseBtn", bag.bagDescPopup, kUseButtonAt, {200, 90}, kGreenButton, "Use");
  // The label is found by name, which relies on ButtonBox naming it after the button with Txt
  // added. Keep the two strings in step when renaming.
  bag.itemUseBtnTxt = bag.itemUseBtn.Find("ItemUseBtnTxt");
  bag.itemUseBtn.GetButton()->AddListener([&bag] { bag.BagItemUse(); });
  GameObject descClose = CloseButton(w, "BagDescPopupExitBtn", bag.bagDescPopup, {395, 130, 0});
  descClose.SetLocalScale(0.7f);
  descClose.GetButton()->AddListener([&bag] { bag.BagSetUIDescExit(); });
  bag.tutorialDescPoint = TutorialHand(w, "TutorialDescPoint", bag.bagDescPopup);
  bag.bagDescPopup.SetActive(false);

  bag.bagSetTutorialWhite = TutorialFrame(w, "BagSetTutorialWhite", bag.bagSet, kBagLessonGlow);
  bag.bagSetQuestPoint = TutorialHand(w, "BagSetQuestPoint", bag.bagSet);
  bag.bagSet.SetActive(false);
}

// Builds the chooser and its result panel. Each dim is created just before its window so that it
// lies behind it. A tap on the chooser's dim closes the chooser, while the result panel's dim gets
// no listener, so its OK button leads on through SilverVineWaterPlusConFirm.
void BuildNutrientDialog(World& w, GameObject canvas, BagManager& bag) {
  bag.silverVineWaterPlusFadeBlackSet = WindowDim(w, "SilverVineWaterPlusFadeBlackSet", canvas, DimTaps::Button);
  bag.silverVineWaterPlusFadeBlackSet.GetButton()->AddListener([&bag] { bag.SilverVineWaterPlusSetUIExit(); });
  bag.silverVineWaterPlusSet = WindowFrame(w, "SilverVineWaterPlusSet", canvas, {0, 0, 0}, {720, 520});
  Panel(w, "SilverVineWaterPlusImg", bag.silverVineWaterPlusSet, {0, 130, 0}, {150, 150}, kWhite, "Goods/SilverVineWater");
  // Minus stands on the left but takes index 1, since SilverVineWaterPlusMinus reads 0 as plus.
  bag.silverVineWaterPlusMinusBtn[1] =
      ButtonBox(w, "SilverVineWaterMinusBtn", bag.silverVineWaterPlusSet, {-220, -40, 0}, {100, 100}, kGreenButton, "-");
  bag.silverVineWaterPlusMinusCntTxt = Label(w, "SilverVineWaterPlusMinusCntTxt", bag.silverVineWaterPlusSet,
                                             {0, -40, 0}, {300, 90}, 44, kInk, "0 / 0");
  bag.silverVineWaterPlusMinusBtn[0] =
      ButtonBox(w, "SilverVineWaterPlusBtn", bag.silverVineWaterPlusSet, {220, -40, 0}, {100, 100}, kGreenButton, "+");
  // This field holds the confirm button. The object named SilverVineWaterPlusBtn is the plus
  // button above, so a lookup by that name finds a different one.
  bag.silverVineWaterPlusBtn =
      ButtonBox(w, "SilverVineWaterConfirmBtn", bag.silverVineWaterPlusSet, {0, -190, 0}, {260, 90}, kGreenButton, "OK");
  GameObject close = CloseButton(w, "SilverVineWaterPlusExitBtn", bag.silverVineWaterPlusSet, {320, 220, 0});
  for (int i = 0; i < 2; ++i)
    bag.silverVineWaterPlusMinusBtn[static_cast<size_t>(i)].GetButton()->AddListener([&bag, i] { bag.SilverVineWaterPlusMinus(i); });
  bag.silverVineWaterPlusBtn.GetButton()->AddListener([&bag] { bag.SilverVineWaterPlus(); });
  close.GetButton()->AddListener([&bag] { bag.SilverVineWaterPlusSetUIExit(); });
  bag.silverVineWaterPlusSet.SetActive(false);

  bag.silverVineWaterPlusSucessFadeBlack = WindowDim(w, "SilverVineWaterPlusSucessFadeBlack", canvas, DimTaps::PassThrough);
  bag.silverVineWaterPlusSucess = WindowFrame(w, "SilverVineWaterPlusSucess", canvas, {0, 0, 0}, {600, 460});
  Panel(w, "SilverVineWaterSucessImg", bag.silverVineWaterPlusSucess, {-60, 60, 0}, {140, 140}, kWhite, "UI/WaterCan");
  bag.silverVineWaterPlusSucessCnt =
      Label(w, "SilverVineWaterPlusSucessCnt", bag.silverVineWaterPlusSucess, {90, 60, 0}, {180, 80}, 48);
  GameObject ok = ButtonBox(w, "SilverVineWaterSucessBtn", bag.silverVineWaterPlusSucess, {0, -140, 0}, {240, 90},
                            kGreenButton, "OK");
  ok.GetButton()->AddListener([&bag] { bag.SilverVineWaterPlusConFirm(); });
  bag.silverVineWaterPlusSucess.SetActive(false);
}

// Lays out a picture button for each of the 39 guest indices. The handles are filed by guest
// index, while a tap passes the story-cat index that CatNipUse expects.
void BuildCatNipPopup(World& w, GameObject canvas, BagManager& bag, const std::string& language) {
  bag.catNipUseFadeBlack = WindowDim(w, "CatNipUseFadeBlack", canvas, DimTaps::Button);
  bag.catNipUseFadeBlack.GetButton()->AddListener([&bag] { bag.CatNipUsePopupExit(); });
  bag.catNipUsePopup = WindowFrame(w, "CatNipUsePopup", canvas, {0, 0, 0}, {800, 1700});
  Panel(w, "CatNipUseTitleImg", bag.catNipUsePopup, {0, 700, 0}, {130, 130}, kWhite, "Goods/CatNip");
  GameObject header = Label(w, "CatNipUseHeaderTxt", bag.catNipUsePopup, {0, 520, 0}, {700, 160}, 32);
  // The catnip's own description heads the list.
  const std::vector<bag_tables::Five> texts = bag_tables::LoadDescriptions();
  // Pick may return null when it has no text to give; the header then stays as Label made it.
  if (const std::string* text = platform::Pick(texts[bag_tables::kCatNip], language)) header.SetText(*text);
  GameObject close = CloseButton(w, "CatNipUsePopupExitBtn", bag.catNipUsePopup, {350, 800, 0});
  close.GetButton()->AddListener([&bag] { bag.CatNipUsePopupExit(); });

  // The story cats in their story-cat order; the garret cats (16-22) are never offered.
  for (int g = 0; g < 39; ++g) {
    const size_t i = static_cast<size_t>(g);
    const bool garret = g >= 16 && g <= 22;
    // Closes the gap of seven garret cats: guests 0-15 keep their number and guests 23-38 become
    // 16-31. Guest 23 is story cat 16, so it stands at column 1, row 3, which is (-140, -190). For
    // a garret cat the result is not used.
    const int storyCat = g < 16 ? g : g - 7;
    const int column = garret ? 0 : storyCat % kCatColumns;
    const int row = garret ? 0 : storyCat / kCatColumns;
    const Vec3 at{kCatX0 + kCatStepX * static_cast<float>(column), kCatY0 - kCatStepY * static_cast<float>(row), 0};
    // The picture comes from the catalogue whenever the pop-up opens.
    GameObject button = ButtonBox(w, "CatNipUseCatImg" + std::to_string(g), bag.catNipUsePopup, at, {100, 100}, kWhite);
    GameObject name = Label(w, "CatNipUseCatNameTxt" + std::to_string(g), button, {0, -66, 0}, {136, 36}, 20, kInk,
                            bag_tables::kUnknownCatName);
    // The name box is 136 wide in columns 140 apart, so a long name has to shrink to stay clear of
    // its neighbour.
    name.GetText()->bestFit = true;
    if (garret) {
      // Garret buttons are still created, so both lists hold an object at every guest index. They
      // share the first cell, and hiding them keeps them from covering story cat 0.
      button.SetActive(false);
    } else {
      button.GetButton()->AddListener([&bag, storyCat] { bag.CatNipUse(storyCat); });
    }
    // A button starts unusable even with its listener in place; a tap picks a cat only once the
    // button has been enabled after this build.
    button.SetInteractable(false);
    bag.catNipUseCatImg[i] = button;
    bag.catNipUseCatNameTxt[i] = name;
  }
  bag.catNipUseQuestPoint = TutorialHand(w, "CatNipUseQuestPoint", bag.catNipUsePopup);
  bag.catNipUsePopup.SetActive(false);
}

// The lure badge and the lesson's button on the cafe floor, beside the booster badge.
void BuildCafeBadges(World& w, GameObject place, BagManager& bag, BookCafeManager& cafe) {
  bag.catNipUseImg = Panel(w, "CatNipUseImg", place, {420, 590, 0}, {130, 130}, kWhite, "Goods/CatNip");
  NoTaps(bag.catNipUseImg);
  // A child of the badge, so the count shows and hides with it.
  bag.catNipUseCntTxt = Label(w, "CatNipUseCntTxt", bag.catNipUseImg, {0, -85, 0}, {130, 50}, 34, kInk, "0");
  bag.catNipUseImg.SetActive(false);
  // The booster badge's look rides on the cafe's badge.
  bag.cookBoosterAnimator = w.Create("CookBoosterLook", cafe.cookBoosterUseImgSet);
  // The object has no picture of its own; it carries the animator whose bools choose the booster
  // look.
  bag.cookBoosterAnimator.Add<platform::Animator>();

  // On the right wall, clear of the options button and the garret's sign.
  bag.catNipTutoStartBtn = ButtonBox(w, "CatNipTutoStartBtn", place, {440, 330, 0}, {120, 120},
                                     {0.80f, 0.92f, 0.65f, 1}, "?", "Goods/CatNip");
  bag.catNipTutoStartBtn.GetButton()->AddListener([&bag] { bag.CatNipTuToStart(); });
  // Stays hidden until CatNipTuToBtnCheck finds that the lesson can be taken.
  bag.catNipTutoStartBtn.SetActive(false);
}

// The bag button hangs under the top bar beside the cash counter, so every place shows it.
constexpr Vec3 kBagButtonAt{260, -160, 0};  // in the top bar
// The tutorial layer takes its scale from this size, so a new value here resizes the lesson's
// frame and hand as well.
constexpr float kBagButtonSize = 130;

GameObject BuildBagButton(World& w, GameObject topBar, BagManager& bag) {
  GameObject button = ButtonBox(w, "BagBtn", topBar, kBagButtonAt, {kBagButtonSize, kBagButtonSize}, kWhite, {},
                                "UI/BagMenu");
  button.GetButton()->AddListener([&bag] { bag.BagSetUICall(); });
  return button;
}

// The main screen's tutorial aids, on a layer laid so that (350, 768) is the bag button's centre and a
// 110-wide frame fits it; its dim layer covers the whole canvas.
void BuildTutorialLayer(World& w, BagManager& bag, GameObject bagButton) {
  // The dim and the layer become siblings of the button, so the button's local position and
  // sibling index can be used for them directly.
  GameObject owner = bagButton.parent();
  // The dim covers the whole canvas but lies under the bag button, which stays in sight and in reach.
  bag.tutorialBlack = WindowDim(w, "BagTutorialBlack", owner, DimTaps::PassThrough, {platform::kCanvasWidth, platform::kCanvasHeight}, owner.position() * -1.0f);
  bag.tutorialBlack.SetSiblingIndex(bagButton.GetSiblingIndex());
  const float scale = bagButton.sizeDelta().x / kBagButtonTargetSize;
  GameObject layer = w.Create("BagTutorialLayer", owner);
  // Solves for the origin that puts the target on the button. With a scale of 130 / 110, about
  // 1.18, the target becomes (413.6, 907.6), so a button at (260, -160) puts the layer at about
  // (-153.6, -1067.6). The offset must use the same scale that is set on the next line.
  layer.SetLocalPosition(bagButton.localPosition() - kBagButtonTarget * scale);
  layer.SetLocalScale(scale);
  bag.tutorialWhite = TutorialFrame(w, "BagTutorialWhite", layer, kBagLessonGlow);
  bag.tutorialWhite.SetLocalPosition(kBagButtonTarget);
  bag.tutorialQuestPoint = TutorialHand(w, "BagTutorialQuestPoint", layer);
}

void BuildRewardPopup(World& w, GameObject canvas, BagManager& bag) {
  bag.catNipRewardPopup = WindowFrame(w, "CatNipRewardPopup", canvas, {0, 100, 0}, {640, 520});
  bag.catNipRewardImg = Panel(w, "CatNipRewardImg", bag.catNipRewardPopup, {0, 60, 0}, {180, 180}, kWhite, "Goods/CatNip");
  NoTaps(bag.catNipRewardImg);
  // The amount is fixed text and is not read from the reward, so it has to be kept in step with
  // what the lesson gives.
  Label(w, "CatNipRewardCntTxt", bag.catNipRewardPopup, {120, -20, 0}, {120, 60}, 44, kInk, "x3");
  bag.catNipRewardBtn = ButtonBox(w, "CatNipRewardBtn", bag.catNipRewardPopup, {0, -170, 0}, {260, 90}, kGreenButton, "OK");
  bag.catNipRewardBtn.GetButton()->AddListener([&bag] { bag.CatNipTutoRewardGet(); });
  bag.catNipRewardPopup.SetActive(false);
}

void BuildUseEffects(World& w, GameObject canvas, BagManager& bag) {
  // One sprite per entry of ItemUseEffect, in its order. The loop runs to that list's size, so a
  // longer list needs more sprites here.
  const char* sprites[2] = {"Goods/CatNip", "Goods/CookBooster"};
  for (size_t i = 0; i < bag.ItemUseEffect.size(); ++i) {
    GameObject effect = Panel(w, "ItemUseEffect" + std::to_string(i), canvas, {0, 200, 0}, {360, 360}, kWhite, sprites[i]);
    NoTaps(effect);
    effect.Add<platform::Animator>();
    effect.SetActive(false);
    bag.ItemUseEffect[i] = effect;
  }
}

}  // namespace

// Order matters: the bag button comes first because the tutorial layer is measured from it, and
// the hands can be registered only after the windows that own them are built.
void BuildBagScreens(World& world, GameObject canvas, SceneContext& scene) {
  BagManager& bag = *scene.bagManager;
  // The top bar holds the money counter.
  GameObject topBar = scene.gameManager->moneyTxt.parent().parent();
  bag.bagPosition = BuildBagButton(world, topBar, bag);
  BuildCafeBadges(world, scene.uIManager->bookCafeSet, bag, *scene.bookCafeManager);
  BuildTutorialLayer(world, bag, bag.bagPosition);
  BuildBagWindow(world, canvas, bag);
  BuildNutrientDialog(world, canvas, bag);
  BuildCatNipPopup(world, canvas, bag, bag.services().localization->CurrentLanguage());
  BuildRewardPopup(world, canvas, bag);
  BuildUseEffects(world, canvas, bag);
  // The lesson's hands go through the quest line's pointer kit: one hand shows at a time.
  for (GameObject hand : {bag.tutorialQuestPoint, bag.bagSetQuestPoint, bag.catNipUseQuestPoint, bag.tutorialDescPoint})
    scene.questManager->pointer.AddHand(hand);
  TalkManager& talk = *scene.talkManager;
  // Lets the talk system drive the lesson. With 14 lines, steps 0-13 hand the talk back and then
  // run the current step, while step 14 does nothing. Step and line count are read at each call,
  // so the lines need not be loaded when this is registered.
  talk.RegisterTalkType(bag_tables::kCatNipTutorialTalkType, {[&talk, &bag] {
                          if (bag.CatNipTutoTalkIndex() < static_cast<int>(bag.catNipTutorial.size())) {
                            talk.HandBack("BagManager.QuestProgress");
                            bag.QuestProgress();
                          }
                        }});
}

}  // namespace game
