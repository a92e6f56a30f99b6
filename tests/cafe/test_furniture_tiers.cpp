// The cafe's and the kitchen's show-tier operations on objects of the test's own: which tier shows,
// the in-use entries and marks, the effects, the seats, the signboards, the cushions and the sink.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cafe/BookCafeManager.h"
#include "cafe/KitchenManager.h"
#include "harness/RigTest.h"
#include "missions/QuestManager.h"
#include "platform/tween.h"
#include "workers/ArbeitManager.h"

namespace game {
namespace {

using platform::GameObject;

// The fixture fills the tier, mark, effect and sign slots of the rig's cafe and kitchen managers
// with picture objects of its own. A test then calls a manager operation and reads back
// activeSelf, the colours, the sprites and the animator flags, so no scene artwork is needed.
class FurnitureTiersTest : public RigTest {
 protected:
  void SetUp() override {
    RigTest::SetUp();
    for (std::vector<GameObject>* set :
         {&cafe.counter, &cafe.counterUseImg, &cafe.groupRoomCounter, &cafe.nOneTable, &cafe.nOneTableUseImg,
          &cafe.nTwoTable, &cafe.nTwoTableUseImg, &cafe.nSixTable, &cafe.nSixTableUseImg, &cafe.airConditioner,
          &cafe.airConditionerUseImg, &cafe.stairs, &cafe.stairsUseImg, &cafe.windows, &cafe.windowUseImg,
          &cafe.sittingCushion, &cafe.sittingCushionUseImg, &cafe.buyEffect, &kitchen.sink, &kitchen.sinkUseImg,
          &kitchen.sinkDisheSlider, &kitchen.material, &kitchen.materialUseImg, &kitchen.ovenMachine,
          &kitchen.ovenMachineUseImg, &kitchen.coffeeMachine, &kitchen.coffeeMachineUseImg, &kitchen.kitchenBuyEffect})
      Fill(*set);
    // The copy is a handle to the same object, so the slider added here is the one the sink test
    // reads. That test goes up to 6, within the maximum of 9.
    for (GameObject o : kitchen.sinkDisheSlider) o.Add<platform::Slider>().SetMaxValue(9);
    for (GameObject* o : {&cafe.electronic, &cafe.groupRoomElectronic, &cafe.hanokElectronic, &cafe.groupRoomHanokElectronic})
      *o = Picture("Sign");
    // Each sprite name carries its own index, so a cushion's picture tells exactly which entry was
    // chosen for it.
    for (size_t i = 0; i < cafe.sittingCushionSprite.size(); ++i) cafe.sittingCushionSprite[i] = "Cushion/" + std::to_string(i);
  }
  GameObject Picture(const char* name) {
    GameObject o = Obj(name);
    // The colour is deliberately not white: the fade test needs alpha 1 at rest and a red of 0.8
    // that must survive the fade.
    o.Add<platform::Image>().color = {0.8f, 0.6f, 0.4f, 1};
    o.Add<platform::Animator>();
    return o;
  }
  // Replaces the elements in place and never resizes, so a set must already have its full length
  // when it is passed in.
  void Fill(std::vector<GameObject>& set) {
    for (GameObject& o : set) o = Picture("Tier");
  }
  // Reads the first four entries and ignores the rest; a set shorter than four would be read out
  // of bounds.
  static std::vector<bool> Shown(const std::vector<GameObject>& set) {
    std::vector<bool> shown;
    for (size_t i = 0; i < 4; ++i) shown.push_back(set[i].activeSelf());
    return shown;
  }
  static std::vector<bool> First4(const std::vector<bool>& flags) { return {flags.begin(), flags.begin() + 4}; }
  // Effects shown within the first frames of a switch.
  std::vector<int> EffectsShown(const std::vector<GameObject>& effects) {
    // One frame is enough for a switch's effects to appear. The two seconds run after the reading
    // let them hide again, so the next case doesn't count them.
    engine.Step(engine.FrameInterval());
    std::vector<int> shown;
    for (size_t i = 0; i < effects.size(); ++i)
      if (effects[i].activeSelf()) shown.push_back(static_cast<int>(i));
    engine.RunFor(2.0);
    return shown;
  }

