/*
 * Builds the widget trees of the mini-game hub, its unlock dialog, the poop-dodge window and the
 * panels the arcade games share, and leaves the handles in the managers that work with them later.
 * BuildMiniGameScreens is the way in and runs the builders in a fixed order, because later widgets
 * are drawn over earlier ones and one builder replaces handles another has set. The button
 * listeners hold the managers by reference and pass taps on to their methods, so the managers have
 * to outlive the widgets. The canvas must already hold its TopBar, and the scene its managers,
 * before any of this runs.
 */
#include "minigames/MiniGameScreens.h"

#include <functional>
#include <string>
#include <utility>

#include "frame/SwipeControlsManager.h"
#include "frame/UIManager.h"
#include "minigames/ArcadeGameManager.h"
#include "minigames/DdongVoidManager.h"
#include "minigames/FishGameManager.h"
#include "minigames/LaundryScreens.h"
#include "minigames/MiniGameManager.h"
#include "minigames/MoleGameManager.h"
#include "minigames/arcade_tables.h"
#include "missions/QuestManager.h"
#include "platform/format.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/localized_text.h"
#include "platform/physics.h"
#include "platform/render/viewport.h"
#include "platform/ui_kit.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using platform::World;
using namespace platform::ui;
namespace t = arcade_tables;

