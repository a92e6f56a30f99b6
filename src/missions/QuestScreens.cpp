/*
 * Builds the widgets of the quest line and its tutorial and stores their handles in QuestManager's
 * fields, with listeners that call into QuestManager, UIManager and ItemManager. BuildQuestScreens
 * drives the helpers: the two place layers hang under the cafe's and the kitchen's own sets, while
 * the quest buttons, windows, opening story and hands hang under the canvas. Positions are in
 * units of a board shrunk by kLayerScale, so 100 here covers 90 on the canvas. Later children lie
 * over earlier ones, except where a sibling index places them round the shared dim.
 */
#include "missions/QuestScreens.h"

#include <array>
#include <string>

#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/localization.h"
#include "platform/localized_text.h"
#include "platform/render/viewport.h"
#include "platform/ui_kit.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using platform::World;
using namespace platform::ui;

namespace {

using Five = std::array<std::string, 5>;

// The tutorial's pointer and frame positions are laid out on a slightly taller board than the canvas;
// every quest layer shrinks it onto the canvas so the hand lands on the widgets placed here.
constexpr float kLayerScale = 0.9f;

// Bottom menu buttons at the frame the tutorial draws round button 0, the rest beside it.
constexpr std::array<float, 4> kBottomX = {-427, -142, 142, 427};
// In layer units: on the canvas the row's centre comes to -980 * 0.9 = -882 and a 170 high button
// to 153.
constexpr float kBottomY = -980;
// Place-move buttons: the kitchen's at the tutorial's frame, the others below it.
constexpr std::array<float, 3> kPlaceMoveY = {-445, -565, -685};
// Also in layer units, -432 on the canvas.
constexpr float kPlaceMoveX = -480;
// Where the tutorial, quest and quest-complete buttons sit, under the hand's (250, -700).
constexpr Vec3 kQuestButtonAt{320, -630, 0};

// The five wordings run Korean, English, Japanese, simplified Chinese, traditional Chinese. Word
// falls back on index 1, so English has to stay second in each of these arrays.
const Five kSkip = {"건너뛰기", "Skip", "スキップ", "跳过", "跳過"};
const Five kSkipQuestion = {"튜토리얼을 건너뛸까요?\n기본 가구와 메뉴가 지급돼요.",
                            "Skip the tutorial?\nYou will get the starter furniture and menu.",
                            "チュートリアルをスキップしますか？\n基本の家具とメニューがもらえます。",
                            "要跳过教程吗？\n将获得基础家具和菜单。", "要跳過教學嗎？\n將獲得基礎家具和菜單。"};
const Five kYes = {"네", "Yes", "はい", "是", "是"};
const Five kNo = {"아니요", "No", "いいえ", "否", "否"};
const Five kGo = {"바로가기", "Go", "移動", "前往", "前往"};
const Five kGet = {"보상 받기", "Reward", "報酬を受け取る", "领取奖励", "領取獎勵"};
const Five kAccept = {"수락", "Accept", "受ける", "接受", "接受"};

// The wording for the language name, or the English one when Pick knows no such name, so a caption
// is never left without a wording.
std::string Word(const Five& words, const std::string& language) {
  const std::string* word = platform::Pick(words, language);
  return word ? *word : words[1];
}

// The size is divided by the scale that is then applied, so the layer covers the canvas exactly: a
// width W becomes W / 0.9, and drawn at 0.9 it is W again. Children inherit the scale and need no
// correction of their own.
GameObject Layer(World& w, const std::string& name, GameObject parent) {
  GameObject layer = w.Create(name, parent);
  layer.SetSizeDelta({platform::kCanvasWidth / kLayerScale, platform::kCanvasHeight / kLayerScale});
  layer.SetLocalScale(kLayerScale);
  return layer;
}

// A window of the quest line: a child of the canvas (the window stack keeps its windows there), shrunk as the
// quest layers are, `at` given on their board.
GameObject QuestWindow(World& w, const std::string& name, GameObject canvas, Vec3 at, platform::Vec2 size) {
  // Only the position is multiplied here, as it is measured on the unscaled canvas; the size
  // shrinks through the window's own scale. The quest window at y 80, 900 by 940, so stands at y
  // 72 and shows as 810 by 846.
  GameObject window = WindowFrame(w, name, canvas, {at.x * kLayerScale, at.y * kLayerScale, 0}, size);
  window.SetLocalScale(kLayerScale);
  return window;
}

// The frame lies over the button it marks. With raycastTarget off the tap goes through to that
// button; left on, the frame would swallow the very tap the tutorial asks for.
GameObject HighlightFrame(World& w, const std::string& name, GameObject layer) {
  GameObject frame = Panel(w, name, layer, {0, 0, 0}, {100, 100}, kHighlight, "Quest/HighlightFrame");
  frame.GetImage()->raycastTarget = false;
  frame.SetActive(false);
  return frame;
}

// Like the frame, the hand must not catch taps, since it points at a widget from above it. It
// starts hidden, with an Animator already attached.
GameObject Hand(World& w, const std::string& name, GameObject layer, const std::string& sprite) {
  GameObject hand = Panel(w, name, layer, {0, 0, 0}, {140, 140}, {1, 1, 1, 1}, sprite);
  hand.GetImage()->raycastTarget = false;
  hand.Add<platform::Animator>();
  hand.SetActive(false);
  return hand;
}

// Lays the coins out in rows of five, 70 apart, with the middle column on the box's centre. Coin 6
// gets column 6 % 5 - 2 = -1 and row 6 / 5 = 1, which is (-70, -70). The whole group is shown or
// hidden through the box.
GameObject CoinGroup(World& w, const std::string& name, GameObject layer, int coins) {
  GameObject box = w.Create(name, layer);
  box.SetLocalPosition({0, -120, 0});
  for (int i = 0; i < coins; ++i) {
    const float x = static_cast<float>((i % 5) - 2) * 70.0f;
    const float y = static_cast<float>(i / 5) * -70.0f;
    GameObject coin = Panel(w, "Coin" + std::to_string(i), box, {x, y, 0}, {64, 64}, {1, 1, 1, 1}, "UI/Coin");
    // The coins pass over other widgets, which must stay tappable beneath them.
    coin.GetImage()->raycastTarget = false;
  }
  box.SetActive(false);
  return box;
}

// A bottom menu of four buttons and a place-move group on a place's layer.
void BuildMenus(World& w, GameObject layer, const std::string& prefix, std::vector<GameObject>& bottom,
                GameObject& moveSet) {
  // The caller's vector must already have its final size: the loop fills the slots it finds and
  // adds none. More than four would read past the icons and kBottomX. The prefix keeps object
  // names apart, as in BottomBtn0 and KitchenBottomBtn0.
  const std::array<const char*, 4> icons = {"UI/ShopMenu", "UI/BagMenu", "UI/MissionMenu", "UI/DictionaryMenu"};
  for (size_t i = 0; i < bottom.size(); ++i) {
    bottom[i] = ButtonBox(w, prefix + "BottomBtn" + std::to_string(i), layer, {kBottomX[i], kBottomY, 0},
                          {180, 170}, kWhite, {}, icons[i]);
  }
  // Just the empty group; the place layer fills it with its own move buttons.
  moveSet = w.Create(prefix + "PlaceMoveSet", layer);
}

void BuildCafeLayer(World& w, QuestManager& q, UIManager& ui, ItemManager& items) {
  // The order of creation is the stacking: the dim first, then the menus over it, then the
  // highlight frame over both. Making the dim later would darken the buttons as well.
  GameObject layer = Layer(w, "QuestCafeLayer", ui.bookCafeSet);
  q.tutorialBlack = WindowDim(w, "TutorialBlack", layer, DimTaps::PassThrough, layer.sizeDelta());
  BuildMenus(w, layer, "", q.bottomBtns, q.placeMoveSet);
  // The listeners keep references to the managers, so the managers have to outlive these buttons.
  q.bottomBtns[0].GetButton()->AddListener([&items] { items.CommonUpgradePopUpCall("BookCafe"); });
  const std::array<const char*, 3> places = {"Kitchen", "GroupRoom", "ComicBook"};
  // Index i ties together the button, its height in kPlaceMoveY and the place name, which serves
  // both as the end of the sprite name and as the argument of MovePlace. Button 0 is the kitchen:
  // it shows UI/MoveKitchen and calls MovePlace("Kitchen"). Reordering one array alone would send
  // the player to the wrong place.
  for (size_t i = 0; i < q.placeMoveBtn.size(); ++i) {
    q.placeMoveBtn[i] = ButtonBox(w, std::string("PlaceMoveBtn") + std::to_string(i), q.placeMoveSet,
                                  {kPlaceMoveX, kPlaceMoveY[i], 0}, {100, 100}, kWhite, {},
                                  std::string("UI/Move") + places[i]);
    // A copy for the listener to own: a tap comes long after this function's local array is gone.
    const std::string place = places[i];
    q.placeMoveBtn[i].GetButton()->AddListener([&ui, place] { ui.MovePlace(place); });
  }
  q.placeMoveSet.SetActive(false);  // a new game opens the other places step by step
  q.tutorialWhite = HighlightFrame(w, "TutorialWhite", layer);
  // The list belongs to ItemManager and is appended to, so order counts: the cafe layer is built
  // first and its mark goes in ahead of the kitchen's. Building the screens twice would add the
  // marks twice.
  items.bottomShopExImg.push_back(Badge(w, "BottomShopServingMark", q.bottomBtns[0], {65, 60, 0}));
}

void BuildKitchenLayer(World& w, QuestManager& q, UIManager& ui, ItemManager& items) {
  GameObject layer = Layer(w, "QuestKitchenLayer", ui.kitchenSet);
  // The kitchen has two separate pairs of dim and frame: tutorialKitchenBlack with
  // tutorialKitchenWhite, and kitchenTutorialBlackWhite with the dim at index 0 and the frame at
  // index 1. Both dims are made before the menus, both frames after them.
  q.tutorialKitchenBlack = WindowDim(w, "TutorialKitchenBlack", layer, DimTaps::PassThrough, layer.sizeDelta());
  q.kitchenTutorialBlackWhite[0] = WindowDim(w, "KitchenTutorialBlack", layer, DimTaps::PassThrough, layer.sizeDelta());
  BuildMenus(w, layer, "Kitchen", q.kitchenBottomBtns, q.kitchenPlaceMoveSet);
  q.kitchenBottomBtns[0].GetButton()->AddListener([&items] { items.CommonUpgradePopUpCall("Kitchen"); });
  items.bottomShopExImg.push_back(Badge(w, "KitchenBottomShopServingMark", q.kitchenBottomBtns[0], {65, 60, 0}));
  // The way back to the cafe uses kPlaceMoveY[0], the same spot as the cafe's kitchen button, so
  // the player can go to and fro without moving the finger.
  q.kitchenPlaceMoveBtn = ButtonBox(w, "KitchenPlaceMoveBtn", q.kitchenPlaceMoveSet,
                                    {kPlaceMoveX, kPlaceMoveY[0], 0}, {100, 100}, kWhite, {}, "UI/MoveBookCafe");
  q.kitchenPlaceMoveBtn.GetButton()->AddListener([&ui] { ui.MovePlace("BookCafe"); });
  q.tutorialKitchenWhite = HighlightFrame(w, "TutorialKitchenWhite", layer);
  q.kitchenTutorialBlackWhite[1] = HighlightFrame(w, "KitchenTutorialWhite", layer);
}

void BuildQuestWindow(World& w, GameObject buttons, GameObject canvas, QuestManager& q, const std::string& language) {
  // The tutorial, quest and quest-complete buttons share one spot and differ in the QuestManager
  // call they make. They start hidden; two shown together would overlap, and the later one would
  // cover the earlier.
  q.tutorialBtn = ButtonBox(w, "TutorialBtn", buttons, kQuestButtonAt, {170, 170}, kWhite, {}, "Quest/TutorialBtn");
  q.tutorialBtn.GetButton()->AddListener([&q] { q.QuestInitialization(); });
  q.questBtn = ButtonBox(w, "QuestBtn", buttons, kQuestButtonAt, {170, 170}, kWhite, {}, "Quest/QuestBtn");
  q.questBtn.GetButton()->AddListener([&q] { q.QuestInIt(); });
  q.questCompleteBtn =
      ButtonBox(w, "QuestCompleteBtn", buttons, kQuestButtonAt, {170, 170}, kWhite, {}, "Quest/QuestCompleteBtn");
  q.questCompleteBtn.GetButton()->AddListener([&q] { q.QuestComplete(); });
  q.questCompleteSpeachBtn =
      Panel(w, "QuestCompleteSpeachBtn", buttons, {kQuestButtonAt.x, kQuestButtonAt.y + 140, 0}, {200, 90},
            {1, 1, 1, 1}, "Quest/QuestCompleteSpeach");
  // The loop copies handles, not widgets, so hiding through the copy hides the real object.
  for (GameObject o : {q.tutorialBtn, q.questBtn, q.questCompleteBtn, q.questCompleteSpeachBtn}) o.SetActive(false);

  q.questSet = QuestWindow(w, "QuestSet", canvas, {0, 80, 0}, {900, 940});
  q.questPopUpTitleTxt = Label(w, "QuestPopUpTitleTxt", q.questSet, {0, 360, 0}, {820, 90}, 46);
  q.questPopUpDescTxt = Label(w, "QuestPopUpDescTxt", q.questSet, {0, 90, 0}, {800, 380}, 38);
  Panel(w, "QuestRewardIcon", q.questSet, {-110, -200, 0}, {80, 80}, {1, 1, 1, 1}, "UI/Coin");
  q.questMoneyRewardTxt = Label(w, "QuestMoneyRewardTxt", q.questSet, {60, -200, 0}, {260, 80}, 44);
  const std::array<const Five*, 3> captions = {&kGo, &kGet, &kAccept};
  const std::array<const char*, 3> names = {"QuestMoveBtn", "QuestRewardBtn", "QuestAcceptBtn"};
  // The index is the button's meaning: 0 goes to the quest's target, 1 takes the reward, 2
  // accepts. Captions, names and the listeners below follow that order. The three lie on the same
  // spot, so the window reads properly with one of them active. Localize receives all five
  // wordings, not just the one chosen now.
  for (size_t i = 0; i < q.questMoveReward.size(); ++i) {
    q.questMoveReward[i] = platform::Localize(
        ButtonBox(w, names[i], q.questSet, {0, -350, 0}, {400, 120}, kGreenButton, Word(*captions[i], language)),
        *captions[i], language);
  }
  q.questMoveReward[0].GetButton()->AddListener([&q] { q.QuestMove(); });
  q.questMoveReward[1].GetButton()->AddListener([&q] { q.QuestReward(); });
  q.questMoveReward[2].GetButton()->AddListener([&q] { q.QuestTutorialAceept(); });
  // Half the window is 450 by 470, so a 90 wide button centred on (400, 420) keeps 5 units clear
  // of the right and top edges.
  q.questSetExitBtn = CloseButton(w, "QuestSetExitBtn", q.questSet, {400, 420, 0}, {90, 90}, kBrown);
  q.questSetExitBtn.GetButton()->AddListener([&q] { q.QuestSetExit(); });
  q.questSet.SetActive(false);
}

// Skipping takes two taps: the button on the quest layer opens a question window, and its yes
// button does the skip while no closes the question. The window is a child of the canvas, not of
// the layer, and starts hidden.
void BuildSkip(World& w, GameObject layer, GameObject canvas, QuestManager& q, const std::string& language) {
  // Under the top bar between the cat-quest and bag buttons (at (70, 700) on the canvas, below the wall
  // clock): clear of the fish-can button and the garret's plate on the right.
  q.tutorialSkipBtn = platform::Localize(ButtonBox(w, "TutorialSkipBtn", layer, {70 / kLayerScale, 700 / kLayerScale, 0},
                                                   {200, 90}, kBrown, Word(kSkip, language)),
                                         kSkip, language);
  q.tutorialSkipBtn.GetButton()->AddListener([&q] { q.TutorialSkipUICall(); });
  q.tutorialSkipUISet = QuestWindow(w, "TutorialSkipUISet", canvas, {0, 100, 0}, {820, 560});
  platform::Localize(
      Label(w, "TutorialSkipTxt", q.tutorialSkipUISet, {0, 80, 0}, {760, 260}, 40, kInk, Word(kSkipQuestion, language)),
      kSkipQuestion, language);
  GameObject yes = platform::Localize(ButtonBox(w, "TutorialSkipYesBtn", q.tutorialSkipUISet, {-180, -170, 0},
                                                {300, 110}, kGreenButton, Word(kYes, language)),
                                      kYes, language);
  yes.GetButton()->AddListener([&q] { q.TutorialSkip(); });
  GameObject no = platform::Localize(
      ButtonBox(w, "TutorialSkipNoBtn", q.tutorialSkipUISet, {180, -170, 0}, {300, 110}, kBrown, Word(kNo, language)),
      kNo, language);
  no.GetButton()->AddListener([&q] { q.TutorialSkipUICallExit(); });
  q.tutorialSkipUISet.SetActive(false);
}

void BuildIntro(World& w, GameObject layer, QuestManager& q) {
  // The sprite names are filled in before the image below is made, as it takes page 0 from them.
  for (size_t i = 0; i < q.tutorialAniSprite.size(); ++i) q.tutorialAniSprite[i] = "Intro/Page" + std::to_string(i);
  // An opaque panel of the layer's full size. It is made after the skip button on the same layer,
  // so while the story shows it covers that button.
  q.tutorialAnimationSet = Panel(w, "TutorialAnimationSet", layer, {0, 0, 0}, layer.sizeDelta(), {0.12f, 0.10f, 0.14f, 1});
  q.tutorialAnimationImg =
      Panel(w, "TutorialAnimationImg", q.tutorialAnimationSet, {0, 250, 0}, {960, 1150}, {1, 1, 1, 1}, q.tutorialAniSprite[0]);
  q.tutorialAnimationImg.GetImage()->raycastTarget = false;
  q.tutorialAnimationTxt =
      Label(w, "TutorialAnimationTxt", q.tutorialAnimationSet, {0, -596, 0}, {1000, 220}, 42, kWhite);
  q.priusBtn = ButtonBox(w, "PriusBtn", q.tutorialAnimationSet, {-400, -900, 0}, {160, 120}, kBrown, "<");
  // Both arrows share one handler and pass their direction as a word, "minus" for back and "plus"
  // for on.
  q.priusBtn.GetButton()->AddListener([&q] { q.TutorialAnimationNext("minus"); });
  // The story opens on its first page, which has nothing before it.
  q.priusBtn.SetActive(false);
  q.plusBtn = ButtonBox(w, "PlusBtn", q.tutorialAnimationSet, {400, -900, 0}, {160, 120}, kOrange, ">");
  q.plusBtn.GetButton()->AddListener([&q] { q.TutorialAnimationNext("plus"); });
  q.tutorialAnimationSet.SetActive(false);
}

}  // namespace

