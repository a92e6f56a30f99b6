// The money model on a real (in-memory SQLite) store, the last-play stamp on a network clock set by
// the test, and the tip jar: offline fill, minute cycle, labels, window, coin flight and coupon.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cafe/BookCafeManager.h"
#include "frame/GameManager.h"
#include "frame/TimeServer.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/format.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "shop/AdManager.h"
#include "stories/CatStoryManager.h"

namespace game {
namespace {

using platform::DateTime;
using platform::DateTimeKind;

// The game manager with its scene on a rig: real store, a network clock the test sets, the engine's tweens.
TestSessionOptions MoneyRig(std::function<std::unique_ptr<platform::TimeZone>()> zone = {}) {
  // MoneyDstTest hands in a zone factory; the other fixtures here leave it empty. The start time
  // is a fixed local 09:00, so the stamp texts further down can be compared digit for digit.
  TestSessionOptions o;
  o.language = "English";
  o.startTime = LocalDate(2021, 3, 1, 9);
  o.zone = std::move(zone);
  return o;
}

// Each test gets a fresh rig, so stored values never carry over from one test to the next. The
// members below are short names for parts of that rig, and the tests drive the manager through
// them.
class MoneyTest : public ::testing::Test {
 protected:
  // The options come in as a parameter because the zone has to be chosen before the rig is built;
  // a derived fixture could not set it later in its own body.
  explicit MoneyTest(TestSessionOptions options = MoneyRig()) : rig(std::move(options)) {}

  // The clock moves on by `seconds` (what the worker's next answer would say).
  void Away(double seconds) { rig.Away(seconds); }

  // Sets income per minute, cap and content together. Nothing is clamped at this point: a negative
  // jar is stored as given and is put right later by AutoMoneyCheck, which one of the offline
  // cases relies on.
  void TipJar(int32_t perMinute, int32_t cap, int32_t inJar) {
    gm.SetMoneyPerSec(perMinute);
    gm.SetMoneyPerSecMax(cap);
    gm.SetAutoMoney(inJar);
  }