namespace {

// The cards stand on the floor, below the machines along the wall and clear of the quest scroll.
constexpr std::array<Vec3, t::kSlots> kCardAt = {{{-190, 40, 0}, {190, 40, 0}, {-190, -300, 0}, {190, -300, 0}}};
// Scaled by 0.85 a card takes 306 by 331.5 units. The columns are 380 apart and the rows 340,
// which leaves 74 units between columns but only 8.5 between rows, so a taller card or a larger
// scale soon makes the rows overlap.
constexpr platform::Vec2 kCardSize{360, 390};
constexpr float kCardScale = 0.85f;
// The order is Korean, English, Japanese, Simplified Chinese, Traditional Chinese. A swapped pair
// still compiles and shows the wrong language.
const t::Five kPlayLabel = {"플레이", "Play", "プレイ", "开始游戏", "開始遊戲"};

// Builds one card in its locked state: the cover is shown and the open button hidden. Both handles
// go into the manager's arrays under the same index that the two listeners report, so a tap and
// the widgets it concerns can be matched by that number.
void BuildSlot(World& w, GameObject hub, MiniGameManager& m, int index, const std::string& language) {
  const size_t i = static_cast<size_t>(index);
  const t::Slot& slot = t::kSlotTable[i];
  const std::string n = std::to_string(index);
  GameObject card = WindowFrame(w, "MiniGameCard" + n, hub, kCardAt[i], kCardSize);
  card.SetLocalScale(kCardScale);
  // Frames and pictures that are decoration go through NoTaps, so they don't take taps meant for a
  // button under or around them.
  NoTaps(card);
  GameObject icon = Panel(w, "MiniGameIcon" + n, card, {0, 70, 0}, {180, 180}, kWhite, std::string("Minigame/") + slot.game);
  NoTaps(icon);
  // The label gets its word in the current language at once, and Localize gets the whole set of
  // words along with it. The same pairing is used for the other fixed texts of these screens.
  platform::Localize(Label(w, "MiniGameName" + n, card, {0, -45, 0}, {340, 50}, 34, kInk, t::Word(slot.name, language)),
                     slot.name, language);
  m.miniGameOpenBtn[i] = platform::Localize(
      ButtonBox(w, "MiniGameOpenBtn" + n, card, {0, -140, 0}, {280, 86}, kGreenButton, t::Word(kPlayLabel, language)),
      kPlayLabel, language);
  // index is captured by value because it is a parameter that is gone when BuildSlot returns,
  // while m refers to the manager itself.
  m.miniGameOpenBtn[i].GetButton()->AddListener([&m, index] { m.MiniGameOpenTap(index); });
  // The lock covers the card: its price and the popularity it waits for.
  GameObject lock = ButtonBox(w, "MiniGameLockBtn" + n, card, {0, 0, 0}, kCardSize, {0.15f, 0.15f, 0.15f, 0.60f});
  // The icon, the coin and the heart are children of the lock, so hiding the lock uncovers the
  // whole card in one step.
  GameObject lockIcon = Panel(w, "MiniGameLockIcon" + n, lock, {120, 140, 0}, {90, 90}, kWhite, "UI/Lock");
  NoTaps(lockIcon);
  GameObject coin = Panel(w, "MiniGameLockCoin" + n, lock, {-110, -100, 0}, {40, 40}, kWhite, "UI/Coin");
  NoTaps(coin);
  Label(w, "MiniGameLockPriceTxt" + n, lock, {30, -100, 0}, {260, 44}, 32, kWhite, platform::FormatN0(slot.price));
  GameObject heart = Panel(w, "MiniGameLockHeart" + n, lock, {-110, -142, 0}, {38, 38}, kWhite, "UI/Heart");
  NoTaps(heart);
  Label(w, "MiniGameLockPopularityTxt" + n, lock, {30, -142, 0}, {260, 44}, 32, kWhite,
        platform::FormatN0(slot.popularity));
  // A game that isn't built yet gets an extra "coming soon" line on its cover. The listener below
  // is added in either case, so MiniGameLockTap also receives the index of such a slot.
  if (!slot.built)
    platform::Localize(
        Label(w, "MiniGameSoonTxt" + n, lock, {-60, 150, 0}, {220, 40}, 26, kWhite, t::Word(t::kComingSoon, language)),
        t::kComingSoon, language);
  lock.GetButton()->AddListener([&m, index] { m.MiniGameLockTap(index); });
  m.miniGameLockBtn[i] = lock;
  m.miniGameOpenBtn[i].SetActive(false);
}

// Needs ui.launderetteSet and the quest manager's kitchenPlaceMoveSet to exist already: the hub
// hangs under the first and the button that leads to it under the second, so each is shown and
// hidden with its own place.
void BuildHub(World& w, SceneContext& scene, MiniGameManager& m, const std::string& language) {
  UIManager& ui = *scene.uIManager;
  GameObject hub = w.Create("MiniGameHub", ui.launderetteSet);
  platform::Localize(
      Label(w, "MiniGameHubTitle", hub, {0, 240, 0}, {800, 70}, 52, kInk, t::Word(t::kHubTitle, language)),
      t::kHubTitle, language);
  for (int i = 0; i < t::kSlots; ++i) BuildSlot(w, hub, m, i, language);
  // One line of text serves all the cards, so a new reason replaces the one before it. It starts
  // hidden, and bestFit lets a long translation fit the 540 by 60 box.
  m.hubReasonTxt = Label(w, "MiniGameHubReasonTxt", hub, {-60, -560, 0}, {540, 60}, 30, kReasonRed);
  m.hubReasonTxt.GetText()->bestFit = true;
  m.hubReasonTxt.SetActive(false);
  GameObject back = ButtonBox(w, "LaunderetteKitchenMoveBtn", hub, {-480, -445, 0}, {100, 100}, kWhite, {},
                              "UI/MoveKitchen");
  // Capturing ui by reference binds to the UIManager it refers to, not to the local name, so the
  // listener stays valid after this function has returned.
  back.GetButton()->AddListener([&ui] { ui.MovePlace("Kitchen"); });

  // The way in: beside the kitchen's way back to the cafe, with a mark until the first visit.
  GameObject go = ButtonBox(w, "LaunderetteMoveBtn", scene.questManager->kitchenPlaceMoveSet, {-480, -565, 0},
                            {100, 100}, kWhite, {}, "UI/MoveLaunderette");
  go.GetButton()->AddListener([&ui] { ui.MovePlace("Launderette"); });
  GameObject mark = Panel(w, "LaunderetteMoveExImg", go, {38, 38, 0}, {44, 44}, kWhite, "UI/NewMark");
  NoTaps(mark);
  // The mark is handed to the UIManager through this list and starts visible; nothing in this
  // builder hides it.
  ui.boxColliders.push_back(mark);
}

// A single dialog serves all the slots. Its confirm button passes no index, so the manager has to
// know which slot is being opened before the dialog is shown.
void BuildUnlockDialog(World& w, GameObject canvas, MiniGameManager& m) {
  m.miniGameOpenUIFadeBlack = WindowDim(w, "MiniGameOpenUIFadeBlack", canvas);
  m.miniGameOpenUISet = WindowFrame(w, "MiniGameOpenUISet", canvas, {0, 0, 0}, {780, 560});
  m.miniGameOpenUITitleTxt = Label(w, "MiniGameOpenUITitleTxt", m.miniGameOpenUISet, {0, 150, 0}, {720, 120}, 40);
  GameObject confirm = ButtonBox(w, "MiniGameLockOpenBtn", m.miniGameOpenUISet, {0, -60, 0}, {440, 120}, kGreenButton, " ");
  // The caption's label is looked up by the button's name plus "Txt". Renaming the button without
  // this string would leave the manager without the label.
  m.miniGameOpenBtnTxt = confirm.Find("MiniGameLockOpenBtnTxt");
  confirm.GetButton()->AddListener([&m] { m.MiniGameLockOpen(); });
  m.miniGameOpenUIReasonTxt = Label(w, "MiniGameOpenUIReasonTxt", m.miniGameOpenUISet, {0, -180, 0}, {720, 56}, 32,
                                    kReasonRed);
  m.miniGameOpenUIReasonTxt.SetActive(false);
  GameObject close = CloseButton(w, "MiniGameOpenUIExitBtn", m.miniGameOpenUISet, {350, 240, 0});
  close.GetButton()->AddListener([&m] { m.MiniGameOpenUIExit(); });
  m.miniGameOpenUISet.SetActive(false);
}

// Reports press and release separately instead of a finished click, so a move can last as long as
// the finger stays down. Both callbacks are needed: with down alone, nothing would tell the game
// that the hold has ended.
void HoldButton(World& w, const std::string& name, GameObject parent, Vec3 at, const std::string& caption,
                std::function<void()> down, std::function<void()> up) {
  // Dark enough under their white arrows to read over the pale sky of the field.
  GameObject b = ButtonBox(w, name, parent, at, {300, 200}, {kGameOrange.r, kGameOrange.g, kGameOrange.b, 0.9f}, caption);
  platform::PointerHandler& handler = b.Add<platform::PointerHandler>();
  handler.onPointerDown = std::move(down);
  handler.onPointerUp = std::move(up);
}

// The poop-dodge window: a field over the whole canvas, the cat on the ground, the spawn box at the top, the
// two held buttons, and the panel between runs with the best score, the instructions or the boxes.
void BuildDdongWindow(World& w, GameObject canvas, MiniGameManager& m, DdongVoidManager& d,
                      const std::string& language) {
  m.ddongGameSet = Place(w, "DdongGameSet", canvas, {0.80f, 0.92f, 0.98f, 1}, true, "Place/DdongGame");
  GameObject field = w.Create("DdongField", m.ddongGameSet);
  // The collider has the same size as the picture, so the ground's top edge lies at -700 + 60 =
  // -640. The cat's box is 120 high around -575 and ends at -635, five units above it. Moving one
  // of them means checking the other.
  GameObject ground = Panel(w, "DdongGround", field, {0, -700, 0}, {platform::kCanvasWidth, 120}, {0.55f, 0.75f, 0.40f, 1});
  NoTaps(ground);
  ground.SetTag("Ground");
  ground.Add<platform::Collider2D>() = platform::Collider2D::Box({platform::kCanvasWidth, 120});
  d.objbox = w.Create("DdongObjBox", field);
  d.objbox.SetLocalPosition({0, 760, 0});
  // The circle of radius 38 sits inside a picture 90 wide, whose half is 45, so a drop that merely
  // grazes the cat with its rim doesn't count as touching. It starts at the height of the spawn
  // box, 760, and is hidden after it has its layer, collider, body and Poop component.
  d.poop = Panel(w, "DdongPoop", field, {0, 760, 0}, {90, 90}, kWhite, "Minigame/Poop");
  NoTaps(d.poop);
  d.poop.SetLayer("Poop");
  d.poop.Add<platform::Collider2D>() = platform::Collider2D::Circle(38);
  d.poop.Add<platform::Rigidbody2D>().gravityScale = DdongVoidManager::kGravityScale;
  d.poop.Add<Poop>();
  d.poop.SetActive(false);
  d.ddongPlayer.body = w.Create("DdongPlayer", field);
  d.ddongPlayer.body.SetLocalPosition({0, -575, 0});
  d.ddongPlayer.body.SetTag("Player");
  // This box is smaller than the 150 by 150 picture too: 20 units less on the left and right, 15
  // less at the top and bottom.
  d.ddongPlayer.body.Add<platform::Collider2D>() = platform::Collider2D::Box({110, 120});
  platform::Rigidbody2D& body = d.ddongPlayer.body.Add<platform::Rigidbody2D>();
  // A kinematic body with no gravity isn't pushed or pulled by the physics, so the cat moves where
  // code puts it and still takes part in contacts with the falling, dynamic bodies.
  body.bodyType = platform::BodyType::Kinematic;
  body.gravityScale = 0;
  // The picture is a child of the body: it follows the body's position, and changing the picture
  // leaves the collider as it is.
  d.ddongPlayer.ddongRenderer = Panel(w, "DdongPlayerImg", d.ddongPlayer.body, {0, 0, 0}, {150, 150}, kWhite,
                                      "Minigame/DdongCat");
  NoTaps(d.ddongPlayer.ddongRenderer);
  HoldButton(w, "DdongLeftBtn", m.ddongGameSet, {-360, -860, 0}, "<", [&d] { d.buttonEvent.LeftButton_Down(); },
             [&d] { d.buttonEvent.LeftButton_Up(); });
  HoldButton(w, "DdongRightBtn", m.ddongGameSet, {360, -860, 0}, ">", [&d] { d.buttonEvent.RightButton_Down(); },
             [&d] { d.buttonEvent.RightButton_Up(); });

  // The bar during a run: the score.
  d.gameResourceSet = Panel(w, "DdongGameResourceSet", m.ddongGameSet, {0, 900, 0}, {platform::kCanvasWidth, 120},
                            {0.42f, 0.27f, 0.17f, 0.92f});
  d.scoreTxt = Label(w, "DdongScoreTxt", d.gameResourceSet, {0, 0, 0}, {800, 90}, 48, kWhite);
  d.gameResourceSet.SetActive(false);

  // 1680 units high around the middle, the panel ends at 840, exactly where the bars at the top
  // begin (900 - 60), so it darkens the field without covering them.
  d.panel = Panel(w, "DdongPanel", m.ddongGameSet, {0, 0, 0}, {platform::kCanvasWidth, 1680}, {0, 0, 0, 0.6f});
  GameObject title = Panel(w, "DdongTitleImg", d.panel, {0, 620, 0}, {200, 200}, kWhite, "Minigame/Ddong");
  NoTaps(title);
  GameObject close = CloseButton(w, "DdongExitBtn", d.panel, {460, 720, 0});
  close.GetButton()->AddListener([&m] { m.MiniGameUiExit(); });
  GameObject heartBack = WindowFrame(w, "DdongHeartBack", d.panel, {-120, 440, 0}, {360, 100});
  GameObject heartIcon = Panel(w, "DdongHeartIcon", heartBack, {-130, 0, 0}, {70, 70}, kWhite, "UI/Heart");
  NoTaps(heartIcon);
  m.ddongGameHeartTxt = Label(w, "DdongGameHeartTxt", heartBack, {30, 12, 0}, {240, 56}, 38, kInk, "2 / 2");
  // The same label is known to the MiniGameManager and to the game's own list of heart labels, so
  // writing through either changes the one text on screen. "2 / 2" stands there until the first
  // write.
  d.heartTxt.push_back(m.ddongGameHeartTxt);
  d.heartTimeCheckTxt = Label(w, "DdongHeartTimeCheckTxt", heartBack, {30, -32, 0}, {240, 34}, 24, kInk);
  d.heartTimeCheckTxt.SetActive(false);
  d.heartPlusBtn = ButtonBox(w, "DdongHeartPlusBtn", d.panel, {130, 440, 0}, {100, 100}, kGameOrange, "+");
  d.heartPlusBtn.GetButton()->AddListener([&d] { d.MIniGameHeartPlusUICall(); });

  d.bestScoreSet = WindowFrame(w, "DdongBestScoreSet", d.panel, {0, 260, 0}, {600, 160});
  platform::Localize(Label(w, "DdongBestScoreTitle", d.bestScoreSet, {0, 40, 0}, {560, 60}, 34, kInk,
                           t::Word(t::kBestScoreLabel, language)),
                     t::kBestScoreLabel, language);
  d.bestScore = Label(w, "DdongBestScoreTxt", d.bestScoreSet, {0, -30, 0}, {560, 70}, 52, kInk, "0");
  // An empty, invisible holder for the run's score. The label is created under the panel, moved
  // into the holder without keeping its world position, and then set to zero, so that its place
  // comes from the holder alone: 270, close to the best score's frame at 260.
  d.nowScoreSet = Panel(w, "DdongNowScoreSet", d.panel, {0, 400, 0}, {0, 0}, {0, 0, 0, 0});
  d.nowScoreTxt = Label(w, "DdongNowScoreTxt", d.panel, {0, 380, 0}, {600, 110}, 80, kWhite, "0");
  d.nowScoreTxt.SetParent(d.nowScoreSet, false);
  d.nowScoreTxt.SetLocalPosition({0, 0, 0});
  d.nowScoreSet.SetLocalPosition({0, 270, 0});
  d.nowScoreSet.SetActive(false);  // the start layout: the run's score shows in the best score's place after a run
  d.descSet = Panel(w, "DdongDescSet", d.panel, {0, 0, 0}, {860, 240}, {1, 1, 1, 0.85f});
  NoTaps(d.descSet);
  platform::Localize(
      Label(w, "DdongDescTxt", d.descSet, {0, 0, 0}, {820, 220}, 36, kInk, t::Word(t::kDdongHowTo, language)),
      t::kDdongHowTo, language);
  // The boxes' own frame inside this set is hidden by BuildArcadeRewardBoxes, so they show only
  // when both the set and the frame are active.
  d.resultSet = w.Create("DdongResultSet", d.panel);
  BuildArcadeRewardBoxes(w, d.resultSet, canvas, d, "Ddong", language);
  d.startBtnSet = w.Create("DdongStartBtnSet", d.panel);
  d.startBtn = platform::Localize(ButtonBox(w, "DdongStartBtn", d.startBtnSet, {0, -420, 0}, {420, 140}, kGreenButton,
                                            t::Word(t::kStartLabel, language)),
                                  t::kStartLabel, language);
  GameObject startHeart = Panel(w, "DdongStartHeart", d.startBtn, {-150, 0, 0}, {60, 60}, kWhite, "UI/Heart");
  NoTaps(startHeart);
  d.startBtn.GetButton()->AddListener([&d] { d.GameStart(); });
  m.ddongGameSet.SetActive(false);
  // The refill panel hangs on the canvas and is created after the window, which places it above
  // the window it is called from.
  BuildArcadeHeartPlus(w, canvas, d, "Ddong", language);
}

}  // namespace

