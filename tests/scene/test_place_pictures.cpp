// Every place and every window drawn as a player late in the game sees them, read back from the pixels:
// each shown label stands out from what is drawn behind it, and none runs into another picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "frame/window_tables.h"
#include "garret/GarretManager.h"
#include "garret/SilverVineManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "harness/GameHarness.h"
#include "harness/LabelChecks.h"
#include "harness/TourWalker.h"
#include "items/ItemManager.h"
#include "minigames/DdongVoidManager.h"
#include "minigames/FishGameManager.h"
#include "minigames/FlatBirdManager.h"
#include "minigames/MiniGameManager.h"
#include "minigames/MoleGameManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "missions/QuizManager.h"
#include "platform/input.h"
#include "platform/render/render.h"
#include "shop/CashShopManager.h"
#include "shop/DayCheckManager.h"
#include "workers/ArbeitManager.h"

namespace game {
namespace {

// A player with every room open: comic room and group room built, garret with three rooms, garden, every
// mini game unlocked, the day's check-in done and the start's notice closed.
struct LateGame {
  LateGame(const char* language, int tier) : h(Opts(language)), s(*h.scene) {
    h.ClearTutorial();
    // The worker tutorial played to its end, so no hand holds the player's taps.
    s.arbeitManager->SetArrbeitCatTalkIndex(kWorkerTutorialDone);
    s.dayCheckManager->toDayCheckBool = true;
    s.uIManager->noticeBool107 = true;
    s.comicBookManager->comicBookQuestClear = true;
    s.comicBookManager->SetComicBookQuestIndex(18);
    s.groupRoomManager->groupRoomBuyLevel = 1;
    s.groupRoomManager->SetReservationTalkIndex(1000);
    s.garretManager->garretOpenBool = true;
    s.garretManager->lockGarretRoomOpenBool.assign(7, false);
    for (int r = 0; r < 3; ++r) s.garretManager->lockGarretRoomOpenBool[static_cast<size_t>(r)] = true;
    s.garretManager->lockGarretRoomCatBool.assign(100, false);
    for (int id : {0, 7}) s.garretManager->lockGarretRoomCatBool[static_cast<size_t>(id)] = true;
    s.silverVineManager->silverVineOpenBool = true;
    s.miniGameManager->miniGameLockOpenBool = {true, true, true, true};
    h.Boot();
    s.uIManager->NoticeSetUIExit();
    for (int i = 0; i < 10 && s.talkManager->talkSet.activeSelf(); ++i) h.Tap(s.talkManager->talkSet);
    for (const std::vector<ItemVO>* list : {&s.itemManager->kitchenItemList, &s.itemManager->bookCafeItemList,
                                             &s.itemManager->comicBookRoomItemList, &s.itemManager->groupRoomItemList})
      BuyTier(*list, tier);
    // The tutorial's own first tiers bought after it, where their steps lock the shop button for the
    // tutorial's next line: a player bought them during the tutorial, which unlocked it again.
    s.questManager->bottomBtns[0].SetInteractable(true);
    s.gameManager->SetMoney(1'000'000);
    h.RunFor(2);
    ReadTheTalk();
    // Two met cats staying in the garret's first rooms, placed as the player places them.
    s.uIManager->MovePlace("Garret");
    for (int room : {0, 1}) {
      const int id = room == 0 ? 0 : 7;
      EXPECT_TRUE(h.Tap(s.garretManager->garretRoom[static_cast<size_t>(room)]));
      EXPECT_TRUE(h.Tap(s.garretManager->gCatDictionaryCatImg[static_cast<size_t>(id)]));
      EXPECT_TRUE(h.Tap(s.garretManager->batchBtn)) << "cat " << id;
    }
    h.RunFor(1);
  }
  static constexpr int kWorkerTutorialDone = 7;
  // Taps through the talk box's lines until it closes.
  void ReadTheTalk() {
    for (int i = 0; i < 20 && s.talkManager->talkSet.activeSelf(); ++i) h.Tap(s.talkManager->talkSet);
  }
  // Buys that tier (1-4) of every furniture slot of a list, as the shop's buy button does.
  void BuyTier(const std::vector<ItemVO>& rows, int tier) {
    for (const ItemVO& row : rows)
      if ((row.itemID - 1) % 4 == tier - 1) Buy(row);
  }
  // Buys one row of the shop with the money earned for it, as its buy button does.
  void Buy(const ItemVO& row) {
    s.gameManager->EarnMoney(row.itemPrice);
    BuyAsItsButtonDoes(*s.itemManager, row);
  }
  static GameHarness::Options Opts(const char* language) {
    GameHarness::Options o;
    o.start = false;
    o.language = language;
    o.startTime = LocalDate(2026, 3, 2, 10);
    return o;
  }
  // The screen read back; its picture kept under the test folder by that name.
  std::string Faults(const std::string& name) {
    h.Frames(2);
    const std::vector<LabelReading> readings =
        ReadLabels(h.engine.objects, screen, ::testing::TempDir() + "look_" + name + ".png");
    return LabelFaults(readings);
  }
  GameHarness h;
  SceneContext& s;
  platform::HeadlessScreen screen{540, 960};
};

class PlacePictures : public ::testing::TestWithParam<const char*> {};

// Every room furnished with the first tiers, then with the last: the same pieces grown better.
TEST_P(PlacePictures, EveryPlaceShowsItsLabelsReadableAndUncovered) {
  for (int tier : {1, 4}) {
    LateGame game(GetParam(), tier);
    for (const char* place : {"BookCafe", "Kitchen", "Launderette", "ComicBook", "GroupRoom", "SilverVine", "Garret"}) {
      game.s.uIManager->MovePlace(place);
      game.h.RunFor(0.6);
      EXPECT_EQ(game.Faults(std::string(place) + "_tier" + std::to_string(tier) + "_" + GetParam()), "") << place;
    }
  }
}

// The first shown object of that name (a button of a bought tier, a row of a list), or none.
platform::GameObject ShownNamed(const platform::World& world, const std::string& name) {
  platform::GameObject found;
  world.ForEachInDrawOrder([&](platform::GameObject o, bool shown) {
    if (!found.IsValid() && shown && o.name() == name) found = o;
  });
  return found;
}

void CloseEveryWindow(LateGame& game);

// Taps the shown button of that name through the screen's hit test; false, with what the tap finds there,
// when it is not shown or another object covers it.
::testing::AssertionResult TapShown(LateGame& game, const char* name) {
  const platform::GameObject button = ShownNamed(game.h.engine.objects, name);
  if (!button.IsValid()) return ::testing::AssertionFailure() << name << " is not shown";
  if (!game.h.TapOnScreen(button)) {
    const platform::Vec3 at = button.position();
    const platform::GameObject hit = platform::Input::ButtonAt(game.h.engine.objects, {at.x, at.y});
    return ::testing::AssertionFailure() << name << " is covered by " << (hit.IsValid() ? hit.name() : "nothing");
  }
  game.h.RunFor(0.8);
  return ::testing::AssertionSuccess();
}

// The buttons a player taps, in that place, to open a window, each tap through the screen's hit test.
struct Opener {
  const char* window;
  const char* place;
  std::vector<const char*> taps;
  void (*before)(LateGame&) = nullptr;  // the game state the window needs, brought up by the game's own calls
};

// A special item bought from the cash shop's money page with cans earned for it, as its buy button does.
void BuyCashShopRow(LateGame& game, int row) {
  game.s.gameManager->EarnCashMoney(500);
  game.s.cashShopManager->SpecialItemDescPopupUICall(row);
  game.s.cashShopManager->SpecialItemBuy();
  game.s.cashShopManager->SpecialItemDescPopupUIExit();
}
constexpr int kCatNipRow = 4;
constexpr int kHourglassSetRow = 11;
void BuyHourglasses(LateGame& game) { BuyCashShopRow(game, kHourglassSetRow); }
void BuyCatNip(LateGame& game) { BuyCashShopRow(game, kCatNipRow); }
// The shop's first comic bought, so the comic room has a book to lend.
void BuyFirstComic(LateGame& game) {
  game.Buy(game.s.itemManager->comicBookItemList.at(0));
  game.ReadTheTalk();
}
// Hourglasses bought after a day away, so every comic lent earlier is back.
void HourglassesAndNoRental(LateGame& game) {
  game.h.Pause();
  game.h.Resume(24 * 3600);
  game.h.RunFor(1);
  game.ReadTheTalk();
  CloseEveryWindow(game);
  BuyHourglasses(game);
}
// Every heart of a mini game played away: each round started and ended as the game ends a lost one, its
// results closed, so the refill button comes on.
template <typename Start, typename End>
void PlayHeartsAway(LateGame& game, const int& hearts, Start start, End end) {
  for (int i = 0; i < 10 && hearts > 0; ++i) {
    start();
    game.h.RunFor(0.5);
    end();
    game.h.RunFor(0.5);
  }
  EXPECT_EQ(hearts, 0) << "a heart was left after the rounds";
  CloseEveryWindow(game);
}
void LaundryHeartsAway(LateGame& game) {
  MiniGameManager& m = *game.s.miniGameManager;
  PlayHeartsAway(game, m.launderHeart, [&] { m.RoundStart(); }, [&] { m.LaunderetteGameRoundEnd("fail"); });
}
void MoleHeartsAway(LateGame& game) {
  MoleGameManager& m = *game.s.moleGameManager;
  PlayHeartsAway(game, m.moleGameHeart, [&] { m.ModeGameStart(); }, [&] { m.MoleGameOver(); });
}
void DdongHeartsAway(LateGame& game) {
  DdongVoidManager& m = *game.s.ddongVoidManager;
  PlayHeartsAway(game, m.ddongGameHeart, [&] { m.GameStart(); }, [&] { m.GameOver(); });
}
// One submarine run played to its score, so hearts are for sale again.
void OneSubmarineRun(LateGame& game) {
  FlatBirdManager& bird = *game.s.flatBirdManager;
  bird.FlatBirdGameStart();
  game.h.RunFor(0.5);
  bird.ScoreConfirm();
  game.h.RunFor(0.5);
  CloseEveryWindow(game);
}
// Two minutes of guests on a furnished floor: the tip jars fill (a guest's line read and
// the boards that came up meanwhile closed).
void TipsAccrue(LateGame& game) {
  game.h.RunFor(130);
  game.ReadTheTalk();
  CloseEveryWindow(game);
}
void FishHeartsAway(LateGame& game) {
  FishGameManager& m = *game.s.fishGameManager;
  PlayHeartsAway(game, m.fishGameHeart, [&] { m.FishGameStart(); }, [&] { m.FishGameOver(); });
}
const Opener kOpeners[] = {
    {"OptionSet", "BookCafe", {"OptionBtn"}},
    {"LocalizationSet", "BookCafe", {"OptionBtn", "LanguageBtn"}},
    {"CommonUpgradePopUp", "BookCafe", {"BottomBtn0"}},
    {"BuyPopUpSet", "BookCafe", {"BottomBtn0", "ShopIcon2002"}},
    {"BagSet", "BookCafe", {"BagBtn"}},
    {"ArbeitPopUp", "BookCafe", {"BottomBtn1"}},
    {"MissionPopUpSet", "BookCafe", {"BottomBtn2"}},
    {"CatDictionary", "BookCafe", {"BottomBtn3"}},
    {"DescPopUpSet", "BookCafe", {"BottomBtn3", "GuestCatCell1001"}},
    {"MedalDescSet", "BookCafe", {"BottomBtn3", "GuestCatCell1001", "MedalDescBtn"}},
    {"CatStoryQuestList", "BookCafe", {"BottomBtn3", "GuestCatCell1001", "PictureDiaryBtn"}},
    {"CatQuestSet", "BookCafe", {"CatQuestBtn"}},
    {"CashShopSet", "BookCafe", {"CashShopBtn"}},
    {"DayCheckSet", "BookCafe", {"DayCheckBtn"}},
    {"BookDictionarySet", "ComicBook", {"BookSelf10"}},
    {"ReservationPopUp", "GroupRoom", {"ReservationTableBtn"}},
    {"ReservationRefeashSet", "GroupRoom", {"ReservationTableBtn", "ReservationListRefreshBtn"}},
    {"GarretCatDictionarySet", "Garret", {"GarretCatDictionary"}},
    {"GarretCatDictionaryDesc", "Garret", {"GarretCatDictionary", "GCatDictionaryCatImg0"}},
    {"ComicBookRentalReturnSet", "ComicBook", {"ReturnBook0"}},
    {"ComicBookIndexSet", "ComicBook", {"ComicRoomBottomBtn3"}},
    {"SilverVineSubmarinePrompt", "SilverVine", {"FlatBirdMiniGameBtn"}},
    {"FlatBirdBack", "SilverVine", {"FlatBirdMiniGameBtn", "SilverVineSubmarineGoBtn"}},
    {"HeartPlusSet", "SilverVine", {"FlatBirdMiniGameBtn", "SilverVineSubmarineGoBtn", "HeartPlusBtn"}},
    {"PresentListSet", "SilverVine", {"FlatBirdMiniGameBtn", "SilverVineSubmarineGoBtn", "PresentListBtn"}},
    {"LaunderetteGame", "Launderette", {"MiniGameOpenBtn0"}},
    {"LaunderSkillShop", "Launderette", {"MiniGameOpenBtn0", "LaunderSkillBtn0"}},
    {"MoleGameBack", "Launderette", {"MiniGameOpenBtn1"}},
    {"DdongGameSet", "Launderette", {"MiniGameOpenBtn2"}},
    {"FishGameBackGround", "Launderette", {"MiniGameOpenBtn3"}},
    {"FishSkillShop", "Launderette", {"MiniGameOpenBtn3", "FishSkillBtn0"}},
    {"CloudUISet", "BookCafe", {"OptionBtn", "CloudSaveBtn"}},
    {"SpecialBuyPopUpSet", "BookCafe", {"BottomBtn0", "TopTab3Off", "BackGroundSetEntry1"}},
    {"QuestionSet", "BookCafe", {"BottomBtn0", "QuestionSetBtn"}},
    {"CatNipUsePopup", "BookCafe", {"BagBtn", "BagItem0", "ItemUseBtn"}, BuyCatNip},
    {"ArbeitCatShopDescPopUp", "BookCafe", {"BottomBtn1", "ArbeitCatImg0"}},
    {"BookRentalDescPopup", "ComicBook", {"BookSelf10", "BookRentalItemBtn0"}, BuyFirstComic},
    {"ComicSendTimeBagSet", "ComicBook", {"ComicRoomBottomBtn2"}, BuyHourglasses},
    {"ComicRoomWarningSet", "ComicBook", {"ComicRoomBottomBtn2", "SandItem1"}, HourglassesAndNoRental},
    {"GroupRoomSendTimeBagSet", "GroupRoom", {"ReservationTableBtn", "SendTimeBtn"}, BuyHourglasses},
    {"GroupRoomWarningSet", "GroupRoom", {"ReservationTableBtn", "SendTimeBtn", "SandItem1"}, BuyHourglasses},
    {"SilverVineLockOpenSet", "SilverVine", {"SilverVineTutoBuyBtn0"}},
    {"CashItemDescPopup", "BookCafe", {"CashShopBtn", "MoneyRow1Btn"}},
    {"LaunderHeartPlusSet", "Launderette", {"MiniGameOpenBtn0", "LaunderHeartPlusBtn"}, LaundryHeartsAway},
    {"MoleHeartPlusSet", "Launderette", {"MiniGameOpenBtn1", "MoleHeartPlusBtn"}, MoleHeartsAway},
    {"DdongHeartPlusSet", "Launderette", {"MiniGameOpenBtn2", "DdongHeartPlusBtn"}, DdongHeartsAway},
    {"FishHeartPlusSet", "Launderette", {"MiniGameOpenBtn3", "FishHeartPlusBtn"}, FishHeartsAway},
    {"HeartPlusConFirm", "SilverVine",
     {"FlatBirdMiniGameBtn", "SilverVineSubmarineGoBtn", "HeartPlusBtn", "PlusHeartCashBtn"}, OneSubmarineRun},
    {"AutoMoneySet", "BookCafe", {"AutoMoneyTipBtn"}, TipsAccrue},
    {"ComicBookTipSet", "ComicBook", {"ComicRoomTipBtn"}, TipsAccrue},
};
const Opener* OpenerOf(const std::string& window) {
  for (const Opener& o : kOpeners)
    if (window == o.window) return &o;
  return nullptr;
}

// Opens the window as a player does: the place, then each button tapped where it is shown. False (with
// the button that could not be reached) when a tap finds another object there.
::testing::AssertionResult OpenByTaps(LateGame& game, const Opener& opener) {
  game.s.uIManager->MovePlace(opener.place);
  game.h.RunFor(0.6);
  if (opener.before) opener.before(game);
  for (const char* name : opener.taps) {
    game.ReadTheTalk();  // a line that comes up between two taps is read first, as the player does
    ::testing::AssertionResult tapped = TapShown(game, name);
    if (!tapped) return tapped << " in " << opener.place;
  }
  return ::testing::AssertionSuccess();
}

// Every window closed again as the player closes them: the top one's X (the back key where it has none)
// until none is open.
void CloseEveryWindow(LateGame& game) {
  WindowStack& windows = game.s.uIManager->windows;
  for (int i = 0; i < 8 && windows.Top().IsValid(); ++i) {
    if (!game.h.TapOnScreen(windows.TopCloseButton())) game.s.uIManager->BackKey();
    game.h.RunFor(0.5);
  }
  game.s.talkManager->talkSet.SetActive(false);
  game.h.RunFor(0.6);
}

// The back key, pressed as on the phone: whether it brought the quit question.
bool PressBack(GameHarness& h) {
  h.engine.input.InjectKey(platform::Key::Escape, true);
  h.Frames(1);
  h.engine.input.InjectKey(platform::Key::Escape, false);
  h.RunFor(0.8);
  return h.scene->uIManager->saveExitFadeBlack.activeSelf();
}

// Each back key closes the window on top, top first, and offers no quit while a window is open; with none
// open on the cafe floor it asks whether to quit (answered no).
void BackKeyClosesTopFirstThenAsksToQuit(GameHarness& h, const std::string& opened) {
  UIManager& ui = *h.scene->uIManager;
  EXPECT_EQ(ui.windows.Top().name(), opened) << "the window opened last is on top";
  for (int i = 0; i < 8 && ui.windows.Top().IsValid(); ++i) {
    const platform::GameObject top = ui.windows.Top();
    EXPECT_FALSE(PressBack(h)) << "the back key offered to quit over " << top.name();
    if (Shown(top)) {
      ADD_FAILURE() << top.name() << " stayed open under the back key";
      return;
    }
  }
  EXPECT_FALSE(ui.windows.Top().IsValid());
  ui.MovePlace("BookCafe");
  h.RunFor(0.6);
  EXPECT_TRUE(PressBack(h)) << "no quit question with every window closed";
  ASSERT_TRUE(h.TapOnScreen(h.Find("SaveExitNoBtn")));
  h.RunFor(0.8);
}

TEST(BackKeyOverTappedWindows, ALateGameClosesEveryWindowATapOpensTopFirst) {
  LateGame game("English", 1);
  for (const Opener& opener : kOpeners) {
    SCOPED_TRACE(opener.window);
    // A guest's first-visit line may come up between two taps: the player reads it first.
    game.s.uIManager->MovePlace(opener.place);
    game.h.RunFor(0.6);
    if (opener.before) opener.before(game);
    for (const char* name : opener.taps) {
      game.ReadTheTalk();
      ASSERT_TRUE(TapShown(game, name));
    }
    BackKeyClosesTopFirstThenAsksToQuit(game.h, opener.window);
    if (HasFailure()) CloseEveryWindow(game);
  }
}

// A new game past its tutorial: the windows the cafe floor's buttons open.
TEST(BackKeyOverTappedWindows, ACleanGameClosesEveryWindowATapOpensTopFirst) {
  GameHarness::Options o = LateGame::Opts("English");
  o.tutorialCleared = true;
  o.start = true;
  GameHarness h(o);
  UIManager& ui = *h.scene->uIManager;
  h.RunFor(0.6);
  // The start's notice and the day's check-in board go by the back key too.
  for (int i = 0; i < 3 && ui.windows.Top().IsValid(); ++i) EXPECT_FALSE(PressBack(h)) << ui.windows.Top().name();
  EXPECT_FALSE(ui.windows.Top().IsValid());
  auto metCat = [](const Opener& o) {
    return std::find(o.taps.begin(), o.taps.end(), std::string_view("GuestCatCell1001")) != o.taps.end();
  };
  for (const Opener& opener : kOpeners) {
    // A new game has met no cat yet: its card's windows do not open.
    if (std::string(opener.place) != "BookCafe" || opener.before || metCat(opener)) continue;
    SCOPED_TRACE(opener.window);
    for (const char* name : opener.taps) {
      for (int i = 0; i < 20 && h.scene->talkManager->talkSet.activeSelf(); ++i) h.Tap(h.scene->talkManager->talkSet);
      const platform::GameObject button = ShownNamed(h.engine.objects, name);
      ASSERT_TRUE(button.IsValid()) << name;
      ASSERT_TRUE(h.TapOnScreen(button)) << name;
      h.RunFor(0.8);
    }
    BackKeyClosesTopFirstThenAsksToQuit(h, opener.window);
  }
}

// Windows with a button that opens them are opened by it; the others (answers to a purchase, results,
// confirmations, heart refills while the hearts are full) are switched on with their dim over the cafe floor.
TEST_P(PlacePictures, EveryWindowShowsItsLabelsReadableAndUncovered) {
  LateGame game(GetParam(), 1);
  game.s.uIManager->MovePlace("BookCafe");
  int n = 0;
  for (const WindowRow& row : game.s.Windows()) {
    const platform::GameObject window = row.window(game.s);
    const std::string name = "window_" + std::to_string(n++) + "_" + window.name() + "_" + GetParam();
    if (const Opener* opener = OpenerOf(window.name())) {
      const ::testing::AssertionResult opened = OpenByTaps(game, *opener);
      EXPECT_TRUE(opened) << window.name();
      EXPECT_TRUE(!opened || Shown(window)) << window.name() << " did not open at its button";
      if (opened && Shown(window)) { EXPECT_EQ(game.Faults(name), "") << window.name(); }
      CloseEveryWindow(game);
      continue;
    }
    game.s.uIManager->MovePlace("BookCafe");
    const platform::GameObject dim = row.dim ? row.dim(game.s) : platform::GameObject{};
    dim.SetActive(true);
    window.SetActive(true);
    EXPECT_EQ(game.Faults(name), "") << window.name();
    window.SetActive(false);
    dim.SetActive(false);
  }
}

// Each mini game's board and the submarine's sea while a round runs, started by their buttons (a round
// has no way out but its end, so each is played in a game of its own).
TEST_P(PlacePictures, EveryMiniGameBoardShowsItsLabelsReadableWhileARoundRuns) {
  const Opener rounds[] = {
      {"LaundryRound", "Launderette", {"MiniGameOpenBtn0", "LaunderRoundBtn0", "LaunderRoundStartBtn"}},
      {"MoleRound", "Launderette", {"MiniGameOpenBtn1", "MoleGameStartBtn"}},
      {"DdongRound", "Launderette", {"MiniGameOpenBtn2", "DdongStartBtn"}},
      {"FishRound", "Launderette", {"MiniGameOpenBtn3", "FishGameStartBtn"}},
      {"SubmarineRound", "SilverVine", {"FlatBirdMiniGameBtn", "SilverVineSubmarineGoBtn", "FlatBirdStartBtn", "MiniGameStartBg"}},
  };
  for (const Opener& round : rounds) {
    LateGame game(GetParam(), 1);
    ASSERT_TRUE(OpenByTaps(game, round)) << round.window;
    game.h.RunFor(1.2);
    EXPECT_EQ(game.Faults(std::string("board_") + round.window + "_" + GetParam()), "") << round.window;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, PlacePictures, ::testing::Values("English", "Korean", "Japanese", "Chinese"));

}  // namespace
}  // namespace game