  // These references are bound while the fixture is constructed, before SetUp, so the base class
  // must already have built rig.scene by then.
  BookCafeManager& cafe = *rig.scene->bookCafeManager;
  KitchenManager& kitchen = *rig.scene->kitchenManager;
};

// Going down is the telling direction: tier one shows alone only if the switch also clears the
// higher tier, its entry and its mark.
TEST_F(FurnitureTiersTest, SwitchingDownFromTierThreeMovesTheTierTheEntryAndTheMark) {
  struct Case {
    const char* slot;
    int tierThree, tierOne;
    std::vector<GameObject>* tiers;
    std::vector<bool>* inUse;
    std::vector<GameObject>* marks;
  };
  const Case cases[] = {
      {"cafe window", 2055, 2053, &cafe.windows, &cafe.bookcafeWindowBool, &cafe.windowUseImg},
      {"cafe stairs", 2043, 2041, &cafe.stairs, &cafe.stairsBool, &cafe.stairsUseImg},
      {"counter", 2003, 2001, &cafe.counter, &cafe.countBool, &cafe.counterUseImg},
      {"oven", 1039, 1037, &kitchen.ovenMachine, &kitchen.ovenMachineBool, &kitchen.ovenMachineUseImg},
      {"food shelf", 1059, 1057, &kitchen.material, &kitchen.materialBool, &kitchen.materialUseImg},
  };
  const std::vector<bool> three{false, false, true, false}, one{true, false, false, false};
  // Ids below 2000 go to the kitchen and the others to the cafe, so 1039 reaches the oven and 2055
  // the window. Both arms of the conditional must have the same type, hence the cast to void.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    (c.tierThree < 2000 ? static_cast<void>(kitchen.ShowTier(c.tierThree)) : cafe.ShowTier(c.tierThree));
    EXPECT_EQ(Shown(*c.tiers), three);
    EXPECT_EQ(First4(*c.inUse), three);
    EXPECT_EQ(Shown(*c.marks), three);
    (c.tierOne < 2000 ? static_cast<void>(kitchen.ShowTier(c.tierOne)) : cafe.ShowTier(c.tierOne));
    EXPECT_EQ(Shown(*c.tiers), one);
    EXPECT_EQ(First4(*c.inUse), one);
    EXPECT_EQ(Shown(*c.marks), one);
  }
  // The tier in use applied again changes nothing but replays its effect.
  cafe.WindowBuyUpgrade(2053);
  EXPECT_EQ(First4(cafe.bookcafeWindowBool), one);
}

TEST_F(FurnitureTiersTest, EachTierPlaysItsOwnBuyEffect) {
  struct Case {
    int id;
    std::vector<int> effects;
  };
  // The lists are compared whole and in ascending order, so one effect too many fails as well. An
  // empty list, as for 2032, means no effect may show, while 2047 shows six together.
  const Case cafeCases[] = {{2029, {11}}, {2031, {13}}, {2032, {}}, {2041, {21}}, {2044, {25}},
                            {2009, {3}},  {2045, {1}},  {2047, {15, 16, 17, 18, 19, 20}}};
  for (const Case& c : cafeCases) {
    SCOPED_TRACE(c.id);
    cafe.ShowTier(c.id);
    EXPECT_EQ(EffectsShown(cafe.buyEffect), c.effects);
  }
  // Tiers 1039 and 1040 share effect 8, so the second case relies on the first showing having
  // ended.
  const Case kitchenCases[] = {{1037, {6}}, {1038, {7}}, {1039, {8}}, {1040, {8}}, {1005, {19}}};
  for (const Case& c : kitchenCases) {
    SCOPED_TRACE(c.id);
    kitchen.ShowTier(c.id);
    EXPECT_EQ(EffectsShown(kitchen.kitchenBuyEffect), c.effects);
  }
}

TEST_F(FurnitureTiersTest, BuyEffectsShowFlagAndHideOnTheirWaits) {
  GameObject cafeEffect = cafe.buyEffect[28];
  cafe.StartCoroutine("BuyEffectCorutine", 28);
  // No frame has run yet, so the coroutine must show the effect before its first wait.
  EXPECT_TRUE(cafeEffect.activeSelf());
  engine.RunFor(0.35);
  EXPECT_TRUE(cafeEffect.GetAnimator()->GetBool("isEffect"));
  // This reaches 1.15 s after the start, by when the effect is hidden and its flag cleared.
  engine.RunFor(0.8);
  EXPECT_FALSE(cafeEffect.activeSelf());
  EXPECT_FALSE(cafeEffect.GetAnimator()->GetBool("isEffect"));
  // The kitchen's first wait is longer.
  GameObject kitchenEffect = kitchen.kitchenBuyEffect[36];
  kitchen.StartCoroutine("BuyEffectCorutine", 36);
  engine.RunFor(0.4);
  EXPECT_FALSE(kitchenEffect.GetAnimator()->GetBool("isEffect"));
  // At 0.6 s in all the flag is set, which puts the kitchen's first wait between 0.4 and 0.6 s.
  engine.RunFor(0.2);
  EXPECT_TRUE(kitchenEffect.GetAnimator()->GetBool("isEffect"));
}

TEST_F(FurnitureTiersTest, ATableOpensItsSeatAndFadesItsCushionInFromTheSecondTable) {
  cafe.NOneTableBuyUpgrade(2006);
  EXPECT_TRUE(cafe.sittingCushion[0].activeSelf());
  EXPECT_TRUE(cafe.sittingCushionBool[0]);
  EXPECT_FLOAT_EQ(cafe.sittingCushion[0].GetImage()->color.a, 1.0f);  // table 1: no fade

  cafe.NTwoTableBuyUpgrade(2009);
  EXPECT_TRUE(cafe.sittingCushion[1].activeSelf());
  EXPECT_TRUE(cafe.sittingCushionBool[1]);
  // Alpha is already 0 before any frame runs, so the cushion can't flash at full strength ahead of
  // its fade.
  EXPECT_FLOAT_EQ(cafe.sittingCushion[1].GetImage()->color.a, 0.0f);
  engine.RunFor(0.75);
  const float halfway = cafe.sittingCushion[1].GetImage()->color.a;
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 1.0f);
  // Switching again mid-fade fades in once more, back to the colour at rest.
  cafe.NTwoTableBuyUpgrade(2010);
  EXPECT_FLOAT_EQ(cafe.sittingCushion[1].GetImage()->color.a, 0.0f);
  engine.RunFor(1.6);
  // A second fade that took the half-faded colour as its goal would stop short of 1 here.
  EXPECT_FLOAT_EQ(cafe.sittingCushion[1].GetImage()->color.a, 1.0f);
  EXPECT_FLOAT_EQ(cafe.sittingCushion[1].GetImage()->color.r, 0.8f);
}

