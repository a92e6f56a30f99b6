/*
 * Builds the widgets of the cat stories under the canvas, stores their handles in CatStoryManager
 * and connects their taps to its methods. BuildStoryScreens runs the builders in an order they
 * depend on: medal sprites come before the quest list that shows them, the list button before the
 * scene that looks it up by path, and the list before the lesson's hand that hangs in it. The top
 * bar and the managers in the scene context must exist beforehand. At the end it registers what
 * happens when a story or lesson talk line closes.
 */
#include "stories/StoryScreens.h"

#include <array>
#include <string>

#include "frame/TalkManager.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "platform/render/viewport.h"
#include "platform/ui_kit.h"
#include "stories/CatStoryManager.h"
#include "missions/QuestManager.h"
#include "stories/cat_story_table.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::World;
using namespace platform::ui;

namespace {

// The quest list button hangs under the top bar, left of the clock, on a layer that puts the tutorial's
// frame, (477, -260), round it.
constexpr Vec3 kQuestListLayerAt{-587, 120, 0};  // in the top bar
// Added to the layer's origin this puts the button at (-110, -140) in the top bar.
constexpr Vec3 kQuestListButtonAt{477, -260, 0};
constexpr Vec2 kQuestListButtonSize{120, 120};
constexpr Vec2 kViewport{820, 860};

// A red "!" mark that starts hidden and lets taps through, so it does not block the button it sits
// on. The caller keeps the handle and switches it on.
GameObject Badge(World& w, const std::string& name, GameObject parent, Vec3 at) {
  GameObject badge = Panel(w, name, parent, at, {48, 48}, kMarkRed);
  Label(w, name + "Txt", badge, {0, 0, 0}, {48, 48}, 32, kWhite, "!");
  NoTaps(badge);
  badge.SetActive(false);
  return badge;
}

// A layer whose origin is shifted so a tutorial step's coordinates land on the widget they name.
GameObject Layer(World& w, const std::string& name, GameObject parent, Vec3 origin) {
  GameObject layer = w.Create(name, parent);
  // Children keep their own coordinates and are moved by the origin: a child at (477, -260) in a
  // layer at (-587, 120) shows at (-110, -140).
  layer.SetLocalPosition(origin);
  return layer;
}

// Adds the quest list button to the top bar and gathers the buttons that OnMainLesson locks and
// frees. The other buttons are looked up once, here, so they have to be built already.
void BuildQuestListButton(World& w, GameObject canvas, SceneContext& scene, CatStoryManager& s) {
  GameObject topBar = canvas.Find("TopBar");
  GameObject layer = Layer(w, "CatQuestBtnLayer", topBar, kQuestListLayerAt);
  GameObject button = ButtonBox(w, "CatQuestBtn", layer, kQuestListButtonAt, kQuestListButtonSize, kWhite, {},
                                "Story/QuestListBtn");
  // The listeners hold the manager by reference, so it must outlive these widgets.
  button.GetButton()->AddListener([&s] { s.CatQuestUiCall(); });
  s.questCatExImg = Badge(w, "QuestCatExImg", button, {45, 45, 0});
  // The buttons round the top bar; entries 3 and 4 are the quest list and the bag, which the lessons free
  // one at a time.
  s.resourceBtns = {scene.gameManager->autoMoneyTipBtn, topBar.Find("DayCheckBtn"), topBar.Find("CashShopBtn"),
                    button, scene.bagManager->bagPosition};
}

// Builds the list window with one hidden icon per quest. The icons all start at the origin;
// CatQuestUiCall places the active ones each time the list opens.
void BuildQuestList(World& w, GameObject canvas, SceneContext& scene, CatStoryManager& s) {
  s.catQuestSet = WindowFrame(w, "CatQuestSet", canvas, {0, 0, 0}, {900, 1100});
  s.catQuestTitleTxt = Label(w, "CatQuestTitleTxt", s.catQuestSet, {0, 480, 0}, {700, 80}, 46, kCardBrown);
  ItemManager& items = *scene.itemManager;
  GameObject close = CloseButton(w, "CatQuestExitBtn", s.catQuestSet, {400, 500, 0});
  // Closing goes through the item manager's exit, since CatQuestUiCallExit alone would leave the
  // shared dim as it is.
  close.GetButton()->AddListener([&items] { items.FadeBlickExit(); });

  GameObject view = Panel(w, "CatQuestScrollView", s.catQuestSet, {0, -40, 0}, kViewport, kSlotBeige);
  GameObject top = w.Create("CatQuestTop", view);
  // Half the viewport's height, 430, puts the origin on its upper edge. Content at y 0 is
  // therefore scrolled to the top, and the icons are laid out at negative y.
  top.SetLocalPosition({0, kViewport.y / 2, 0});
  s.catStoryContent = w.Create("CatStoryContent", top);
  s.catStoryContent.SetSizeDelta({0, 475});
  platform::ScrollRect& scroll = view.Add<platform::ScrollRect>();
  scroll.content = s.catStoryContent;
  scroll.horizontal = false;

  const size_t n = story_tables::kQuestCount;
  // The three lists get one entry per quest, so the same index reaches a quest's icon, mark and
  // name.
  s.catQuest.assign(n, GameObject());
  s.questCatIconExImg.assign(n, GameObject());
  s.catQuestNameTxt.assign(n, GameObject());
  for (size_t q = 0; q < n; ++q) {
    const std::string id = std::to_string(q);
    GameObject icon = ButtonBox(w, "CatQuest" + id, s.catStoryContent, {0, 0, 0}, {244, 128}, kCardCream);
    const int index = static_cast<int>(q);
    // The index is captured by value, so each icon keeps its own quest number after the loop has
    // moved on.
    icon.GetButton()->AddListener([&s, index] { s.QuestDescPopupCall(index); });
    GameObject face = Panel(w, "CatQuestIcon" + id, icon, {-70, 8, 0}, {96, 96}, kWhite,
                           "StoryCatIcon/" + id);
    NoTaps(face);
    // PartOf gives the quest's part, which indexes the medal sprites; BuildStoryScreens must have
    // filled that list by now.
    GameObject medal = Panel(w, "CatQuestMedal" + id, icon, {-70, -44, 0}, {40, 40}, kWhite,
                             s.catStortStartMedalSprite[static_cast<size_t>(story_tables::PartOf(index))]);
    NoTaps(medal);
    s.catQuestNameTxt[q] = Label(w, "CatQuestNameTxt" + id, icon, {48, 0, 0}, {140, 120}, 22, kInk);
    s.catQuestNameTxt[q].GetText()->bestFit = true;
    s.questCatIconExImg[q] = Badge(w, "QuestCatIconExImg" + id, icon, {105, 48, 0});
    // An icon counts as listed only while it is active, so they start switched off.
    icon.SetActive(false);
    s.catQuest[q] = icon;
  }

  // Before the first story is under way the list has nothing to show: a note says why.
  s.firstCatFadeBlack = WindowDim(w, "FirstCatFadeBlack", s.catQuestSet, DimTaps::Take, {900, 1100});
  s.firstCatFadeBlack.Add<platform::Button>().AddListener([&s] { s.CatQuestFirstFadeBlackExit(); });
  s.firstCatFadeBlackTxt = Label(w, "FirstCatFadeBlackTxt", s.firstCatFadeBlack, {0, 0, 0}, {760, 200}, 40, kWhite);
  s.catQuestSet.SetActive(false);
}

// What a tap on the complete button says while a goal is still short.
const std::array<std::string, 5> kGoalsNotReached = {
    "아직 채우지 못한 목표가 있어요.", "Some goals are not reached yet.", "まだ達成していない目標があります。",
    "还有未完成的目标。", "還有未完成的目標。"};

// One pop-up serves all quests; QuestDescPopupCall fills in the texts before showing it.
void BuildDetailPopUp(World& w, GameObject canvas, SceneContext& scene, CatStoryManager& s) {
  s.catQuestDescFadeBlack = WindowDim(w, "CatQuestDescFadeBlack", canvas);
  s.catQuestDescFadeBlack.Add<platform::Button>().AddListener([&s] { s.QuestDescPopUpExit(); });
  s.catQuestDescPopUpSet = WindowFrame(w, "CatQuestDescPopUpSet", canvas, {0, 0, 0}, {860, 820});
  // The pop-up is hidden by a scale of 0, not by being inactive, because opening and closing tween
  // the scale between 0 and 1.
  s.catQuestDescPopUpSet.SetLocalScale({0, 0, 0});
  s.catQuestDescTxt = Label(w, "CatQuestDescTxt", s.catQuestDescPopUpSet, {0, 250, 0}, {760, 180}, 36, kInk);
  s.catQuestCntTxt = Label(w, "CatQuestCntTxt", s.catQuestDescPopUpSet, {0, 30, 0}, {780, 240}, 30, kInk);
  s.catStoryWarningTxt = Label(w, "CatStoryWarningTxt", s.catQuestDescPopUpSet, {0, -135, 0}, {780, 60}, 28, kCloseRed);
  s.catStoryWarningTxt.SetActive(false);
  s.catQuestCompleteBtn = ButtonBox(w, "CatQuestCompleteBtn", s.catQuestDescPopUpSet, {0, -270, 0}, {440, 110},
                                    kGreenButton);
  s.catQuestCompleteBtn.GetButton()->AddListener([&s] { s.CatQuestRewardUiCall(); });
  // Runs for a tap on the button while it is not live, so the player hears why nothing happens.
  s.catQuestCompleteBtn.GetButton()->onRefused = [&scene] { scene.uIManager->SayWhy(kGoalsNotReached); };
  s.catQuestCompleteBtnTxt = Label(w, "CatQuestCompleteBtnTxt", s.catQuestCompleteBtn, {0, 0, 0}, {440, 110}, 36, kWhite);
  GameObject close = CloseButton(w, "CatQuestDescExitBtn", s.catQuestDescPopUpSet, {380, 360, 0});
  close.GetButton()->AddListener([&s] { s.QuestDescPopUpExit(); });
}

// Builds the reward window with the lines for all grades in it. The story and fee lines overlap on
// purpose of layout: CatQuestRewardUiCall shows one of them at a time.
void BuildRewardWindow(World& w, GameObject canvas, CatStoryManager& s) {
  s.questRewardFadeBlack = WindowDim(w, "QuestRewardFadeBlack", canvas);
  s.questRewardSet = WindowFrame(w, "QuestRewardSet", canvas, {0, 0, 0}, {820, 900});
  s.rewardMedalImg = Panel(w, "RewardMedalImg", s.questRewardSet, {0, 300, 0}, {180, 180}, kWhite, "Story/Medal1");
  NoTaps(s.rewardMedalImg);
  s.questRewardGradeTxt = Label(w, "QuestRewardGradeTxt", s.questRewardSet, {40, 130, 0}, {680, 120}, 32, kInk);
  s.questRewardCatStoryTxt = Label(w, "QuestRewardCatStoryTxt", s.questRewardSet, {40, 0, 0}, {680, 120}, 32, kInk);
  s.questRewardBookPriceTxt = Label(w, "QuestRewardBookPriceTxt", s.questRewardSet, {40, 0, 0}, {680, 120}, 32, kInk);
  s.questRewardCookPriceTxt = Label(w, "QuestRewardCookPriceTxt", s.questRewardSet, {40, -90, 0}, {680, 80}, 30, kInk);
  // The order is fixed by CatQuestRewardUiCall, which uses 0 for the grade, 1 for the story and 2
  // for the fee. The last two share a height because they are not shown together.
  const char* marks[3] = {"Story/RewardGrade", "Story/RewardStory", "Story/RewardFee"};
  const float markY[3] = {130, 0, 0};
  for (size_t i = 0; i < 3; ++i) {
    s.rewardDescImg[i] =
        Panel(w, "RewardDescImg" + std::to_string(i), s.questRewardSet, {-350, markY[i], 0}, {80, 80}, kWhite, marks[i]);
    NoTaps(s.rewardDescImg[i]);
  }
  s.catQuestRewardCashImg = Panel(w, "CatQuestRewardCashImg", s.questRewardSet, {0, -150, 0}, {110, 110}, kWhite,
                                  "UI/FishCan");
  NoTaps(s.catQuestRewardCashImg);
  // The label is fixed text and has to agree with the amount passed to EarnCashMoney in
  // CatQuestRewardUiCall.
  Label(w, "CatQuestRewardCashTxt", s.catQuestRewardCashImg, {90, 0, 0}, {90, 60}, 36, kInk, "+1");
  // The flying fish cans rest on the cash mark.
  s.rewardCashBox = w.Create("RewardCashBox", s.questRewardSet);
  // With the first rest place this gives (275 - 275, 809 - 959) = (0, -150), exactly where the
  // cash mark lies. The second can rests a little lower to the left, at (-81, -202).
  s.rewardCashBox.SetLocalPosition({275, 809, 0});
  const Vec3 rest[2] = {{-275, -959, 0}, {-356, -1011, 0}};
  for (size_t i = 0; i < 2; ++i) {
    s.rewardCashImg[i] = Panel(w, "RewardCashImg" + std::to_string(i), s.rewardCashBox, rest[i], {80, 80}, kWhite,
                               "UI/FishCan");
    NoTaps(s.rewardCashImg[i]);
  }
  s.rewardCashBox.SetActive(false);
  s.questRewardOkBtn = ButtonBox(w, "QuestRewardOkBtn", s.questRewardSet, {0, -330, 0}, {300, 100}, kGreenButton);
  s.questRewardOkBtn.GetButton()->AddListener([&s] { s.CatQuestRewardUiCallExit(); });
  s.questRewardOkTxt = Label(w, "QuestRewardOkTxt", s.questRewardOkBtn, {0, 0, 0}, {300, 100}, 36, kWhite);
  s.questRewardSet.SetActive(false);
}

// Builds the certificate that CatStoryUiInit fills in; its button starts the story.
void BuildCertificate(World& w, GameObject canvas, CatStoryManager& s) {
  s.catStoryAlarmFadeBlack = WindowDim(w, "CatStoryAlarmFadeBlack", canvas);
  GameObject set = Panel(w, "CatStoryStartSet", canvas, {0, 0, 0}, {820, 900}, kWhite, "Story/Certificate");
  s.questBGround = Panel(w, "QuestBGround", set, {0, 0, 0}, {820, 900}, {1, 0.93f, 0.78f, 0.6f});
  // fillAmount shows only on a filled image. It starts at 0 so that CatQuestBackImgAmount can grow
  // it.
  s.questBGround.GetImage()->type = platform::ImageType::Filled;
  s.questBGround.GetImage()->fillAmount = 0;
  NoTaps(s.questBGround);
  s.catStortStartTitleTxt = Label(w, "CatStortStartTitleTxt", set, {0, 240, 0}, {740, 160}, 40, kCardBrown);
  s.catStortStartDescTxt = Label(w, "CatStortStartDescTxt", set, {0, -20, 0}, {700, 260}, 32, kInk);
  s.catStortStartMedalImg = Panel(w, "CatStortStartMedalImg", set, {0, -270, 0}, {160, 160}, kWhite, "Story/Medal1");
  GameObject start = ButtonBox(w, "CatStoryStartBtn", set, {0, -400, 0}, {260, 90}, kGreenButton, "OK");
  start.GetButton()->AddListener([&s] { s.CatStoryStart(); });
  set.SetActive(false);
  s.catStortStartSet = set;
}

// A scene's backdrop, the quest button that flies to the list button after it, and the illustrations.
void BuildScene(World& w, GameObject canvas, CatStoryManager& s) {
  const Vec2 full{platform::kCanvasWidth, platform::kCanvasHeight};
  s.catStoryFadeBlack = WindowDim(w, "CatStoryFadeBlack", canvas, DimTaps::Take, full);
  // The same size and sprite as the quest list button, so it can pass for that button when it
  // flies there.
  s.catQuestMoveBtn = Panel(w, "CatQuestMoveBtn", canvas, {0, -1000, 0}, kQuestListButtonSize, kWhite,
                            "Story/QuestListBtn");
  NoTaps(s.catQuestMoveBtn);
  s.catQuestMoveBtn.SetActive(false);
  // Found by path, so BuildQuestListButton must have run and these names must match the ones it
  // uses.
  s.catQuestMovePosition = canvas.Find("TopBar/CatQuestBtnLayer/CatQuestBtn");
  s.IllustrationFadeBlack = Panel(w, "IllustrationFadeBlack", canvas, {0, 0, 0}, full, {0, 0, 0, 0.85f});
  s.IllustrationFadeBlack.SetActive(false);
  s.IllustrationImg = Panel(w, "IllustrationImg", canvas, {0, 120, 0}, {900, 900}, kWhite);
  NoTaps(s.IllustrationImg);
  s.IllustrationImg.Add<platform::Animator>();
  s.IllustrationImg.SetActive(false);
  // Sprite and animator controller belong together by index, so the controller list must be at
  // least as long as the sprite list.
  for (size_t i = 0; i < s.IllustrationSprite.size(); ++i) {
    s.IllustrationSprite[i] = "Story/Illustration" + std::to_string(i);
    s.IllustrationAnimatorController[i] = "CatStoryIllustration" + std::to_string(i);
  }
}

// The story tutorial's dims, pointers and frames, each on a layer placed so the step's coordinates land
// on the widget that step names.
void BuildTutorialAids(World& w, GameObject canvas, CatStoryManager& s, QuestManager& quests) {
  // Dims the cafe while the narrator speaks: the guests' arrivals wait while it is shown.
  s.catStoryTutorialFadeBlack = WindowDim(w, "CatStoryTutorialFadeBlack", canvas);
  GameObject topBar = canvas.Find("TopBar");
  // It lies under the top bar, whose quest list and bag buttons the lessons free one at a time.
  s.catStoryTutorialFadeBlack.SetSiblingIndex(topBar.GetSiblingIndex());
  // Hung in the quest list button's layer, where the frame's (477, -260) falls on the button.
  s.catStoryTutorialWhite = TutorialFrame(w, "CatStoryTutorialWhite", canvas.Find("TopBar/CatQuestBtnLayer"));
  // The hand at (365, 685) comes to rest just under the quest list button.
  GameObject pointLayer = Layer(w, "CatStoryQuestPointLayer", canvas, {-475, -45, 0});
  // Through the layer's origin the hand's (365, 685) becomes (-110, 640) on the canvas.
  s.catStoryTutorialQuestPoint = TutorialHand(w, "CatStoryTutorialQuestPoint", pointLayer);
  // Quest 0's icon is the first of the list.
  GameObject popupLayer = Layer(w, "CatStoryPopupPointLayer", s.catQuestSet, {-170, 40, 0});
  s.catStoryTutorialQuestPopupPoint = TutorialHand(w, "CatStoryTutorialQuestPopupPoint", popupLayer);
  quests.pointer.AddHand(s.catStoryTutorialQuestPoint);
  quests.pointer.AddHand(s.catStoryTutorialQuestPopupPoint);
  // The second half's dim lies under the bottom menu, whose dictionary button the tutorial frees.
  s.catStoryTutorialBookCafeFadeBlack = WindowDim(w, "CatStoryTutorialBookCafeFadeBlack", canvas);
  // Lets taps through, so this dim darkens the cafe without holding the screen.
  NoTaps(s.catStoryTutorialBookCafeFadeBlack);
  // The bar's place is read anew, as putting the first dim under it may have shifted it.
  s.catStoryTutorialBookCafeFadeBlack.SetSiblingIndex(topBar.GetSiblingIndex());
  s.bookCafeTutorialWhite = TutorialFrame(w, "BookCafeTutorialWhite", canvas);
}

}  // namespace