// The prefix keeps the widget names of different games apart, since several such panels can share
// one canvas. The panel is tied to the game passed in: its handles are stored there and both
// buttons call that game.
void BuildArcadeHeartPlus(World& w, GameObject canvas, ArcadeGameManager& game, const std::string& prefix,
                          const std::string& language) {
  game.heartPlusFadeBlack = WindowDim(w, prefix + "HeartPlusFadeBlack", canvas);
  game.heartPlusSet = WindowFrame(w, prefix + "HeartPlusSet", canvas, {0, 0, 0}, {720, 520});
  platform::Localize(Label(w, prefix + "HeartPlusTitleTxt", game.heartPlusSet, {0, 180, 0}, {600, 80}, 44, kInk,
                           t::Word(t::kHeartPlusTitle, language)),
                     t::kHeartPlusTitle, language);
  GameObject heart = Panel(w, prefix + "HeartPlusImg", game.heartPlusSet, {0, 60, 0}, {120, 120}, kWhite, "UI/Heart");
  NoTaps(heart);
  platform::Localize(Label(w, prefix + "HeartPlusDescTxt", game.heartPlusSet, {0, -40, 0}, {640, 60}, 34, kInk,
                           t::Word(t::kHeartPlusText, language)),
                     t::kHeartPlusText, language);
  GameObject ok = platform::Localize(ButtonBox(w, prefix + "HeartPlusOkBtn", game.heartPlusSet, {0, -160, 0},
                                               {300, 110}, kGreenButton, t::Word(t::kHeartPlusConfirm, language)),
                                     t::kHeartPlusConfirm, language);
  ok.GetButton()->AddListener([&game] { game.MiniGameHeartPlus(); });
  GameObject close = CloseButton(w, prefix + "HeartPlusExitBtn", game.heartPlusSet, {320, 220, 0});
  close.GetButton()->AddListener([&game] { game.MIniGameHeartPlusUIExit(); });
  game.heartPlusSet.SetActive(false);
}

