/*
 * Builds the submarine game's screens, panels and windows under the canvas and stores handles to
 * them in the public fields of FlatBirdManager, PlayerMove and AdRewardManager. It keeps no state
 * of its own: the handles let the managers switch the objects on and off and fill in their texts
 * later. Taps go the other way, from button listeners into FlatBirdManager or, for an advert, into
 * AdRewardManager. Some handles are appended to lists in the manager, so a second build on the
 * same managers would leave double entries.
 */
#include "minigames/SubmarineScreens.h"

#include <string>

#include "minigames/FlatBirdManager.h"
#include "minigames/PlayerMove.h"
#include "minigames/submarine_tables.h"
#include "platform/localized_text.h"
#include "platform/localization.h"
#include "platform/physics.h"
#include "platform/render/viewport.h"
#include "platform/ui_kit.h"
#include "shop/AdRewardManager.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::World;
using namespace platform::ui;
namespace t = submarine_tables;

namespace {

constexpr Color kSea{0.35f, 0.62f, 0.85f, 1};
constexpr Color kBar{0.20f, 0.35f, 0.55f, 0.92f};
constexpr Color kRowBack{0.93f, 0.96f, 1.0f, 1};

// Pick may return null when it has no text for the language; the second entry of the table then
// stands in, so a label does not end up without text. The result is a copy, which the caller may
// keep.
std::string Word(const t::Five& texts, const std::string& language) {
  const std::string* text = platform::Pick(texts, language);
  return text ? *text : texts[1];
}

// The resource bar of the game: watering cans and the weekly gauge, in place of the cafe's top bar.
void BuildWaterBar(World& w, GameObject back, FlatBirdManager& bird) {
  // The two boxes share the bar without touching: the cans box spans x -510 to -250, the gauge box
  // -210 to 490, which leaves a gap of 40.
  bird.waterResouceSet = Panel(w, "WaterResouceSet", back, {0, 900, 0}, {platform::kCanvasWidth, 120}, kBar);
  GameObject cans = Panel(w, "WaterItemBack", bird.waterResouceSet, {-380, 0, 0}, {260, 80}, kSlotCream);
  Panel(w, "WaterItemIcon", cans, {-90, 0, 0}, {64, 64}, kWhite, "UI/WaterCan");
  bird.waterItemTxt = Label(w, "WaterItemTxt", cans, {30, 0, 0}, {170, 70}, 38, kInk, "0");
  bird.waterResouceBack = Panel(w, "WaterResouceBack", bird.waterResouceSet, {140, 0, 0}, {700, 80}, kSlotCream);
  GameObject gauge = Panel(w, "WaterResourceImg", bird.waterResouceBack, {0, 0, 0}, {690, 70}, {0.40f, 0.75f, 0.95f, 1});
  // The gauge shows its value by how much of the picture is filled, not by its width, and starts
  // empty. GetImage gives a pointer, so it is checked before use.
  if (platform::Image* image = gauge.GetImage()) {
    image->type = platform::ImageType::Filled;
    image->fillAmount = 0;
  }
  bird.waterResourceImg = gauge;
  bird.scoreTotalTxt = Label(w, "ScoreTotalTxt", bird.waterResouceBack, {0, 0, 0}, {680, 70}, 36, kInk, "0 / 100");
  bird.waterResouceSet.SetActive(false);
}

// Shares the play objects out: the timer, the countdown picture and the parent for patterns go to
// the manager, while the submarine, its shield and the score pop-up go to PlayerMove.
void BuildPlayArea(World& w, GameObject back, FlatBirdManager& bird, PlayerMove& player) {
  GameObject area = w.Create("FlatBirdPlayArea", back);
  bird.patenCreateRectTransForm = w.Create("PatenCreateRectTransForm", area);
  // The sand is a rock all along the bottom; the surface holds the submarine in.
  GameObject sand = Panel(w, "FlatBirdSeabed", area, {0, -880, 0}, {platform::kCanvasWidth, 160}, {0.85f, 0.75f, 0.50f, 1});
  NoTaps(sand);
  // Tag and layer mark the sand as a Block. The surface further down gets neither, so a contact
  // can tell the floor from the ceiling.
  sand.SetTag("Block");
  sand.SetLayer("Block");
  // The collider has the panel's own size, so what is seen is what is hit: centred at -880 and 160
  // high, its top edge lies at -800. The surface, at 900 and 200 high, has its lower edge at 800.
  sand.Add<platform::Collider2D>() = platform::Collider2D::Box({platform::kCanvasWidth, 160});
  GameObject surface = w.Create("FlatBirdSurface", area);
  surface.SetLocalPosition({0, 900, 0});
  surface.Add<platform::Collider2D>() = platform::Collider2D::Box({platform::kCanvasWidth, 200});

  player.submarine = Panel(w, "Submarine", area, {t::kSubmarineX, 0, 0}, {150, 110}, kWhite, "Minigame/Submarine");
  NoTaps(player.submarine);
  // A circle keeps the same outline when the submarine tilts, which a box fitted to the 150 by 110
  // picture would not.
  player.submarine.Add<platform::Collider2D>() = platform::Collider2D::Circle(48);
  platform::Rigidbody2D& body = player.submarine.Add<platform::Rigidbody2D>();
  // With no gravity and the simulation off, the submarine hangs still at height 0 until other code
  // sets the body going. Otherwise it could start to fall before a run has begun.
  body.gravityScale = 0;
  body.simulated = false;
  // A child of the submarine, so it moves and tilts along with it. At 200 by 200 it reaches past
  // the submarine's picture on each side.
  player.playerProTection = Panel(w, "PlayerProTection", player.submarine, {0, 0, 0}, {200, 200}, {1, 1, 1, 0.7f},
                                  "Minigame/Shield");
  NoTaps(player.playerProTection);
  player.playerProTection.SetActive(false);
  // Stays hidden because it is a pattern to copy, not a pop-up in its own right. It wears the
  // first picture of playerScoreSprite.
  player.playerSocreImg = Panel(w, "PlayerSocreImg", area, {0, 0, 0}, {110, 70}, kWhite, "Effect/Water1");
  NoTaps(player.playerSocreImg);
  player.playerSocreImg.SetActive(false);

  GameObject slider = Panel(w, "FlatBirdTimeSlider", area, {0, 780, 0}, {900, 30}, {1, 1, 1, 0.5f});
  NoTaps(slider);
  // The slider's top is the length of a run in seconds, so its value can be set in seconds without
  // turning it into a fraction.
  slider.Add<platform::Slider>().SetMaxValue(t::kRunSeconds);
  bird.flatBirdTimeSlider = slider;
  bird.startCntImg = Panel(w, "StartCntImg", area, {0, 200, 0}, {300, 300}, kWhite, "Effect/Count3");
  NoTaps(bird.startCntImg);
  bird.startCntImg.SetActive(false);
}

// Makes three separate children of the back: the waiting screen, the description box and the start
// screen. Because none of them contains another, each can be shown or hidden without the others.
void BuildWaitScreen(World& w, GameObject back, FlatBirdManager& bird, const std::string& language) {
  bird.miniGameWaitBg = w.Create("MiniGameWaitBg", back);
  Panel(w, "FlatBirdTitleImg", bird.miniGameWaitBg, {0, 560, 0}, {260, 200}, kWhite, "Minigame/Submarine");
  GameObject close = CloseButton(w, "FlatBirdExitBtn", bird.miniGameWaitBg, {460, 760, 0});
  // The listeners here hold the manager by reference, not by copy, so it has to live as long as
  // the buttons do.
  close.GetButton()->AddListener([&bird] { bird.FlatBirdGameUIExit(); });
  GameObject heartBack = Panel(w, "FlatBirdHeartBack", bird.miniGameWaitBg, {-200, 360, 0}, {420, 100}, kSlotCream);
  Panel(w, "FlatBirdHeartIcon", heartBack, {-160, 0, 0}, {70, 70}, kWhite, "UI/Heart");
  // The first entry of the heart labels; BuildHeartWindow appends the second. Both show the same
  // count, so code that updates hearts has to go through the whole list.
  bird.presentGameHeartTxt.push_back(Label(w, "PresentGameHeartTxt", heartBack, {20, 12, 0}, {260, 56}, 38, kInk, "0 / 25"));
  bird.heartTimeTxt = Label(w, "HeartTimeTxt", heartBack, {20, -32, 0}, {260, 36}, 26, kInk, "");
  GameObject plus = ButtonBox(w, "HeartPlusBtn", bird.miniGameWaitBg, {60, 360, 0}, {90, 90}, kGameOrange, "+");
  plus.GetButton()->AddListener([&bird] { bird.HeartPlusUICall(); });
  GameObject presents = ButtonBox(w, "PresentListBtn", bird.miniGameWaitBg, {300, 360, 0}, {140, 140}, kWhite, {},
                                  "Minigame/Present");
  presents.GetButton()->AddListener([&bird] { bird.PresentListUICall(); });
  bird.presentExImg = Panel(w, "PresentExImg", presents, {55, 55, 0}, {44, 44}, {0.90f, 0.25f, 0.20f, 1});
  NoTaps(bird.presentExImg);
  Label(w, "PresentExImgTxt", bird.presentExImg, {0, 0, 0}, {44, 44}, 30, kWhite, "!");
  bird.presentExImg.SetActive(false);
  bird.plusBtns = {plus, presents};
  // Word supplies the first text and Localize gets the same table and language. Localize hands
  // back the object it was given, which is why the call can wrap ButtonBox and still yield the
  // button.
  GameObject start = platform::Localize(ButtonBox(w, "FlatBirdStartBtn", bird.miniGameWaitBg, {0, -520, 0}, {420, 140},
                                                  kGreenButton, Word(t::kStartLabel, language)),
                                        t::kStartLabel, language);
  Panel(w, "FlatBirdGameStartHeart", start, {-150, 0, 0}, {60, 60}, kWhite, "UI/Heart");
  start.GetButton()->AddListener([&bird] { bird.FlatBirdGameStart(); });
  bird.startBtn = start;
  bird.exitBtn = close;
  // Hangs from the back and not from the waiting screen, so the instructions can stay up after
  // that screen is hidden.
  bird.gameDescSet = Panel(w, "GameDescSet", back, {0, -230, 0}, {900, 200}, {1, 1, 1, 0.85f});
  NoTaps(bird.gameDescSet);
  platform::Localize(
      Label(w, "GameDescTxt", bird.gameDescSet, {0, 0, 0}, {860, 180}, 36, kInk, Word(t::kHoldToRise, language)),
      t::kHoldToRise, language);

  // The start screen: a tap anywhere on it begins the countdown.
  bird.miniGameStartBg = ButtonBox(w, "MiniGameStartBg", back, {0, 0, 0}, {platform::kCanvasWidth, 1500},
                                   {1, 1, 1, 0.01f});
  GameObject startTxt = platform::Localize(Label(w, "MiniGameStartTxt", bird.miniGameStartBg, {0, 0, 0}, {420, 110}, 56,
                                                kWhite, Word(t::kStartLabel, language)),
                                          t::kStartLabel, language);
  // On a blue plate of its own: the sea's light rays cross the band behind it.
  platform::Image& startPlate = startTxt.Add<platform::Image>();
  startPlate.color = kBlueButton;
  // The plate lies over the middle of the start button. Out of the raycast, it does not come
  // between the finger and the button.
  startPlate.raycastTarget = false;
  // The start screen goes off before StartGame runs, so a second tap finds no button and cannot
  // start the game twice.
  bird.miniGameStartBg.GetButton()->AddListener([&bird] {
    bird.miniGameStartBg.SetActive(false);
    bird.StartGame(false);
  });
  bird.miniGameStartBg.SetActive(false);
}

// Fills fields of all three managers, since the end of a run concerns each of them: PlayerMove
// writes the result, while the continue buttons lead to FlatBirdManager and AdRewardManager.
void BuildEndPanel(World& w, GameObject back, FlatBirdManager& bird, PlayerMove& player, AdRewardManager& adverts,
                   const std::string& language) {
  bird.endPanel = WindowFrame(w, "FlatBirdEndPanel", back, {0, 0, 0}, {760, 820});
  // Both managers hold the same panel, so hiding it through one handle hides it for the other too.
  player.endPanel = bird.endPanel;
  // Starts as bronze, the medal for a score below 5; MedalDisplay covers the higher ones.
  player.medal = Panel(w, "FlatBirdMedal", bird.endPanel, {-220, 250, 0}, {150, 150}, kWhite, "Effect/BronzeMedal");
  NoTaps(player.medal);
  player.scoreTxt = Label(w, "FlatBirdEndScoreTxt", bird.endPanel, {80, 280, 0}, {400, 90}, 64, kInk, "0");
  // Two fields, one label: a text written through either replaces what the other wrote.
  player.endScoreTxt = player.scoreTxt;
  player.bestScoreTxt = Label(w, "FlatBirdBestScoreTxt", bird.endPanel, {80, 190, 0}, {400, 60}, 34, kInk, "0");
  player.newImg = Label(w, "FlatBirdNewImg", bird.endPanel, {260, 330, 0}, {140, 50}, 30, {0.90f, 0.25f, 0.20f, 1}, "NEW");
  player.newImg.SetActive(false);
  bird.continueAdBtn = ButtonBox(w, "ContinueAdBtn", bird.endPanel, {-180, 20, 0}, {300, 120}, kGameOrange, {}, "UI/AdButton");
  bird.continueAdCntTxt = Label(w, "ContinueAdCntTxt", bird.continueAdBtn, {40, 0, 0}, {200, 60}, 34, kWhite, "0 / 2");
  // The string tells AdRewardManager what the advert is for. Four buttons in these screens pass
  // one each: FlatbirdRestart, FlatbirdScorePlus, FlatbirdHeart and Present. A changed spelling
  // here has to be matched where Show reads it.
  bird.continueAdBtn.GetButton()->AddListener([&adverts] { adverts.Show("FlatbirdRestart"); });
  // A second handle to the same button, not a second button.
  bird.gameRestartBtn[0] = bird.continueAdBtn;
  // The 1 is label text only. FlatBirdGameCashReStart is called without it, so a new price has to
  // be changed there as well as here.
  bird.continueCashBtn = ButtonBox(w, "ContinueCashBtn", bird.endPanel, {180, 20, 0}, {300, 120}, kBlueButton, "1");
  Panel(w, "ContinueCashIcon", bird.continueCashBtn, {-80, 0, 0}, {64, 64}, kWhite, "UI/FishCan");
  bird.continueCashBtn.GetButton()->AddListener([&bird] { bird.FlatBirdGameCashReStart(); });
  // The advert manager gets this button too, so it can reach the cash choice without going through
  // FlatBirdManager.
  adverts.flatBirdCashRestartBtn = bird.continueCashBtn;
  GameObject giveUp = ButtonBox(w, "GameStopBtn", bird.endPanel, {0, -250, 0}, {360, 110}, kCloseRed,
                                Word(t::kGiveUpLabel, language));
  giveUp.GetButton()->AddListener([&bird] { bird.GameStopUIExit(); });
  bird.endPanel.SetActive(false);
}

// Has the same frame size and place as the end panel, so the two are meant to be shown in turn,
// not together.
void BuildScorePanel(World& w, GameObject back, FlatBirdManager& bird, AdRewardManager& adverts,
                     const std::string& language) {
  bird.scorePanel = WindowFrame(w, "FlatBirdScorePanel", back, {0, 0, 0}, {760, 820});
  bird.scorePanelTitleTxt = Label(w, "ScorePanelTitleTxt", bird.scorePanel, {0, 320, 0}, {700, 80}, 48);
  bird.finishImg = Panel(w, "FinishImg", bird.scorePanel, {0, 190, 0}, {150, 150}, kWhite, "Effect/GoldMedal");
  NoTaps(bird.finishImg);
  bird.scoreTxt = Label(w, "FlatBirdScoreTxt", bird.scorePanel, {0, 50, 0}, {600, 90}, 64, kInk, "+0");
  bird.finishScorePlusTxt = Label(w, "FinishScorePlusTxt", bird.scorePanel, {0, -40, 0}, {600, 60}, 36);
  GameObject confirm = ButtonBox(w, "ScoreConfirmBtn", bird.scorePanel, {-180, -250, 0}, {300, 120}, kGreenButton,
                                 Word(t::kConfirmLabel, language));
  confirm.GetButton()->AddListener([&bird] { bird.ScoreConfirm(); });
  // The amount label made next is a child of this button, so hiding the button hides the amount
  // with it.
  bird.gameScoreBtn[0] = ButtonBox(w, "ScorePlusAdBtn", bird.scorePanel, {180, -250, 0}, {300, 120}, kGameOrange, {},
                                   "UI/AdButton");
  bird.scorePlusTxt = Label(w, "ScorePlusTxt", bird.gameScoreBtn[0], {40, 0, 0}, {200, 60}, 36, kWhite, "+0");
  bird.gameScoreBtn[0].GetButton()->AddListener([&adverts] { adverts.Show("FlatbirdScorePlus"); });
  bird.scorePanel.SetActive(false);
}

// Makes the refill window and its confirmation. Both hang from the canvas and not from the sea, so
// hiding flatBirdBack leaves them as they are, and each has to be closed by its own exit call.
void BuildHeartWindow(World& w, GameObject canvas, FlatBirdManager& bird, AdRewardManager& adverts,
                      const std::string& language) {
  bird.heartPlusFadeBlackSet = WindowDim(w, "HeartPlusFadeBlackSet", canvas);
  bird.heartPlusSet = WindowFrame(w, "HeartPlusSet", canvas, {0, 0, 0}, {720, 620});
  platform::Localize(Label(w, "HeartPlusTitleTxt", bird.heartPlusSet, {0, 230, 0}, {600, 80}, 44, kInk,
                           Word(t::kHeartWindowTitle, language)),
                     t::kHeartWindowTitle, language);
  // The second heart label, after the one on the waiting screen; this order fixes their places in
  // the list.
  bird.presentGameHeartTxt.push_back(Label(w, "HeartPlusHeartTxt", bird.heartPlusSet, {0, 130, 0}, {400, 70}, 40, kInk));
  bird.heartShortTxt = Label(w, "HeartShortTxt", bird.heartPlusSet, {0, 60, 0}, {660, 50}, 28, {0.75f, 0.2f, 0.15f, 1});
  bird.heartShortTxt.SetActive(false);
  bird.plusHeartAdViewBtn = ButtonBox(w, "PlusHeartAdViewBtn", bird.heartPlusSet, {-170, -80, 0}, {280, 130}, kGameOrange, {},
                                      "UI/AdButton");
  bird.plusAdViewCntTxt = Label(w, "PlusAdViewCntTxt", bird.plusHeartAdViewBtn, {40, 0, 0}, {180, 60}, 32, kWhite, "0 / 3");
  bird.plusHeartAdViewBtn.GetButton()->AddListener([&adverts] { adverts.Show("FlatbirdHeart"); });
  bird.heartPlusAdBtn[0] = bird.plusHeartAdViewBtn;
  // Like the +5 below, the 3 is plain text: HeartPlusCash takes no argument, so the numbers shown
  // here do not set what it does.
  bird.plusHeartCashBtn = ButtonBox(w, "PlusHeartCashBtn", bird.heartPlusSet, {170, -80, 0}, {280, 130}, kBlueButton, "3");
  Panel(w, "PlusHeartCashIcon", bird.plusHeartCashBtn, {-80, 0, 0}, {64, 64}, kWhite, "UI/FishCan");
  bird.plusHeartCashBtn.GetButton()->AddListener([&bird] { bird.HeartPlusCash(); });
  Label(w, "PlusHeartAmountTxt", bird.heartPlusSet, {0, -210, 0}, {600, 50}, 30, kInk, "+5");
  GameObject close = CloseButton(w, "HeartPlusExitBtn", bird.heartPlusSet, {320, 270, 0});
  close.GetButton()->AddListener([&bird] { bird.HeartPlusUIExit(); });
  bird.heartPlusSet.SetActive(false);

  bird.heartPlusConFirmFadeBlack = WindowDim(w, "HeartPlusConFirmFadeBlack", canvas);
  bird.heartPlusConFirm = WindowFrame(w, "HeartPlusConFirm", canvas, {0, 0, 0}, {620, 420});
  Panel(w, "HeartPlusConFirmImg", bird.heartPlusConFirm, {0, 90, 0}, {120, 120}, kWhite, "UI/Heart");
  bird.heartPlusConFirmTxt = Label(w, "HeartPlusConFirmTxt", bird.heartPlusConFirm, {0, -30, 0}, {580, 70}, 34);
  GameObject ok = ButtonBox(w, "HeartPlusConFirmBtn", bird.heartPlusConFirm, {0, -140, 0}, {240, 90}, kGreenButton, "OK");
  ok.GetButton()->AddListener([&bird] { bird.HeartPlusConFirmExit(); });
  bird.heartPlusConFirm.SetActive(false);
}

// Lays out three pictures with a count under each and writes the handles into the caller's arrays.
// The watering can and x 1 are only starting content, to be replaced once a present is chosen.
void Icons(World& w, GameObject parent, const std::string& name, std::array<GameObject, 3>& images,
           std::array<GameObject, 3>& counts) {
  for (size_t s = 0; s < 3; ++s) {
    // Slots 0, 1 and 2 land at x -200, 0 and 200; pictures 130 wide leave gaps of 70.
    const float x = -200.0f + 200.0f * static_cast<float>(s);
    images[s] = Panel(w, name + "Img" + std::to_string(s), parent, {x, 60, 0}, {130, 130}, kWhite, "UI/WaterCan");
    NoTaps(images[s]);
    counts[s] = Label(w, name + "CntTxt" + std::to_string(s), parent, {x, -45, 0}, {190, 50}, 30, kInk, "x 1");
  }
}

// Makes the three windows of a claim in the order they are used: the list, the choice between
// plain and double, and the result. All hang from the canvas, beside the sea.
void BuildPresentWindows(World& w, GameObject canvas, FlatBirdManager& bird, AdRewardManager& adverts,
                         const std::string& language) {
  bird.presentListFadeBlack = WindowDim(w, "PresentListFadeBlack", canvas);
  bird.presentListSet = WindowFrame(w, "PresentListSet", canvas, {0, 0, 0}, {900, 1500});
  platform::Localize(Label(w, "PresentListTitleTxt", bird.presentListSet, {0, 680, 0}, {700, 80}, 44, kInk,
                           Word(t::kPresentListTitle, language)),
                     t::kPresentListTitle, language);
  GameObject close = CloseButton(w, "PresentListExitBtn", bird.presentListSet, {410, 700, 0});
  close.GetButton()->AddListener([&bird] { bird.PresentListUIExit(); });
  // Clear, but it takes the finger between the rows too, so a drag or the wheel anywhere on it scrolls.
  GameObject view = Panel(w, "PresentListView", bird.presentListSet, {0, -50, 0}, {860, 1320}, {1, 1, 1, 0});
  platform::ScrollRect& scroll = view.Add<platform::ScrollRect>();
  // The list rests with its first rows in view; its content's rest height is the list's own.
  bird.presentListContent = w.Create("PresentListContent", view);
  bird.presentListContent.SetLocalPosition({0, -1640, 0});
  // The 20 is a row count written by hand, at 170 a row, which gives 3400. A change to kPresents
  // or to the row step below needs the same change here.
  bird.presentListContent.SetSizeDelta({860, 20 * 170.0f});
  scroll.content = bird.presentListContent;
  // Has to equal the resting y set above, or the list would rest in one place and scroll from
  // another.
  scroll.contentTop = -1640;
  for (int i = 0; i < t::kPresents; ++i) {
    const std::string n = std::to_string(i);
    GameObject row = Panel(w, "PresentRow" + n, bird.presentListContent, {0, 1640 + 580 - 170.0f * i, 0}, {820, 154},
                           kRowBack);
    // One entry is appended per row to this list, to presentGetBtn and to presentGetComplteBtn, so
    // the same index means the same present in all three. Row 0 sits at 2220 in the content, which
    // is 580 in the view once the content's -1640 is added; its top edge at 657 just fits under
    // the view's 660.
    bird.presentListScoreTxt.push_back(Label(w, "PresentListScoreTxt" + n, row, {-300, 0, 0}, {200, 60}, 34));
    const t::Present& present = t::kPresentList[static_cast<size_t>(i)];
    // Icons stand at x -110, 0 and 110, between the score label, which ends at -200, and the claim
    // button, which begins at 210.
    for (size_t s = 0; s < 3; ++s) {
      GameObject icon = Panel(w, "PresentRowImg" + n + "_" + std::to_string(s), row, {-110 + 110.0f * s, 10, 0}, {80, 80},
                              kWhite, t::kGoodsSprite[static_cast<size_t>(present.slots[s].goods)]);
      NoTaps(icon);
      Label(w, "PresentRowCnt" + n + "_" + std::to_string(s), icon, {0, -55, 0}, {120, 34}, 22, kInk,
            t::CountLabel(present.slots[s].amount));
    }
    GameObject claim = platform::Localize(
        ButtonBox(w, "PresentGetBtn" + n, row, {300, 0, 0}, {180, 100}, kGreenButton, Word(t::kClaimLabel, language)),
        t::kClaimLabel, language);
    // The row number is captured by value. By reference, each button would point at a loop
    // variable that is gone by the time of the tap.
    claim.GetButton()->AddListener([&bird, i] { bird.PresentGetUICall(i); });
    // Off from the start, so a present cannot be claimed before other code has found it due.
    claim.SetInteractable(false);
    bird.presentGetBtn.push_back(claim);
    // Sits exactly where the claim button is, to take its place once the present has been claimed.
    GameObject done = Panel(w, "PresentGetComplteBtn" + n, row, {300, 0, 0}, {110, 110}, kWhite, "UI/Owned");
    NoTaps(done);
    done.SetActive(false);
    bird.presentGetComplteBtn.push_back(done);
  }
  bird.presentListSet.SetActive(false);

  bird.presentGetFadeBlackSet = WindowDim(w, "PresentGetFadeBlackSet", canvas);
  bird.presentGetSet = WindowFrame(w, "PresentGetSet", canvas, {0, 0, 0}, {760, 560});
  Icons(w, bird.presentGetSet, "PresentGet", bird.presentGetImg, bird.presentGetCntTxt);
  GameObject plain = platform::Localize(ButtonBox(w, "PresentGetPlainBtn", bird.presentGetSet, {-170, -180, 0},
                                                  {280, 110}, kGreenButton, Word(t::kClaimLabel, language)),
                                        t::kClaimLabel, language);
  // The plain claim goes straight to the manager, marked as normal. The x2 button beside it goes
  // to the advert manager first.
  plain.GetButton()->AddListener([&bird] { bird.PresnetGetSucess("normal"); });
  bird.presentGetAdBtn[0] = ButtonBox(w, "PresentGetAdBtn", bird.presentGetSet, {170, -180, 0}, {280, 110}, kGameOrange, "x2",
                                      "UI/AdButton");
  bird.presentGetAdBtn[0].GetButton()->AddListener([&adverts] { adverts.Show("Present"); });
  GameObject getClose = CloseButton(w, "PresentGetExitBtn", bird.presentGetSet, {340, 240, 0});
  getClose.GetButton()->AddListener([&bird] { bird.PresentGetUIExit(); });
  bird.presentGetSet.SetActive(false);

  bird.presentGetSuccessFadeBlackSet = WindowDim(w, "PresentGetSuccessFadeBlackSet", canvas);
  bird.presentGetSuccessSet = WindowFrame(w, "PresentGetSuccessSet", canvas, {0, 0, 0}, {760, 560});
  // The same helper in a frame of the same size, so the pictures stay in place when the result
  // follows the choice.
  Icons(w, bird.presentGetSuccessSet, "PresentGetSucess", bird.presentGetSucessImg, bird.presentGetSucessCntTxt);
  bird.presentGetSuccessDoubleImg = Label(w, "PresentGetSuccessDoubleImg", bird.presentGetSuccessSet, {0, 200, 0},
                                          {200, 70}, 48, {0.90f, 0.25f, 0.20f, 1}, "x2");
  bird.presentGetSuccessDoubleImg.SetActive(false);
  GameObject ok = ButtonBox(w, "PresentGetSucessBtn", bird.presentGetSuccessSet, {0, -180, 0}, {260, 100}, kGreenButton, "OK");
  ok.GetButton()->AddListener([&bird] { bird.PresentGetSucessExit(); });
  bird.presentGetSuccessSet.SetActive(false);
}

}  // namespace

