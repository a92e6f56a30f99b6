/*
 * Builds the object tree of the whack-a-mouse window in one pass and stores the handles in
 * MoleGameManager, which runs the game on them. BuildMoleGameScreens makes the window and passes
 * it to the helpers from back to front, because a later sibling is drawn over an earlier one. The
 * buttons call the manager through listeners that hold a reference to it, so it must outlive them.
 * Parts that belong to a later moment start inactive, and the window itself is hidden once it is
 * filled. Run the build once per manager, since the heart label is appended to a list.
 */
#include "minigames/MoleGameScreens.h"

#include <string>

#include "frame/SwipeControlsManager.h"
#include "minigames/MiniGameScreens.h"
#include "minigames/MoleGameManager.h"
#include "minigames/mole_tables.h"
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
namespace m = mole_tables;
namespace t = arcade_tables;

namespace {

constexpr Color kLawn{0.56f, 0.74f, 0.42f, 1};
// The score board's cream lets the lawn show through a little.
constexpr Color kScoreBoardCream{0.99f, 0.95f, 0.87f, 0.94f};
// Alpha 0 leaves the tap area of a hole unseen while it still takes taps.
constexpr Color kNoColour{1, 1, 1, 0};
constexpr Color kPopYellow{1.0f, 0.86f, 0.20f, 1};
constexpr Color kGaugeTrack{0.25f, 0.20f, 0.17f, 0.55f};

// For decoration: with taps off, a picture lying over a button, as the hammer can lie over a hole,
// does not swallow the tap meant for the button.
GameObject Picture(World& w, const std::string& name, GameObject parent, Vec3 at, platform::Vec2 size,
                   const std::string& sprite) {
  GameObject o = Panel(w, name, parent, at, size, kWhite, sprite);
  NoTaps(o);
  return o;
}

// One hole: its dark mouth, the mouse, the mound in front that hides a mouse at rest, the tap area over all
// of it and the pop-up template of a hit.
void BuildHole(World& w, GameObject set, MoleGameManager& g, int index) {
  const size_t i = static_cast<size_t>(index);
  const std::string n = std::to_string(index);
  const m::Row& row = m::RowOf(index);
  const float x = m::HoleX(index);
  Picture(w, "MoleHoleBack" + n, set, {x, row.rest + 150, 0}, {300, 96}, "Mole/HoleBack");
  g.mole[i] = Picture(w, "MoleMouse" + n, set, {x, row.rest, 0}, {220, 220}, m::kMouseSprite[0]);
  g.mole[i].Add<platform::Animator>();
  // Its top edge is just over a resting mouse's head.
  Picture(w, "MoleMound" + n, set, {x, row.rest - 20, 0}, {340, 264}, "Mole/Mound");
  // The tap area runs from the mound's lower edge (rest - 20 - 132) to 10 above the head of a
  // risen mouse (risen + 110). With rest 0 and risen 200 that is -152 to 320, a box centred at 84
  // and 472 high, so it covers the mouse through its whole rise.
  const float bottom = row.rest - 152, top = row.risen + 120;
  g.hole[i] = ButtonBox(w, "MoleHole" + n, set, {x, (bottom + top) / 2, 0}, {330, top - bottom}, kNoColour);
  // The index is copied into the listener; a reference to the parameter would dangle once this
  // function returns.
  g.hole[i].GetButton()->AddListener([&g, index] { g.MoleClick(index); });
  g.scorePlusTxt[i] = Label(w, "MoleScorePlusTxt" + n, set, {x + 90, row.risen + 120, 0}, {200, 80}, 60, kPopYellow);
  g.scorePlusTxt[i].SetActive(false);
}

// The field of a running game: the holes, the hammer, the two balloons with their pops, and the boss.
void BuildField(World& w, GameObject back, MoleGameManager& g, const std::string& language) {
  // Rows, parking spots and the boss's home are all local to this set, so moving the set shifts
  // the field as a whole.
  g.moleHoleSet = w.Create("MoleHoleSet", back);
  g.moleHoleSet.SetLocalPosition({0, -20, 0});
  // The holes come first, so the hammer, balloons and boss made below are drawn over them.
  for (int h = 0; h < m::kHoles; ++h) BuildHole(w, g.moleHoleSet, g, h);
  g.hammer = Picture(w, "MoleHammer", g.moleHoleSet, {m::kHammerX[1], m::kRows[1].hammer, 0}, {200, 200}, "Mole/Hammer");
  g.hammer.Add<platform::Animator>();
  g.hammer.SetActive(false);

  g.timeUpBalloon = ButtonBox(w, "MoleTimeUpBalloon", g.moleHoleSet, m::kParkSpots[0], {170, 210}, kWhite, {},
                              "Mole/BalloonTime");
  g.timeUpBalloon.GetButton()->AddListener([&g] { g.TimeUpBalloonClick(); });
  g.timeUpBalloon.SetActive(false);
  g.powerUpBalloon = ButtonBox(w, "MolePowerUpBalloon", g.moleHoleSet, m::kParkSpots[3], {170, 210}, kWhite, {},
                               "Mole/BalloonPower");
  g.powerUpBalloon.GetButton()->AddListener([&g] { g.PowerUpBalloonClick(); });
  g.powerUpBalloon.SetActive(false);

  g.bossMouse = ButtonBox(w, "MoleBossMouse", g.moleHoleSet, m::kBossHome, {250, 250}, kWhite, {}, "Mole/Boss");
  g.bossMouse.GetButton()->AddListener([&g] { g.BossMouseClick(); });
  // As a child of the boss the gauge moves and hides with it. It starts full, with its value equal
  // to its maximum, and lets taps through to the boss.
  g.bossSlider = Panel(w, "MoleBossSlider", g.bossMouse, {0, -145, 0}, {230, 34}, kGaugeTrack);
  NoTaps(g.bossSlider);
  platform::Slider& gauge = g.bossSlider.Add<platform::Slider>();
  gauge.SetMinValue(0);
  gauge.SetMaxValue(m::kBossGauge);
  gauge.SetValue(m::kBossGauge);
  g.bossMouse.SetActive(false);

  // The pop labels hang on the hole set and not on the balloons or the boss, so they can stay in
  // view after the thing that was hit is hidden. Zero is a placeholder position for the balloon
  // labels: BalloonBoomTxt takes the place as an argument.
  g.timeUpBalloonTxt = Label(w, "MoleTimeUpBalloonTxt", g.moleHoleSet, {0, 0, 0}, {300, 90}, 60, kPopYellow,
                             t::Word(m::kTimeUpText, language));
  g.timeUpBalloonTxt.SetActive(false);
  g.powerUpBalloonTxt = Label(w, "MolePowerUpBalloonTxt", g.moleHoleSet, {0, 0, 0}, {360, 90}, 60, kPopYellow,
                              t::Word(m::kPowerUpText, language));
  g.powerUpBalloonTxt.SetActive(false);
  g.bossScoreTxt = Label(w, "MoleBossScoreTxt", g.moleHoleSet, {0, 0, 0}, {300, 100}, 72, kPopYellow, "+200");
  g.bossScoreTxt.SetActive(false);
  g.moleHoleSet.SetActive(false);
}

// The bar of a running game, where the top bar is: the seconds left and the score.
void BuildInGameBar(World& w, GameObject back, MoleGameManager& g, const std::string& language) {
  // The bar is a child of the window and not of the hole set, so it has to be shown and hidden
  // separately from the field.
  g.inGameResourceSet = Panel(w, "MoleInGameResourceSet", back, {0, 900, 0}, {platform::kCanvasWidth, 120}, kBarBrown);
  g.sandglassSet = Picture(w, "MoleSandglass", g.inGameResourceSet, {-450, 0, 0}, {80, 80}, "UI/Hourglass");
  g.moleTimeTxt = Label(w, "MoleTimeTxt", g.inGameResourceSet, {-300, 0, 0}, {220, 80}, 48, kWhite,
                        m::TimeLabel(m::kGameSeconds, language));
  g.scoreTxt = Label(w, "MoleScoreTxt", g.inGameResourceSet, {220, 0, 0}, {560, 80}, 48, kWhite,
                     m::ScoreLabel(0, language));
  g.inGameResourceSet.SetActive(false);
}

// The hearts with the refill button and clock, and the best score: seen on the start and the result screen.
void BuildHeartsAndBest(World& w, GameObject panel, MoleGameManager& g, const std::string& language) {
  // These go straight on the panel and not under the start or the result screen, so switching
  // between the two leaves them in place.
  Picture(w, "MoleTitleImg", panel, {0, 640, 0}, {150, 150}, "Minigame/Mole");
  platform::Localize(Label(w, "MoleTitleTxt", panel, {0, 520, 0}, {800, 80}, 52, kInk, t::Word(m::kTitle, language)),
                     m::kTitle, language);
  GameObject hearts = WindowFrame(w, "MoleHeartBack", panel, {-130, 390, 0}, {380, 110});
  Picture(w, "MoleHeartIcon", hearts, {-135, 0, 0}, {70, 70}, "UI/Heart");
  // Appended, not assigned: a second build would leave two labels in the list. The text is a
  // placeholder for the real count.
  g.heartTxt.push_back(Label(w, "MoleGameHeartTxt", hearts, {30, 14, 0}, {240, 56}, 40, kInk, "2 / 2"));
  g.heartTimeCheckTxt = Label(w, "MoleHeartTimeCheckTxt", hearts, {30, -34, 0}, {260, 34}, 24, kInk);
  g.heartTimeCheckTxt.SetActive(false);
  g.heartPlusBtn = ButtonBox(w, "MoleHeartPlusBtn", panel, {150, 390, 0}, {100, 100}, kGameOrange, "+");
  g.heartPlusBtn.GetButton()->AddListener([&g] { g.MIniGameHeartPlusUICall(); });
  // Runs when the button is tapped while it is off, so the player gets a reason instead of
  // silence.
  g.heartPlusBtn.GetButton()->onRefused = [&g] { g.SayWhyNoRefill(); };
  g.bestScoreTxt = Label(w, "MoleBestScoreTxt", panel, {0, 265, 0}, {800, 70}, 44, kInk,
                         m::BestScoreLabel(0, language));
}

// The start screen has two roots under the panel: the explanations in gameRoundSet[0] and the
// buttons in startResultBtn[0]. Hiding one leaves the other up, so leaving this screen means
// switching both.
void BuildStartScreen(World& w, GameObject panel, MoleGameManager& g, const std::string& language) {
  g.gameRoundSet[0] = w.Create("MoleStartScreen", panel);
  GameObject howTo = Panel(w, "MoleHowToBack", g.gameRoundSet[0], {0, 20, 0}, {880, 300}, {1, 1, 1, 0.85f});
  NoTaps(howTo);
  platform::Localize(Label(w, "MoleHowToTxt", howTo, {0, 0, 0}, {840, 280}, 34, kInk, t::Word(m::kHowTo, language)),
                     m::kHowTo, language);
  for (int k = 0; k < m::kKinds; ++k) {
    const size_t i = static_cast<size_t>(k);
    // Kinds 0, 1 and 2 land at x -260, 0 and 260. The row is centred for three kinds; another
    // count needs a new start or step.
    const float x = -260.0f + 260.0f * static_cast<float>(k);
    Picture(w, "MoleKindImg" + std::to_string(k), g.gameRoundSet[0], {x, -230, 0}, {150, 150}, m::kMouseSprite[i]);
    Label(w, "MoleKindTxt" + std::to_string(k), g.gameRoundSet[0], {x, -335, 0}, {200, 60}, 44, kInk, m::kKindPoints[i]);
  }
  g.startResultBtn[0] = w.Create("MoleStartButtons", panel);
  g.gamestartBtn = platform::Localize(ButtonBox(w, "MoleGameStartBtn", g.startResultBtn[0], {-110, -560, 0}, {460, 140},
                                                kGreenButton, t::Word(t::kStartLabel, language)),
                                      t::kStartLabel, language);
  Picture(w, "MoleGameStartHeart", g.gamestartBtn, {-170, 0, 0}, {60, 60}, "UI/Heart");
  g.gamestartBtn.GetButton()->AddListener([&g] { g.ModeGameStart(); });
  g.gamestartBtn.GetButton()->onRefused = [&g] { g.SayWhyNoStart(); };
  // Both handles name the same button, so turning it off through either one shows in the other.
  g.startBtn = g.gamestartBtn;
  GameObject close = CloseButton(w, "MoleGameExitBtn", g.startResultBtn[0], {300, -560, 0}, {180, 140});
  close.GetButton()->AddListener([&g] { g.ModeGameUIExit(); });
}

// Split like the start screen: the reward boxes sit under gameRoundSet[1] and the score caption
// under startResultBtn[1], and both roots start hidden.
void BuildResultScreen(World& w, GameObject panel, GameObject canvas, MoleGameManager& g, const std::string& language) {
  g.gameRoundSet[1] = w.Create("MoleResultScreen", panel);
  BuildArcadeRewardBoxes(w, g.gameRoundSet[1], canvas, g, "Mole", language);
  // BuildArcadeRewardBoxes has to run first, as it supplies rewardSet. The set is left active
  // because its parent does the hiding; were it off itself, showing the result screen would not
  // bring up the boxes.
  g.rewardSet.SetLocalPosition({0, -250, 0});
  g.rewardSet.SetActive(true);
  g.gameRoundSet[1].SetActive(false);
  g.startResultBtn[1] = w.Create("MoleResultCaption", panel);
  g.resultScoreTxt = Label(w, "MoleResultScoreTxt", g.startResultBtn[1], {0, 165, 0}, {860, 80}, 50, kInk,
                           m::ResultLabel(0, language));
  g.startResultBtn[1].SetActive(false);
}

}  // namespace

