// The silver-vine garden: opening, plants, watering and levels, harvest and rest, the refresh that runs
// only on screen, the fruits that invite the garret's later cats, and the tutorial, in the whole game.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "cafe/BookCafeManager.h"
#include "garret/GarretFixture.h"
#include "garret/GarretTourUpsets.h"
#include "garret/garden_tables.h"
#include "harness/PointerChecks.h"
#include "harness/TourUpsets.h"
#include "harness/TourWalker.h"
#include "group_rooms/GroupRoomManager.h"
#include "minigames/FlatBirdManager.h"
#include "platform/sound.h"
#include "shop/CashShopManager.h"

namespace game {
namespace {

class GardenTest : public GarretFixture {
 protected:
  // An open garden with its plants bought, as a save holds it.
  void OpenGarden(std::initializer_list<int> plants) {
    garden.silverVineOpenBool = true;
    garden.silverVineTutorialCompleteBool = true;
    garden.silverVineBuyBool.assign(7, false);
    for (int i : plants) garden.silverVineBuyBool[static_cast<size_t>(i)] = true;
  }
  std::string Gauge(int i) const { return garden.silverVineSliderTxt[static_cast<size_t>(i)].text(); }
  long Sounds(const std::string& name) const {
    const std::vector<std::string> names = h.services.sound->EventNames();
    return std::count(names.begin(), names.end(), name);
  }
};

TEST_F(GardenTest, TheOpeningChargesThePriceItShows) {
  Boot();
  ui.MovePlace("SilverVine");
  EXPECT_EQ(garden.silverVineOpenMoneyTxt.text(), "350,000");
  gm.SetPopularity(900);
  gm.SetMoney(349'999);
  h.RunFor(0.6);
  EXPECT_FALSE(garden.silverVineRoomOpenBtn.GetButton()->interactable);
  gm.SetMoney(350'000);
  h.RunFor(0.6);
  EXPECT_TRUE(garden.silverVineRoomOpenBtn.GetButton()->interactable);
  // A greeting on screen holds the opening off.
  h.scene->bookCafeManager->firstCatVisitBool = true;
  h.RunFor(0.6);
  EXPECT_FALSE(garden.silverVineRoomOpenBtn.GetButton()->interactable);
  h.scene->bookCafeManager->firstCatVisitBool = false;
  h.RunFor(0.6);
  ASSERT_TRUE(h.Tap(garden.silverVineRoomOpenBtn));
  EXPECT_EQ(garden.silverVineOpenSetMoneyTxt.text(), "350,000");
  // Spent meanwhile: the confirm does nothing and shows nothing.
  gm.SetMoney(349'999);
  ASSERT_TRUE(h.Tap("SilverVineOpenConfirmBtn"));
  EXPECT_FALSE(garden.silverVineOpenBool);
  EXPECT_EQ(gm.Money(), 349'999);
  gm.SetMoney(350'000);
  ASSERT_TRUE(h.Tap("SilverVineOpenConfirmBtn"));
  EXPECT_TRUE(garden.silverVineOpenBool);
  EXPECT_EQ(gm.Money(), 0);
  EXPECT_FALSE(garden.silverVineOpenSet.activeSelf());
  EXPECT_EQ(garden.silverVineWater.size(), 7u);
}

TEST_F(GardenTest, PlantsAreBoughtAtTheirPriceAndShowTheirPicture) {
  OpenGarden({});
  Boot();
  ui.MovePlace("SilverVine");
  gm.SetMoney(40'000);
  gm.SetPopularity(999);
  ASSERT_TRUE(h.Tap(garden.silverVineTutoBuyBtn[1]));  // 40,000 and 1,000: one popularity point short
  EXPECT_FALSE(garden.silverVineBuyBtn.GetButton()->interactable);
  EXPECT_EQ(garden.silverVineBuyDescTxt.text(), "2번 개다래 씨앗을 구매하시겠냥?");
  EXPECT_EQ(garden.silverVineBuyMoneyTxt.text(), "40,000 구매");
  gm.SetPopularity(1'000);
  ASSERT_TRUE(h.Tap(garden.silverVineTutoBuyBtn[1]));
  ASSERT_TRUE(h.Tap(garden.silverVineBuyBtn));
  EXPECT_EQ(gm.Money(), 0);
  EXPECT_TRUE(garden.silverVineBuyBool[1]);
  garden.SilverVineBuyConFirm();  // bought already: nothing more is paid
  EXPECT_EQ(gm.Money(), 0);
  h.RunFor(1.2);
  EXPECT_FALSE(garden.needSilveVineSet[1].activeSelf());
  EXPECT_TRUE(garden.silveVine[1].activeSelf());
  // The picture rule: bare without water or while resting, the level's picture to 24, ripe from 25.
  struct Case {
    int water, level;
    float rest;
    int image;
  };
  for (const Case c : {Case{0, 0, 0, 6}, Case{3, 0, 0, 0}, Case{24, 4, 0, 4}, Case{25, 4, 0, 5}, Case{0, 0, 100, 6}}) {
    garden.silverVineWater[1] = c.water;
    garden.silverVineWaterLevel[1] = c.level;
    garden.silverVineRestTime[1] = c.rest;
    EXPECT_EQ(garden.PlantImage(1), c.image) << c.water << " waterings";
  }
}

TEST_F(GardenTest, WateringWithTheFreeWaterAndWithCansRaisesTheLevelByTheBands) {
  OpenGarden({0});
  garden.waterItem = 10;
  Boot();
  ui.MovePlace("SilverVine");
  ASSERT_TRUE(h.Tap(garden.silveVine[0]));
  ASSERT_TRUE(garden.silverVineWaterSet.activeSelf());
  EXPECT_EQ(garden.silverVineWaterFreeBtnTxt.text(), "무료 물주기( 1 / 1 )");
  EXPECT_EQ(garden.waterPlusMinusCntTxt.text(), "0 / 10");
  EXPECT_FALSE(garden.silverVineWaterBtn.GetButton()->interactable);
  EXPECT_FALSE(garden.waterPlusMinusBtn[1].GetButton()->interactable);
  const int counted = missions.silverVineWaterCnt;
  ASSERT_TRUE(h.Tap(garden.silverVineWaterFreeBtn));
  EXPECT_EQ(garden.silverVineWater[0], 1);
  EXPECT_EQ(garden.freeWaterItem[0], 0);
  EXPECT_EQ(Sounds("WaterGift"), 1);
  // No free water left: its button is off, and the watering itself pours nothing.
  ASSERT_TRUE(h.Tap(garden.silveVine[0]));
  EXPECT_FALSE(garden.silverVineWaterFreeBtn.GetButton()->interactable);
  garden.SilverVineWater("free");
  EXPECT_EQ(garden.silverVineWater[0], 1);
  // Cans: 1 -> 10 in one watering sets level 2 and plays the level-up once.
  for (int k = 0; k < 9; ++k) ASSERT_TRUE(h.Tap(garden.waterPlusMinusBtn[0]));
  EXPECT_EQ(garden.waterPlusMinusCntTxt.text(), "9 / 10");
  ASSERT_TRUE(h.Tap(garden.silverVineWaterBtn));
  EXPECT_EQ(garden.silverVineWater[0], 10);
  EXPECT_EQ(garden.silverVineWaterLevel[0], 2);
  EXPECT_EQ(garden.waterItem, 1);
  EXPECT_EQ(missions.silverVineWaterCnt, counted + 10);
  EXPECT_TRUE(garden.silverVineLevelUpEffect[0].activeSelf());
  h.Frames(1);
  EXPECT_EQ(Gauge(0), "10 / 15");
  EXPECT_EQ(garden.waterItemResourceTxt.text(), "1");
  // The counter stops where the cans would carry the plant past ripeness: 22 + 3 = 25.
  garden.silverVineWater[0] = 22;
  garden.silverVineWaterLevel[0] = 4;
  garden.waterItem = 10;
  ASSERT_TRUE(h.Tap(garden.silveVine[0]));
  for (int k = 0; k < 5; ++k) h.Tap(garden.waterPlusMinusBtn[0]);
  EXPECT_EQ(garden.waterPlusMinusCnt, 3);
  ASSERT_TRUE(h.Tap(garden.silverVineWaterBtn));
  EXPECT_EQ(garden.silverVineWater[0], 25);
  EXPECT_EQ(garden.silverVineWaterLevel[0], 4);
  EXPECT_EQ(garden.PlantImage(0), 5);
  // The next day's check gives every plant its free water again.
  h.AdvanceNetworkTime(86'400);
  h.RunFor(31);
  EXPECT_EQ(garden.freeWaterItem, std::vector<int32_t>(7, 1));
}

TEST_F(GardenTest, ARipePlantGivesAFruitOfItsColourThenRestsTwelveHours) {
  OpenGarden({5});
  garden.silverVineWater = {0, 0, 0, 0, 0, 25, 0};
  garden.silverVineWaterLevel = {0, 0, 0, 0, 0, 4, 0};
  Boot();
  ui.MovePlace("SilverVine");
  ASSERT_TRUE(h.Tap(garden.silveVine[5]));
  ASSERT_TRUE(garden.silverVineGet.activeSelf());
  EXPECT_EQ(garden.silverVineFruitGetImg.GetImage()->sprite, "Goods/SilverVineFruit5");
  ASSERT_TRUE(h.Tap("SilverVineFruitGetBtn"));
  EXPECT_EQ(bag.silverVineFruit5, 1);
  garden.SilverVineFruitGet(true);  // a late advert reward finds the plant harvested
  EXPECT_EQ(bag.silverVineFruit5, 1);
  EXPECT_FLOAT_EQ(garden.silverVineRestTime[5], 43'200);
  EXPECT_EQ(garden.PlantImage(5), 6);
  h.RunFor(1.3);
  EXPECT_FALSE(garden.silverVineGet.activeSelf());
  const platform::GameObject badge = h.scene->bagManager->bagPlusExImg;
  if (badge.IsValid()) {
    EXPECT_TRUE(badge.activeSelf());  // the bag badge, once the shop has built it
  }
  h.services.localization->SetCurrentLanguage("English");
  h.Frames(1);
  EXPECT_EQ(Gauge(5), "Resting: 11h 59min");
  // A tap on a resting plant shows its rest, not the watering window.
  ASSERT_TRUE(h.Tap(garden.silveVine[5]));
  EXPECT_TRUE(garden.silverVineRestTimeSet.activeSelf());
  EXPECT_FALSE(garden.silverVineWaterSet.activeSelf());
  EXPECT_EQ(garden.silverVineRestTimeTxt.text(), "Resting: 11h 59min");
  EXPECT_TRUE(garden.restTimeBubbleImg[5].activeSelf());
  // The advert's harvest of another ripe plant gives two.
  garden.silverVineBuyBool[2] = true;
  garden.silverVineWater[2] = 25;
  garden.silverVineFruitSelect = 2;
  garden.SilverVineFruitGet(true);
  EXPECT_EQ(bag.silverVineFruit2, 2);
}

TEST_F(GardenTest, TheAdvertHarvestGivesTwoFruitsOnceTheAdvertIsWatched) {
  OpenGarden({4});
  garden.silverVineWater = {0, 0, 0, 0, 25, 0, 0};
  garden.silverVineWaterLevel = {0, 0, 0, 0, 4, 0, 0};
  Boot();
  ui.MovePlace("SilverVine");
  ASSERT_TRUE(h.Tap(garden.silveVine[4]));
  ASSERT_TRUE(h.Tap("SilverVineFruitGetAdBtn"));
  EXPECT_EQ(bag.silverVineFruit4, 0);  // nothing before the advert has played
  h.RunFor(10);
  EXPECT_EQ(bag.silverVineFruit4, 2);
  EXPECT_GT(garden.silverVineRestTime[4], 43'000);
  EXPECT_FALSE(garden.silverVineGet.activeSelf());
}

TEST_F(GardenTest, TheRestTextFollowsTheLanguageAndRounding) {
  Boot();
  struct Case {
    const char* language;
    float rest;
    const char* text;
  };
  const Case cases[] = {
      {"English", 43'200, "Resting: 12h 0min"},
      {"English", 3'599.5f, "Resting: 1h 0min"},
      {"English", 3'598.5f, "Resting: 59min 58s"},
      {"English", 0.4f, "Resting: 0min 0s"},
      {"Japanese", 36'000, "休憩中 : 10時間 0分"},
      {"Japanese", 125, "休憩中 : 2分 5秒"},
      {"Korean", 7'260, "휴식중 : 2시 1분"},
      {"Chinese", 7'260, "在休息 : 2小时 1分钟"},
      {"Chinese (Hong Kong)", 61, "在休息 : 1分鐘 1秒鐘"},
  };
  for (const Case& c : cases) {
    h.services.localization->SetCurrentLanguage(c.language);
    EXPECT_EQ(garden.RestText(c.rest), c.text) << c.language << " " << c.rest;
  }
}

TEST_F(GardenTest, RestsCatchUpOnlyAtStartAndALevelledPlantLosesItsRest) {
  OpenGarden({0, 1, 2, 3});
  garden.silverVineRestTime = {43'200, 7'200, 60'000, 43'200, 0, 0, 0};
  garden.silverVineWaterLevel = {0, 0, 0, 1, 0, 0, 0};
  gm.UpdateLastPlayDate();
  h.AdvanceNetworkTime(2 * 3'600);
  Boot();
  EXPECT_NEAR(garden.silverVineRestTime[0], 36'000, 1);
  EXPECT_FLOAT_EQ(garden.silverVineRestTime[1], 0);  // 2 h of a 2 h rest: ready
  EXPECT_FLOAT_EQ(garden.silverVineRestTime[2], 0);  // more than a whole rest: a changed clock, cleared
  EXPECT_FLOAT_EQ(garden.silverVineRestTime[3], 0);  // a plant with a level does not rest
  // A resume takes nothing off: the rest runs on frames.
  const float before = garden.silverVineRestTime[0];
  h.Pause();
  h.Resume(600);
  h.Frames(1);
  EXPECT_NEAR(garden.silverVineRestTime[0], before, 0.1);
}

TEST_F(GardenTest, LeavingTheGardenStopsItsRefreshAndComingBackResumesIt) {
  OpenGarden({0});
  garden.silverVineWater = {3, 0, 0, 0, 0, 0, 0};
  Boot();
  ui.MovePlace("SilverVine");
  h.Frames(1);
  EXPECT_EQ(Gauge(0), "3 / 5");
  ui.MovePlace("BookCafe");
  garden.silverVineWater[0] = 4;
  h.Frames(5);
  EXPECT_EQ(Gauge(0), "3 / 5");
  ui.MovePlace("SilverVine");
  EXPECT_EQ(Gauge(0), "4 / 5");  // resumed: its next pass runs at once
  // The submarine window stops it too, and its closing starts it again.
  h.scene->flatBirdManager->FlatBirdGameUICall();
  garden.silverVineWater[0] = 2;
  h.Frames(3);
  EXPECT_EQ(Gauge(0), "4 / 5");
  h.scene->flatBirdManager->FlatBirdGameUIExit();
  EXPECT_EQ(Gauge(0), "2 / 5");
}

TEST_F(GardenTest, FruitsFromTheGardenInviteTheGarretsLaterCats) {
  OpenGarden({0});
  garden.silverVineWater = {25, 0, 0, 0, 0, 0, 0};
  garden.silverVineWaterLevel = {4, 0, 0, 0, 0, 0, 0};
  garret.garretOpenBool = true;
  garret.lockGarretRoomOpenBool.assign(7, false);
  garret.lockGarretRoomOpenBool[0] = true;
  bag.silverVineFruit0 = 4;
  Boot();
  garret.GarretCatDictionaryDescUICall(7);
  EXPECT_FALSE(garret.garretCatSilverVineFruitComeBtn.GetButton()->interactable);
  ui.MovePlace("SilverVine");
  ASSERT_TRUE(h.Tap(garden.silveVine[0]));
  ASSERT_TRUE(h.Tap("SilverVineFruitGetBtn"));
  EXPECT_EQ(bag.silverVineFruit0, 5);
  h.RunFor(0.4);
  EXPECT_TRUE(garret.garretCatDiaryExclamImg[7].activeSelf());
  garret.GarretCatDictionaryDescUICall(7);
  ASSERT_TRUE(h.Tap(garret.garretCatSilverVineFruitComeBtn));
  EXPECT_TRUE(garret.lockGarretRoomCatBool[7]);
  EXPECT_EQ(bag.silverVineFruit0, 0);
}

TEST_F(GardenTest, TheTutorialRunsByTapsFromTheOpeningToTheSubmarine) {
  Boot();
  gm.SetMoney(400'000);
  gm.SetPopularity(1'000);
  ui.MovePlace("SilverVine");
  h.RunFor(0.6);
  ASSERT_TRUE(h.Tap(garden.silverVineRoomOpenBtn));
  ASSERT_TRUE(h.Tap("SilverVineOpenConfirmBtn"));
  EXPECT_FALSE(garden.flatBirdMiniGameBtn.GetButton()->interactable);
  h.RunFor(1.6);
  ASSERT_TRUE(garden.silverVineTutorialBool);
  EXPECT_EQ(talk.catNameTxt.text(), "- 타로 -");
  for (int line = 0; line < 4; ++line) ASSERT_TRUE(TapLine()) << line;
  EXPECT_EQ(garden.silverVineTutorialTalkIndex, 5);
  EXPECT_FALSE(garden.silverVineTutoBuyBtn[1].GetButton()->interactable);  // only plant 0's seed
  ExpectPointsAt(garden.silverVinePoint, garden.silverVineTutoBuyBtn[0]);
  ASSERT_TRUE(h.Tap(garden.silverVineTutoBuyBtn[0]));
  ExpectPointsAt(garden.silverVinePoint, garden.silverVineBuyBtn);
  ASSERT_TRUE(h.Tap(garden.silverVineBuyBtn));
  EXPECT_EQ(gm.Money(), 400'000 - 350'000 - 20'000);
  ASSERT_TRUE(TapLine());  // line 6
  ASSERT_TRUE(TapLine());  // line 7
  h.RunFor(1.2);
  ExpectPointsAt(garden.silverVinePoint, garden.silverVineTuto0);
  Shot("garden_tutorial_plant.png");
  ASSERT_TRUE(h.Tap(garden.silverVineTuto0));
  ExpectPointsAt(garden.silverVinePoint, garden.silverVineWaterFreeBtn);
  ASSERT_TRUE(h.Tap(garden.silverVineWaterFreeBtn));
  EXPECT_EQ(garden.silverVineWater[0], 1);
  ASSERT_TRUE(TapLine());  // line 10
  ASSERT_TRUE(TapLine());  // line 11
  ExpectPointsAt(garden.silverVinePoint, garden.flatBirdMiniGameBtn);
  ASSERT_TRUE(h.Tap(garden.flatBirdMiniGameBtn));  // straight into the submarine window
  EXPECT_TRUE(h.scene->flatBirdManager->flatBirdBack.activeSelf());
  EXPECT_FALSE(garden.arbeitWakeUpSet.activeSelf());
  ASSERT_TRUE(TapLine());  // line 13
  ExpectPointsAt(garden.silverVinePoint, garden.miniGameTutoBtn[1]);
  ASSERT_TRUE(h.Tap(garden.miniGameTutoBtn[1]));
  EXPECT_FALSE(h.scene->flatBirdManager->flatBirdBack.activeSelf());
  EXPECT_TRUE(garden.silverVineTutorialCompleteBool);
  EXPECT_FALSE(garden.silverVineTutorialBool);
  ASSERT_TRUE(TapLine());  // line 15
  EXPECT_EQ(garden.silverVineTutorialTalkIndex, 16);
  EXPECT_FALSE(TapLine());
  EXPECT_TRUE(garden.groupRoomPlaceMoveBtn.GetButton()->interactable);
  EXPECT_TRUE(garden.silverVineTutoBuyBtn[1].GetButton()->interactable);
  // Later the submarine button asks first.
  ASSERT_TRUE(h.Tap(garden.flatBirdMiniGameBtn));
  EXPECT_TRUE(garden.arbeitWakeUpSet.activeSelf());
}

TEST_F(GardenTest, ARestartInTheTutorialPicksUpItsStepInTheGarden) {
  OpenGarden({0});
  garden.silverVineTutorialCompleteBool = false;
  garden.silverVineTutorialBool = false;
  garden.silverVineTutorialTalkIndex = 10;  // the watering window was open
  Boot();
  EXPECT_FALSE(garden.silverVineTutorialCompleteBool);
  EXPECT_TRUE(garden.silverVineTutorialBool);
  EXPECT_EQ(ui.nowPlace, "SilverVine");
  EXPECT_EQ(garden.silverVineTutorialTalkIndex, 9);
  h.RunFor(1.2);
  EXPECT_TRUE(HandOn(garden.silverVinePoint, garden.silverVineTuto0));
}

// What a save from the middle of the tour picks up with: the tour only where it had started (a garden
// opened without it keeps none), a restart before the first line starts it again, and a step whose goal
// was met before it is not waited for.
TEST_F(GardenTest, ASavedTourPicksUpWhereItStartedAndSkipsAGoalMetAlready) {
  struct Case {
    const char* name;
    int saved;
    bool started;       // the tour's running mark
    bool bought, watered;
    int line;           // the line spoken after the start, or -1 for no tour
  };
  const Case cases[] = {
      {"a garden opened without the tour", 0, false, false, false, -1},
      {"closed in the curtain before the first line", 0, true, false, false, 0},
      {"closed at the seed, bought meanwhile", 5, true, true, false, 6},
      {"closed in the rent window after buying", 6, true, true, false, 6},
      {"closed at the plant, watered meanwhile", 9, true, true, true, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GarretWorld world;
    world.garden.silverVineOpenBool = true;
    world.garden.silverVineTutorialCompleteBool = false;
    world.garden.silverVineTutorialBool = c.started;
    world.garden.silverVineTutorialTalkIndex = c.saved;
    world.garden.silverVineBuyBool.assign(7, false);
    world.garden.silverVineBuyBool[0] = c.bought;
    world.garden.silverVineWater.assign(7, 0);
    world.garden.silverVineWater[0] = c.watered ? 1 : 0;
    world.h.ClearTutorial();
    world.h.Boot();
    world.h.Frames(1);
    if (c.line < 0) {
      EXPECT_FALSE(world.garden.silverVineTutorialBool);
      EXPECT_EQ(world.garden.silverVineTutorialTalkIndex, 0);
      EXPECT_FALSE(world.talk.talkSet.activeSelf());
      continue;
    }
    EXPECT_TRUE(world.garden.silverVineTutorialBool);
    EXPECT_EQ(world.ui.nowPlace, "SilverVine");
    EXPECT_EQ(world.garden.silverVineTutorialTalkIndex, c.line + 1);
    EXPECT_TRUE(world.talk.talkSet.activeSelf());
  }
}

// The garden's tour as a player taps through it, whatever state it is in.
std::vector<TourRule> GardenTourRules(GameHarness& g) {
  SilverVineManager* v = g.scene->silverVineManager;
  TalkManager* talk = g.scene->talkManager;
  FlatBirdManager* submarine = g.scene->flatBirdManager;
  GameHarness* h = &g;
  auto at = [v] { return v->silverVineTutorialTalkIndex; };
  auto hand = [v] { return v->silverVinePoint; };
  std::vector<TourRule> rules = StartBoardRules(g);
  std::vector<TourRule> tour = {
      {"a line", [=] { return talk->talkSet.activeSelf(); }, [=] { return talk->talkSet; }, nullptr},
      {"open the garden", [=] { return !v->silverVineOpenBool && !Shown(v->silverVineOpenSet); },
       [=] { return v->silverVineRoomOpenBtn; }, nullptr},
      {"confirm the opening", [=] { return Shown(v->silverVineOpenSet); },
       [=] { return h->Find("SilverVineOpenConfirmBtn"); }, nullptr},
      {"buy the seed", [=] { return at() == 6 && Shown(v->silverVineLockOpenSet); }, [=] { return v->silverVineBuyBtn; },
       hand},
      {"the seed", [=] { return at() == 5; }, [=] { return v->silverVineTutoBuyBtn[0]; }, hand},
      {"the free water", [=] { return at() == 10 && Shown(v->silverVineWaterSet); },
       [=] { return v->silverVineWaterFreeBtn; }, hand},
      {"the plant", [=] { return at() == 9; }, [=] { return v->silverVineTuto0; }, hand},
      {"the submarine", [=] { return at() == 13; }, [=] { return v->flatBirdMiniGameBtn; }, hand},
      {"out of the submarine", [=] { return at() == 15 && submarine->flatBirdBack.activeInHierarchy(); },
       [=] { return v->miniGameTutoBtn[1]; }, hand},
  };
  for (TourRule& r : tour) rules.push_back(std::move(r));
  return rules;
}

bool GardenTourOver(GameHarness& g) {
  const SilverVineManager& v = *g.scene->silverVineManager;
  return v.silverVineTutorialCompleteBool && !g.scene->talkManager->talkSet.activeSelf();
}

// At every turn the player does something else: closes the game, taps beside the open window, closes it
// by its X, presses the back key or taps other buttons; the tour still plays to its end by taps, and the
// garden ends with its plant watered.
TEST_F(GardenTest, TheTourSurvivesARestartATapOutsideAndAClosedWindowAtEveryTurn) {
  GarretTourUnderTest t;
  t.start = [](GarretWorld& world) {
    world.Boot();
    world.gm.SetMoney(400'000);
    world.gm.SetPopularity(1'000);
    world.ui.MovePlace("SilverVine");
    world.h.RunFor(0.6);
  };
  t.rules = [](GameHarness& g) {
    std::vector<TourRule> r = GardenTourRules(g);
    const SilverVineManager& v = *g.scene->silverVineManager;
    for (TourRule& w : WindowsInTheWayRules(g, {v.silverVineOpenSet, v.silverVineLockOpenSet, v.silverVineWaterSet}))
      r.push_back(std::move(w));
    return r;
  };
  t.plainRules = GardenTourRules;
  t.over = GardenTourOver;
  // Closed before the garden opened: the player goes back to open it.
  t.resumed = [](GarretWorld& again) {
    if (!again.garden.silverVineOpenBool) again.ui.MovePlace("SilverVine");
  };
  t.others = {"QuestBtn", "OptionBtn", "BagBtn", "CashShopBtn", "SilverVineGroupRoomMoveBtn"};
  t.done = [](GarretWorld& world) { EXPECT_EQ(world.garden.silverVineWater[0], 1); };
  t.doneAfterRestart = [](GarretWorld& again) {
    EXPECT_EQ(again.garden.silverVineWater[0], 1);
    EXPECT_TRUE(again.garden.silverVineBuyBool[0]);
  };
  TourFolders folders("garden_tour");
  WalkGarretTourThroughEveryUpset(folders, t);
}

// The way a player finds: the cafe's button to the group room, the group room's button to the garden (still
// closed, its opening button in view), and the garden's and the group room's buttons back, each tapped where it
// stands on screen.
TEST_F(GardenTest, ANewPlayerWalksIntoTheClosedGardenByTapsAndBack) {
  GroupRoomManager& room = *h.scene->groupRoomManager;
  room.groupRoomBuyLevel = 1;
  room.SetReservationTalkIndex(1000);
  Boot();
  ui.MovePlace("BookCafe");
  h.Frames(1);
  struct Step {
    platform::GameObject button;
    const char* arrives;
  };
  const Step walk[] = {{h.scene->questManager->placeMoveBtn[1], "GroupRoom"},
                       {room.silverVinePlaceMoveBtn, "SilverVine"},
                       {garden.groupRoomPlaceMoveBtn, "GroupRoom"},
                       {room.groupRoomPlaceMoveBtn, "BookCafe"}};
  for (const Step& step : walk) {
    SCOPED_TRACE(step.arrives);
    if (step.button == room.silverVinePlaceMoveBtn) Shot("group_room_ways.png");
    ASSERT_TRUE(step.button.activeInHierarchy());
    EXPECT_TRUE(TouchAt(step.button));
    EXPECT_EQ(ui.nowPlace, step.arrives);
    if (ui.nowPlace == "SilverVine") {
      EXPECT_TRUE(garden.silverVineRoomOpenBtn.activeInHierarchy());
      Shot("garden_closed.png");
    }
  }
}

TEST_F(GardenTest, TheGardenOnScreen) {
  h.services.localization->SetCurrentLanguage("English");
  OpenGarden({0, 1, 2, 4});
  garden.silverVineWater = {25, 7, 0, 12, 0, 0, 0};
  garden.silverVineWaterLevel = {4, 1, 0, 2, 0, 0, 0};
  garden.silverVineRestTime = {0, 0, 30'000, 0, 0, 0, 0};
  garden.waterItem = 6;
  Boot();
  ui.MovePlace("SilverVine");
  h.Frames(2);
  Shot("garden.png");
  EXPECT_EQ(Gauge(1), "7 / 10");
  ASSERT_TRUE(h.Tap(garden.silveVine[1]));
  h.Frames(1);
  Shot("garden_watering.png");
}

}  // namespace
}  // namespace game