// Fills the game's box, prize and label arrays under one shared index, the number RewardBoxSelect
// receives. Two parents are needed: the frame goes into the parent given, while the canvas is
// searched for the first prize targets.
void BuildArcadeRewardBoxes(World& w, GameObject parent, GameObject canvas, ArcadeGameManager& game,
                            const std::string& prefix, const std::string& language) {
  game.rewardSet = WindowFrame(w, prefix + "RewardSet", parent, {0, -200, 0}, {960, 700});
  platform::Localize(Label(w, prefix + "RewardTitleTxt", game.rewardSet, {0, 270, 0}, {800, 70}, 42, kInk,
                           t::Word(t::kPickBoxText, language)),
                     t::kPickBoxText, language);
  for (size_t i = 0; i < t::kBoxes; ++i) {
    const std::string n = std::to_string(i);
    // The boxes stand at -300, 0 and 300 for i = 0, 1 and 2. At 240 wide they leave 60 units
    // between neighbours; a fourth box would land at 600, outside the 960 wide frame.
    const float x = -300.0f + 300.0f * static_cast<float>(i);
    GameObject box = ButtonBox(w, prefix + "RewardBox" + n, game.rewardSet, {x, 40, 0}, {240, 240}, kWhite, {},
                               t::ClosedBoxSprite(0));
    const int index = static_cast<int>(i);
    box.GetButton()->AddListener([&game, index] { game.RewardBoxSelect(index); });
    game.rewardBox[i] = box;
    // The prize picture is a child of its box and the amount a child of the picture, so showing or
    // hiding the picture takes the amount with it.
    GameObject prize = Panel(w, prefix + "RewardImg" + n, box, {0, 38, 0}, {130, 130}, kWhite, t::kRewardSprite[0]);
    NoTaps(prize);
    game.rewardImg[i] = prize;
    game.rewardTxt[i] = Label(w, prefix + "RewardTxt" + n, prize, {0, -90, 0}, {220, 50}, 34, kInk, "+ 0");
    prize.SetActive(false);
  }
  game.onePlusSelectBtn = platform::Localize(ButtonBox(w, prefix + "OnePlusSelectBtn", game.rewardSet, {-180, -240, 0},
                                                       {300, 110}, kGameOrange, t::Word(t::kOneMoreLabel, language)),
                                             t::kOneMoreLabel, language);
  game.onePlusSelectBtn.GetButton()->AddListener([&game] { game.RewardBoxOnePlusSelect(); });
  game.rewardGetBtn = platform::Localize(ButtonBox(w, prefix + "RewardGetBtn", game.rewardSet, {180, -240, 0},
                                                   {300, 110}, kGreenButton, t::Word(t::kCollectLabel, language)),
                                         t::kCollectLabel, language);
  game.rewardGetBtn.GetButton()->AddListener([&game] { game.RewardGet(); });
  // Both buttons start switched off: before a box is picked there is nothing to collect and no
  // reason for one more pick.
  game.onePlusSelectBtn.SetInteractable(false);
  game.rewardGetBtn.SetInteractable(false);
  // Until the window has counters of its own, the prizes fly to the top bar's money and fish cans.
  GameObject money = canvas.Find("TopBar/MoneyBack");
  // These targets are a fallback: kind 1 goes to the cans and the other kinds to the money.
  // BuildArcadeCounterBar replaces the whole array, so it has to run after this function, or the
  // fallback would win.
  GameObject cash = canvas.Find("TopBar/CashBack");
  for (size_t k = 0; k < t::kRewardKinds; ++k) game.resourcePosition[k] = k == 1 ? cash : money;
  game.rewardSet.SetActive(false);
}

