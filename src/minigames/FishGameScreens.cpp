/*
 * Builds the fishing window and its pop-ups once, and stores the handle of each object the game
 * later changes in the FishGameManager. BuildFishGameScreens calls one helper for each part, and
 * the buttons are wired to the manager's methods. Parts that belong to one stage of the game start
 * hidden, and the whole window is switched off at the end. The listeners hold the manager by
 * reference, so it must outlive the buttons.
 */
#include "minigames/FishGameScreens.h"

#include <string>

#include "frame/SwipeControlsManager.h"
#include "minigames/FishGameManager.h"
#include "minigames/MiniGameScreens.h"
#include "minigames/fishing_tables.h"
#include "platform/localized_text.h"
#include "platform/localization.h"
#include "platform/render/viewport.h"
#include "platform/ui_kit.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using platform::World;
using namespace platform::ui;
namespace f = fishing_tables;

namespace {

constexpr Color kPond{0.55f, 0.78f, 0.90f, 1};

// Makes a panel that only shows a sprite. NoTaps matters where a picture lies on a button, such as
// the heart on the start button, because the tap must reach the button beneath.
GameObject Picture(World& w, const std::string& name, GameObject parent, Vec3 at, platform::Vec2 size,
                   const std::string& sprite) {
  GameObject o = Panel(w, name, parent, at, size, kWhite, sprite);
  NoTaps(o);
  return o;
}

// The hearts, the refill button and the coins along the top of the window.
void BuildTopRow(World& w, GameObject back, FishGameManager& m) {
  GameObject hearts = Panel(w, "FishHeartBack", back, {-260, 640, 0}, {380, 100}, kSlotCream);
  Picture(w, "FishHeartIcon", hearts, {-130, 0, 0}, {70, 70}, "UI/Heart");
  // heartTxt is a list, so this label is appended to it, not assigned. Building the screen twice
  // for one manager would leave two entries.
  m.heartTxt.push_back(Label(w, "FishGameHeartTxt", hearts, {20, 0, 0}, {200, 70}, 40, kInk, "2 / 2"));
  m.heartPlusBtn = ButtonBox(w, "FishHeartPlusBtn", back, {-10, 640, 0}, {90, 90}, kGameOrange, "+");
  m.heartPlusBtn.GetButton()->AddListener([&m] { m.MIniGameHeartPlusUICall(); });
  m.coinSet = Panel(w, "FishCoinSet", back, {280, 640, 0}, {380, 100}, kSlotCream);
  Picture(w, "FishCoinIcon", m.coinSet, {-130, 0, 0}, {70, 70}, "Fish/Coin");
  m.coinTxt = Label(w, "FishCoinTxt", m.coinSet, {30, 0, 0}, {260, 70}, 40, kInk, "0");
}

// The cat on the bank, the fish, the net, the round's banner, the clock and the gauge.
void BuildPond(World& w, GameObject back, FishGameManager& m, const std::string& language) {
  GameObject pond = w.Create("FishPond", back);
  Picture(w, "FishPondWater", pond, {0, -60, 0}, {1080, 900}, "Fish/Pond");
  m.fishCat = Picture(w, "FishCat", pond, {-250, 150, 0}, {300, 300}, "Fish/Cat");
  m.fishCat.Add<platform::Animator>();
  m.fishNet = Picture(w, "FishNet", pond, {280, 40, 0}, {220, 220}, f::kNetSprite[0]);
  m.fish = Picture(w, "FishCaught", pond, {40, 108, 0}, {160, 160}, f::kRoundTable[0].fish);
  m.fish.SetActive(false);

  m.roundTxt = Label(w, "FishRoundTxt", back, {0, 420, 0}, {800, 130}, 90, kInk, "");
  m.roundTxt.SetActive(false);
  m.fishReadyStartTxt = Label(w, "FishReadyStartTxt", back, {0, 330, 0}, {460, 110}, 70, kInk, "");
  // On a plate of its own: the line stands over the pond's rim and the water.
  platform::Image& plate = m.fishReadyStartTxt.Add<platform::Image>();
  // The plate is an Image on the label's own object, so switching the label off hides both. It
  // takes no raycasts and cannot swallow a tap.
  plate.color = kCaptionPlate;
  plate.raycastTarget = false;
  m.fishReadyStartTxt.SetActive(false);
  m.fishTimeImg = Panel(w, "FishTimeImg", back, {60, 520, 0}, {260, 90}, kSlotCream);
  NoTaps(m.fishTimeImg);
  m.fishTimer = Label(w, "FishTimer", m.fishTimeImg, {0, 0, 0}, {240, 80}, 48, kInk, "");
  m.fishTimeImg.SetActive(false);
  // The timer text has its own flag besides that of its parent plate. Both must be switched on
  // before the clock can be seen.
  m.fishTimer.SetActive(false);
  m.sandglassSet = Picture(w, "FishSandglass", back, {-110, 520, 0}, {90, 90}, "UI/Hourglass");
  m.sandglassSet.SetActive(false);

  GameObject gauge = Panel(w, "FishSlider", back, {0, -330, 0}, {860, 60}, {0.95f, 0.45f, 0.35f, 1});
  NoTaps(gauge);
  // The gauge starts with the first round's need as its maximum, so its range already fits round
  // one before a game has begun.
  gauge.Add<platform::Slider>().SetMaxValue(static_cast<float>(f::kRoundTable[0].need));
  m.fishSlider = gauge;
  m.fishSlider.SetActive(false);

  m.fishingBtn = ButtonBox(w, "FishingBtn", back, {-80, -620, 0}, {520, 220}, kGreenButton,
                           f::Word(f::kPullLabel, language));
  m.fishingBtn.GetButton()->AddListener([&m] { m.FishingClick(); });
  m.fishingBtn.SetActive(false);
  // Index 3 is the invisible hand, in the same order as the shop's skills, so this button and the
  // fourth shop button share one picture.
  m.fishingAttckBtn = ButtonBox(w, "FishingAttckBtn", back, {330, -620, 0}, {200, 200}, kGameOrange, {}, f::kSkillSprite[3]);
  m.fishingAttckBtn.GetButton()->AddListener([&m] { m.FishingAttck(); });
  // The count is a child of the button and is hidden along with it. At y -125 its centre lies
  // below the button's lower edge, which is at -100.
  m.fishingAttckCntTxt = Label(w, "FishingAttckCntTxt", m.fishingAttckBtn, {0, -125, 0}, {180, 44}, 32, kInk, "0 / 3");
  m.fishingAttckBtn.SetActive(false);
}

// The start screen: the skill shop's four buttons, the start and the close, and why start is off.
void BuildStartScreen(World& w, GameObject back, FishGameManager& m, const std::string& language) {
  m.gameRoundBack = Panel(w, "FishGameRoundBack", back, {0, -640, 0}, {1000, 520}, {1, 1, 1, 0.85f});
  m.gameRoundSet[0] = w.Create("FishStartScreen", m.gameRoundBack);
  m.shopSkillSet = w.Create("FishShopSkillSet", m.gameRoundBack);
  for (int i = 0; i < f::kSkills; ++i) {
    const size_t s = static_cast<size_t>(i);
    // The x positions come out as -360, -120, 120 and 360. With boxes 200 wide that leaves gaps of
    // 40, and the row spans -460 to 460 inside the panel's 1000. A fifth skill would be centred at
    // 600, outside the panel.
    GameObject b = ButtonBox(w, "FishSkillBtn" + std::to_string(i), m.shopSkillSet, {-360 + 240.0f * i, 130, 0},
                             {200, 200}, kSlotCream, {}, f::kSkillSprite[s]);
    // The index is captured by value because the loop variable is gone by the time a tap arrives.
    // Only the manager is held by reference.
    b.GetButton()->AddListener([&m, i] { m.SkillShopUICall(i); });
    platform::Localize(Label(w, "FishSkillBtnName" + std::to_string(i), b, {0, -122, 0}, {230, 40}, 26, kInk,
                             f::Word(f::kSkillName[s], language)),
                       f::kSkillName[s], language);
  }
  m.startResultBtn[0] = w.Create("FishStartButtons", m.gameRoundBack);
  m.fishGameStartBtn =
      platform::Localize(ButtonBox(w, "FishGameStartBtn", m.startResultBtn[0], {-90, -120, 0}, {480, 130}, kGreenButton,
                                   arcade_tables::Word(arcade_tables::kStartLabel, language)),
                         arcade_tables::kStartLabel, language);
  Picture(w, "FishGameStartHeart", m.fishGameStartBtn, {-180, 0, 0}, {60, 60}, "UI/Heart");
  m.fishGameStartBtn.GetButton()->AddListener([&m] { m.FishGameStart(); });
  // startBtn is the inherited handle and fishGameStartBtn the game's own. Both name the same
  // button, so a change made through one shows in the other.
  m.startBtn = m.fishGameStartBtn;
  GameObject close = CloseButton(w, "FishGameExitBtn", m.startResultBtn[0], {320, -120, 0}, {200, 130});
  close.GetButton()->AddListener([&m] { m.FishGameUIExit(); });
  m.noHeartTxt = Label(w, "FishNoHeartTxt", m.startResultBtn[0], {0, -222, 0}, {960, 44}, 28, kReasonRed,
                       f::Word(f::kNoHearts, language));
  m.noHeartTxt.SetActive(false);
}

// BuildArcadeRewardBoxes has to run first, because the next lines move m.rewardSet and store it as
// the result screen. The title and coin lines sit on a panel of their own outside rewardSet, so
// that panel is hidden and shown separately.
void BuildResultScreen(World& w, GameObject back, GameObject canvas, FishGameManager& m, const std::string& language) {
  BuildArcadeRewardBoxes(w, back, canvas, m, "Fish", language);
  m.rewardSet.SetLocalPosition({0, 20, 0});  // clear of the start screen's panel below
  m.gameRoundSet[1] = m.rewardSet;
  m.startResultBtn[1] = Panel(w, "FishResultButtons", back, {0, 470, 0}, {860, 120}, kSlotCream);
  NoTaps(m.startResultBtn[1]);
  Label(w, "FishResultTitleTxt", m.startResultBtn[1], {0, 25, 0}, {800, 60}, 40, kInk,
        f::Word(f::kResultTitle, language));
  m.resultCoinTxt = Label(w, "FishResultCoinTxt", m.startResultBtn[1], {0, -30, 0}, {800, 50}, 34, kInk, "");
  m.startResultBtn[1].SetActive(false);
}

// The shop hangs on the canvas, not on the fishing window, so switching the window off does not
// hide it. The dim layer is created before the frame and therefore lies under it.
void BuildSkillShop(World& w, GameObject canvas, FishGameManager& m) {
  m.skillShopFadeBlack = WindowDim(w, "FishSkillShopFadeBlack", canvas);
  m.skillShop = WindowFrame(w, "FishSkillShop", canvas, {0, 0, 0}, {760, 820});
  // The first skill's picture is only a starting value, and the texts below start without content.
  // One panel serves all four skills and is filled for the skill that was picked.
  m.skillImg = Picture(w, "FishSkillImg", m.skillShop, {0, 250, 0}, {180, 180}, f::kSkillSprite[0]);
  m.skillNameTxt = Label(w, "FishSkillNameTxt", m.skillShop, {0, 110, 0}, {700, 70}, 44);
  m.skillDescTxt = Label(w, "FishSkillDescTxt", m.skillShop, {0, 20, 0}, {700, 100}, 30);
  m.nowLevelTxt = Label(w, "FishNowLevelTxt", m.skillShop, {0, -70, 0}, {700, 60}, 36);
  GameObject price = Panel(w, "FishSkillMoneyBack", m.skillShop, {0, -150, 0}, {320, 70}, kSlotCream);
  Picture(w, "FishSkillMoneyIcon", price, {-120, 0, 0}, {54, 54}, "Fish/Coin");
  m.skillMoneyTxt = Label(w, "FishSkillMoneyTxt", price, {30, 0, 0}, {230, 60}, 34);
  m.skillLevelUpBtn = ButtonBox(w, "FishSkillLevelUpBtn", m.skillShop, {0, -270, 0}, {420, 120}, kGreenButton, " ");
  // The button's text is looked up by name, which is the button's name followed by Txt. Renaming
  // the button without changing this string would leave skillLevelUpTxt without its label.
  m.skillLevelUpTxt = m.skillLevelUpBtn.Find("FishSkillLevelUpBtnTxt");
  m.skillLevelUpBtn.GetButton()->AddListener([&m] { m.SkillLevelUp(); });
  m.skillReasonTxt = Label(w, "FishSkillReasonTxt", m.skillShop, {0, -360, 0}, {700, 50}, 30, kReasonRed);
  m.skillReasonTxt.SetActive(false);
  GameObject close = CloseButton(w, "FishSkillShopExitBtn", m.skillShop, {330, 360, 0});
  close.GetButton()->AddListener([&m] { m.SkillShopUIExit(); });
  m.skillShop.SetActive(false);
}

}  // namespace