// Needs the scene's managers, the two place sets, the shared dim and the tip button to exist
// already, since their handles are read here. The sibling indexes depend on the order of the calls
// below.
void BuildQuestScreens(World& w, GameObject canvas, SceneContext& scene) {
  QuestManager& q = *scene.questManager;
  const std::string& language = q.services().localization->CurrentLanguage();
  BuildCafeLayer(w, q, *scene.uIManager, *scene.itemManager);
  BuildKitchenLayer(w, q, *scene.uIManager, *scene.itemManager);

  // The quest's buttons stand on the places, under the shared dim as every window dims them; its window lies
  // just over the shared dim, under every other window (the shop, which the quest line opens over it, the
  // notice, the tip jar).
  GameObject buttons = Layer(w, "QuestButtonLayer", canvas);
  // Taking the dim's index pushes the dim up by one, so the index is read anew for the next layer.
  // With the dim at 5, the buttons land on 5, the dim on 6 and the quest layer on 7.
  buttons.SetSiblingIndex(scene.fadeBlack.GetSiblingIndex());
  GameObject layer = Layer(w, "QuestLayer", canvas);
  layer.SetSiblingIndex(scene.fadeBlack.GetSiblingIndex() + 1);
  // The same button GameManager holds, not a second one.
  q.tipBtn = scene.gameManager->autoMoneyTipBtn;
  BuildQuestWindow(w, buttons, canvas, q, language);
  BuildSkip(w, layer, canvas, q, language);
  BuildIntro(w, layer, q);
  // The window under the skip button and the opening story, the skip question over them.
  q.questSet.SetSiblingIndex(layer.GetSiblingIndex());
  // Continuing those numbers, the quest window took 7 and pushed the layer to 8, so the question
  // goes to 9. The layer's index has to be read after that move, not before.
  q.tutorialSkipUISet.SetSiblingIndex(layer.GetSiblingIndex() + 1);
  // The hands and the coin flights show over every window.
  GameObject pointers = Layer(w, "QuestPointLayer", canvas);
  // Seven coins make a row of five and one of two; nine make five and four.
  q.tutorialMoneyBox = CoinGroup(w, "TutorialMoneyBox", pointers, 7);
  q.tutorialClearMoneyBox = CoinGroup(w, "TutorialClearMoneyBox", pointers, 9);
  // Names first, then the hands, which start on sprites 1 and 2; the array therefore needs at
  // least three entries.
  for (size_t i = 0; i < q.questPointSprite.size(); ++i) q.questPointSprite[i] = "Quest/Hand" + std::to_string(i);
  q.questPoint = Hand(w, "QuestPoint", pointers, q.questPointSprite[1]);
  q.shopPopUpPoint = Hand(w, "ShopPopUpPoint", pointers, q.questPointSprite[2]);
  // The pointer gets the hands once they are made; before that the handles would be empty.
  q.pointer.AddHand(q.questPoint);
  q.pointer.AddHand(q.shopPopUpPoint);
}

}  // namespace game