TEST_F(FurnitureTiersTest, TheSixthTablesFirstTierStartsTheWorkerTutorialOnlyBeforeItBegan) {
  ArbeitManager& arbeit = *rig.scene->arbeitManager;
  QuestManager& quest = *rig.scene->questManager;
  // The button starts out active so that the test can see which call hides it.
  quest.questCompleteSpeachBtn = Obj("Speech", true);
  cafe.NSixTableBuyUpgrade(2026);
  EXPECT_FALSE(arbeit.arbeitCatTutoBool);
  EXPECT_TRUE(quest.questCompleteSpeachBtn.activeSelf());

  // With the talk already at index 2, the first tier still hides the speech button but must not
  // start the tutorial.
  arbeit.SetArrbeitCatTalkIndex(2);
  cafe.NSixTableBuyUpgrade(2025);
  EXPECT_FALSE(arbeit.arbeitCatTutoBool);
  EXPECT_FALSE(quest.questCompleteSpeachBtn.activeSelf());

  arbeit.SetArrbeitCatTalkIndex(0);
  cafe.NSixTableBuyUpgrade(2025);
  EXPECT_TRUE(arbeit.arbeitCatTutoBool);
  EXPECT_TRUE(cafe.sittingCushion[5].activeSelf());
}

TEST_F(FurnitureTiersTest, TheCounterCarriesItsSignboardsIntoTheGroupRoom) {
  struct Case {
    int id;
    bool electric, hanok;
  };
  // 2001 comes last, so both signs must be off again after 2003 and 2004 have each lit one.
  for (const Case& c : {Case{2003, true, false}, Case{2004, false, true}, Case{2001, false, false}}) {
    SCOPED_TRACE(c.id);
    cafe.CounterBuyUpgrade(c.id);
    EXPECT_EQ(cafe.electronic.activeSelf(), c.electric);
    EXPECT_EQ(cafe.groupRoomElectronic.activeSelf(), c.electric);
    EXPECT_EQ(cafe.hanokElectronic.activeSelf(), c.hanok);
    EXPECT_EQ(cafe.groupRoomHanokElectronic.activeSelf(), c.hanok);
    EXPECT_EQ(Shown(cafe.groupRoomCounter), Shown(cafe.counter));
  }
}

