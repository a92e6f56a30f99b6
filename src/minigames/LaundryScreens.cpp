/*
 * Builds the object tree of the laundry minigame and wires it to MiniGameManager, which runs the
 * game through it. BuildLaundryScreens creates the window and calls one builder per screen; the
 * builders store the objects that change later in the manager's fields and point the buttons at
 * its methods. No game state is kept here: a callback carries a reference to the manager and at
 * most an index. Later siblings are drawn over earlier ones, so the order of the calls, and of the
 * lines within a builder, decides what covers what. The map and its bar are left active, while the
 * play field, the round's bar, the framed windows and the prize counters start hidden.
 */
#include "minigames/LaundryScreens.h"

#include <string>

#include "minigames/MiniGameManager.h"
#include "minigames/MiniGameScreens.h"
#include "minigames/arcade_tables.h"
#include "minigames/laundry_tables.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/render/viewport.h"
#include "platform/ui_kit.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using platform::World;
using namespace platform::ui;
namespace l = laundry_tables;
namespace t = arcade_tables;

namespace {

constexpr Color kSky{0.86f, 0.93f, 0.97f, 1};

// The eleven rounds along a winding path, three to a row.
constexpr std::array<Vec3, l::kRounds> kRoundAt = {{{-330, 560, 0}, {0, 560, 0}, {330, 560, 0}, {330, 300, 0},
                                                    {0, 300, 0}, {-330, 300, 0}, {-330, 40, 0}, {0, 40, 0},
                                                    {330, 40, 0}, {330, -220, 0}, {0, -220, 0}}};
// How far outside its column a way down between two rounds runs.
constexpr float kDownWayOut = 120;
// The bird's way in: from the top right, round the field, to its watch over the middle.
constexpr std::array<Vec3, l::kWayPoints> kWayAt = {{{700, 820, 0}, {420, 700, 0}, {0, 780, 0}, {-420, 700, 0},
                                                     {-520, 420, 0}, {-300, 260, 0}, {0, 360, 0}, {300, 460, 0},
                                                     {0, 650, 0}}};

// Pictures often lie on top of buttons, such as the heart on the start button or the bird's layer
// over the piles. NoTaps keeps them from catching the tap meant for what is underneath.
GameObject Picture(World& w, const std::string& name, GameObject parent, Vec3 at, platform::Vec2 size,
                   const std::string& sprite) {
  GameObject o = Panel(w, name, parent, at, size, kWhite, sprite);
  NoTaps(o);
  return o;
}

// Makes a slider that moves in whole steps, which suits counts such as pieces in the basket. A
// caller that needs smooth movement turns wholeNumbers off afterwards, as BuildPlay does for the
// boss cat.
GameObject Gauge(World& w, const std::string& name, GameObject parent, Vec3 at, float width) {
  GameObject g = w.Create(name, parent);
  g.SetLocalPosition(at);
  g.SetSizeDelta({width, 40});
  g.Add<platform::Slider>().wholeNumbers = true;
  return g;
}

// The map's bar: coins, hearts with their clock and refill, stars out of 33, and the way out.
void BuildMainBar(World& w, GameObject window, MiniGameManager& m) {
  // The bar is 140 high around y 890, so it spans 820 to 960. BuildRoundBar puts its own bar in
  // exactly the same place, which is why one of the two has to be hidden whenever the other is
  // shown.
  m.mainResourceSet = Panel(w, "LaunderMainResourceSet", window, {0, 890, 0}, {platform::kCanvasWidth, 140}, kBarBrown);
  GameObject bar = m.mainResourceSet;
  Picture(w, "LaunderCoinIcon", bar, {-470, 0, 0}, {70, 70}, "Laundry/Coin");
  // The numbers written into the labels here and in the other builders are starting texts; the
  // label is kept in the manager so that the real value can replace them.
  m.launderMoneyTxt = Label(w, "LaunderMoneyTxt", bar, {-330, 0, 0}, {200, 60}, 38, kWhite, "0");
  Picture(w, "LaunderHeartIcon", bar, {-170, 0, 0}, {64, 64}, "UI/Heart");
  m.launderHeartTxt = Label(w, "LaunderHeartTxt", bar, {-60, 14, 0}, {150, 56}, 38, kWhite, "2 / 2");
  m.heartTimeCheckTxt = Label(w, "LaunderHeartTimeCheckTxt", bar, {-60, -38, 0}, {200, 34}, 22, kWhite);
  // The clock starts hidden, in keeping with the full 2 / 2 that the heart label starts with.
  m.heartTimeCheckTxt.SetActive(false);
  m.launderHeartPlusBtn = ButtonBox(w, "LaunderHeartPlusBtn", bar, {60, 0, 0}, {80, 80}, kGameOrange, "+");
  // Capturing m by reference binds to the manager itself, not to this function's parameter, so the
  // callback still works after the builder has returned. It does require the manager to outlive
  // the button. The same holds for the callbacks below.
  m.launderHeartPlusBtn.GetButton()->AddListener([&m] { m.LaunderetteGameHeartPlusUiCall(); });
  m.launderHeartPlusBtn.GetButton()->onRefused = [&m] { m.SayLaundryWhy(l::kHeartsLeft); };
  Picture(w, "LaunderStarIcon", bar, {170, 0, 0}, {64, 64}, l::kStarSprite[0]);
  // 33 is three stars for each of the eleven rounds. It is written out here, so changing kRounds
  // does not change this starting text.
  m.launderTotalStarTxt = Label(w, "LaunderTotalStarTxt", bar, {290, 0, 0}, {180, 60}, 38, kWhite, "0 / 33");
  GameObject close = CloseButton(w, "LaunderExitBtn", bar, {470, 0, 0}, {90, 90});
  close.GetButton()->AddListener([&m] { m.MiniGameUiExit(); });
}

// The bar during a round: the clock, the three stars and the piles left.
void BuildRoundBar(World& w, GameObject window, MiniGameManager& m) {
  m.inGameResourceSet = Panel(w, "LaunderInGameResourceSet", window, {0, 890, 0}, {platform::kCanvasWidth, 140}, kBarBrown);
  GameObject bar = m.inGameResourceSet;
  Picture(w, "LaunderClockIcon", bar, {-470, 0, 0}, {70, 70}, "Laundry/Clock");
  m.launderetteGameTimeTxt = Label(w, "LaunderetteGameTimeTxt", bar, {-370, 0, 0}, {120, 64}, 46, kWhite, "90");
  // The stars stand 110 apart, at x -120, -10 and 100. They are 96 wide, which leaves a gap of 14
  // between them.
  for (size_t s = 0; s < 3; ++s)
    m.inGameStar[s] = Picture(w, "LaunderInGameStar" + std::to_string(s), bar,
                              {-120 + 110.0f * static_cast<float>(s), 0, 0}, {96, 96}, l::kStarSprite[0]);
  Picture(w, "LaunderPileIcon", bar, {250, 0, 0}, {70, 70}, "Laundry/PileIcon");
  m.lifeTxt = Label(w, "LaunderLifeTxt", bar, {390, 0, 0}, {180, 64}, 44, kWhite, "3 / 3");
  // Hidden because the window opens on the map, whose bar occupies this spot.
  m.inGameResourceSet.SetActive(false);
}

void BuildMap(World& w, GameObject window, MiniGameManager& m, const std::string& language) {
  GameObject map = w.Create("LaunderMapSet", window);
  // The slots of launderetteGameSet are fixed: 0 is the window that starts a round, 1 the play
  // field, 2 the result and 3 the map. The builders fill them in another order, so go by the
  // index. The map is the one set that is not hidden after building.
  m.launderetteGameSet[3] = map;
  Label(w, "LaunderMapTitle", map, {0, 760, 0}, {800, 90}, 58, kInk, l::Word(l::kTitle, language));
  // One stretch of path lies between two rounds, so there is one stretch fewer than rounds; the
  // condition keeps kRoundAt[r + 1] inside the array.
  for (size_t r = 0; r + 1 < l::kRounds; ++r) {
    for (size_t d = 0; d < 3; ++d) {
      const float f = 0.35f + 0.15f * static_cast<float>(d);  // clear of the buttons at both ends
      // The dots sit at 35, 50 and 65 percent of the stretch. From round 1 at x -330 to round 2 at
      // x 0 that gives x -214.5, -165 and -115.5.
      Vec3 at = kRoundAt[r] + (kRoundAt[r + 1] - kRoundAt[r]) * f;
      // A way down runs outside the column, clear of the stars under the round above.
      if (kRoundAt[r].x == kRoundAt[r + 1].x) at.x += kRoundAt[r].x > 0 ? kDownWayOut : -kDownWayOut;
      // Three dots per stretch are numbered in one run along the path: stretch 2, dot 1 is number
      // 7, and the last one, stretch 9, dot 2, is number 29. Code that lights the path has to use
      // the same formula. A way down from x 330 has its dots at x 450, one from x -330 at x -450.
      m.ingImg[3 * r + d] = Picture(w, "LaunderIngImg" + std::to_string(3 * r + d), map, at, {34, 34}, l::kDotSprite[0]);
    }
  }
  for (size_t r = 0; r < l::kRounds; ++r) {
    const std::string n = std::to_string(r);
    // The caption is left empty because the number gets a plate of its own, and the sprite is the
    // first of the round button's pictures until the manager sets another.
    GameObject b = ButtonBox(w, "LaunderRoundBtn" + n, map, kRoundAt[r], {180, 180}, kWhite, {}, l::kRoundBtnSprite[0]);
    // The stage's number on a plate at the button's corner, clear of its lock or basket.
    PlatedLabel(w, "LaunderRoundBtn" + n + "Txt", b, {-66, 66, 0}, {60, 54}, 34, kInk, std::to_string(r + 1));
    // The index is copied into the callback. Capturing the loop's r by reference would leave every
    // button with a variable that no longer exists when it is tapped. Rounds count from 0 here and
    // from 1 on the plate.
    const int index = static_cast<int>(r);
    b.GetButton()->AddListener([&m, index] { m.RoundSetUICall(index); });
    b.GetButton()->onRefused = [&m] { m.SayLaundryWhy(l::kRoundLocked); };
    m.roundBtnImg[r] = b;
    for (size_t s = 0; s < 3; ++s) {
      // The stars are children of the button and hang over its lower edge: their middle is 108
      // below the button's, whose edge is at 90. They reach down to 133, so under a round at y 560
      // they end at 427, clear of the next row's buttons, which begin at 390.
      m.mapStars[r][s] = Picture(w, "LaunderMapStar" + n + "_" + std::to_string(s), b,
                                 {-55 + 55.0f * static_cast<float>(s), -108, 0}, {50, 50}, l::kStarSprite[0]);
      m.mapStars[r][s].SetActive(false);
    }
  }
  // Pointers to the manager's own fields, so that the loop can fill four differently named labels.
  // The order must match the skill tables. Another skill needs an entry here too, because a
  // missing one would be a null pointer that the loop writes through.
  std::array<GameObject*, l::kSkills> levelTxt = {&m.launderetteTabSkillSpeedTxt, &m.basketCapacitySkillLevelTxt,
                                                  &m.laundryLineCapacitySkillLevelTxt, &m.churuCountTxt};
  for (size_t s = 0; s < l::kSkills; ++s) {
    const std::string n = std::to_string(s);
    // Four buttons in a row at x -390, -130, 130 and 390. Name and level are children of the
    // button, placed below its lower edge at -105.
    GameObject b = ButtonBox(w, "LaunderSkillBtn" + n, map, {-390 + 260.0f * static_cast<float>(s), -540, 0},
                             {210, 210}, kSlotCream, {}, l::kSkillSprite[s]);
    const int index = static_cast<int>(s);
    b.GetButton()->AddListener([&m, index] { m.SkillShopUICall(index); });
    b.GetButton()->onRefused = [&m] { m.SayLaundryWhy(l::kShowRunning); };
    m.mapSkillBtn[s] = b;
    Label(w, "LaunderSkillName" + n, b, {0, -135, 0}, {250, 40}, 26, kInk, l::Word(l::kSkillCaption[s], language));
    *levelTxt[s] = Label(w, "LaunderSkillLevelTxt" + n, b, {0, -178, 0}, {250, 40}, 28, kInk);
  }
  Label(w, "LaunderMapHowTo", map, {0, -820, 0}, {1000, 160}, 30, kInk, l::Word(l::kHowTo, language));
}

void BuildPlay(World& w, GameObject window, MiniGameManager& m, const std::string& language) {
  GameObject play = w.Create("LaunderPlaySet", window);
  m.launderetteGameSet[1] = play;
  Picture(w, "LaunderBossCat", play, {-470, 760, 0}, {90, 90}, "Laundry/BossCat");
  m.ceoCatSlider = Gauge(w, "LaunderCeoCatSlider", play, {60, 760, 0}, 880);
  // Undoes the whole steps set by Gauge, so this one bar can glide instead of jumping from number
  // to number.
  m.ceoCatSlider.GetSlider()->wholeNumbers = false;
  for (size_t i = 0; i < l::kPiles; ++i) {
    // The pile's index ties several arrays together: launderetteBtn[i], kPileAt[i] and
    // birdDdong[i] all mean the same pile.
    GameObject pile = ButtonBox(w, "LaunderetteBtn" + std::to_string(i), play, {l::kPileAt[i].x, l::kPileAt[i].y, 0},
                                {230, 230}, kWhite, {}, l::PileSprite(l::kPileStart));
    // LaundryTab takes the pile's index as text, unlike LaundryLineClick below, which takes a
    // number. The string is copied into the callback, so it survives the loop.
    const std::string position = std::to_string(i);
    pile.GetButton()->AddListener([&m, position] { m.LaundryTab(position); });
    pile.GetButton()->onRefused = [&m] { m.SayLaundryWhy(l::kBusyPile); };
    m.launderetteBtn[i] = pile;
  }
  // A parent for the lines and the cat that hangs laundry, whose positions are therefore relative
  // to y -640. Moving this object moves them together.
  m.launderetteLine = w.Create("LaunderetteLine", play);
  m.launderetteLine.SetLocalPosition({0, -640, 0});
  for (size_t i = 0; i < m.laundryLine.size(); ++i) {
    // The lines are 340 wide and start 360 apart from x -360, leaving a gap of 20. The first one
    // has the empty rack's picture and is visible from the start; the others use the plain line
    // picture and stay hidden until the manager shows them.
    GameObject line = ButtonBox(w, "LaundryLine" + std::to_string(i), m.launderetteLine,
                                {-360 + 360.0f * static_cast<float>(i), 0, 0}, {340, 120}, kWhite, {},
                                i == 0 ? l::kRackSprite[l::kRackEmpty] : "Laundry/Line");
    const int position = static_cast<int>(i);
    line.GetButton()->AddListener([&m, position] { m.LaundryLineClick(position); });
    line.SetActive(i == 0);
    m.laundryLine[i] = line;
  }
  m.laundryLineCat = Picture(w, "LaundryLineCat", m.launderetteLine, {-460, 90, 0}, {110, 110}, "Laundry/HangCat");
  m.laundryLineCat.Add<platform::Animator>();
  m.laundryLineCat.SetActive(false);
  m.player = Picture(w, "LaunderPlayer", play, {0, -540, 0}, {130, 130}, "Laundry/Cat");
  m.player.Add<platform::Animator>();

  Picture(w, "LaunderBasketIcon", play, {-480, -790, 0}, {70, 70}, "Laundry/Basket");
  m.basketSlider = Gauge(w, "LaunderBasketSlider", play, {-150, -790, 0}, 560);
  // Placed at the gauge's own position and created after it, so the text is drawn over the bar.
  // The line's gauge below is built the same way.
  m.backetSliderTxt = Label(w, "LaunderBasketSliderTxt", play, {-150, -790, 0}, {560, 40}, 30, kInk, "0 / 20");
  Picture(w, "LaunderLineIcon", play, {-480, -870, 0}, {70, 70}, "Laundry/LineIcon");
  m.launderetteLineSlider = Gauge(w, "LaunderLineSlider", play, {-150, -870, 0}, 560);
  m.launderetteLineSliderTxt = Label(w, "LaunderLineSliderTxt", play, {-150, -870, 0}, {560, 40}, 30, kInk, "0 / 4");
  m.birdGunBtn = ButtonBox(w, "LaunderBirdGunBtn", play, {380, -830, 0}, {260, 150}, kGameOrange);
  m.birdGunBtn.GetButton()->AddListener([&m] { m.BirdGunShot(); });
  // The same picture as the fourth skill on the map, so the button and the skill that supplies it
  // are recognisably one thing.
  Picture(w, "LaunderBirdGunImg", m.birdGunBtn, {-75, 0, 0}, {100, 100}, l::kSkillSprite[3]);
  Label(w, "LaunderBirdGunTxt", m.birdGunBtn, {50, 28, 0}, {150, 40}, 30, kWhite, l::Word(l::kSlingshot, language));
  m.inGameChuruCountTxt = Label(w, "LaunderInGameChuruCountTxt", m.birdGunBtn, {50, -28, 0}, {150, 40}, 26, kWhite);

  // The bird flies over the piles in a layer of its own.
  GameObject sky = w.Create("LaunderBirdLayer", play);
  for (size_t i = 0; i < l::kWayPoints; ++i) {
    // An empty object that serves just as a position; it has no picture and draws nothing.
    m.birdWayPoint[i] = w.Create("LaunderBirdWayPoint" + std::to_string(i), sky);
    m.birdWayPoint[i].SetLocalPosition(kWayAt[i]);
  }
  for (size_t i = 0; i < l::kPiles; ++i) {
    // One mark per pile, made in advance and hidden, 40 above the pile's middle. The manager can
    // then show the one with the pile's index instead of creating objects during a round.
    m.birdDdong[i] = Picture(w, "LaunderBirdDdong" + std::to_string(i), sky, {l::kPileAt[i].x, l::kPileAt[i].y + 40, 0},
                             {110, 110}, "Laundry/BirdDdong");
    m.birdDdong[i].Add<platform::Animator>();
    m.birdDdong[i].SetActive(false);
  }
  // Starts at the first way point, hidden, so that it does not appear in the middle of the field
  // when it is first shown.
  m.bird = Picture(w, "LaunderBird", sky, kWayAt[0], {160, 160}, "Laundry/Bird");
  m.bird.Add<platform::Animator>();
  m.bird.SetActive(false);
  // Hides the whole field at once through its root. The bird, its marks and the hanging cat were
  // also hidden one by one, so they stay out of sight when the field is shown.
  play.SetActive(false);
}

void BuildRoundSet(World& w, GameObject window, MiniGameManager& m, const std::string& language) {
  // The dimming is created before the frame so that it lies behind it, over the map. It is a
  // sibling of the frame, not its parent, so hiding the frame leaves it as it is; the two have to
  // be switched separately. The other dimmed windows follow the same pattern.
  m.roundSetFadeBlack = WindowDim(w, "LaunderRoundSetFadeBlack", window);
  GameObject set = WindowFrame(w, "LaunderRoundSet", window, {0, 0, 0}, {780, 760});
  m.launderetteGameSet[0] = set;
  // Left empty because the title depends on which round was tapped, while the how-to text below is
  // the same for every round.
  m.roundSetTitleTxt = Label(w, "LaunderRoundSetTitleTxt", set, {0, 290, 0}, {700, 80}, 52, kInk);
  Label(w, "LaunderRoundSetHowTo", set, {0, 100, 0}, {720, 220}, 32, kInk, l::Word(l::kHowTo, language));
  m.roundStartBtn = ButtonBox(w, "LaunderRoundStartBtn", set, {0, -180, 0}, {440, 130}, kGreenButton,
                              l::Word(l::kStart, language));
  Picture(w, "LaunderRoundStartHeart", m.roundStartBtn, {-165, 0, 0}, {60, 60}, "UI/Heart");
  m.roundStartBtn.GetButton()->AddListener([&m] { m.RoundStart(); });
  m.roundStartBtn.GetButton()->onRefused = [&m] { m.SayLaundryWhy(l::kNoHearts); };
  // The same button held under a second field, not a second button: a change made through either
  // reaches the one object.
  m.launderRountBtn = {m.roundStartBtn};
  GameObject close = CloseButton(w, "LaunderRoundSetExitBtn", set, {340, 330, 0}, {90, 90});
  close.GetButton()->AddListener([&m] { m.RoundSetUIExit(); });
  set.SetActive(false);
}

void BuildResult(World& w, GameObject window, MiniGameManager& m, const std::string& language) {
  m.resultFadeBlack = WindowDim(w, "LaunderResultFadeBlack", window);
  // One dimming behind the result: the result's exit hides the same one the round's end shows.
  m.launderResultFadeBlack = m.resultFadeBlack;
  GameObject set = WindowFrame(w, "LaunderResultSet", window, {0, 0, 0}, {820, 940});
  m.launderetteGameSet[2] = set;
  m.launderetteResultTitleTxt = Label(w, "LaunderResultTitleTxt", set, {0, 380, 0}, {760, 90}, 58, kInk);
  m.launderetteResultStageTxt = Label(w, "LaunderResultStageTxt", set, {0, 300, 0}, {760, 56}, 36, kInk);
  for (size_t s = 0; s < 3; ++s) {
    const std::string n = std::to_string(s);
    // The frame is the fixed background and the star is its child, centred on it. With 130 against
    // 160, a rim of 15 shows on each side, and changing the star's sprite leaves the frame alone.
    m.launderResultStar[s] = Picture(w, "LaunderResultStarFrame" + n, set, {-180 + 180.0f * static_cast<float>(s), 150, 0},
                                     {160, 160}, "Laundry/StarFrame");
    m.resultGameStar[s] = Picture(w, "LaunderResultStar" + n, m.launderResultStar[s], {0, 0, 0}, {130, 130},
                                  l::kStarSprite[0]);
  }
  // This caption is kept in the manager so that it can be changed with the result; the caption for
  // the coins is not kept and stays as built.
  m.launderResultLinesCaption =
      Label(w, "LaunderResultLinesLabel", set, {0, 10, 0}, {700, 50}, 34, kInk, l::Word(l::kLinesLabel, language));
  m.launderetteResultCleanTxt = Label(w, "LaunderResultCleanTxt", set, {0, -50, 0}, {700, 64}, 46, kInk);
  Label(w, "LaunderResultCoinsLabel", set, {0, -120, 0}, {700, 50}, 34, kInk, l::Word(l::kCoinsLabel, language));
  Picture(w, "LaunderResultCoinIcon", set, {-300, -185, 0}, {60, 60}, "Laundry/Coin");
  m.launderDescCntTxt = Label(w, "LaunderDescCntTxt", set, {-200, -185, 0}, {120, 56}, 40, kInk);
  // The middle of a sum read from left to right: coin picture and count, this factor, then the
  // total. The factor comes from kCoinsPerLine, so the text follows when that constant changes;
  // count and total are filled in by the manager.
  Label(w, "LaunderResultTimes", set, {0, -185, 0}, {280, 56}, 36, kInk,
        "x " + platform::FormatN0(l::kCoinsPerLine) + " =");
  m.totalDescTxt = Label(w, "LaunderTotalDescTxt", set, {220, -185, 0}, {200, 56}, 44, kInk);
  // Both buttons stand in exactly the same place, and the second would cover the first. One of
  // them has to be hidden for each result: the first goes to the reward, the second just leaves.
  m.resultBtn[0] = ButtonBox(w, "LaunderResultOkBtn", set, {0, -340, 0}, {420, 130}, kGreenButton,
                             l::Word(l::kCollect, language));
  m.resultBtn[0].GetButton()->AddListener([&m] { m.LaunderetteGameReward(); });
  m.resultBtn[1] = ButtonBox(w, "LaunderResultFailBtn", set, {0, -340, 0}, {420, 130}, kGameOrange, l::Word(l::kOk, language));
  m.resultBtn[1].GetButton()->AddListener([&m] { m.MiniGameResultUiExit(); });
  set.SetActive(false);
}

// The magic show: the hat, then the round's box; its prize rises out of it and flies to the window's counters.
void BuildMagic(World& w, GameObject window, MiniGameManager& m, const std::string& language) {
  m.magicFadeBlack = WindowDim(w, "LaunderMagicFadeBlack", window);
  // A child of the dimming rather than of the window, so the hint appears and vanishes with it.
  Label(w, "LaunderMagicTapTxt", m.magicFadeBlack, {0, -420, 0}, {900, 70}, 42, kWhite, l::Word(l::kTapTheBox, language));
  m.magicRewardImg = Picture(w, "LaunderMagicRewardImg", window, {0, 330, 0}, {300, 300}, l::kMagicEndSprite[0]);
  m.magicRewardImg.Add<platform::Animator>();
  m.magicRewardImg.SetActive(false);
  GameObject anchor = w.Create("LaunderMagicBoxes", window);
  anchor.SetLocalPosition({0, -80, 0});
  for (size_t k = 0; k < t::kTiers; ++k) {
    // All tiers' boxes lie on one spot and start hidden, since a show uses the box of a single
    // tier. The callback passes that tier on, so the manager knows which box was tapped.
    GameObject box = ButtonBox(w, "LaunderMagicRewardBox" + std::to_string(k), anchor, {0, 0, 0}, {300, 300}, kWhite,
                               {}, t::ClosedBoxSprite(static_cast<int>(k)));
    const int tier = static_cast<int>(k);
    box.GetButton()->AddListener([&m, tier] { m.RewardBoxSelect(tier); });
    box.Add<platform::Animator>();
    box.SetActive(false);
    m.magicRewardBox[k] = box;
  }
  for (size_t s = 0; s < t::kBoxes; ++s) {
    // Created after the boxes under the same parent, so a prize is drawn in front of its box. The
    // prizes start stacked at one point, 38 above the box's middle, and each amount is a child of
    // its picture, so it moves and hides with it.
    m.rewardImg[s] = Picture(w, "LaunderRewardImg" + std::to_string(s), anchor, {0, 38, 0}, {150, 150}, t::kRewardSprite[0]);
    m.rewardTxt[s] = Label(w, "LaunderRewardTxt" + std::to_string(s), m.rewardImg[s], {0, -100, 0}, {300, 56}, 40, kWhite);
    m.rewardImg[s].SetActive(false);
  }
}

// Last in the window, over its bar and the magic show: the counters the box's prize flies to.
void BuildPrizeCounterBar(World& w, GameObject window, MiniGameManager& m) {
  // BuildPrizeCounters makes the objects under the given name prefix and returns their handles.
  // They have to be copied into the manager here, because the struct is gone when this function
  // ends.
  const PrizeCounters c = BuildPrizeCounters(w, window, "Launder");
  m.prizeCounterSet = c.bar;
  m.prizeMoneyTxt = c.moneyTxt;
  m.prizeCashTxt = c.cashTxt;
  m.prizeFlights = c.flights;
  m.resourcePosition = c.targets;
  m.prizeCounterSet.SetActive(false);
}

// Built on the canvas, not in the laundry window, and after it, so it is drawn over the whole
// game. Hiding the window therefore does not hide this one. Its words come from the arcade tables
// rather than the laundry ones.
void BuildHeartPlus(World& w, GameObject canvas, MiniGameManager& m, const std::string& language) {
  m.launderHeartPlusFadeBlack = WindowDim(w, "LaunderHeartPlusFadeBlack", canvas);
  m.launderHeartPlusSet = WindowFrame(w, "LaunderHeartPlusSet", canvas, {0, 0, 0}, {720, 520});
  Label(w, "LaunderHeartPlusTitleTxt", m.launderHeartPlusSet, {0, 180, 0}, {600, 80}, 44, kInk,
        t::Word(t::kHeartPlusTitle, language));
  Picture(w, "LaunderHeartPlusImg", m.launderHeartPlusSet, {0, 60, 0}, {120, 120}, "UI/Heart");
  Label(w, "LaunderHeartPlusDescTxt", m.launderHeartPlusSet, {0, -40, 0}, {640, 60}, 34, kInk,
        t::Word(t::kHeartPlusText, language));
  GameObject ok = ButtonBox(w, "LaunderHeartPlusOkBtn", m.launderHeartPlusSet, {0, -160, 0}, {300, 110}, kGreenButton,
                            t::Word(t::kHeartPlusConfirm, language));
  // The text tells HeartPlus which game's hearts are meant, so it must stay exactly as HeartPlus
  // expects it.
  ok.GetButton()->AddListener([&m] { m.HeartPlus("launderette"); });
  GameObject close = CloseButton(w, "LaunderHeartPlusExitBtn", m.launderHeartPlusSet, {320, 220, 0}, {90, 90});
  close.GetButton()->AddListener([&m] { m.LaunderetteGameHeartPlusUiExit(); });
  m.launderHeartPlusSet.SetActive(false);
}

// One window serves all the skills, so it takes no language and writes no words: picture, name,
// description, level and price are fields to be filled for the skill that was tapped. The first
// skill's picture is just a starting value.
void BuildSkillShop(World& w, GameObject canvas, MiniGameManager& m) {
  m.skillShipFadeBlack = WindowDim(w, "LaunderSkillShopFadeBlack", canvas);
  m.skillShipSet = WindowFrame(w, "LaunderSkillShop", canvas, {0, 0, 0}, {760, 820});
  GameObject shop = m.skillShipSet;
  m.skillShopImage = Picture(w, "LaunderSkillShopImage", shop, {0, 250, 0}, {180, 180}, l::kSkillSprite[0]);
  m.skillShopSkillName = Label(w, "LaunderSkillShopSkillName", shop, {0, 110, 0}, {700, 70}, 44);
  m.skillShopSkillDesc = Label(w, "LaunderSkillShopSkillDesc", shop, {0, 20, 0}, {700, 100}, 30);
  m.skillShopNowLevelTxt = Label(w, "LaunderSkillShopNowLevelTxt", shop, {0, -70, 0}, {700, 60}, 36);
  GameObject price = Panel(w, "LaunderSkillShopPriceBack", shop, {0, -150, 0}, {320, 70}, kSlotCream);
  Picture(w, "LaunderSkillShopCoin", price, {-120, 0, 0}, {54, 54}, "Laundry/Coin");
  m.skillShopLevelUPNeedMoneyTxt = Label(w, "LaunderSkillShopNeedMoneyTxt", price, {30, 0, 0}, {230, 60}, 34);
  m.skillShopLevelUpBtn = ButtonBox(w, "LaunderSkillLevelUpBtn", shop, {0, -270, 0}, {420, 120}, kGreenButton, " ");
  // The label is found by the button's name with Txt added, so renaming the button means changing
  // this string as well. It is kept because the caption, a single space until then, is set later.
  m.skillShopLevelUpTxt = m.skillShopLevelUpBtn.Find("LaunderSkillLevelUpBtnTxt");
  m.skillShopLevelUpBtn.GetButton()->AddListener([&m] { m.SkillLevelUp(); });
  m.skillShopLevelUpBtn.GetButton()->onRefused = [&m] { m.SayWhyNoLevelUp(); };
  GameObject close = CloseButton(w, "LaunderSkillShopExitBtn", shop, {330, 360, 0}, {90, 90});
  close.GetButton()->AddListener([&m] { m.SkillShopUIExit(); });
  m.skillShipSet.SetActive(false);
}

}  // namespace