// The scene must already hold the fishing manager and the swipe manager, since both are used
// without a check. The order of the calls is also the drawing order: parts built later on the same
// parent lie over the earlier ones.
void BuildFishGameScreens(World& world, GameObject canvas, SceneContext& scene) {
  FishGameManager& m = *scene.fishGameManager;
  const std::string& language = m.services().localization->CurrentLanguage();
  // The whole window: a full-canvas pond that takes every tap, so nothing behind it answers.
  m.fishGameBackGround = Place(world, "FishGameBackGround", canvas, kPond, true, "Place/FishGame");
  platform::Localize(Label(world, "FishGameTitleTxt", m.fishGameBackGround, {0, 800, 0}, {800, 90}, 56, kInk,
                           f::Word(f::kTitle, language)),
                     f::kTitle, language);
  BuildTopRow(world, m.fishGameBackGround, m);
  BuildPond(world, m.fishGameBackGround, m, language);
  BuildStartScreen(world, m.fishGameBackGround, m, language);
  BuildResultScreen(world, m.fishGameBackGround, canvas, m, language);
  m.mainResourceSet = BuildArcadeCounterBar(world, m.fishGameBackGround, m, "Fish");  // last: drawn over the rest
  // Only the root is switched off here. The children keep their own flags, so opening the window
  // shows the start screen while the parts hidden above stay hidden.
  m.fishGameBackGround.SetActive(false);
  scene.swipeControlsManager->fishGame = m.fishGameBackGround;  // no swipe moves the place behind it
  // These two panels are built after the window and on the same canvas, so they appear on top of
  // it when they are opened.
  BuildSkillShop(world, canvas, m);
  BuildArcadeHeartPlus(world, canvas, m, "Fish", language);
}

}  // namespace game