void BuildStoryScreens(World& w, GameObject canvas, SceneContext& scene) {
  CatStoryManager& s = *scene.catStoryManager;
  // Indexed by grade, 1 to 3; entry 0 stays empty so that the grade can be used without
  // subtracting.
  s.catStortStartMedalSprite = {"", "Story/Medal1", "Story/Medal2", "Story/Medal3"};
  BuildQuestListButton(w, canvas, scene, s);
  BuildScene(w, canvas, s);
  BuildQuestList(w, canvas, scene, s);
  BuildDetailPopUp(w, canvas, scene, s);
  BuildRewardWindow(w, canvas, s);
  BuildCertificate(w, canvas, s);
  BuildTutorialAids(w, canvas, s, *scene.questManager);
  // The place on the top bar to which CashRewardMove flies the fish can.
  s.cashResourcePosition = canvas.Find("TopBar/CashBack");
  TalkManager& talk = *scene.talkManager;
  // A closed lesson line moves the lesson one step on, but only while the index is still inside
  // the script; after the last line the hook does nothing. HandBack comes before QuestProgress.
  talk.RegisterTalkType("catStoryTutorial", {[&talk, &s] {
                          if (s.CatStoryTutorialTalkIndex < static_cast<int>(s.catStoryTutorial.size())) {
                            talk.HandBack("CatStoryManager.QuestProgress");
                            s.QuestProgress();
                          }
                        }});
  talk.RegisterTalkType("CatStory", {[&s] { s.StoryLineClosed(); }});
}

}  // namespace game
