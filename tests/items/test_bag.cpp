// The bag's catnip starting the lure on the cafe.
#include <gtest/gtest.h>
#include <memory>
#include "cafe/BookCafeManager.h"
#include "cafe/KitchenManager.h"
#include "catalogue/GuestCatManager.h"
#include "frame/CloudSaveManager.h"
#include "frame/DataManager.h"
#include "frame/LoadingManager.h"
#include "frame/SceneMoveManager.h"
#include "frame/SwipeControlsManager.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "missions/QuizManager.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "platform/object.h"
#include "platform/scheduler.h"
#include "workers/ArbeitManager.h"
#include "garret/SilverVineManager.h"
#include "harness/GameHarness.h"
#include "items/bag_tables.h"
#include "harness/RigTest.h"

namespace game {
namespace {

TEST(ManagersExist, CatNipUseStartsTheLureOnTheCafe) {
  SceneRig rig;
  BookCafeManager& cafe = *rig.scene->bookCafeManager;
  BagManager& bag = *rig.scene->bagManager;
  platform::World world;
  bag.catNipUseImg = world.Create("catNipUseImg");
  bag.catNipUseImg.SetActive(false);
  bag.catNipUseCntTxt = world.Create("catNipUseCntTxt");
  bag.catNipUseCntTxt.Add<platform::Text>();

  bag.catNip = 2;
  bag.CatNipUse(5);
  EXPECT_EQ(bag.catNip, 1);
  EXPECT_EQ(cafe.catNipUseCat, 5);
  EXPECT_EQ(cafe.catNipUseCnt, 6);
  EXPECT_TRUE(cafe.catNipUseBool);
  EXPECT_TRUE(bag.catNipUseImg.activeSelf());
  EXPECT_EQ(bag.catNipUseCntTxt.text(), "6");

  // Never below zero; and only a story-cat index may reach the cafe.
  bag.catNip = 0;
  bag.CatNipUse(7);
  EXPECT_EQ(bag.catNip, 0);
  EXPECT_EQ(cafe.catNipUseCat, 7);
  bag.CatNipUse(32);
  bag.CatNipUse(-1);
  EXPECT_EQ(cafe.catNipUseCat, 7);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The bag in the whole scene, past the main tutorial, on the Korean texts unless a test says otherwise.
class BagTest : public ::testing::Test {
 protected:
  static GameHarness::Options Options() {
    GameHarness::Options o;
    o.start = false;
    return o;
  }
  void SetUp() override {
    h.owned.store->SetInt("QuestIndex", 33);  // past the tutorial's last quest
    h.scene->questManager->tutorialClearBool = true;
    h.Boot();
  }
  void Language(const char* name) { h.owned.localization->SetCurrentLanguage(name); }
  // Opens the bag with its button and the description of grid slot `slot`.
  void OpenSlot(int slot) {
    ASSERT_TRUE(h.Tap(bag.bagPosition));
    ASSERT_TRUE(bag.bagSet.activeSelf());
    ASSERT_TRUE(h.Tap(bag.items[static_cast<size_t>(slot)])) << "slot " << slot;
    ASSERT_TRUE(bag.bagDescPopup.activeSelf());
  }
  bool Look(int i) const {
    return bag.cookBoosterAnimator.GetAnimator()->GetBool("isBooster_" + std::to_string(i));
  }
  int LitSlots() const {
    int lit = 0;
    for (const platform::GameObject& slot : bag.items) lit += slot.activeSelf();
    return lit;
  }

  GameHarness h{Options()};
  BagManager& bag = *h.scene->bagManager;
  BookCafeManager& cafe = *h.scene->bookCafeManager;
};

TEST_F(BagTest, BoostersAddTheirUsesAndSetTheBadgesLook) {
  struct Case {
    int kind;
    int* count;
    int uses;
    int look;     // the booster look afterwards; the 60-use keeps the one before (2 here)
    bool effect;  // the use effect plays
  };
  const Case cases[] = {
      {6, &bag.cookBooster10Cnt, 10, 0, true},
      {7, &bag.cookBooster20Cnt, 20, 1, true},
      {8, &bag.cookBooster40Cnt, 40, 2, true},
      {9, &bag.cookBooster60Cnt, 60, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    *c.count = 2;
    cafe.cookBoosterCnt = 5;
    cafe.cookBoosterUseImgSet.SetActive(false);
    bag.cookBoosterUseIndex = 2;
    for (int i = 0; i < 3; ++i) bag.cookBoosterAnimator.GetAnimator()->SetBool("isBooster_" + std::to_string(i), i == 2);
    ASSERT_TRUE(h.Tap(bag.bagPosition));
    // No slot shows the 60-use booster; its description is opened as the scene would.
    if (c.kind == 9) {
      bag.BagSetUIDescCall(9);
    } else {
      ASSERT_TRUE(h.Tap(bag.items[static_cast<size_t>(c.kind)]));
    }
    EXPECT_EQ(bag.itemUseBtnTxt.text(), "사용하기");
    ASSERT_TRUE(h.Tap(bag.itemUseBtn));
    EXPECT_EQ(*c.count, 1);
    EXPECT_EQ(cafe.cookBoosterCnt, 5 + c.uses);
    EXPECT_EQ(cafe.cookBoosterCntTxt.text(), std::to_string(5 + c.uses));
    EXPECT_TRUE(cafe.cookBoosterUseImgSet.activeSelf());
    EXPECT_EQ(bag.cookBoosterUseIndex, c.look);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Look(i), i == c.look) << "isBooster_" << i;
    EXPECT_FALSE(bag.bagSet.activeSelf());
    EXPECT_EQ(bag.ItemUseEffect[1].activeSelf(), c.effect);
    h.RunFor(1.5);
    EXPECT_FALSE(bag.ItemUseEffect[1].activeSelf());
  }
  // With none left the use button is off and a use changes nothing.
  bag.cookBooster20Cnt = 0;
  bag.BagSetUIDescCall(7);
  EXPECT_FALSE(bag.itemUseBtn.interactable());
  bag.BagItemUse();
  EXPECT_EQ(bag.cookBooster20Cnt, 0);
  EXPECT_EQ(cafe.cookBoosterCnt, 65);
}

TEST_F(BagTest, NutrientsBecomeTwoWateringsEach) {
  SilverVineManager& garden = *h.scene->silverVineManager;
  bag.silverVineWaterPlus = 3;
  garden.waterItem = 4;
  OpenSlot(17);
  ASSERT_TRUE(h.Tap(bag.itemUseBtn));
  ASSERT_TRUE(bag.silverVineWaterPlusSet.activeSelf());
  EXPECT_EQ(bag.silverVineWaterPlusMinusCntTxt.text(), "0 / 3");
  // Minus at 0 keeps 0 and stays off; confirm is off until something is chosen.
  bag.SilverVineWaterPlusMinus(1);
  EXPECT_EQ(bag.silverVineWaterPlusMinusCnt, 0);
  EXPECT_FALSE(bag.silverVineWaterPlusMinusBtn[1].interactable());
  EXPECT_FALSE(bag.silverVineWaterPlusBtn.interactable());
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(h.Tap(bag.silverVineWaterPlusMinusBtn[0]));
  EXPECT_FALSE(bag.silverVineWaterPlusMinusBtn[0].interactable());
  EXPECT_TRUE(bag.silverVineWaterPlusMinusBtn[1].interactable());
  EXPECT_EQ(bag.silverVineWaterPlusMinusCntTxt.text(), "3 / 3");

  ASSERT_TRUE(h.Tap(bag.silverVineWaterPlusBtn));
  EXPECT_EQ(bag.silverVineWaterPlusSucessCnt.text(), "x6");
  EXPECT_EQ(garden.waterItem, 10);
  EXPECT_EQ(bag.silverVineWaterPlus, 0);
  EXPECT_TRUE(bag.silverVineWaterPlusSucess.activeSelf());

  // The result's button closes the dialog and opens the bag afresh, without the nutrient slot.
  ASSERT_TRUE(h.Find("SilverVineWaterSucessBtn").IsValid());
  ASSERT_TRUE(h.Tap(h.Find("SilverVineWaterSucessBtn")));
  EXPECT_FALSE(bag.silverVineWaterPlusSet.activeSelf());
  EXPECT_FALSE(bag.silverVineWaterPlusSucess.activeSelf());
  EXPECT_TRUE(bag.bagSet.activeSelf());
  EXPECT_FALSE(bag.bagDescPopup.activeSelf());
  EXPECT_FALSE(bag.items[17].activeSelf());
}

TEST_F(BagTest, SlotsLightForTheKindsOwnedAndDescribeThem) {
  Language("English");
  bag.sandWatch5Min = 2;
  ASSERT_TRUE(h.Tap(bag.bagPosition));
  EXPECT_EQ(LitSlots(), 1);
  EXPECT_TRUE(bag.items[2].activeSelf());  // the 5-minute hourglass has a slot of its own
  ASSERT_TRUE(h.Tap(bag.items[2]));
  EXPECT_EQ(bag.itemDescTxt.text(), "- Hourglass (5 minutes) -\n(Sandglass that can be used in group rooms and study)");
  EXPECT_EQ(bag.itemCntTxt.text(), "The Number : 2");
  EXPECT_FALSE(bag.itemUseBtn.activeSelf());
  EXPECT_TRUE(bag.itemSelectBackImg[1].activeSelf());

  // Every count lights its own slot, and a bag opened afresh shows no description.
  bag.catNip = bag.vitaNang = bag.sandWatch10Min = bag.sandWatch30Min = bag.sandWatch1Hour = 1;
  bag.cookBooster10Cnt = bag.cookBooster20Cnt = bag.cookBooster40Cnt = bag.groupRoomTicketResale = 1;
  bag.silverVineFruit0 = bag.silverVineFruit1 = bag.silverVineFruit2 = bag.silverVineFruit3 = 1;
  bag.silverVineFruit4 = bag.silverVineFruit5 = bag.silverVineFruit6 = bag.silverVineWaterPlus = 1;
  bag.cookBooster60Cnt = 1;
  bag.BagSetUIExit();
  ASSERT_TRUE(h.Tap(bag.bagPosition));
  EXPECT_EQ(LitSlots(), 18);
  EXPECT_FALSE(bag.bagDescPopup.activeSelf());

  // A language outside the five keeps the texts yet still sets the use button.
  Language("Klingon");
  ASSERT_TRUE(h.Tap(bag.items[17]));
  EXPECT_EQ(bag.itemDescTxt.text(), "- Hourglass (5 minutes) -\n(Sandglass that can be used in group rooms and study)");
  EXPECT_TRUE(bag.itemUseBtn.activeSelf());
  EXPECT_TRUE(bag.itemUseBtn.interactable());
}

TEST(BagTexts, EveryKindIsDescribedInFiveLanguages) {
  const std::vector<bag_tables::Five> texts = bag_tables::LoadDescriptions();
  ASSERT_EQ(texts.size(), 19u);
  for (size_t kind = 0; kind < texts.size(); ++kind) {
    for (size_t l = 0; l < 5; ++l) {
      EXPECT_FALSE(texts[kind][l].empty()) << kind << " " << l;
      for (size_t o = 0; o < l; ++o) EXPECT_NE(texts[kind][l], texts[kind][o]) << kind << " " << l << " " << o;
    }
    EXPECT_EQ(texts[kind][0].rfind("- ", 0), 0u) << "every text opens with its title";
  }
  EXPECT_EQ(texts[0][0], "- 캣닙 -\n(고양이를 유혹해 6회 방문하게 한다.)");
  EXPECT_EQ(texts[0][3], "- 猫薄荷 -\n(引诱猫咪访问六次.)");
  EXPECT_EQ(texts[5][0], "- 비타냥 -\n(5분간  알바생 활동 횟수 감소X)");
  EXPECT_EQ(texts[18][1], "- Plant nutritional supplements -\n(You can replenish the water from the SilverVine tree..)");
}

}  // namespace
}  // namespace game
