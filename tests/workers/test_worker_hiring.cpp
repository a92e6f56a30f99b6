// Hiring worker cats through their windows, promotions and skills, waking them, vitamins, the "!"
// marks and the worker tutorial, on the whole game.
#include "harness/PointerChecks.h"
#include "workers/WorkerFixture.h"

#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "items/BagManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/localization.h"
#include "shop/AdRewardManager.h"
#include <filesystem>

#include "platform/adverts.h"
#include "platform/kv_store.h"
#include "workers/arbeit_tables.h"

namespace game {
namespace {

class Hiring : public WorkerTest {
 protected:
  // Called before the windows fill their texts; without it they come out in Korean, as the money
  // wake test expects.
  void English() { h.services.localization->SetCurrentLanguage("English"); }
  // An object without a button component counts as unusable, and the null pointer is never
  // followed.
  bool Usable(platform::GameObject o) const { return o.GetButton() && o.GetButton()->interactable; }
  TalkManager& talk = *h.scene->talkManager;
};

TEST_F(Hiring, AccountingCatNeedsPopularityAndItsWholePriceAndTheHireTakesIt) {
  English();
  Boot();
  gm.SetPopularity(550);
  // One short of the price while popularity sits exactly on the 550 needed, so money alone keeps
  // the button off.
  gm.SetMoney(16999);
  a.ArbeitShopDescPopUp(1);
  EXPECT_TRUE(a.arbeitCatEmployBtn.activeSelf());
  EXPECT_FALSE(Usable(a.arbeitCatEmployBtn));
  EXPECT_EQ(a.arbeitCatDescPriceTxt.text(), "17,000 to hire");
  EXPECT_EQ(a.arbeitCatLifeConditionTxt.text(), "Let's raise our popularity to 550.");
  EXPECT_EQ(a.arbeitCatNameDescTxt.text(), "- ????? -");

  gm.SetMoney(17000);
  // This puts arbeitPopUp on show, so the check after the tap proves that the hire closed it.
  a.ArbeitRecruitPopUpCall();
  a.ArbeitShopDescPopUp(1);
  ASSERT_TRUE(Usable(a.arbeitCatEmployBtn));
  h.RunFor(0.6);  // the window has opened
  ASSERT_TRUE(h.Tap(a.arbeitCatEmployBtn));
  EXPECT_FALSE(a.arbeitPopUp.activeSelf());  // the hire closes the windows
  EXPECT_EQ(gm.Money(), 0);
  EXPECT_TRUE(a.arbeitCatEmployBool[1]);
  EXPECT_TRUE(a.bookCafeArbeitCat[1].activeSelf());
  // The new cat is sent to point 7; point 8 is where it goes to sleep.
  EXPECT_EQ(Agent(1).target, a.bookCafeArebeitMovePoint[7]);
  EXPECT_EQ(a.bookCafeArbeitCatStrawWorkCnt, 14);
  EXPECT_EQ(a.arbeitCatStrawWakeSleepMoney, 500);
  h.RunFor(3.9);
  EXPECT_FALSE(talk.talkSet.activeSelf());
  h.RunFor(0.2);  // 4 s after the hire its first line
  EXPECT_TRUE(talk.talkSet.activeSelf());
  EXPECT_EQ(talk.talkType, "bookCafeArbeitStraw");
  EXPECT_EQ(talk.catNameTxt.text(), "Strawberry");
}

TEST_F(Hiring, SecondTapOrMissingMoneyHiresNothing) {
  Boot();
  gm.SetPopularity(700);
  // Enough for the dish washer's 30,000 and 10,000 over. The popularity also satisfies the cook,
  // so its later refusal comes from the money.
  gm.SetMoney(40000);
  a.ArbeitShopDescPopUp(3);
  // Called directly and not tapped, so the second call reaches the manager even if the first has
  // closed the window or shut the button. The guard under test is the method's own.
  a.ArbeitCatEmploymentLevelUp();
  a.ArbeitCatEmploymentLevelUp();  // a double tap pays once
  EXPECT_EQ(gm.Money(), 10000);
  a.ArbeitShopDescPopUp(2);  // the cook costs 13,000: more than is left
  a.ArbeitCatEmploymentLevelUp();
  EXPECT_EQ(gm.Money(), 10000);
  EXPECT_FALSE(a.arbeitCatEmployBool[2]);
  EXPECT_FALSE(a.bookCafeArbeitCat[2].activeSelf());
}

TEST_F(Hiring, ServingCatWaitsForTheSixthTableAndCostsNothing) {
  English();
  Boot();
  // All four tiers of the table are made and then hidden before the window opens, because the
  // window looks for one on show to decide whether the cat can be hired.
  for (size_t t = 0; t < 4; ++t) cafe.nSixTable[t] = h.engine.objects.Create("TestSixthTable" + std::to_string(t));
  for (platform::GameObject t : cafe.nSixTable) t.SetActive(false);
  a.ArbeitShopDescPopUp(0);
  EXPECT_EQ(a.arbeitCatLifeConditionTxt.text(), "Let's buy tables up to the sixth seat.");
  EXPECT_EQ(a.arbeitCatDescPriceTxt.text(), "0 to hire");
  EXPECT_FALSE(Usable(a.arbeitCatEmployBtn));
  // Before the hire the skill buttons are shut, and the skill texts show level 0 and price 0
  // instead of the first tier's values.
  for (platform::GameObject b : a.servArbeitCatSkillBtn) EXPECT_FALSE(Usable(b));
  EXPECT_EQ(a.arbeitCatBookSkillLvTxt.text(), "Lv_0");
  EXPECT_EQ(a.arbeitCatBookSkillPriceTxt.text(), "0");

  cafe.nSixTable[2].SetActive(true);  // a higher tier of the table will do
  a.ArbeitShopDescPopUp(0);
  EXPECT_TRUE(Usable(a.arbeitCatEmployBtn));
  // Some money is needed here: with an empty purse a wrongly charged hire could not be told from a
  // free one.
  gm.SetMoney(5000);
  a.ArbeitCatEmploymentLevelUp();
  EXPECT_EQ(gm.Money(), 5000);
  EXPECT_TRUE(a.bookCafeArbeitCat[0].activeSelf());
}

TEST_F(Hiring, CookHireMovesToTheKitchenAndSpeaksTwoSecondsLater) {
  Boot();
  gm.SetPopularity(210);
  gm.SetMoney(13000);
  a.ArbeitShopDescPopUp(2);
  a.ArbeitCatEmploymentLevelUp();
  EXPECT_TRUE(a.kitchenBlack.activeSelf());
  EXPECT_FLOAT_EQ(a.kitchenArbeitCatToriWorkTime, 150);
  // The cook's line is up by 2.1 s, while the accounting cat's comes four seconds after its hire.
  h.RunFor(2.1);
  EXPECT_EQ(talk.talkType, "bookCafeArbeitTori");
}

TEST_F(Hiring, RecruitWindowNamesHiredWorkersOnly) {
  English();
  // Hired before the start, as from a save, so the window has one named worker to set against
  // three unnamed ones.
  Hire(2);
  Boot();
  a.ArbeitRecruitPopUpCall();
  EXPECT_TRUE(a.arbeitPopUp.activeSelf());
  EXPECT_EQ(a.arbeitCatNameTxt[2].text(), "Tori");
  for (size_t i : {0u, 1u, 3u}) {
    EXPECT_EQ(a.arbeitCatNameTxt[i].text(), "- ????? -") << i;
    // The portrait of a worker not yet hired is tinted dark; red at 0 is enough to tell it from an
    // untinted one.
    EXPECT_EQ(a.arbeitCatImg[i].GetImage()->color.r, 0) << i;
  }
  // Its X takes the dimming away with it: nothing is left to eat the player's next tap.
  ASSERT_TRUE(h.Tap("ArbeitPopUpExitBtn"));
  EXPECT_FALSE(a.arbeitPopUp.activeSelf());
  EXPECT_FALSE(h.scene->fadeBlack.activeSelf());
}

TEST_F(Hiring, PromotionsSetThresholdsAndWakeCosts) {
  // One row for each worker in id order: the experience needed to leave grade 1, then the wake
  // costs at grades 1 and 2.
  struct Row {
    int threshold;
    int bCost;
    int aCost;
  };
  const Row rows[4] = {{960, 800, 1500}, {552, 900, 1500}, {60, 950, 1600}, {1200, 1000, 1500}};
  for (int w = 0; w < 4; ++w) Hire(w);
  // Each bar is filled exactly to the threshold that Hire sets, so reaching it is enough and
  // nothing above it is needed.
  a.bookCafeArbeitCatExp = 360;
  a.bookCafeArbeitCatStrwExp = 336;
  a.kitchenArbeitCatToriExp = 24;
  a.kitchenArbeitCatRatteExp = 480;
  Boot();
  for (int w = 0; w < 4; ++w) {
    a.ArbeitShopDescPopUp(w);
    EXPECT_TRUE(Usable(a.arbeitCatPayUpButton)) << w;
    // For worker 0, 360 of 360 lifts the grade from 0 to 1, empties the bar, sets the threshold to
    // 960 and the wake cost to 800. The second call then finds 0 of 960.
    a.ArbeitCatLevelUp();
    a.ArbeitCatLevelUp();  // the bar is empty again: no second promotion
    EXPECT_EQ(a.Grade(w), 1) << w;
    EXPECT_EQ(a.Exp(w), 0) << w;
    EXPECT_EQ(a.LevelExp(w), rows[w].threshold) << w;
    EXPECT_EQ(a.WakeCost(w), rows[w].bCost) << w;
    EXPECT_FALSE(Usable(a.arbeitCatPayUpButton)) << w;

    // Exp returns a reference into the manager, so this fills the bar of whichever worker the loop
    // is at.
    a.Exp(w) = rows[w].threshold;
    a.ArbeitCatLevelUp();
    EXPECT_EQ(a.Grade(w), 2) << w;
    // Grade 2 is the top and has threshold 0, which any experience would reach. The grade itself
    // must stop a further promotion, as the last call of the loop checks.
    EXPECT_EQ(a.LevelExp(w), 0) << w;
    EXPECT_EQ(a.WakeCost(w), rows[w].aCost) << w;
    EXPECT_TRUE(a.maxLevelObj.activeSelf()) << w;
    EXPECT_FALSE(a.arbeitCatPayUpButton.activeSelf()) << w;
    a.ArbeitCatLevelUp();
    EXPECT_EQ(a.Grade(w), 2) << w;
  }
}

TEST_F(Hiring, SkillTiersChargeThePriceShownOnceAndSetTheirValues) {
  for (int w = 0; w < 4; ++w) Hire(w);
  Boot();
  // Tier B opens at grade 1. Setting the grade by hand skips the promotion, so money and tiers are
  // the only things that change below.
  a.bookCafeArbeitCatGrade = 1;
  gm.SetMoney(25000);
  a.ArbeitShopDescPopUp(0);
  EXPECT_EQ(a.arbeitCatWorkSkillPriceTxt.text(), "10,000");
  // Skill 2 is the serving cat's work count: 10,000 of the 25,000 goes, and the count rises from
  // 15 to 20.
  a.ArbeitCatSkllLevelUp(2);
  a.ArbeitCatSkllLevelUp(2);  // owned now: the second tap pays nothing
  EXPECT_EQ(gm.Money(), 15000);
  EXPECT_EQ(a.bookCafeArbeitCatWorkCnt, 20);
  EXPECT_TRUE(a.arbeitCatWorkCntSkill[1]);
  EXPECT_EQ(a.arbeitCatWorkSkillLvTxt.text(), "Lv_2");
  a.ArbeitCatSkllLevelUp(1);
  // The price is read from the manager's own list, so the check follows the list and not a number
  // written here.
  EXPECT_EQ(gm.Money(), 15000 - a.arbeitCatHoduCookSkillUpMoney[0]);
  EXPECT_FLOAT_EQ(a.bookCafeArbeitCatCookSpeed, 3);

  // At grade A without tier B: straight to tier A, flag B stays unset.
  struct Case {
    int skill;
    int worker;
    float value;
  };
  // The values are those of tier A: skill 4 takes the accounting cat to 40 jobs, skill 6 the cook
  // to 320 s, skill 8 the dish washer to 50 jobs and skill 7 its wait to 5 s. They are compared
  // one by one after the loop.
  const Case cases[] = {{4, 1, 40}, {6, 2, 320}, {8, 3, 50}, {7, 3, 5}};
  a.bookCafeArbeitCatStrawGrade = a.kitchenArbeitCatToriGrade = a.kitchenArbeitCatRatteGrade = 2;
  for (const Case& c : cases) {
    // Refilled for each case, so that the difference is the price of one purchase.
    gm.SetMoney(100000);
    a.ArbeitCatSkllLevelUp(c.skill);
    ArbeitManager::Skill skill = a.SkillOf(c.skill);
    // The two lists are indexed differently. Prices begin with tier B, as tier C comes with the
    // hire, so tier A costs prices[1] while its flag is tiers[2].
    EXPECT_EQ(gm.Money(), 100000 - (*skill.prices)[1]) << c.skill;
    EXPECT_TRUE((*skill.tiers)[2]) << c.skill;
    EXPECT_FALSE((*skill.tiers)[1]) << c.skill;
  }
  EXPECT_EQ(a.bookCafeArbeitCatStrawWorkCnt, 40);
  EXPECT_FLOAT_EQ(a.kitchenArbeitCatToriWorkTime, 320);
  EXPECT_EQ(a.kitchenArbeitCatRatteWorkCnt, 50);
  // ratteCatMoveWait is the wait of the patrol already running, so the purchase takes effect
  // without a restart.
  EXPECT_FLOAT_EQ(a.ratteCatMoveWait, 5);

  gm.SetMoney(100);  // too little: nothing bought, money untouched
  // Skill 5 has not been bought above, so at grade 1 its tier B is open and the price is the only
  // thing in the way.
  a.kitchenArbeitCatToriGrade = 1;
  a.ArbeitCatSkllLevelUp(5);
  EXPECT_EQ(gm.Money(), 100);
  EXPECT_FALSE(a.kitchenArbeitCatToriDecreaseSkill[1]);
}

TEST_F(Hiring, ShortListsFromASaveAreFilledBeforeUse) {
  Hire(0);
  // Cut down after Hire, which writes into these lists by index. Boot must bring them back to full
  // length.
  a.arbeitCatEmployBool = {true};
  a.arbeitCatWorkCntSkill = {true};
  a.arbeitCatHoduWorkSkillUpMoney = {};
  a.bookCafeArbeitCatGrade = 1;
  Boot();
  EXPECT_EQ(a.arbeitCatEmployBool.size(), 4u);
  gm.SetMoney(10000);
  a.ArbeitShopDescPopUp(0);
  EXPECT_EQ(a.arbeitCatWorkSkillPriceTxt.text(), "10,000");
  // The purchase sets slot 1 of the tier list, which would lie past the end of the one-element
  // list had the start not filled it.
  a.ArbeitCatSkllLevelUp(2);
  EXPECT_EQ(gm.Money(), 0);
  EXPECT_EQ(a.bookCafeArbeitCatWorkCnt, 20);
}

TEST_F(Hiring, SkillTextsShowEachTiersOwnValue) {
  English();
  for (int w = 0; w < 4; ++w) Hire(w);
  a.arbeitCatStrawWorkCntSkill = {true, false, false};
  // With every tier owned there is no next one: the level reads Lv_MAX, the next value Max and the
  // price 0. The other two lists hold just the first tier, so their texts show tier C as current
  // and tier B as next.
  a.kitchenArbeitCatToriDecreaseSkill = {true, true, true};
  a.kitchenArbeitCatRatteWorkCntSkill = {true, false, false};
  Boot();
  a.SkillUITxt(1);
  EXPECT_EQ(a.arbeitCatSrawWorkSkillDescTxt[0].text(), "Current jobs done 14");
  EXPECT_EQ(a.arbeitCatSrawWorkSkillDescTxt[1].text(), "Next jobs done 23");
  a.SkillUITxt(2);
  EXPECT_EQ(a.kitchenArbeitCatToriDecreaseSkillLvTxt.text(), "Lv_MAX");
  EXPECT_EQ(a.kitchenArbeitCatToriDecreaseSkillDescTxt[0].text(), "Current cooking time cut 30%");
  EXPECT_EQ(a.kitchenArbeitCatToriDecreaseSkillDescTxt[1].text(), "Next cooking time cut Max");
  EXPECT_EQ(a.kitchenArbeitCatToriDecreaseSkillPriceTxt.text(), "0");
  a.SkillUITxt(3);
  EXPECT_EQ(a.kitchenArbeitCatRatteWorkCntLvTxt.text(), "Lv_1");
  EXPECT_EQ(a.kitchenArbeitCatRatteWorkCntSkillPriceTxt.text(), "13,000");
}

TEST_F(Hiring, SkillButtonsFollowGradeOwnershipAndMoneyEveryFrame) {
  Hire(1);
  Boot();
  gm.SetMoney(50000);
  a.ArbeitShopDescPopUp(1);
  // The buttons are worked out again in each frame's update, so one frame must pass after every
  // change before they are read.
  h.Frames(1);
  EXPECT_FALSE(Usable(a.moneyArbeitCatSkillBtn[0]));  // grade C opens no tier
  a.bookCafeArbeitCatStrawGrade = 1;
  h.Frames(1);
  EXPECT_TRUE(Usable(a.moneyArbeitCatSkillBtn[0]));
  // One below the price of tier B, with the grade still high enough, so this shows the money
  // condition alone.
  gm.SetMoney(a.arbeitCatStrawMoneySkillUpMoney[0] - 1);
  h.Frames(1);
  EXPECT_FALSE(Usable(a.moneyArbeitCatSkillBtn[0]));
  a.bookCafeArbeitCatStrwExp = 12;
  h.Frames(1);
  EXPECT_EQ(a.arbeitCatExpSliderTxt.text(), "12 / 336");
}

class Waking : public Hiring {
 protected:
  // The serving cat hired and already asleep at start.
  void SleepingServingCat() {
    Hire(0);
    // Spent before the start, so the cat begins asleep on its sleep point and the test need not
    // wait for the walk there.
    a.bookCafeArbeitCatWorkCnt = 0;
    Boot();
    ASSERT_TRUE(Asleep(0));
  }
  MissionManager& missions = *h.scene->missionManager;
};

TEST_F(Waking, MoneyWakeChargesTheCostAndRaisesItUpToItsLimit) {
  SleepingServingCat();
  const int wakes = missions.WakeUpArbeitCatCnt();
  // A cost already above the limit for grade C: it is charged in full, 12,000 to 2,000, but not
  // raised further.
  a.arbeitCatHoduWakeSleepMoney = 10000;
  gm.SetMoney(12000);
  ASSERT_TRUE(h.Tap(a.arbeitCatSleepAnimator[0]));  // a tap on the sleeping cat's bubble
  EXPECT_TRUE(a.arbeitCatWakeUpPopUp.activeSelf());
  EXPECT_EQ(a.wakeUpPriceTxt.text(), "10,000");
  EXPECT_EQ(a.wakeUpTitleTxt.text(), "- 서빙 냥이 호두 깨우기 -");
  EXPECT_EQ(a.wakeUpDescTxt.text(), "서빙 냥이 호두의 잠을 깨웁니다.");
  EXPECT_TRUE(Usable(a.wakeUpMoneyBtn));
  ASSERT_TRUE(h.Tap(a.wakeUpMoneyBtn));
  EXPECT_EQ(gm.Money(), 2000);
  EXPECT_EQ(a.arbeitCatHoduWakeSleepMoney, 10000);  // past the grade-C limit it stays
  EXPECT_EQ(missions.WakeUpArbeitCatCnt(), wakes + 1);
  EXPECT_EQ(a.bookCafeArbeitCatWorkCnt, 15);
  EXPECT_FALSE(Asleep(0));
  EXPECT_FALSE(a.arbeitCatWakeUpPopUp.activeSelf());

  // Below the limit the cost goes up after the charge, here from 500 to 1,000. The window is not
  // opened again, because the manager still holds the worker it was last opened for.
  a.bookCafeArbeitCatWorkCnt = 0;
  a.arbeitCatHoduWakeSleepMoney = 500;
  gm.SetMoney(500);
  a.ArbeitCatSleepWakeUp();
  EXPECT_EQ(gm.Money(), 0);
  EXPECT_EQ(a.arbeitCatHoduWakeSleepMoney, 1000);
  // The purse is at 0 and the cost at 1,000, so neither the money nor the wake count moves.
  a.ArbeitCatSleepWakeUp();  // nothing left to pay with
  EXPECT_EQ(gm.Money(), 0);
  EXPECT_EQ(missions.WakeUpArbeitCatCnt(), wakes + 2);
}

TEST_F(Waking, AdvertWakeIsFreeAndCounts) {
  SleepingServingCat();
  // A rewarded advert loaded from the advert stand-in, its earned reward handed to the advert manager.
  AdRewardManager& adverts = *h.scene->adRewardManager;
  adverts.videoAd = h.services.adverts->CreateRewardedAd(h.services.adverts->Settings().rewardedUnitId);
  // The lambda holds adverts by reference; the manager belongs to the fixture's scene, which
  // outlives the advert's run in this test.
  adverts.videoAd->OnUserEarnedReward = [&adverts](const platform::Reward&) { adverts.HandleOnUserEarnedReward(); };
  adverts.videoAd->LoadAd();
  const int wakes = missions.WakeUpArbeitCatCnt();
  gm.SetMoney(700);
  a.ArbeitCatSleepWakePopUp(0);
  ASSERT_TRUE(h.Tap(adverts.arbeitWakeUpBtn));
  // Shut while the advert plays, so a second tap cannot start another one; it opens again once the
  // reward is in.
  EXPECT_FALSE(Usable(adverts.arbeitWakeUpBtn));
  h.RunFor(2);
  EXPECT_TRUE(Asleep(0));  // still watching
  h.RunFor(4);             // watched to the end
  EXPECT_EQ(gm.Money(), 700);
  // An advert wake neither takes the cost nor raises it, so the next money wake is still 500.
  EXPECT_EQ(a.arbeitCatHoduWakeSleepMoney, 500);
  EXPECT_EQ(missions.WakeUpArbeitCatCnt(), wakes + 1);
  EXPECT_FALSE(Asleep(0));
  EXPECT_TRUE(Usable(adverts.arbeitWakeUpBtn));
  // Awake again: its check comes one interval later.
  ShowWishes(true, false);
  // startTime cancels out, so this runs 12 s from now, long enough for the serving cat's check at
  // 11 s and its tap half a second later.
  RunTo(h.engine.scheduler.Time() - startTime + 12);
  EXPECT_EQ(WishesShown(), 0);
}

TEST_F(Waking, AdvertClosedEarlyLeavesTheCatAsleep) {
  SleepingServingCat();
  AdRewardManager& adverts = *h.scene->adRewardManager;
  adverts.videoAd = h.services.adverts->CreateRewardedAd(h.services.adverts->Settings().rewardedUnitId);
  adverts.videoAd->OnUserEarnedReward = [&adverts](const platform::Reward&) { adverts.HandleOnUserEarnedReward(); };
  adverts.videoAd->LoadAd();
  // The advert is closed before its reward is earned, so the handler set above is not called.
  h.services.adverts->switches.closeEarly = true;
  const int wakes = missions.WakeUpArbeitCatCnt();
  a.ArbeitCatSleepWakePopUp(0);
  ASSERT_TRUE(h.Tap(adverts.arbeitWakeUpBtn));
  // Longer than the 6 s in which the full advert above has paid out, so a cat still asleep is not
  // merely waiting for a late reward.
  h.RunFor(8);
  EXPECT_TRUE(Asleep(0));
  EXPECT_EQ(missions.WakeUpArbeitCatCnt(), wakes);
}

TEST_F(Waking, VitaminOnTheCookFreezesItsTimeForFiveMinutes) {
  Hire(2);
  // No time left at the start puts the cook to sleep, and the vitamin must then both wake it and
  // fill its time to 150 again.
  a.kitchenArbeitCatToriWorkTime = 0;
  Boot();
  ASSERT_TRUE(Asleep(2));
  h.scene->bagManager->vitaNang = 1;
  a.ArbeitCatSleepWakePopUp(2);
  ASSERT_TRUE(Usable(a.vitaNangUseBtn));
  ASSERT_TRUE(h.Tap(a.vitaNangUseBtn));
  EXPECT_EQ(h.scene->bagManager->vitaNang, 0);
  EXPECT_TRUE(a.vitaNangUseImg[2].activeSelf());
  EXPECT_FLOAT_EQ(a.kitchenArbeitCatToriWorkTime, 150);
  EXPECT_FALSE(Asleep(2));
  RunTo(290);
  EXPECT_FLOAT_EQ(a.kitchenArbeitCatToriWorkTime, 150);
  EXPECT_TRUE(a.vitaNangUseBool[2]);
  RunTo(310);
  EXPECT_FALSE(a.vitaNangUseBool[2]);
  EXPECT_FALSE(a.vitaNangUseImg[2].activeSelf());
  // The vitamin ends 300 s after its use, so by 310 about 10 s have been worked off: near 140,
  // well inside the two bounds.
  EXPECT_LT(a.kitchenArbeitCatToriWorkTime, 150);
  EXPECT_GT(a.kitchenArbeitCatToriWorkTime, 130);
}

TEST_F(Waking, VitaminLeftAtQuitResumesWithItsSeconds) {
  Hire(2);
  a.vitaNangUseBool = {false, false, true, false};
  // The vitamin has 120 s to go, so 118 and 122 lie on either side of its end; by the later one
  // the cook has worked off about 2 s of its 150.
  a.vitaNangTime = {0, 0, 120, 0};
  Boot();
  EXPECT_TRUE(a.vitaNangUseImg[2].activeSelf());
  RunTo(118);
  EXPECT_TRUE(a.vitaNangUseBool[2]);
  EXPECT_FLOAT_EQ(a.kitchenArbeitCatToriWorkTime, 150);
  RunTo(122);
  EXPECT_FALSE(a.vitaNangUseBool[2]);
  EXPECT_LT(a.kitchenArbeitCatToriWorkTime, 150);
}

// Hired, woken with a vitamin, quit with 120 s of it left: the next run reads the save and goes on.
TEST(WorkersAcrossRuns, AVitaminLeftAtQuitResumesWithItsSecondsAfterTheSave) {
  const std::string dir = (std::filesystem::temp_directory_path() / "catcafe_workers_across_runs").string();
  // A folder left by an earlier run would give the first game a save to load, so it is cleared
  // before anything starts.
  std::filesystem::remove_all(dir);
  GameHarness::Options options;
  options.start = false;
  options.dataDir = dir;
  {
    // The block ends the first game before the second opens the same folder, so what the second
    // knows can come only from the files.
    GameHarness first(options);
    first.scene->questManager->tutorialClearBool = true;
    first.owned.store->SetInt("QuestIndex", 33);
    first.Boot();
    ArbeitManager& a = *first.scene->arbeitManager;
    GameManager& gm = *first.scene->gameManager;
    gm.SetPopularity(300);
    gm.SetMoney(13000);
    a.ArbeitShopDescPopUp(2);
    a.ArbeitCatEmploymentLevelUp();
    first.RunFor(3);
    a.kitchenArbeitCatToriWorkTime = 0;
    // The cook's five-second check has to find the time spent, and then the walk to its sleep
    // point takes over four seconds more, so 10 s covers both.
    first.RunFor(10);  // spent: asleep
    first.scene->bagManager->vitaNang = 1;
    a.ArbeitCatSleepWakePopUp(2);
    a.ArbeitCatSleepWakeUpVitaNang();
    first.RunFor(180);
    // 300 s less the 180 just run; the small tolerance allows for time being counted off in steps.
    EXPECT_NEAR(a.vitaNangTime[2], 120, 0.1);
    first.Quit();
  }
  // The same options, and so the same data folder, but nothing is hired or set by hand this time.
  GameHarness second(options);
  second.Boot();
  ArbeitManager& a = *second.scene->arbeitManager;
  EXPECT_TRUE(a.bookCafeArbeitCat[2].activeSelf());  // hired, from the save
  EXPECT_TRUE(a.vitaNangUseBool[2]);
  EXPECT_TRUE(a.vitaNangUseImg[2].activeSelf());
  EXPECT_FLOAT_EQ(a.kitchenArbeitCatToriWorkTime, 150);
  second.RunFor(118);
  EXPECT_TRUE(a.vitaNangUseBool[2]);
  EXPECT_FLOAT_EQ(a.kitchenArbeitCatToriWorkTime, 150);
  second.RunFor(4);
  EXPECT_FALSE(a.vitaNangUseBool[2]);
  EXPECT_LT(a.kitchenArbeitCatToriWorkTime, 150);
  // The checks above are all EXPECTs, which do not leave the test when they fail, so this clean-up
  // is still reached.
  std::filesystem::remove_all(dir);
}

TEST_F(Waking, ActsOnTheWorkerOpenedLast) {
  Hire(0);
  Hire(1);
  a.bookCafeArbeitCatWorkCnt = 0;
  a.bookCafeArbeitCatStrawWorkCnt = 0;
  Boot();
  a.ArbeitCatSleepWakePopUp(0);
  // The second opening replaces the first as the worker acted on. Both cats are asleep, so waking
  // the wrong one would show.
  a.ArbeitCatSleepWakePopUp(1);
  a.ArbeitCatSleepWakeUpAd();
  EXPECT_TRUE(Asleep(0));
  EXPECT_FALSE(Asleep(1));
  EXPECT_EQ(a.bookCafeArbeitCatStrawWorkCnt, 14);
}

TEST_F(Hiring, NoticeMarksShowPromotionsAndHireableWorkers) {
  Hire(0);
  // Experience and threshold are both 0, which a plain comparison would take for a full bar. The
  // mark needs some experience as well.
  a.bookCafeArbeitCatExp = 0;
  a.bookCafeArbeitCatLevelExp = 0;
  Boot();
  // Enough for the cook but not for the accounting cat, so the marks of the two must differ.
  gm.SetPopularity(210);
  // The marks are refreshed on the clock and not by the setter, so time has to pass before they
  // are read.
  h.RunFor(0.6);
  EXPECT_FALSE(a.arbeitCatExclamationImg[0].activeSelf());  // no experience: no mark, even at the top
  EXPECT_TRUE(a.arbeitCatExclamationImg[2].activeSelf());
  EXPECT_TRUE(a.kitchenArbeitCatExclamationImg[2].activeSelf());
  EXPECT_TRUE(a.arbeitCatPopUpExclamationImg[2].activeSelf());
  EXPECT_FALSE(a.arbeitCatExclamationImg[1].activeSelf());  // needs 550
  a.bookCafeArbeitCatExp = 360;
  a.bookCafeArbeitCatLevelExp = 360;
  h.RunFor(0.6);
  EXPECT_TRUE(a.GroupArbeitCatExclamationImg[0].activeSelf());
}

class WorkerTutorial : public Hiring {
 protected:
  // What the sixth table's first tier does at tutorial position 0.
  void StartTutorial() {
    for (size_t t = 0; t < 4; ++t) cafe.nSixTable[t] = h.engine.objects.Create("TestSixthTable" + std::to_string(t));
    cafe.nSixTable[0].SetActive(true);
    for (size_t t = 1; t < 4; ++t) cafe.nSixTable[t].SetActive(false);
    // 2025 is the table's first tier, the one that starts the tutorial; the tier on show is set up
    // beforehand, since the recruit window looks for it.
    cafe.NSixTableBuyUpgrade(2025);
  }
  // The map is keyed by tutorial position and slot 1 holds the spoken text; at() throws for a
  // position without a row.
  std::string Line(int i) const { return a.ArbeictCatQuest.at(i)[1]; }
  // The player taps a line away; the dialogue box hands it back by its talk type.
  void TapLine() { ASSERT_TRUE(h.Tap(talk.talkSet)); }
  QuestManager& quest = *h.scene->questManager;
};

TEST_F(WorkerTutorial, HiresTheServingCatFreeAndPaysThreeVitamins) {
  English();
  Boot();
  // An odd sum, so that any charge by the free hire would show at the end.
  gm.SetMoney(1234);
  StartTutorial();
  EXPECT_TRUE(a.servArbeitCatFirstVisitBool);
  EXPECT_EQ(talk.catTalkTxt.text(), Line(0));
  EXPECT_EQ(talk.catNameTxt.text(), "- Ruzu -");
  EXPECT_EQ(talk.talkType, "arbeitCatHodu");
  TapLine();
  EXPECT_EQ(talk.catTalkTxt.text(), Line(1));
  TapLine();
  EXPECT_EQ(a.ArrbeitCatTalkIndex(), 2);
  TapLine();  // line 2 away: the hand points at the recruit button, and the tutorial waits there
  // The position moves on with the tap on the recruit button, not with the line, so putting the
  // line away leaves it at 2.
  EXPECT_EQ(a.ArrbeitCatTalkIndex(), 2);
  // The other portraits are shut, so the player cannot wander off to a worker the tutorial is not
  // about.
  for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(Usable(a.arbeitCatImg[i])) << i;
  EXPECT_TRUE(Usable(a.arbeitCatImg[0]));
  EXPECT_TRUE(Usable(quest.bottomBtns[1]));
  h.RunFor(1.0);
  EXPECT_TRUE(HandOn(quest.questPoint, quest.bottomBtns[1]));
  EXPECT_TRUE(FrameOn(quest.tutorialWhite, quest.bottomBtns[1]));

  ASSERT_TRUE(h.Tap(quest.bottomBtns[1]));  // the recruit button
  EXPECT_EQ(a.ArrbeitCatTalkIndex(), 3);
  EXPECT_EQ(talk.catTalkTxt.text(), Line(3));
  TapLine();
  h.RunFor(1.0);
  EXPECT_TRUE(HandOn(a.arbeitPopUpPoint, a.arbeitCatImg[0]));
  EXPECT_LE(quest.pointer.VisibleHands().size(), 1u);
  ASSERT_TRUE(h.Tap(a.arbeitCatImg[0]));
  EXPECT_EQ(a.ArrbeitCatTalkIndex(), 4);
  EXPECT_EQ(talk.catTalkTxt.text(), Line(4));
  EXPECT_FALSE(Usable(a.arbeitCatEmployBtn));
  TapLine();
  h.RunFor(1.0);
  EXPECT_TRUE(HandOn(a.arbeitDescPopUpPoint, a.arbeitCatEmployBtn));
  EXPECT_TRUE(FrameOn(a.arbeitTutorialWhite, a.arbeitCatEmployBtn));
  EXPECT_EQ(quest.pointer.VisibleHands().size(), 1u);
  ASSERT_TRUE(h.Tap(a.arbeitCatEmployBtn));  // no hire yet: the window shows the hired look
  EXPECT_EQ(a.ArrbeitCatTalkIndex(), 5);
  EXPECT_FALSE(a.arbeitCatEmployBool[0]);
  EXPECT_FALSE(a.arbeitCatEmployBtn.activeSelf());
  EXPECT_TRUE(a.arbeitCatExpSlider.activeSelf());
  h.RunFor(1.0);
  // The frame shows what hiring gives: the bar and the pay-rise button.
  EXPECT_TRUE(RectOnCanvas(a.arbeitTutorialWhite).Contains(RectOnCanvas(a.arbeitCatExpSlider)));
  EXPECT_TRUE(RectOnCanvas(a.arbeitTutorialWhite).Contains(RectOnCanvas(a.arbeitCatPayUpButton)));
  TapLine();
  EXPECT_EQ(a.ArrbeitCatTalkIndex(), 6);
  EXPECT_EQ(talk.catTalkTxt.text(), Line(6));
  TapLine();  // the last line away: the serving cat is hired, for nothing
  EXPECT_TRUE(a.arbeitCatEmployBool[0]);
  EXPECT_FALSE(a.arbeitCatTutoBool);
  EXPECT_EQ(gm.Money(), 1234);
  h.RunFor(4.1);
  EXPECT_EQ(talk.talkType, "bookCafeArbeit");
  EXPECT_FALSE(a.arbeitTutorialWhite.activeSelf());
  EXPECT_FALSE(a.arbeitDescPopUpPoint.activeSelf());

  // Its first line away: the box sets it to work and opens the reward.
  TapLine();
  EXPECT_FALSE(a.servArbeitCatFirstVisitBool);
  MissionManager& missions = *h.scene->missionManager;
  EXPECT_EQ(missions.dayMissionOpenRewardKind, 0);
  EXPECT_TRUE(missions.dayMissionOpenPopup.activeSelf());
  EXPECT_EQ(missions.dayMissionOpenPopUpTitleTxt.text(), "- Staff lesson reward -");
  // Counted before the confirm tap, so the check measures the reward itself whatever the bag
  // already held.
  const int vitamins = h.scene->bagManager->vitaNang;
  ASSERT_TRUE(h.Tap(missions.dayMissionOpenConfirmBtn));
  h.RunFor(1.1);
  EXPECT_EQ(h.scene->bagManager->vitaNang, vitamins + 3);
  EXPECT_FALSE(missions.dayMissionOpenPopup.activeSelf());
}

TEST_F(WorkerTutorial, RestartHalfWaySpeaksTheLineAgainInEnglishForAnUnknownLanguage) {
  // A restart shuts the recruit windows: at their steps the recruit button's line (2) comes again.
  const struct {
    int position, line;
  } cases[] = {{0, 0}, {3, 2}, {5, 5}};
  for (auto [position, spoken] : cases) {
    // Each case needs a game not yet started, because the stored position is read at the start and
    // the fixture's own game could be started just once.
    GameHarness game{Unstarted()};
    ArbeitManager& w = *game.scene->arbeitManager;
    game.services.localization->SetCurrentLanguage("French");
    game.services.store->SetInt("ArrbeitCatTalkIndex", position);
    w.arbeitCatTutoBool = true;
    w.servArbeitCatFirstVisitBool = false;
    game.Boot();
    TalkManager& box = *game.scene->talkManager;
    EXPECT_TRUE(box.talkSet.activeSelf()) << position;
    // French has no tutorial text, so the English one in slot 1 is expected.
    EXPECT_EQ(box.catTalkTxt.text(), arbeit_tables::TutorialLines()[static_cast<size_t>(spoken)][1]) << position;
    EXPECT_TRUE(w.servArbeitCatFirstVisitBool) << position;
  }
}

TEST_F(WorkerTutorial, NotRunningSpeaksNothingAtStartAndTheTableStartsItOnlyOnce) {
  Boot();
  EXPECT_FALSE(talk.talkSet.activeSelf());
  // Position 6 is that of the last line, so the tutorial counts as done and buying the first tier
  // must not bring it back.
  h.services.store->SetInt("ArrbeitCatTalkIndex", 6);
  cafe.NSixTableBuyUpgrade(2025);  // put back in use after the tutorial: nothing starts
  EXPECT_FALSE(a.arbeitCatTutoBool);
  EXPECT_FALSE(talk.talkSet.activeSelf());
  // Back at 0, the position no longer holds the tutorial back, so tier 2026 fails to start it by
  // its id alone and 2025 then succeeds.
  h.services.store->SetInt("ArrbeitCatTalkIndex", 0);
  cafe.NSixTableBuyUpgrade(2026);  // a higher tier does not start it either
  EXPECT_FALSE(a.arbeitCatTutoBool);
  cafe.NSixTableBuyUpgrade(2025);
  EXPECT_TRUE(a.arbeitCatTutoBool);
  EXPECT_EQ(talk.talkType, "arbeitCatHodu");
}

}  // namespace
}  // namespace game