// Creates the widgets and returns their handles without touching a game, so a window that isn't
// run by an ArcadeGameManager can use the counters as well.
PrizeCounters BuildPrizeCounters(World& w, GameObject window, const std::string& prefix) {
  PrizeCounters c;
  c.bar = Panel(w, prefix + "CounterBar", window, {0, 900, 0}, {platform::kCanvasWidth, 120}, kBarBrown);
  // Across the bar the money frame spans -510 to -150, the bag -130 to 170 and the cans 190 to
  // 510, with 20 units between them. Widening one means moving its neighbours.
  GameObject money = WindowFrame(w, prefix + "MoneyBack", c.bar, {-330, 0, 0}, {360, 80});
  GameObject coin = Panel(w, prefix + "MoneyIcon", money, {-150, 0, 0}, {64, 64}, kWhite, "UI/Coin");
  NoTaps(coin);
  c.moneyTxt = Label(w, prefix + "MoneyTxt", money, {30, 0, 0}, {280, 70}, 40, kInk, "0");
  GameObject bag = WindowFrame(w, prefix + "BagBack", c.bar, {20, 0, 0}, {300, 80});
  GameObject bagIcon = Panel(w, prefix + "BagIcon", bag, {0, 0, 0}, {76, 76}, kWhite, "UI/BagMenu");
  NoTaps(bagIcon);
  GameObject cash = WindowFrame(w, prefix + "CashBack", c.bar, {350, 0, 0}, {320, 80});
  GameObject can = Panel(w, prefix + "CashIcon", cash, {-130, 0, 0}, {64, 64}, kWhite, "UI/FishCan");
  NoTaps(can);
  c.cashTxt = Label(w, prefix + "CashTxt", cash, {30, 0, 0}, {240, 70}, 40, kInk, "0");
  // Money to the coins, fish cans to the cans, the bag's items to the bag; they fly over the counters.
  for (size_t k = 0; k < t::kRewardKinds; ++k) c.targets[k] = k == 0 ? money : k == 1 ? cash : bag;
  // The layer is a child of the bar, so prizes in flight disappear with it, and it is created
  // after the three frames.
  c.flights = w.Create(prefix + "PrizeFlights", c.bar);
  return c;
}