// Needs scene.miniGameManager to be set and its services to have a localization already, since
// both are used without a check. The words are looked up once, in the language current at this
// moment. Building again would overwrite the manager's fields with new objects.
void BuildLaundryScreens(World& world, GameObject canvas, SceneContext& scene) {
  MiniGameManager& m = *scene.miniGameManager;
  const std::string& language = m.services().localization->CurrentLanguage();
  // The window covers the whole canvas and takes every tap, so nothing behind it answers.
  m.launderetteGame = Place(world, "LaunderetteGame", canvas, kSky, true, "Place/LaundryGame");
  BuildMap(world, m.launderetteGame, m, language);
  BuildPlay(world, m.launderetteGame, m, language);
  BuildMainBar(world, m.launderetteGame, m);
  BuildRoundBar(world, m.launderetteGame, m);
  BuildRoundSet(world, m.launderetteGame, m, language);
  BuildResult(world, m.launderetteGame, m, language);
  BuildMagic(world, m.launderetteGame, m, language);
  // Stays the last call on the window so that the flying prizes pass over everything else in it.
  BuildPrizeCounterBar(world, m.launderetteGame, m);
  // Hidden once everything is in place, so the game stays out of sight until it is opened. The
  // parts left active inside, the map and its bar, then show without further steps.
  m.launderetteGame.SetActive(false);
  BuildHeartPlus(world, canvas, m, language);
  BuildSkillShop(world, canvas, m);
  // One line for every refusal, whichever button caused it. It is the last child added to the
  // canvas here, so it can be read over the window, the heart window and the skill shop alike.
  m.laundryReasonTxt = Label(world, "LaundryReasonTxt", canvas, {0, 690, 0}, {1000, 60}, 34, kReasonRed);
  m.laundryReasonTxt.SetActive(false);
}

}  // namespace game
