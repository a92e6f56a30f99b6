// The managers of the stories, comic room, group room, garret, mini games and shop exist with the
// values the rest of the game reads, and their catch-ups and shared operations behave.
#include <gtest/gtest.h>

#include <memory>

#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "frame/TimeServer.h"
#include "garret/GarretManager.h"
#include "garret/SilverVineManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "minigames/DdongVoidManager.h"
#include "minigames/FishGameManager.h"
#include "minigames/FlatBirdDataManager.h"
#include "minigames/FlatBirdManager.h"
#include "minigames/MiniGameManager.h"
#include "minigames/MoleGameManager.h"
#include "platform/adverts.h"
#include "platform/datetime.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "shop/AdManager.h"
#include "shop/CashShopManager.h"
#include "shop/DayCheckManager.h"
#include "stories/CatStoryManager.h"
#include "harness/GameHarness.h"

namespace game {
namespace {

// Checks the scene's managers by writing their public fields, calling one operation and reading
// the fields back. Each test gets a new scene from the SceneRig in Harness, whose clock starts at
// noon on 1 May 2024. SetUp stamps the last play date, AwayFor then lets time pass, and the
// catch-up calls work from the gap between the two, so a test sets its fields and its absence
// before it makes the call. Some lists stay empty until an initialiser or the test fills them, and
// tests hand in bare GameObjects where a method has to show or hide something.
platform::DateTime At(int y, int mo, int d, int h = 12) {
  return platform::DateTime::FromCivil(y, mo, d, h, 0, 0).value().WithKind(platform::DateTimeKind::Local);
}

// The scene's managers on a rig, with a clock that moves only when told and the money model that
// measures the time away.
struct Harness : ::testing::Test {
  // Static, because the initialiser of rig calls it while the fixture itself is still being built.
  static TestSessionOptions Options() {
    TestSessionOptions o;
    o.startTime = At(2024, 5, 1);
    return o;
  }
  // Must stay the first data member: members are initialised in declaration order, and the
  // references and the pointer below are taken from it.
  SceneRig rig{Options()};
  platform::Engine& engine = rig.engine;
  platform::KeyValueStore* store = rig.owned.store.get();
  TimeServer& timeServer = *rig.timeServer;
  GameManager& gameManager = *rig.scene->gameManager;