TEST_F(FurnitureTiersTest, CushionTiersChangeThePicturesAndTheSavedTierComesBackAtStart) {
  cafe.SittingCushionBuyUpgrade(2045);
  EXPECT_TRUE(cafe.sittingCushion[0].activeSelf());  // even with no table bought
  EXPECT_EQ(cafe.sittingCushion[0].GetImage()->sprite, "Cushion/0");
  EXPECT_EQ(cafe.sittingCushion[1].GetImage()->sprite, "Cushion/1");

  cafe.SittingCushionBuyUpgrade(2048);
  for (const GameObject& c : cafe.sittingCushion) EXPECT_EQ(c.GetImage()->sprite, "Cushion/6");
  EXPECT_FALSE(cafe.sittingCushion[3].activeSelf());  // tiers never show a seat of their own
  EXPECT_EQ(First4(cafe.sittingCushionLevelBool), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(Shown(cafe.sittingCushionUseImg), (std::vector<bool>{false, false, false, true}));

  // A restored tier 3.
  cafe.sittingCushionLevelBool = {false, false, true, false};
  // Rebuilds pictures and marks from the level flags alone, with no tier id passed in.
  cafe.SittingCushionImgSprite();
  // Tier 3 alternates two pictures: cushions 0, 2 and 4 get sprite 4, and cushions 1, 3 and 5 get
  // sprite 5.
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(cafe.sittingCushion[i].GetImage()->sprite, i % 2 ? "Cushion/5" : "Cushion/4");
  EXPECT_EQ(Shown(cafe.sittingCushionUseImg), (std::vector<bool>{false, false, true, false}));
}

TEST_F(FurnitureTiersTest, TheMiddleSinkTiersComeEmptyTheOthersKeepTheDishes) {
  struct Case {
    int id;
    int dishesAfter;
  };
  for (const Case& c : {Case{1006, 0}, Case{1007, 0}, Case{1008, 5}, Case{1005, 5}}) {
    SCOPED_TRACE(c.id);
    // The count is reset for each case, since the tier before may have emptied the sink and a dish
    // is added at the end.
    kitchen.sinkDishesCnt = 5;
    kitchen.SinkBuyUpgrade(c.id);
    EXPECT_EQ(kitchen.sinkDishesCnt, c.dishesAfter);
    // Tier ids run on from 1005, so 1007 gives index 2.
    const size_t t = static_cast<size_t>(c.id - 1005);
    EXPECT_TRUE(kitchen.sink[t].activeSelf());
    EXPECT_TRUE(kitchen.sinkUseImg[t].activeSelf());
    // The next dirty dish lands in the sink now shown.
    kitchen.SinkDishesFull();
    // The slider must follow the dish count: 1 after an emptied sink, 6 after one that kept its
    // five dishes.
    EXPECT_EQ(kitchen.sinkDisheSlider[t].GetSlider()->value(), static_cast<float>(c.dishesAfter + 1));
  }
}

TEST_F(FurnitureTiersTest, TheFirstCoffeeMachineMovesTheTutorialOnOnce) {
  QuestManager& quest = *rig.scene->questManager;
  quest.Awake();  // the quest table
  // Index 3 with the tutorial still open is the state from which the first machine moves the quest
  // on to 4.
  quest.SetQuestIndex(3);
  quest.tutorialClearBool = false;
  kitchen.CoffeeMachineBuyUpgrade(1001);
  EXPECT_EQ(quest.QuestIndex(), 4);
  kitchen.CoffeeMachineBuyUpgrade(1002);
  EXPECT_EQ(quest.QuestIndex(), 4);
  quest.tutorialClearBool = true;
  // Applying the first tier again at index 4, now with the tutorial cleared, still shows the
  // machine but leaves the quest where it is.
  kitchen.CoffeeMachineBuyUpgrade(1001);
  EXPECT_EQ(quest.QuestIndex(), 4);
  EXPECT_TRUE(kitchen.coffeeMachine[0].activeSelf());
}

}  // namespace
}  // namespace game