  // Must stay the first data member. Members are initialised in declaration order, and all those
  // below take pointers or references into the rig, so moving it down would bind them to an object
  // not yet built.
  SceneRig rig;
  platform::Engine& engine = rig.engine;
  platform::KeyValueStore* store = rig.owned.store.get();
  TimeServer* timeServer = rig.timeServer;
  platform::Sound& sound = *rig.owned.sound;
  platform::Localization& localization = *rig.owned.localization;
  BookCafeManager& cafe = *rig.scene->bookCafeManager;
  ItemManager& items = *rig.scene->itemManager;
  AdManager& ads = *rig.scene->adManager;
  GameManager& gm = *rig.scene->gameManager;
};

// ---- Properties ----

TEST_F(MoneyTest, FreshInstallReadsZeroEverywhere) {
  EXPECT_EQ(gm.Money(), 0);
  EXPECT_EQ(gm.CashMoney(), 0);
  EXPECT_EQ(gm.Popularity(), 0);
  EXPECT_EQ(gm.MoneyPerSec(), 0);
  EXPECT_EQ(gm.MoneyPerSecMax(), 0);
  EXPECT_EQ(gm.autoMoney(), 0);
  EXPECT_EQ(gm.timeAfterLastPlay(), 0);
  // With no stamp in the store the last play date reads as the current server time. That is why a
  // first start has 0 seconds away and earns no offline tips.
  EXPECT_EQ(gm.GetLastPlayDate(), timeServer->ServerTime());
}

TEST_F(MoneyTest, PropertiesLiveInTheStoreUnderTheirKeys) {
  // Five billion is past the 32-bit range. Money is therefore kept as decimal text, while the
  // smaller values checked below are stored as plain integers.
  gm.SetMoney(5'000'000'000);
  gm.SetCashMoney(12);
  gm.SetPopularity(-3);
  gm.SetMoneyPerSec(24);
  gm.SetMoneyPerSecMax(10'000);
  gm.SetAutoMoney(77);
  EXPECT_EQ(store->GetString("Money"), "5000000000");
  EXPECT_EQ(store->GetInt("CashMoney"), 12);
  EXPECT_EQ(store->GetInt("Popularity"), -3);
  EXPECT_EQ(store->GetInt("MoneyPerSec"), 24);
  EXPECT_EQ(store->GetInt("MoneyPerSecMax"), 10'000);
  EXPECT_EQ(store->GetInt("AutoMoney"), 77);
  // Keys are case-sensitive: the getter is spelled autoMoney but its key starts with a capital.
  // Changing the spelling of a key would lose the value in existing saves.
  EXPECT_FALSE(store->HasKey("autoMoney"));

  // No copy in memory: a write to the store is what the next read sees.
  store->SetString("Money", "-42");
  EXPECT_EQ(gm.Money(), -42);
  // The lowest 64-bit value is the hardest one to carry through text, since its magnitude has no
  // positive counterpart in the same type. It must be written and parsed without passing through a
  // negation.
  gm.SetMoney(std::numeric_limits<int64_t>::min());
  EXPECT_EQ(store->GetString("Money"), "-9223372036854775808");
  EXPECT_EQ(gm.Money(), std::numeric_limits<int64_t>::min());
}

// ---- Stamp and time away ----

TEST_F(MoneyTest, StampIsTheLocalBinaryDateText) {
  gm.UpdateLastPlayDate();
  // The top bit marks the local kind, which makes the number negative; the other bits hold the 100
  // ns ticks of the UTC instant. Here that is -2^63 + 637,501,536,000,000,000, or 00:00 UTC for a
  // local 09:00.
  EXPECT_EQ(store->GetString("Time"), "-8585870500854775808");
  EXPECT_EQ(gm.GetLastPlayDate(), LocalDate(2021, 3, 1, 9));
  EXPECT_EQ(gm.GetLastPlayDate().Kind(), DateTimeKind::Local);
}

TEST_F(MoneyTest, TimeAwayIsCutTowardZeroAndSaturates) {
  struct Case {
    double away;
    int32_t seconds;
  };
  // A stamp later than now counts as no time away.
  const Case cases[] = {{59.9, 59}, {-0.5, 0}, {-59.9, 0}, {600, 600}, {-600, 0}, {86400.0 * 30, 2'592'000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.away);
    // The clock is put back for each case because Away moves it on. Without this the cases would
    // build on each other's times.
    timeServer->StoreServerTime(LocalDate(2021, 3, 1, 9));
    gm.UpdateLastPlayDate();
    Away(c.away);
    EXPECT_EQ(gm.timeAfterLastPlay(), c.seconds);
  }
  // Over 68 years away: saturated.
  timeServer->StoreServerTime(LocalDate(1990, 1, 1));
  gm.UpdateLastPlayDate();
  timeServer->StoreServerTime(LocalDate(2090, 1, 1));
  EXPECT_EQ(gm.timeAfterLastPlay(), std::numeric_limits<int32_t>::max());
  // The same stamp seen from a century earlier. The negative side ends at 0 and not at the lowest
  // int, so a clock set back can never take tips away.
  timeServer->StoreServerTime(LocalDate(1890, 1, 1));
  EXPECT_EQ(gm.timeAfterLastPlay(), 0);
}

TEST_F(MoneyTest, StampWrittenBeforeAnyTimeReadsAsAMaximalAbsence) {
  // Zero ticks is the first moment of year 1. From there to 2021 is roughly 6.4e10 seconds, so the
  // time away ends at the 32-bit maximum instead of failing to parse.
  store->SetString("Time", "0");
  EXPECT_EQ(gm.GetLastPlayDate(), DateTime::MinValue());
  EXPECT_EQ(gm.timeAfterLastPlay(), 2'147'483'647);
}

// A zone that moves its clocks forward an hour at 2021-03-28 01:00 UTC.
class MoneyDstTest : public MoneyTest {
 protected:
  // The zone starts one hour ahead of UTC (3600 s) and is two hours ahead (7200 s) from the listed
  // instant on. It goes through the base constructor so that the rig is built with it.
  MoneyDstTest() : MoneyTest(MoneyRig([] {
    return std::make_unique<platform::TransitionTimeZone>(
        3600, std::vector<platform::TransitionTimeZone::Change>{
                  {DateTime::FromCivil(2021, 3, 28, 1, 0, 0, DateTimeKind::Utc).value(), 7200}});
  })) {}
};

TEST_F(MoneyDstTest, ClockChangeBetweenStampAndNowCountsInTheTimeAway) {
  timeServer->StoreServerTime(LocalDate(2021, 3, 28, 1, 30));  // 00:30 UTC
  gm.UpdateLastPlayDate();
  // One real hour later the local clock reads 03:30.
  timeServer->StoreServerTime(LocalDate(2021, 3, 28, 3, 30));
  EXPECT_EQ(gm.GetLastPlayDate(), LocalDate(2021, 3, 28, 1, 30));
  // The difference is taken between the two local readings: 03:30 - 01:30 = 7200 s, although 3600
  // s really passed. Subtracting the UTC instants instead would change this result and the tips
  // paid over a clock change.
  EXPECT_EQ(gm.timeAfterLastPlay(), 7200);
}

// ---- Offline fill ----

TEST_F(MoneyTest, OfflineFillAddsIncomePerMinuteAwayUpToTheCap) {
  struct Case {
    const char* what;
    double away;
    int32_t inJar;
    int32_t after;
  };
  // Income is seconds away times income per minute, divided by 60 and cut to a whole number. 600 s
  // gives 600 * 24 / 60 = 240, so 500 becomes 740; 59 s gives 23.6, cut to 23. Dividing the
  // seconds by 60 first would give 0 for the 59 s case.
  const Case cases[] = {
      {"ten minutes", 600, 500, 740},
      {"two days: income alone over the cap", 2 * 86400, 500, 10'000},
      {"near the cap", 600, 9'900, 10'000},
      {"59 s is no whole minute of income", 59, 500, 500 + 23},
      {"a negative jar is raised to 0 first", 0, -5, 0},
      {"a stamp ten minutes ahead leaves the jar as it was", -600, 100, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TipJar(24, 10'000, c.inJar);
    // The stamp has to be written before the clock moves, since the fill counts from it. Stamping
    // in every round also keeps the absence of one case out of the next.
    gm.UpdateLastPlayDate();
    Away(c.away);
    gm.AutoMoneyCheck();
    EXPECT_EQ(gm.autoMoney(), c.after);
  }
}

TEST_F(MoneyTest, OfflineFillProductIsSixtyFourBitAndTheJarSaturates) {
  // Income alone equals the cap and is still added to the 2,000,000,000 already there. The sum is
  // above what 32 bits can hold, so it has to be limited before it is stored.
  TipJar(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), 2'000'000'000);
  gm.UpdateLastPlayDate();
  Away(60);  // income 2^31 - 1: exactly the cap, so it is added
  gm.AutoMoneyCheck();
  EXPECT_EQ(gm.autoMoney(), std::numeric_limits<int32_t>::max());

  TipJar(1'000'000, 10'000, 0);
  gm.UpdateLastPlayDate();
  Away(2'000'000);  // 3.3e10 in 64 bits: over the cap, not wrapped below it
  gm.AutoMoneyCheck();
  EXPECT_EQ(gm.autoMoney(), 10'000);
}

TEST_F(MoneyTest, OfflineFillWithTheCafesTipAbilityKeepsTheRaisedCap) {
  // With this flag the cap is 13/10 of the stored one: 10,000 becomes 13,000. Two days at 24 a
  // minute earn 69,120, well over both, so the result shows which cap was used.
  cafe.roomCatTipMaxAbility = true;
  TipJar(24, 10'000, 0);
  gm.UpdateLastPlayDate();
  Away(2 * 86400);
  gm.AutoMoneyCheck();
  EXPECT_EQ(gm.autoMoney(), 13'000);
}

TEST_F(MoneyTest, OfflineFillShowsTheTipButtonOnceACounterIsInUse) {
  gm.autoMoneyTipBtn = engine.objects.Create("autoMoneyTipBtn");
  gm.autoMoneyTipBtn.SetActive(false);
  // All counters start unused, so the first check must leave the button hidden. One flag set to
  // true is then enough to show it.
  cafe.countBool = std::vector<bool>(100, false);
  gm.AutoMoneyCheck();
  EXPECT_FALSE(gm.autoMoneyTipBtn.activeSelf());
  cafe.countBool[2] = true;
  gm.AutoMoneyCheck();
  EXPECT_TRUE(gm.autoMoneyTipBtn.activeSelf());
  cafe.countBool[2] = false;
  gm.AutoMoneyCheck();
  EXPECT_TRUE(gm.autoMoneyTipBtn.activeSelf());  // the fill never hides it
}

// ---- Start, minute cycle, labels, stamp ----

TEST_F(MoneyTest, MinuteCycleMayPassTheCapOnceThenSetsItBack) {
  // The cap is compared before the income is added, not after. 9,990 is below 10,000, so 24 is
  // added and gives 10,014; a minute later the jar is over the cap and is set to 10,000.
  TipJar(24, 10'000, 9'990);
  gm.Start();
  // Stops half a second short of the first minute: the cycle waits before its first payment, so
  // calling Start does not pay by itself.
  engine.RunFor(59.5);
  EXPECT_EQ(gm.autoMoney(), 9'990);
  engine.RunFor(1);
  EXPECT_EQ(gm.autoMoney(), 10'014);
  engine.RunFor(60);
  EXPECT_EQ(gm.autoMoney(), 10'000);
  engine.RunFor(60);
  EXPECT_EQ(gm.autoMoney(), 10'000);
}

TEST_F(MoneyTest, MinuteCycleWithTheTipAbilityGrowsToThirteenTenths) {
  cafe.roomCatTipMaxAbility = true;
  // The jar starts at the plain cap, where the cycle would stop without the ability. With a limit
  // of 13,000 it pays twice, 12,000 and then 14,000, and the third minute sets it back to the
  // limit.
  TipJar(2'000, 10'000, 10'000);
  gm.Start();
  // The extra half second puts this check and the two after it between payments, so frame rounding
  // cannot decide which side of a minute they fall on.
  engine.RunFor(60.5);
  EXPECT_EQ(gm.autoMoney(), 12'000);
  engine.RunFor(60);
  EXPECT_EQ(gm.autoMoney(), 14'000);
  engine.RunFor(60);
  EXPECT_EQ(gm.autoMoney(), 13'000);
}

TEST_F(MoneyTest, StartSetsSixtyFramesAndTheSceneStampsOnceEveryStartStepHasRun) {
  engine.scheduler.Clock().targetFrameRate = 30;
  gm.Start();
  EXPECT_EQ(engine.scheduler.Clock().targetFrameRate, 60);
  // The rooms' start steps still read the time away: the first stamp is the scene's, after them all.
  EXPECT_FALSE(store->HasKey("Time"));
  // The test plays the scene's part here and writes the first stamp itself. The repeating stamp
  // from Start must not have written one before this.
  gm.UpdateLastPlayDate();
  EXPECT_EQ(store->GetString("Time"), "-8585870500854775808");
  timeServer->StoreServerTime(LocalDate(2021, 3, 1, 9, 10));
  // Still inside the first five seconds, so the stamp keeps the old time even though the server
  // clock has jumped ten minutes ahead.
  engine.RunFor(4.5);
  EXPECT_EQ(gm.GetLastPlayDate(), LocalDate(2021, 3, 1, 9));
  engine.RunFor(1);
  // The network clock ticks on while the scene runs: four ticks have passed by the 5-s stamp.
  EXPECT_EQ(gm.GetLastPlayDate(), LocalDate(2021, 3, 1, 9, 10, 4));
}

TEST_F(MoneyTest, LabelsShowTheValuesGroupedAndTheTipPrefixByLanguage) {
  gm.moneyTxt = engine.objects.Create("moneyTxt");
  gm.popularityTxt = engine.objects.Create("popularityTxt");
  gm.cashMoneyTxt = engine.objects.Create("cashMoneyTxt");
  gm.flatBirdCashMoneyTxt = engine.objects.Create("flatBirdCashMoneyTxt");
  gm.autoMoneyTxt = engine.objects.Create("autoMoneyTxt");
  // The loop variable is a copy, but a GameObject is a handle: the component added through it
  // lands on the same object that the manager's field names.
  for (auto o : {gm.moneyTxt, gm.popularityTxt, gm.cashMoneyTxt, gm.flatBirdCashMoneyTxt, gm.autoMoneyTxt})
    o.Add<platform::Text>();
  gm.SetMoney(12'345'678'901);
  gm.SetPopularity(1'500);
  gm.SetCashMoney(-2'000);
  TipJar(24, 10'000, 740);
  // The labels must exist before this call, because Start fills them at once; the checks below run
  // without a single frame in between.
  gm.Start();
  EXPECT_EQ(gm.moneyTxt.text(), "12,345,678,901");
  EXPECT_EQ(gm.popularityTxt.text(), "1,500");
  EXPECT_EQ(gm.cashMoneyTxt.text(), "-2,000");
  EXPECT_EQ(gm.flatBirdCashMoneyTxt.text(), "-2,000");
  EXPECT_EQ(gm.autoMoneyTxt.text(), "Tip: 740");

  const std::pair<const char*, const char*> prefixes[] = {
      {"Korean", "팁: 740"}, {"Japanese", "チップ: 740"}, {"Chinese", "小费: 740"},
      {"Chinese(Taiwan)", "小费: 740"}, {"Chinese (Hong Kong)", "小費: 740"}};
  for (const auto& [language, label] : prefixes) {
    localization.SetCurrentLanguage(language);
    // A quarter of a second is enough for the running refresh to pick up a new language. Start is
    // not called again.
    engine.RunFor(0.25);
    EXPECT_EQ(gm.autoMoneyTxt.text(), label) << language;
  }
  // This language has no tip prefix in the manager. The jar's label is then skipped whole, number
  // included, so it still says 740 with 1,000 in the jar, while the money label goes on updating.
  localization.SetCurrentLanguage("French");
  gm.SetAutoMoney(1'000);
  gm.SetMoney(7);
  engine.RunFor(0.25);
  EXPECT_EQ(gm.autoMoneyTxt.text(), "小費: 740");  // left as it was
  EXPECT_EQ(gm.moneyTxt.text(), "7");
}

// ---- Window, collect and coin flight ----

class TipJarWindowTest : public MoneyTest {
 protected:
  TipJarWindowTest() {
    gm.autoMoneySet = engine.objects.Create("autoMoneySet");
    gm.autoMoneySet.SetActive(false);
    gm.autoMoneyUITxt = engine.objects.Create("autoMoneyUITxt", gm.autoMoneySet);
    gm.autoMoneyUITxt.Add<platform::Text>().text = "before";
    items.scene().fadeBlack = engine.objects.Create("fadeBlack");
    items.scene().fadeBlack.SetActive(false);
    gm.autoMoneyMoveBox = engine.objects.Create("autoMoneyMoveBox");
    gm.autoMoneyMoveBox.SetActive(false);
    // Twelve coins are more than the ten rest places, which lets the reset be checked for the
    // surplus ones too. The count also sets how long the flight lasts.
    for (int i = 0; i < 12; ++i) {
      auto coin = engine.objects.Create("coin" + std::to_string(i), gm.autoMoneyMoveBox);
      coin.SetActive(false);
    }
    gm.moneyTxt = engine.objects.Create("moneyTxt");
    gm.moneyTxt.SetLocalPosition({300, 900, 0});
  }
  std::vector<std::string> Sounds() const { return sound.EventNames(); }
};

TEST_F(TipJarWindowTest, WindowOpensOnlyWithSomethingInTheJar) {
  gm.SetAutoMoney(0);
  gm.AutoMoneyUICall();
  EXPECT_FALSE(gm.autoMoneySet.activeSelf());
  EXPECT_EQ(Sounds(), std::vector<std::string>{"Click"});  // only the line saying the jar is empty
  // The log is compared as a whole list, so the click from the empty jar has to go before the next
  // call is checked.
  sound.ClearLog();

  gm.SetAutoMoney(3'000);
  gm.AutoMoneyUICall();
  EXPECT_TRUE(gm.autoMoneySet.activeSelf());
  EXPECT_TRUE(items.scene().fadeBlack.activeSelf());
  EXPECT_EQ(gm.autoMoneyUITxt.text(), "3,000 Receive");
  EXPECT_EQ(Sounds(), std::vector<std::string>{"Click"});

  // Closing only hides the panel and the dimming layer. The jar keeps its 3,000, which the Korean
  // window below shows again.
  gm.AutoMoneyUIExit();
  EXPECT_FALSE(gm.autoMoneySet.activeSelf());
  EXPECT_FALSE(items.scene().fadeBlack.activeSelf());

  localization.SetCurrentLanguage("Korean");
  gm.AutoMoneyUICall();
  EXPECT_EQ(gm.autoMoneyUITxt.text(), "3,000 받기");
  localization.SetCurrentLanguage("Chinese (Hong Kong)");
  gm.AutoMoneyUICall();
  EXPECT_EQ(gm.autoMoneyUITxt.text(), "3,000 收取");
  // An unknown language leaves the window's text alone. The jar now holds 5, but the text from the
  // call before remains.
  localization.SetCurrentLanguage("Klingon");
  gm.SetAutoMoney(5);
  gm.AutoMoneyUICall();
  EXPECT_EQ(gm.autoMoneyUITxt.text(), "3,000 收取");
}

TEST_F(TipJarWindowTest, CollectEmptiesTheJarAtOnceAndPaysWhenTheCoinsLand) {
  gm.SetMoney(100);
  gm.SetAutoMoney(3'000);
  gm.AutoMoneyUICall();
  sound.ClearLog();
  gm.AutoMoneyGet("Ad");
  EXPECT_EQ(gm.autoMoneyType, "Ad");
  // The jar is emptied before the coins fly and the flight carries the amount, so tips that arrive
  // meanwhile belong to the next collect and a second press cannot take the same tips twice.
  EXPECT_EQ(gm.autoMoney(), 0);
  EXPECT_FALSE(gm.autoMoneySet.activeSelf());
  EXPECT_FALSE(items.scene().fadeBlack.activeSelf());
  EXPECT_TRUE(gm.autoMoneyMoveBox.activeSelf());
  EXPECT_TRUE(gm.autoMoneyMoveBox.GetChild(0).activeSelf());
  // The first coin jumps in the same call; the second waits for its 0.2 s turn.
  EXPECT_FALSE(gm.autoMoneyMoveBox.GetChild(1).activeSelf());

  // 12 coins 0.2 s apart, then 1 s, the flight, 1 s: money lands about 2 s after the last jump.
  const double lastJump = 11 * 0.2;
  engine.RunFor(lastJump + 0.1);
  EXPECT_TRUE(gm.autoMoneyMoveBox.GetChild(11).activeSelf());
  // This is 4.3 s after the press and the money is not there yet; 0.2 s later it is. Together the
  // two checks hold the payment to that short span.
  engine.RunFor(2.0);
  EXPECT_EQ(gm.Money(), 100);
  EXPECT_EQ(gm.autoMoney(), 0);
  engine.RunFor(0.2);
  // "Ad" doubles the jar: 100 + 2 * 3,000 = 6,100.
  EXPECT_EQ(gm.Money(), 6'100);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"CatTwo", "MoneyGet"}));

  // Reset: hidden, back at rest (children past the tenth share its place), box hidden.
  EXPECT_FALSE(gm.autoMoneyMoveBox.activeSelf());
  EXPECT_FALSE(gm.autoMoneyMoveBox.GetChild(0).activeSelf());
  EXPECT_EQ(gm.autoMoneyMoveBox.GetChild(0).localPosition(), (platform::Vec3{-13, 3, 0}));
  EXPECT_EQ(gm.autoMoneyMoveBox.GetChild(4).localPosition(), (platform::Vec3{-13, -43, 0}));
  EXPECT_EQ(gm.autoMoneyMoveBox.GetChild(11).localPosition(), (platform::Vec3{-60, -42, 0}));
}

TEST_F(TipJarWindowTest, AnyOtherCollectModePaysTheJarOnce) {
  // Only the exact text "Ad" doubles. The lower-case and the empty text are paid like a plain tip,
  // so a misspelled mode costs the player half without any error.
  for (const char* type : {"Tip", "ad", ""}) {
    gm.SetMoney(0);
    gm.SetAutoMoney(3'000);
    gm.AutoMoneyGet(type);
    engine.RunFor(5);
    EXPECT_EQ(gm.Money(), 3'000) << type;
  }
}

TEST_F(TipJarWindowTest, EachFlightPaysInItsOwnModeWhenTwoOverlap) {
  gm.SetAutoMoney(3'000);
  gm.AutoMoneyGet("Tip");
  engine.RunFor(0.5);
  // The second collect starts while the first coins are in the air and overwrites the shared
  // autoMoneyType. If the mode were read from that field on landing, the first jar would pay 6,000
  // and the total would be 7,000 instead of 4,000.
  gm.SetAutoMoney(500);
  gm.AutoMoneyGet("Ad");
  engine.RunFor(6);
  EXPECT_EQ(gm.Money(), 3'000 + 1'000);
}

// Builds a story entry in which just the id and the first of three targets vary; the rest are
// fillers that the tip count does not depend on.
CatStoryVO Quest(int id, int firstTarget) {
  return CatStoryVO(id, 2, "", "", 0, 0.0f, {firstTarget, 0, 0}, 1, {}, 0, 0, 3, "", "", {}, "", "", {}, "", "",
                    {}, "", "", {});
}

TEST_F(TipJarWindowTest, CollectCountsTowardTheTipQuestWhileItIsOpen) {
  CatStoryManager& stories = *rig.scene->catStoryManager;
  stories.ObjectInit();
  // Index 35 is the tip quest and gets a target the cases can reach; its neighbours get 5. The
  // list has to be long enough for that index to exist.
  for (int i = 0; i < 96; ++i) stories.questCatList.push_back(Quest(i, i == 35 ? 40'000 : 5));

  struct Case {
    const char* what;
    bool accepted, completed;
    int32_t before;
    const char* type;
    int32_t after;
  };
  // Progress is compared with the target before the collect is added: 39,000 is below 40,000, so
  // the full 3,000 counts and gives 42,000. At 40,000 nothing more is added. An advert counts the
  // doubled amount, 6,000.
  const Case cases[] = {
      {"counts, and may pass the target", true, false, 39'000, "Tip", 42'000},
      {"doubled with an advert", true, false, 0, "Ad", 6'000},
      {"target reached", true, false, 40'000, "Tip", 40'000},
      {"not accepted", false, false, 0, "Tip", 0},
      {"completed", true, true, 0, "Tip", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stories.catQuestAcceptBool[35] = c.accepted;
    stories.catQuestCompltedBool[35] = c.completed;
    stories.catQuestProgressOneCnt[35] = c.before;
    gm.SetAutoMoney(3'000);
    gm.AutoMoneyGet(c.type);
    // Runs past the end of the flight, so no coins of this case are left to land during the next
    // one.
    engine.RunFor(5);
    EXPECT_EQ(stories.catQuestProgressOneCnt[35], c.after);
    EXPECT_EQ(stories.catQuestProgressOneCnt[34], 0);
  }
}

// ---- Coupon ----

TEST_F(MoneyTest, CouponMustMatchTheCodeExactly) {
  gm.cuponTxt = engine.objects.Create("cuponTxt");
  gm.cuponTxt.Add<platform::Text>();
  gm.warningTxt = engine.objects.Create("warningTxt");
  gm.warningTxt.SetActive(false);
  gm.noticeSet = engine.objects.Create("noticeSet");
  gm.SetMoney(1);

  // A space on either side, a missing digit, an empty field and a wrong last digit. The input is
  // compared as typed, with no trimming.
  for (const char* wrong : {"48259173 ", " 48259173", "4825917", "", "48259174"}) {
    gm.cuponTxt.SetText(wrong);
    gm.CouPonInput();
    EXPECT_TRUE(gm.warningTxt.activeSelf()) << wrong;
    EXPECT_EQ(gm.Money(), 1);
    EXPECT_TRUE(gm.noticeSet.activeSelf());
  }
  // The sound log still being empty shows that none of the wrong entries reached the paying
  // branch.
  EXPECT_TRUE(sound.EventNames().empty());

  gm.cuponTxt.SetText("48259173");
  gm.CouPonInput();
  EXPECT_EQ(gm.Money(), 150'001);
  EXPECT_FALSE(gm.noticeSet.activeSelf());
  EXPECT_EQ(sound.EventNames(), std::vector<std::string>{"MoneyGet"});

  // The code is a setting.
  gm.couponCode = "11112222";
  gm.noticeSet.SetActive(true);
  // The field still holds the old code, which no longer matches the setting, so the money stays as
  // it was.
  gm.CouPonInput();
  EXPECT_EQ(gm.Money(), 150'001);
  gm.cuponTxt.SetText("11112222");
  gm.CouPonInput();
  EXPECT_EQ(gm.Money(), 300'001);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(TipWindow, ItsButtonOffersWhatTheJarHoldsWhileItFills) {
  GameHarness::Options o;
  o.language = "English";
  GameHarness game(o);
  GameManager& gm = *game.scene->gameManager;
  // This test runs the whole scene and not the small rig, so the tutorial is put out of the way
  // before the tip button is used.
  game.scene->questManager->TutorialSkip();
  gm.SetMoneyPerSecMax(100000);
  gm.SetMoneyPerSec(24);
  gm.SetAutoMoney(150);
  gm.autoMoneyTipBtn.SetActive(true);
  gm.AutoMoneyUICall();
  EXPECT_EQ(gm.autoMoneyUITxt.text(), "150 Receive");
  game.RunFor(61.0);  // the jar fills on while the window is open
  // Guards the check below: if the jar had not grown, the text from opening the window would match
  // and the test would prove nothing. The exact amount is left open, since only the agreement of
  // label and jar matters.
  ASSERT_GT(gm.autoMoney(), 150);
  EXPECT_EQ(gm.autoMoneyUITxt.text(), platform::FormatN0(gm.autoMoney()) + " Receive");
}

}  // namespace
}  // namespace game