// Needs a scene whose three managers are already set and a manager whose services include
// localization, because the pointers are followed without a check.
void BuildSubmarineScreens(World& world, GameObject canvas, SceneContext& scene) {
  FlatBirdManager& bird = *scene.flatBirdManager;
  PlayerMove& player = *scene.playerMove;
  AdRewardManager& adverts = *scene.adRewardManager;
  // Read once, so all the screens are built in the same language.
  const std::string& language = bird.services().localization->CurrentLanguage();
  // Found by name, so the top bar has to be under the canvas before this runs.
  bird.mainResourceSet = canvas.Find("TopBar");

  // The whole window: a full-canvas sea that takes every tap, so nothing behind it answers.
  bird.flatBirdBack = Place(world, "FlatBirdBack", canvas, kSea, true, "Place/Sea");
  GameObject sea = Panel(world, "FlatBirdSea", bird.flatBirdBack, {0, 0, 0},
                         {platform::kCanvasWidth, platform::kCanvasHeight}, kWhite, "Minigame/Sea");
  // The picture covers the whole back; keeping it out of taps leaves them to the back itself.
  NoTaps(sea);
  // Five builders hang their objects on flatBirdBack, so it has to exist before the first of them
  // runs.
  BuildPlayArea(world, bird.flatBirdBack, bird, player);
  BuildWaitScreen(world, bird.flatBirdBack, bird, language);
  BuildEndPanel(world, bird.flatBirdBack, bird, player, adverts, language);
  BuildScorePanel(world, bird.flatBirdBack, bird, adverts, language);
  BuildWaterBar(world, bird.flatBirdBack, bird);
  // One switch hides everything built on the back, but the children keep their own state. The
  // waiting screen and the description were left on, so they appear as soon as the back does.
  bird.flatBirdBack.SetActive(false);
  BuildHeartWindow(world, canvas, bird, adverts, language);
  BuildPresentWindows(world, canvas, bird, adverts, language);
}

}  // namespace game
