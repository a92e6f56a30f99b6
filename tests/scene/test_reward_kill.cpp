// Rewards and paid changes cut off by a kill: a forked game plays a room's money box, a rental's return,
// the garret's box, a paid room opening and a check-in over and over while the test kills it at random
// moments. Every start after shows each payment with its mark or neither: never a reward twice, never a
// mark without its payment, and never less progress than the start before.
//
// Each paid change is played from a set state: before it, the test takes its payment back and undoes its
// mark in one frame, so the money always equals the base plus what the marks say, whatever was played.
// The garret's box is the exception the rules make: it is not kept (a start finds it empty), so each of
// its collects stays paid, a whole number of boxes that never goes back.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "comic_room/ComicBookManager.h"
#include "frame/DataManager.h"
#include "frame/GameManager.h"
#include "garret/GarretManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "harness/GameHarness.h"
#include "missions/MissionManager.h"
#include "platform/kv_store.h"
#include "platform/purchases.h"
#include "shop/DayCheckManager.h"
#include "shop/IAPManager.h"
#include "shop/cash_shop_tables.h"

namespace game {
namespace {

constexpr int64_t kBaseMoney = 50'000'000;
constexpr int32_t kBaseCash = 1'000;
constexpr int kGroupRow = 2;         // the group room's box of this reservation row
constexpr int32_t kGroupBox = 6'500;
constexpr int kGarretRoom = 1;       // its box and its paid opening
constexpr int32_t kGarretBox = 1'000'003;  // far above every other payment, so its count reads clearly
constexpr size_t kShelf = 1;         // a rental lent from this shelf
constexpr int kBook = 4;
constexpr int kCheckInDay = 4;       // the board's fifth cell pays fish cans

// A start under the address sanitizer takes a second or two: there each case kills half as often, so the
// suite's sanitizer pass stays within half a minute (100 kills there, 200 in a plain build).
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSlowBuild = 2;
#else
constexpr int kSlowBuild = 1;
#endif

uint32_t NextRandom(uint32_t& seed) {
  seed = seed * 1664525u + 1013904223u;
  return seed >> 8;
}

// A game on the folder's own SQLite store (a damaged one moved aside and made again, as the game does).
GameHarness::Options OnFolder(const std::string& folder, bool start = true) {
  GameHarness::Options options;
  options.dataDir = folder;
  options.start = start;
  options.store = [folder]() -> std::unique_ptr<platform::KeyValueStore> {
    std::string setAside;
    return platform::SqliteKeyValueStore::OpenSettingDamagedAside(folder + "/prefs.sqlite", &setAside);
  };
  return options;
}

// What a start shows: the money and cans against what the marks say they must be, and two counts of
// returns, one in the store and one in the save record, that move together with each return.
struct Shown {
  int64_t money = 0;
  int64_t moneyByMarks = 0;
  int64_t cash = 0;
  int64_t cashByMarks = 0;
  int64_t returnsInStore = 0;
  int64_t returnsInRecord = 0;
  int64_t garretBoxesPaid = -1;  // -1: the money is not the marks' sum plus whole boxes
  bool garretBoxEmpty = false;
  int64_t grants = 0;    // purchases granted
  int64_t bought = 0;    // purchases the store's ledger knows
};

int64_t RentalPrice(GameScene& s) { return s.comicBookManager->bookRentalItemList[kBook].bookRentalPrice; }
int64_t GarretRoomPrice(GameScene& s) { return s.garretManager->garretLockOpenNeedMoney[kGarretRoom]; }
int64_t CheckInCans(GameScene& s) { return s.dayCheckManager->dayCheckList[kCheckInDay].dayCheckRewardPrice; }

bool GroupCollected(GameScene& s) { return s.groupRoomManager->groupRoomBoxMoney[kGroupRow] == 0; }
bool RentalCollected(GameScene& s) { return !s.comicBookManager->bookRentalBookSelfBool[kShelf]; }
bool GarretCollected(GameScene& s) { return s.garretManager->roomBoxMoney[kGarretRoom] == 0; }
bool GarretRoomOpen(GameScene& s) { return s.garretManager->lockGarretRoomOpenBool[kGarretRoom]; }
bool CheckedIn(GameScene& s) { return s.dayCheckManager->toDayCheckBool; }

int64_t CountLines(const std::string& text) {
  int64_t lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

Shown Show(GameHarness& h) {
  GameScene& s = *h.scene;
  Shown shown;
  shown.money = s.gameManager->Money();
  shown.moneyByMarks = kBaseMoney + (GroupCollected(s) ? kGroupBox : 0) + (RentalCollected(s) ? RentalPrice(s) : 0) -
                       (GarretRoomOpen(s) ? GarretRoomPrice(s) : 0);
  const int64_t boxes = shown.money - shown.moneyByMarks;
  if (boxes >= 0 && boxes % kGarretBox == 0) shown.garretBoxesPaid = boxes / kGarretBox;
  shown.garretBoxEmpty = GarretCollected(s);
  shown.cash = s.gameManager->CashMoney();
  shown.cashByMarks = kBaseCash + (CheckedIn(s) ? CheckInCans(s) : 0);
  shown.returnsInStore = s.missionManager->ComicBookRentalCnt();
  shown.returnsInRecord = s.comicBookManager->bookRentalCnt[kBook];
  return shown;
}

// Puts each paid change back to before it was played, its payment taken back with it, in one frame.
void ArmGroupBox(GameScene& s) {
  if (!GroupCollected(s)) return;
  s.gameManager->SetMoney(s.gameManager->Money() - kGroupBox);
  s.groupRoomManager->groupRoomBoxMoney[kGroupRow] = kGroupBox;
}
void ArmRental(GameScene& s) {
  if (!RentalCollected(s)) return;
  ComicBookManager& comic = *s.comicBookManager;
  s.gameManager->SetMoney(s.gameManager->Money() - RentalPrice(s));
  comic.bookRentalBookSelfBool[kShelf] = true;
  comic.bookRentalingIndex[kShelf] = kBook;
  comic.bookRentalBool[kBook] = true;
  comic.bookRentalTime[kBook] = 0;  // back already: ready to collect
}
// The garret's box fills as its cat stays (coins the rules do not keep).
void FillGarretBox(GameScene& s) { s.garretManager->roomBoxMoney[kGarretRoom] = kGarretBox; }
void ArmGarretRoom(GameScene& s) {
  if (!GarretRoomOpen(s)) return;
  s.gameManager->SetMoney(s.gameManager->Money() + GarretRoomPrice(s));
  s.garretManager->lockGarretRoomOpenBool[kGarretRoom] = false;
}
void ArmCheckIn(GameScene& s) {
  DayCheckManager& day = *s.dayCheckManager;
  if (!CheckedIn(s)) return;
  s.gameManager->SetCashMoney(s.gameManager->CashMoney() - static_cast<int32_t>(CheckInCans(s)));
  day.toDayCheckBool = false;
  day.dayCheckCount = kCheckInDay;
  day.dayCheckBool[kCheckInDay] = false;
}

// The first state: a player past the tutorial with the garret open, every paid change ready to play.
void MakeFirstState(const std::string& folder) {
  GameHarness::Options options = OnFolder(folder);
  options.tutorialCleared = true;
  GameHarness h(options);
  GameScene& s = *h.scene;
  s.gameManager->SetPopularity(1'000'000);
  s.garretManager->garretOpenBool = true;
  s.comicBookManager->ComicBookInit();
  s.gameManager->SetMoney(kBaseMoney + kGroupBox + RentalPrice(s) - GarretRoomPrice(s));
  s.gameManager->SetCashMoney(kBaseCash + static_cast<int32_t>(CheckInCans(s)));
  s.groupRoomManager->groupRoomBoxMoney[kGroupRow] = 0;
  s.garretManager->lockGarretRoomOpenBool[kGarretRoom] = true;
  s.dayCheckManager->toDayCheckBool = true;
  ArmGroupBox(s), ArmRental(s), ArmGarretRoom(s), ArmCheckIn(s);
  h.Frames(1);
  h.Quit();
}

// One of each paid change, each from its set state.
void PlayEachOnce(GameHarness& h) {
  GameScene& s = *h.scene;
  ArmGroupBox(s);
  h.Frames(1);
  s.groupRoomManager->reservationIdSave = kGroupRow;
  s.groupRoomManager->GroupRoomMoneyBoxGet();
  h.RunFor(1.05);  // the coins' flight, then the payment
  ArmRental(s);
  h.Frames(1);
  s.comicBookManager->ComicBookReturnRewardGet(static_cast<int>(kShelf));
  h.Frames(1);
  FillGarretBox(s);
  h.Frames(1);
  s.garretManager->GarretRoomMoneyBoxGet(kGarretRoom);
  h.RunFor(1.05);
  ArmGarretRoom(s);
  h.Frames(1);
  s.garretManager->selectGarretRoom = kGarretRoom;
  s.garretManager->GarretRoomOpen();
  h.Frames(1);
  ArmCheckIn(s);
  h.Frames(1);
  s.dayCheckManager->DayCheck();
  h.Frames(1);
}

// The forked game: starts on the folder, tells the test what the start shows, then plays until killed.
[[noreturn]] void PlayUntilKilled(const std::string& folder, int reportTo) {
  GameHarness h(OnFolder(folder));
  GameScene& s = *h.scene;
  const Shown shown = Show(h);
  if (write(reportTo, &shown, sizeof shown) != static_cast<ssize_t>(sizeof shown)) _exit(3);
  for (int round = 0;; ++round) {
    PlayEachOnce(h);
    if (round % 3 == 2) s.dataManager->SaveDataToJson();  // a pause's save now and then
  }
}

// Waits for the forked game's report of its start.
bool ReadReport(int from, Shown* shown) {
  pollfd ready{from, POLLIN, 0};
  if (poll(&ready, 1, 60'000) != 1) return false;
  return read(from, shown, sizeof *shown) == static_cast<ssize_t>(sizeof *shown);
}

// Starts the forked game, kills it at a random moment after its start, and gives back what that start
// showed. The moment is drawn from a window of `share` of the time the start took, so the kills fall over
// the same few rounds of play on a fast build and on a sanitizer's slow one.
template <class Play>
bool KillAfter(Play play, uint32_t& seed, double share, Shown* shown) {
  int link[2];
  if (pipe(link) != 0) return false;
  const auto forked = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    close(link[0]);
    play(link[1]);
  }
  close(link[1]);
  const bool reported = ReadReport(link[0], shown);
  close(link[0]);
  const auto start = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - forked);
  const auto window = static_cast<uint32_t>(static_cast<double>(start.count()) * share) + 1;
  if (reported) std::this_thread::sleep_for(std::chrono::microseconds(NextRandom(seed) % window));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  return reported;
}

std::string MakeFolder() {
  char pattern[] = "/tmp/catcafe-reward-kill-XXXXXX";
  return mkdtemp(pattern) ? std::string(pattern) : std::string();
}

// The 200 kills are shared among eight folders, each its own case, so they run side by side.
class RewardKill : public testing::TestWithParam<uint32_t> {};

TEST_P(RewardKill, EveryStartAfterAKillShowsEachPaymentWithItsMarkOrNeither) {
  const std::string folder = MakeFolder();
  ASSERT_FALSE(folder.empty());
  MakeFirstState(folder);
  uint32_t seed = GetParam();
  Shown last;
  last.garretBoxesPaid = 0;
  int marksSeenSet = 0;
  constexpr int kKills = 25 / kSlowBuild;
  // At least kKills kills, and more (up to four times as many) until they have fallen over enough play: on a
  // loaded machine a child may be killed before it has played a round.
  const auto playedEnough = [&] {
    return marksSeenSet > kKills / 5 && last.returnsInRecord > kKills / 5 && last.garretBoxesPaid > kKills / 5;
  };
  for (int round = 0; round < 4 * kKills && (round < kKills || !playedEnough()); ++round) {
    Shown shown;
    // A round of the five takes about a tenth of a start: the kill falls anywhere in the first few rounds.
    ASSERT_TRUE(KillAfter([&](int fd) { PlayUntilKilled(folder, fd); }, seed, 0.25, &shown)) << "round " << round;
    EXPECT_GE(shown.garretBoxesPaid, last.garretBoxesPaid) << "round " << round << ": money " << shown.money
                                                           << ", by the marks " << shown.moneyByMarks;
    EXPECT_TRUE(shown.garretBoxEmpty) << "round " << round;
    EXPECT_EQ(shown.cash, shown.cashByMarks) << "round " << round;
    EXPECT_EQ(shown.returnsInStore, shown.returnsInRecord) << "round " << round;
    EXPECT_GE(shown.returnsInRecord, last.returnsInRecord) << "round " << round;  // never back
    if (shown.money - shown.garretBoxesPaid * kGarretBox != kBaseMoney) ++marksSeenSet;
    last = shown;
    if (HasFailure()) break;
  }
  // The kills fell all over the play: many starts found something paid, and play went on.
  EXPECT_GT(marksSeenSet, kKills / 5);
  EXPECT_GT(last.returnsInRecord, kKills / 5);
  EXPECT_GT(last.garretBoxesPaid, kKills / 5);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

INSTANTIATE_TEST_SUITE_P(EightFolders, RewardKill, testing::Values(5u, 17u, 29u, 41u, 53u, 65u, 77u, 89u));

// The store's file damaged after a kill at any moment of a purchase: the start sets it aside and makes it
// again from the save file, and every purchase the store's ledger knows is granted, once.
constexpr int kPackRow = 2;

int64_t LedgerTransactions(const std::string& folder) {
  std::ifstream in(folder + "/" + platform::PurchaseService::kLedgerFile);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string key = "\"nextTransaction\":";
  const size_t at = text.find(key);
  if (at == std::string::npos) return 0;
  size_t from = at + key.size();
  while (from < text.size() && text[from] == ' ') ++from;
  return std::stoll(text.substr(from)) - 1;
}

Shown ShowPurchases(GameHarness& h) {
  Shown shown;
  shown.cash = h.scene->gameManager->CashMoney();
  const std::string grants = h.scene->iAPManager->PurchaseGrants();
  shown.grants = grants.empty() ? 0 : CountLines(grants) + 1;
  shown.bought = LedgerTransactions(h.dataDir());
  return shown;
}

void Buy(GameHarness& h) {
  h.scene->iAPManager->Purchase(cash_shop_tables::ProductId(kPackRow));
  h.Frames(1);  // the store delivers on the next frame
}

// The store's file is no database any more, and its log is gone with the rest.
void DamageStore(const std::string& folder) {
  std::ofstream(folder + "/prefs.sqlite", std::ios::binary | std::ios::trunc) << std::string(8192, 'x');
  std::error_code ec;
  std::filesystem::remove(folder + "/prefs.sqlite-wal", ec);
  std::filesystem::remove(folder + "/prefs.sqlite-shm", ec);
}

bool SetAside(const std::string& folder, int round) {
  return std::filesystem::exists(folder + "/prefs.sqlite.damaged" + (round == 0 ? "" : "-" + std::to_string(round + 1)));
}

class PurchaseRepair : public testing::TestWithParam<uint32_t> {};

TEST_P(PurchaseRepair, AStoreMadeAgainAfterAKilledPurchaseGrantsEachPurchaseOnce) {
  const std::string folder = MakeFolder();
  ASSERT_FALSE(folder.empty());
  int64_t packCans = 0;
  Shown first;
  {
    GameHarness::Options options = OnFolder(folder);
    options.tutorialCleared = true;
    GameHarness h(options);
    h.Frames(2);
    Buy(h);  // the first pack of a kind pays a bonus: out of the way
    const int64_t before = h.scene->gameManager->CashMoney();
    Buy(h);
    packCans = h.scene->gameManager->CashMoney() - before;
    first = ShowPurchases(h);
    h.Quit();
  }
  ASSERT_GT(packCans, 0);
  ASSERT_EQ(first.grants, 2);
  ASSERT_EQ(first.bought, 2);
  uint32_t seed = GetParam();
  Shown last = first;
  constexpr int kRounds = 20 / kSlowBuild;
  // As above: more rounds, up to four times as many, while the purchases have not yet gone on far enough.
  for (int round = 0; round < 4 * kRounds && (round < kRounds || last.grants <= first.grants + kRounds / 4);
       ++round) {
    Shown shown;
    auto play = [&](int fd) {
      GameHarness h(OnFolder(folder));
      h.Frames(2);  // purchases cut off before they were completed come again, and are granted once
      const Shown start = ShowPurchases(h);
      if (write(fd, &start, sizeof start) != static_cast<ssize_t>(sizeof start)) _exit(3);
      for (;;) Buy(h);
    };
    ASSERT_TRUE(KillAfter(play, seed, 0.5, &shown)) << "round " << round;
    if (round > 0) {
      EXPECT_TRUE(SetAside(folder, round - 1)) << "round " << round;
    }
    EXPECT_EQ(shown.grants, shown.bought) << "round " << round;
    EXPECT_EQ(shown.cash - first.cash, (shown.grants - first.grants) * packCans) << "round " << round;
    EXPECT_GE(shown.grants, last.grants) << "round " << round;
    last = shown;
    if (HasFailure()) break;
    DamageStore(folder);
  }
  EXPECT_GT(last.grants, first.grants + kRounds / 4);  // the purchases went on between the kills
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

INSTANTIATE_TEST_SUITE_P(TwoFolders, PurchaseRepair, testing::Values(3u, 11u));

}  // namespace
}  // namespace game