  // The seconds given to AwayFor count from this stamp, so without it the length of an absence
  // would not be defined by the test.
  void SetUp() override { gameManager.UpdateLastPlayDate(); }
  void AwayFor(int seconds) { rig.Away(seconds); }
  // Inactive unless asked otherwise, so a later check that the object is active shows that the
  // code under test switched it on.
  platform::GameObject Obj(const char* name, bool active = false) {
    platform::GameObject o = engine.objects.Create(name);
    o.SetActive(active);
    return o;
  }
};

TEST_F(Harness, FreshManagersHoldTheirDocumentedDefaults) {
  CatStoryManager& stories = *rig.scene->catStoryManager;
  // The manager is taken before its Awake has run; Awake is what gives the lists their 500
  // entries.
  EXPECT_TRUE(stories.catQuestAcceptBool.empty());
  stories.Awake();
  // One quest number indexes all of these lists, so they must have the same length.
  for (auto* list : {&stories.catQuestReadyBool, &stories.catQuestAcceptBool, &stories.catQuestCompltedBool}) {
    EXPECT_EQ(list->size(), 500u);
  }
  EXPECT_EQ(stories.catQuestProgressThreeCnt.size(), 500u);
  EXPECT_FALSE(stories.catQuestBool);
  EXPECT_EQ(stories.catDiaryDescExImgBool.size(), 39u);

  ComicBookManager& comic = *rig.scene->comicBookManager;
  EXPECT_EQ(comic.ComicBookQuestIndex(), 0);
  // The setter writes through to the key-value store, where the value can be read without a
  // separate save.
  comic.SetComicBookQuestIndex(7);
  EXPECT_EQ(store->GetInt("ComicBookQuestIndex"), 7);
  EXPECT_TRUE(comic.nOneBookSelfBool.empty());  // empty until the slot is first bought

  GroupRoomManager& group = *rig.scene->groupRoomManager;
  EXPECT_EQ(group.ReservationTalkIndex(), 0);
  EXPECT_EQ(group.ExitDate(), "20240501");  // today while the key is missing
  // A date other than today, so that the read below can tell a stored value from the fallback.
  group.SetExitDate("20240430");
  EXPECT_EQ(group.ExitDate(), "20240430");
  EXPECT_EQ(group.reservationTime.size(), 20u);
  EXPECT_EQ(group.groupRoomBuyLevel, 0);

  GarretManager& garret = *rig.scene->garretManager;
  SilverVineManager& garden = *rig.scene->silverVineManager;
  MiniGameManager& hub = *rig.scene->miniGameManager;
  FishGameManager& fishing = *rig.scene->fishGameManager;
  MoleGameManager& mole = *rig.scene->moleGameManager;
  DdongVoidManager& poop = *rig.scene->ddongVoidManager;
  FlatBirdManager& submarine = *rig.scene->flatBirdManager;
  FlatBirdDataManager& submarineData = *rig.scene->flatBirdDataManager;
  // The flags are joined with or, so a single one that starts true fails the check.
  EXPECT_FALSE(garret.garretTutorialBool || garden.silverVineTutorialBool || hub.laundryGameBool ||
               fishing.fishingGameBool || mole.moleGameBool || poop.ddongGameBool);
  EXPECT_EQ(garret.cookMakeTimeDecrease, 0.0f);
  EXPECT_EQ(submarineData.moveSpeed, 20.0f);
  // The two heart counts are read after this call, so they are what the initialiser sets and not
  // merely the field defaults.
  hub.HeartPlus24UiInit();
  EXPECT_EQ(hub.launderHeart, 2);
  EXPECT_EQ(hub.launderHeart24, 0);
}

TEST_F(Harness, StoryListsFromASaveAreKeptAndShortOnesPadded) {
  CatStoryManager& stories = *rig.scene->catStoryManager;
  stories.catQuestAcceptBool.assign(500, false);
  stories.catQuestAcceptBool[3] = true;
  stories.catQuestProgressOneCnt = {4, 5};  // an older, shorter save
  // ObjectInit must extend the lists and not assign them anew: a fresh assignment would wipe the
  // accepted quest 3. The two-entry list grows to 500, keeps 4 and 5 at the front and reads 0 in
  // the added places, such as 95.
  stories.ObjectInit();
  EXPECT_TRUE(stories.catQuestAcceptBool[3]);
  ASSERT_EQ(stories.catQuestProgressOneCnt.size(), 500u);
  EXPECT_EQ(stories.catQuestProgressOneCnt[1], 5);
  EXPECT_EQ(stories.catQuestProgressOneCnt[95], 0);
}

TEST_F(Harness, AcceptedQuestsEndTheirSceneWithoutHoldingTheGameOff) {
  CatStoryManager& stories = *rig.scene->catStoryManager;
  stories.Awake();
  stories.catStoryFadeBlack = Obj("catStoryFadeBlack");
  // Empty handles fill the list so that index 40 exists; that entry alone gets a real object,
  // because its badge is checked.
  stories.questCatIconExImg.assign(96, platform::GameObject{});
  stories.questCatIconExImg[40] = Obj("icon40");
  stories.CatQuestAccept(40);  // part two has no scene
  EXPECT_TRUE(stories.catQuestAcceptBool[40]);
  // With no scene to follow, nothing would clear this flag later, so it has to be false when the
  // call returns.
  EXPECT_FALSE(stories.catQuestBool);
  EXPECT_FALSE(stories.catStoryFadeBlack.activeSelf());
  EXPECT_TRUE(stories.questCatIconExImg[40].activeSelf());

  // 500 is also the first index past the 500-entry lists, so an unchecked write would land outside
  // them.
  stories.CatQuestAccept(500);  // outside the quest table
  EXPECT_FALSE(stories.catQuestBool);
}

TEST_F(Harness, ComicRoomTipsForALongAbsenceStopAtTheCap) {
  ComicBookManager& comic = *rig.scene->comicBookManager;
  comic.comicBookMoneyPerSec = 1000;
  comic.comicBookMoneyPerSecMax = 50'000;
  // Starts below zero to pin the order of the steps: capping the earnings first and adding them
  // afterwards would give 49,995, not 50,000.
  comic.comicBookAutoMoney = -5;
  AwayFor(60 * 24 * 3600);  // 60 days: the 32-bit product would wrap
  // 60 days are 5,184,000 seconds, and at 1,000 per second that makes 5,184,000,000, beyond the
  // 2,147,483,647 a 32-bit integer can hold. The product has to be formed in a wider type before
  // it is cut to the cap.
  comic.AutoMoneyCheck();
  EXPECT_EQ(comic.comicBookAutoMoney, 50'000);
}

TEST_F(Harness, ComicRoomRentalCatchUp) {
  ComicBookManager& comic = *rig.scene->comicBookManager;
  comic.bookRentalTime.assign(500, 0.0f);
  comic.bookRentalBookSelfBool = {true, true, true, false, false, false};
  // Each entry is a slot's index into bookRentalTime. The three unused slots also hold 0, the
  // index of a running rental, so entry 0 would lose the 40 seconds more than once if the flags
  // above were not respected.
  comic.bookRentalingIndex = {0, 1, 2, 0, 0, 0};
  comic.bookRentalTime[0] = 100;
  comic.bookRentalTime[1] = 30;
  comic.bookRentalTime[2] = 30000;  // longer than any rental: not a real one
  AwayFor(40);
  comic.RentalTimePauseCheck();
  // 100 - 40 leaves 60. 30 - 40 would be negative and stops at 0. The 30000 is cleared outright
  // and does not become 29960.
  EXPECT_FLOAT_EQ(comic.bookRentalTime[0], 60);
  EXPECT_FLOAT_EQ(comic.bookRentalTime[1], 0);
  EXPECT_FLOAT_EQ(comic.bookRentalTime[2], 0);

  comic.bookRentalingIndex[0] = 9999;  // a damaged save: skipped, not read past the list
  // Nothing is checked afterwards: the test passes if the call returns without reading out of
  // range.
  comic.RentalTimePauseCheck();
}

TEST_F(Harness, ComicRoomTierShowsOnlyItsOwnSlot) {
  ComicBookManager& comic = *rig.scene->comicBookManager;
  for (int i = 0; i < 6; ++i) comic.gate.push_back(Obj("gate"));
  for (int i = 0; i < 4; ++i) comic.gateUseImg.push_back(Obj("gateUse"));
  // The slot index is the id minus 6801, so 6802 is slot 1. Pieces and slots are not one to one:
  // this slot lights gate[1] and gate[2].
  comic.GateBuyUpgrade(6802);
  // The list is sized by the first purchase. The assertion stops the test here if that did not
  // happen, before the lines below index into it.
  ASSERT_EQ(comic.gateBool.size(), 100u);
  EXPECT_TRUE(comic.gateBool[1]);
  EXPECT_TRUE(comic.gate[1].activeSelf() && comic.gate[2].activeSelf());
  EXPECT_FALSE(comic.gate[0].activeSelf() || comic.gate[3].activeSelf());
  EXPECT_TRUE(comic.gateUseImg[1].activeSelf());

  comic.GateBuyUpgrade(6001);  // a bookshelf id leaves the gate as it is
  EXPECT_TRUE(comic.gateBool[1]);
  EXPECT_TRUE(comic.gate[1].activeSelf());
  // A gate id means nothing to the bookshelf, so its list is not even sized.
  comic.NOneBookSelfBuyUpgrade(6802);
  EXPECT_TRUE(comic.nOneBookSelfBool.empty());

  // The latest purchase wins, not the highest id: going from 6802 to 6801 clears slot 1 and hides
  // its pieces.
  comic.GateBuyUpgrade(6801);
  EXPECT_TRUE(comic.gateBool[0]);
  EXPECT_FALSE(comic.gateBool[1]);
  EXPECT_FALSE(comic.gate[1].activeSelf());
  EXPECT_TRUE(comic.gate[0].activeSelf());
}

TEST_F(Harness, ComicRoomTipsPayOncePerFlight) {
  ComicBookManager& comic = *rig.scene->comicBookManager;
  comic.comicBookAutoMoney = 300;
  // "Ad" doubles the tips, so 300 pay 600. Were the second call paid as well, the final balance
  // would be higher.
  comic.ComicBookAutoMoneyGet("Ad");
  comic.ComicBookAutoMoneyGet("Ad");  // a second tap while the coins fly
  EXPECT_EQ(comic.comicBookAutoMoney, 0);
  EXPECT_EQ(gameManager.Money(), 0);  // paid when the coins land
  // Long enough for the coins to land, which is when the money is credited.
  engine.RunFor(1.5);
  EXPECT_EQ(gameManager.Money(), 600);
}

TEST_F(Harness, GroupRoomVisitLosesTheTimeAwayOnlyOnceTheRoomRuns) {
  GroupRoomManager& group = *rig.scene->groupRoomManager;
  // Selects the entry of reservationTime that counts down.
  group.reservationIdSave = 3;
  group.reservationTime[3] = 500;
  AwayFor(120);
  group.GroupRoomPauseTrue();  // not bought yet
  EXPECT_FLOAT_EQ(group.reservationTime[3], 500);
  group.groupRoomBuyLevel = 1;
  group.SetReservationTalkIndex(1000);
  // The play date has not been stamped again, so this call measures the same 120 seconds as the
  // first one: 500 - 120 = 380.
  group.GroupRoomPauseTrue();
  EXPECT_FLOAT_EQ(group.reservationTime[3], 380);
  group.reservationIdSave = 77;  // a damaged save
  // The saved id lies outside the 20 entries of reservationTime; the call just has to return.
  group.GroupRoomPauseTrue();
}

TEST_F(Harness, GarretCooldownsCatchUpOnlyWhenOpen) {
  GarretManager& garret = *rig.scene->garretManager;
  garret.returnVisitTime.assign(100, 0.0f);
  garret.returnVisitTime[2] = 100;
  AwayFor(30);
  garret.GarretRoomCatReturnVisitTimeStartCheck();
  EXPECT_FLOAT_EQ(garret.returnVisitTime[2], 100);
  garret.garretOpenBool = true;
  garret.GarretRoomCatReturnVisitTimeStartCheck();
  // 100 - 30 = 70, while entry 3 was already at 0 and must not go negative.
  EXPECT_FLOAT_EQ(garret.returnVisitTime[2], 70);
  EXPECT_FLOAT_EQ(garret.returnVisitTime[3], 0);
}

TEST_F(Harness, SubmarineHeartsForTheTimeAway) {
  struct Case {
    int hearts;
    float timer;
    int away;
    int heartsAfter;
    float timerAfter;
  };
  // One heart takes 720 seconds. 1080 seconds are 1.5 hearts, and halves round to the even number,
  // so 2 are given and the timer ends at 720 + 2 * 720 - 1080 = 1080. Hearts stop at 25; a count
  // already there leaves the timer alone, and a negative timer restarts at 720.
  for (const Case& c : {Case{10, 720, 0, 10, 720}, Case{10, 720, 360, 10, 360},  // 0.5 rounds to 0
                        Case{10, 720, 1080, 12, 1080},  // 1.5 rounds to 2; the timer pays it back
                        Case{24, 100, 7200, 25, 820}, Case{25, 300, 7200, 25, 300},
                        Case{10, -1, 0, 10, 720}}) {
    FlatBirdManager& submarine = *rig.scene->flatBirdManager;
    // All cases share one scene, so the date is stamped again each time; otherwise the absences
    // would add up.
    gameManager.UpdateLastPlayDate();
    AwayFor(c.away);
    submarine.presentGameHeart = c.hearts;
    submarine.presentHeartTime = c.timer;
    submarine.HeartPlusTimeCheckInit();
    EXPECT_EQ(submarine.presentGameHeart, c.heartsAfter) << c.hearts << " " << c.away;
    EXPECT_FLOAT_EQ(submarine.presentHeartTime, c.timerAfter) << c.hearts << " " << c.away;
  }
}

TEST_F(Harness, SubmarineWeeklyRenewal) {
  FlatBirdManager& submarine = *rig.scene->flatBirdManager;
  submarine.totalScore = 900;
  // Above the 25 that a renewal sets, so the renewal is seen to lower the count too.
  submarine.presentGameHeart = 40;
  timeServer.StoreServerTime(At(2024, 3, 3));  // a Sunday: nothing renews
  submarine.MonDayInIt();
  EXPECT_EQ(submarine.weekInitialization.size(), 5u);
  EXPECT_EQ(submarine.totalScore, 900);

  timeServer.StoreServerTime(At(2024, 3, 4));  // Monday of week 2
  submarine.MonDayInIt();
  EXPECT_EQ(submarine.totalScore, 0);
  EXPECT_EQ(submarine.presentGameHeart, 25);
  // Week n is marked at index n - 1, here week 2 at index 1. The mark is what stops a second
  // renewal in the same week.
  EXPECT_TRUE(submarine.weekInitialization[1]);
  EXPECT_EQ(submarine.presentGetBool.size(), 20u);
  // A score earned after the renewal; a repeated renewal would set it back to 0.
  submarine.totalScore = 50;
  submarine.MonDayInIt();  // same week: done already
  EXPECT_EQ(submarine.totalScore, 50);

  timeServer.StoreServerTime(At(2024, 3, 31));  // Sunday of a sixth week: no renewal
  submarine.MonDayInIt();
  EXPECT_EQ(submarine.totalScore, 50);
  timeServer.StoreServerTime(At(2025, 3, 31));  // Monday of a sixth week
  // March 2025 begins on a Saturday, so with weeks starting on Sunday the 31st falls in week 6.
  // The checks below depend on that.
  ASSERT_EQ(timeServer.usWeekNumber(), 6);
  submarine.MonDayInIt();
  EXPECT_EQ(submarine.totalScore, 0);
  // The list had five entries, so it must grow before index 5 can be marked. The renewal also
  // drops the mark of the earlier week, which lets that week renew again in a later month.
  EXPECT_TRUE(submarine.weekInitialization[5]);
  EXPECT_FALSE(submarine.weekInitialization[1]);
}

TEST_F(Harness, BannerStaysHiddenOnceRemovalIsBought) {
  platform::AdvertService& adverts = *rig.owned.adverts;
  AdManager& ads = *rig.scene->adManager;
  ads.ToggleAd(true);  // no banner yet: nothing to do
  ads.banner = adverts.CreateBanner("banner", platform::AdSize::SmartBanner, platform::AdPosition::Bottom);
  ads.ToggleAd(true);
  EXPECT_TRUE(ads.banner->IsShown());
  ads.ToggleAd(false);
  EXPECT_FALSE(ads.banner->IsShown());
  // Set while the banner is hidden: what is checked is that a later request to show it is ignored.
  ads.bannerDelBool = true;
  ads.ToggleAd(true);
  EXPECT_FALSE(ads.banner->IsShown());
}

TEST_F(Harness, CheckInBoardClearsAFinishedCycleOnlyOnAnOpenDay) {
  // Fixed because the button's texts are compared in English below.
  rig.owned.localization->SetCurrentLanguage("English");
  DayCheckManager& check = *rig.scene->dayCheckManager;
  check.todayCheckBtn = Obj("todayCheckBtn");
  check.todayCheckBtn.Add<platform::Button>();
  check.todayCheckBtnTxt = Obj("todayCheckBtnTxt");
  check.todayCheckBtnTxt.Add<platform::Text>();
  // A full cycle of ten with today already taken. The full board has to stay visible for the rest
  // of that day.
  check.dayCheckBool.assign(10, true);
  check.dayCheckCount = 10;
  check.toDayCheckBool = true;
  check.DayCheckUIInit();
  EXPECT_EQ(check.dayCheckCount, 10);
  EXPECT_FALSE(check.todayCheckBtn.interactable());
  EXPECT_EQ(check.todayCheckBtnTxt.text(), "Attendance completed");

  // Opens the new day. The same DayCheckUIInit that left the full board standing above now ends
  // with an empty one and an enabled button.
  check.DayCheck24Init();
  check.DayCheckUIInit();
  EXPECT_EQ(check.dayCheckCount, 0);
  EXPECT_EQ(check.dayCheckBool, std::vector<bool>(10, false));
  EXPECT_TRUE(check.todayCheckBtn.interactable());
  EXPECT_EQ(check.todayCheckBtnTxt.text(), "Attendance Check");
}

TEST_F(Harness, CashShopCloseScrollsBackAndHides) {
  CashShopManager& shop = *rig.scene->cashShopManager;
  shop.cashShopSet = Obj("cashShopSet", true);
  shop.moneyBack = Obj("moneyBack", true);
  // Both x and y are non-zero, so the check shows that the scroll resets y alone and keeps x at 5.
  shop.moneyBack.SetLocalPosition({5, 800, 0});
  shop.CashShopUIExit();
  EXPECT_FALSE(shop.cashShopSet.activeSelf());
  EXPECT_EQ(shop.moneyBack.localPosition(), (platform::Vec3{5, 0, 0}));
}

}  // namespace
}  // namespace game