// The scene must already hold the mole and swipe managers, and localization must be ready, since
// they are used without a null check and the texts are written in the current language.
void BuildMoleGameScreens(World& world, GameObject canvas, SceneContext& scene) {
  MoleGameManager& g = *scene.moleGameManager;
  const std::string& language = g.services().localization->CurrentLanguage();
  // The whole window: a full-canvas field that takes every tap, so nothing behind it answers.
  g.moleGameBack = Place(world, "MoleGameBack", canvas, kLawn, true, "Place/MoleGame");
  Picture(world, "MoleField", g.moleGameBack, {0, -60, 0}, {1040, 1640}, "Mole/Field");
  BuildField(world, g.moleGameBack, g, language);
  BuildInGameBar(world, g.moleGameBack, g, language);
  // Made after the field and the running game's bar, so while it is active the score board is
  // drawn over them.
  g.moleScoreBack = Panel(world, "MoleScoreBack", g.moleGameBack, {0, -60, 0}, {980, 1500}, kScoreBoardCream);
  BuildHeartsAndBest(world, g.moleScoreBack, g, language);
  BuildStartScreen(world, g.moleScoreBack, g, language);
  BuildResultScreen(world, g.moleScoreBack, canvas, g, language);
  g.reasonTxt = Label(world, "MoleReasonTxt", g.moleScoreBack, {0, -680, 0}, {940, 50}, 30, kReasonRed);
  g.reasonTxt.SetActive(false);
  g.mainResourceSet = BuildArcadeCounterBar(world, g.moleGameBack, g, "Mole");  // last: drawn over the rest
  g.moleGameBack.SetActive(false);
  scene.swipeControlsManager->moreGame = g.moleGameBack;  // no swipe moves the place behind it
  // Given the canvas and not the window, and built after it.
  BuildArcadeHeartPlus(world, canvas, g, "Mole", language);
}

}  // namespace game