// Hands the new widgets over to the game. The labels are stored before WriteCounters runs, so the
// "0" they were created with is replaced at once.
GameObject BuildArcadeCounterBar(World& w, GameObject window, ArcadeGameManager& game, const std::string& prefix) {
  const PrizeCounters c = BuildPrizeCounters(w, window, prefix);
  game.moneyCounterTxt = c.moneyTxt;
  game.cashCounterTxt = c.cashTxt;
  game.resourcePosition = c.targets;
  game.prizeFlights = c.flights;
  game.WriteCounters();
  return c.bar;
}

void BuildMiniGameScreens(World& world, GameObject canvas, SceneContext& scene) {
  MiniGameManager& m = *scene.miniGameManager;
  const std::string& language = m.services().localization->CurrentLanguage();
  // The list of bars that have to go while a game runs. MoleGameManager hides each entry at the
  // start of a run and shows it again at the end.
  m.resourceSet = {canvas.Find("TopBar")};
  BuildHub(world, scene, m, language);
  // The shared backdrop of the game windows: it takes every tap behind them.
  m.miniGameBlack = WindowDim(world, "MiniGameBlack", canvas);
  // Both managers hold the same backdrop, so a change through one is seen by the other. It is
  // created before the dialog and the game window and therefore lies beneath them.
  scene.swipeControlsManager->miniGameBlack = m.miniGameBlack;
  BuildUnlockDialog(world, canvas, m);
  DdongVoidManager& ddong = *scene.ddongVoidManager;
  BuildDdongWindow(world, canvas, m, ddong, language);
  // Last in the window: drawn over the rest of it.
  ddong.mainResourceSet = BuildArcadeCounterBar(world, m.ddongGameSet, ddong, "Ddong");
  BuildLaundryScreens(world, canvas, scene);
}

}  // namespace game
