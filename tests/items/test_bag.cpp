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
#include "harness/PointerChecks.h"
#include "items/bag_tables.h"
#include "platform/render/render.h"
#include "shop/DayCheckManager.h"
#include "platform/sound.h"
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

  GameHarness h{GameHarness::PastTheTutorial()};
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

TEST_F(BagTest, AnEmptyBagSaysSoInTheChosenLanguage) {
  struct Case {
    const char* language;
    const char* line;
  };
  const Case cases[] = {
      {"Korean", "가방이 비어 있다냥.\n상점과 미션에서 아이템을 얻을 수 있다냥~"},
      {"English", "Your bag is empty, meow.\nItems come from the shop and from missions."},
      {"Japanese", "カバンは空っぽにゃん。\nアイテムはショップやミッションで手に入るにゃん。"},
  };
  bag.catNip = 0;
  for (const Case& c : cases) {
    Language(c.language);
    ASSERT_TRUE(h.Tap(bag.bagPosition));
    ASSERT_EQ(LitSlots(), 0);
    EXPECT_TRUE(bag.bagEmptyTxt.activeSelf()) << c.language;
    EXPECT_EQ(bag.bagEmptyTxt.text(), c.line);
    bag.BagSetUIExit();
  }
  platform::HeadlessScreen screen(540, 960);
  h.scene->dayCheckManager->dayCheckSet.SetActive(false);  // the day's check-in board, not under test
  ASSERT_TRUE(h.Tap(bag.bagPosition));
  screen.Draw(h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "bag_empty.png"));
  bag.BagSetUIExit();

  // One thing in it: the slot shows and the line goes.
  bag.sandWatch5Min = 1;
  ASSERT_TRUE(h.Tap(bag.bagPosition));
  EXPECT_EQ(LitSlots(), 1);
  EXPECT_FALSE(bag.bagEmptyTxt.activeSelf());
}

TEST_F(BagTest, SlotsLightForTheKindsOwnedAndDescribeThem) {
  Language("English");
  bag.sandWatch5Min = 2;
  ASSERT_TRUE(h.Tap(bag.bagPosition));
  EXPECT_EQ(LitSlots(), 1);
  EXPECT_TRUE(bag.items[2].activeSelf());  // the 5-minute hourglass has a slot of its own
  ASSERT_TRUE(h.Tap(bag.items[2]));
  EXPECT_EQ(bag.itemDescTxt.text(), "- Hourglass (5 minutes) -\n(Speeds up a group room booking or a comic book rental.)");
  EXPECT_EQ(bag.itemCntTxt.text(), "You have: 2");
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
  EXPECT_EQ(bag.itemDescTxt.text(), "- Hourglass (5 minutes) -\n(Speeds up a group room booking or a comic book rental.)");
  EXPECT_TRUE(bag.itemUseBtn.activeSelf());
  EXPECT_TRUE(bag.itemUseBtn.interactable());

  // A tap on the dimming panel closes the bag.
  ASSERT_TRUE(h.Tap(h.scene->fadeBlack));
  EXPECT_FALSE(bag.bagSet.activeSelf());
  EXPECT_FALSE(h.scene->fadeBlack.activeSelf());
}

TEST_F(BagTest, CatnipLuresAMetCatForTheNextSixArrivals) {
  Language("English");
  cafe.guestCatFirstVisitBool.assign(39, false);
  cafe.guestCatFirstVisitBool[0] = true;
  cafe.guestCatFirstVisitBool[5] = true;
  cafe.guestCatFirstVisitBool[16] = true;  // a garret cat
  bag.catNip = 2;
  OpenSlot(0);
  EXPECT_EQ(bag.itemDescTxt.text(), "- Catnip -\n(The same cat visits six times.)");
  EXPECT_EQ(bag.itemCntTxt.text(), "You have: 2");
  h.Frames(1);
  EXPECT_EQ(bag.itemUseBtnTxt.text(), "Use");
  ASSERT_TRUE(h.Tap(bag.itemUseBtn));
  ASSERT_TRUE(bag.catNipUsePopup.activeSelf());

  // Met cats by name; an unmet one is a black silhouette that cannot be chosen; garret cats are never offered.
  const GuestCatManager& cats = *h.scene->guestCatManager;
  EXPECT_EQ(bag.catNipUseCatNameTxt[5].text(), cats.guestCatList[5].catEnName);
  EXPECT_EQ(bag.catNipUseCatImg[5].GetImage()->color, (platform::Color{1, 1, 1, 1}));
  EXPECT_EQ(bag.catNipUseCatNameTxt[6].text(), "- ????? -");
  EXPECT_EQ(bag.catNipUseCatImg[6].GetImage()->color, (platform::Color{0, 0, 0, 1}));
  EXPECT_FALSE(h.Tap(bag.catNipUseCatImg[6]));
  EXPECT_FALSE(h.Tap(bag.catNipUseCatImg[16]));
  EXPECT_EQ(bag.catNipUseCatNameTxt[16].text(), "- ????? -");

  ASSERT_TRUE(h.Tap(bag.catNipUseCatImg[5]));
  EXPECT_EQ(bag.catNip, 1);
  EXPECT_EQ(cafe.catNipUseCat, 5);
  EXPECT_EQ(cafe.catNipUseCnt, 6);
  EXPECT_TRUE(cafe.catNipUseBool);
  EXPECT_TRUE(bag.catNipUseImg.activeSelf());
  EXPECT_EQ(bag.catNipUseCntTxt.text(), "6");
  EXPECT_FALSE(bag.catNipUsePopup.activeSelf());
  EXPECT_FALSE(bag.bagDescPopup.activeSelf());
  EXPECT_FALSE(bag.bagSet.activeSelf());
  EXPECT_TRUE(bag.ItemUseEffect[0].activeSelf());

  // While the lure runs a second one cannot start.
  OpenSlot(0);
  h.Frames(1);
  EXPECT_EQ(bag.itemUseBtnTxt.text(), "Using catnip");
  EXPECT_FALSE(bag.itemUseBtn.interactable());
  bag.BagSetUIDescExit();
  bag.BagSetUIExit();

  // The next six guests to sit down are Hatu; the seventh is drawn as usual and ends the lure.
  h.scene->itemManager->bookBuyBool[0] = true;
  h.scene->itemManager->recipeBuyBool[0] = true;
  cafe.tableSet[0].SetActive(true);
  for (int arrival = 1; arrival <= 7; ++arrival) {
    SCOPED_TRACE(arrival);
    cafe.tableSetBool.assign(6, true);
    cafe.tableSetBool[0] = false;
    cafe.GuestCatMakeMove();
    if (arrival <= 6) {
      EXPECT_EQ(cafe.bookKindCat[0], 5);
      EXPECT_TRUE(cafe.catNipUseBool);
    } else {
      EXPECT_NE(cafe.bookKindCat[0], 5);
      EXPECT_FALSE(cafe.catNipUseBool);
    }
  }
  EXPECT_FALSE(bag.catNipUseImg.activeSelf());
  // The use button is free again.
  OpenSlot(0);
  h.Frames(1);
  EXPECT_EQ(bag.itemUseBtnTxt.text(), "Use");
  EXPECT_TRUE(bag.itemUseBtn.interactable());
}

TEST_F(BagTest, MetCatsKeepTheUnknownNameInALanguageOutsideTheFive) {
  Language("Klingon");
  cafe.guestCatFirstVisitBool.assign(39, true);
  bag.CatNipUseCatUIInit();
  EXPECT_EQ(bag.catNipUseCatNameTxt[3].text(), "- ????? -");
  EXPECT_TRUE(bag.catNipUseCatImg[3].interactable());
  EXPECT_FALSE(bag.catNipUseCatImg[20].interactable());
}

// The catnip lesson, tapped through as a player would: a tap on the dialogue box hands each line back
// to the bag while the lesson's step is below its 14 lines.
class CatNipLessonTest : public BagTest {
 protected:
  void HandBack() {
    ASSERT_EQ(talk.talkType, "catNipTutorial");
    ASSERT_TRUE(talk.talkSet.activeSelf());
    ASSERT_EQ(talk.catNameTxt.text(), "- 카운터냥 타로 -");
    ASSERT_TRUE(h.Tap(talk.talkSet));
  }
  int Step() const { return bag.CatNipTutoTalkIndex(); }

  TalkManager& talk = *h.scene->talkManager;
};

TEST_F(CatNipLessonTest, AWholeLessonGivesThreeLuresAndSpendsOneOnHatu) {
  // The start's boards closed first: a lesson's hand is not drawn over them.
  h.scene->uIManager->NoticeSetUIExit();
  h.Tap("DayCheckExitBtn");
  cafe.guestCatFirstVisitBool.assign(39, false);
  cafe.guestCatFirstVisitBool[5] = true;
  bag.catNip = 1;
  h.RunFor(1.1);
  ASSERT_TRUE(bag.catNipTutoStartBtn.activeSelf());
  ASSERT_TRUE(h.Tap(bag.catNipTutoStartBtn));
  EXPECT_TRUE(bag.catNipTutorialBool);
  EXPECT_EQ(bag.catNipTutorial.size(), 14u);
  EXPECT_FALSE(bag.catNipTutoStartBtn.activeSelf());
  EXPECT_FALSE(bag.bagPosition.interactable());
  h.Frames(1);
  EXPECT_EQ(talk.catTalkTxt.text(), "사장님 혹시 캣닢이라고 들어보셨냥?");

  // Lines 0-3, then the reward pop-up.
  for (int line = 0; line < 4; ++line) {
    EXPECT_EQ(Step(), line + 1);
    HandBack();
  }
  ASSERT_TRUE(bag.catNipRewardPopup.activeSelf());
  EXPECT_EQ(Step(), 4);
  ASSERT_TRUE(h.Tap(bag.catNipRewardBtn));
  ASSERT_TRUE(h.Tap(bag.catNipRewardBtn));  // a second tap during the flight pays nothing
  EXPECT_EQ(bag.catNip, 4);
  h.RunFor(1.1);
  EXPECT_FALSE(bag.catNipRewardPopup.activeSelf());
  EXPECT_EQ(Step(), 6);  // line 5 is up
  EXPECT_EQ(h.owned.sound->Log().back().name, "MoneyGet");

  // Lines 5-7; the bag opened before its step runs no step.
  bag.BagSetUICall();
  bag.BagSetUIExit();
  EXPECT_EQ(Step(), 6);
  HandBack();
  HandBack();
  HandBack();
  EXPECT_EQ(Step(), 9);
  EXPECT_TRUE(bag.tutorialQuestPoint.activeSelf());
  EXPECT_TRUE(bag.tutorialBlack.activeSelf());
  EXPECT_FALSE(h.Tap(h.scene->fadeBlack));
  h.RunFor(1.1);
  EXPECT_TRUE(FrameOn(bag.tutorialWhite, bag.bagPosition));
  EXPECT_TRUE(HandOn(bag.tutorialQuestPoint, bag.bagPosition));

  // The bag, the catnip, use: only the catnip slot answers.
  bag.silverVineWaterPlus = 1;
  ASSERT_TRUE(h.Tap(bag.bagPosition));
  EXPECT_EQ(Step(), 10);
  h.RunFor(1.1);
  EXPECT_TRUE(HandOn(bag.bagSetQuestPoint, bag.items[0]));
  EXPECT_TRUE(FrameOn(bag.bagSetTutorialWhite, bag.items[0]));
  EXPECT_FALSE(h.Tap(bag.items[17]));
  ASSERT_TRUE(h.Tap(bag.items[0]));
  EXPECT_EQ(Step(), 11);
  h.RunFor(1.1);
  EXPECT_TRUE(HandOn(bag.bagSetQuestPoint, bag.itemUseBtn));
  EXPECT_EQ(h.scene->questManager->pointer.VisibleHands().size(), 1u) << "the bag button's hand has gone";
  ASSERT_TRUE(h.Tap(bag.itemUseBtn));
  EXPECT_EQ(Step(), 12);  // line 11 is up
  EXPECT_TRUE(bag.catNipUsePopup.activeSelf());
  EXPECT_FALSE(bag.bagSet.activeSelf());
  EXPECT_FALSE(h.Tap(bag.catNipUseCatImg[5]));
  EXPECT_FALSE(h.Tap(bag.catNipUseFadeBlack));

  // After line 11 only Hatu can be chosen.
  HandBack();
  EXPECT_EQ(Step(), 12);
  h.RunFor(1.1);
  EXPECT_TRUE(HandOn(bag.catNipUseQuestPoint, bag.catNipUseCatImg[5]));
  EXPECT_EQ(h.scene->questManager->pointer.VisibleHands().size(), 1u);
  EXPECT_FALSE(bag.tutorialBlack.activeSelf());
  EXPECT_FALSE(h.Tap(bag.catNipUseCatImg[0]));
  ASSERT_TRUE(h.Tap(bag.catNipUseCatImg[5]));

  // Line 13 ends the lesson; tapping it away runs nothing more.
  EXPECT_EQ(Step(), 14);
  EXPECT_EQ(talk.talkType, "catNipTutorial");
  EXPECT_FALSE(bag.catNipTutorialBool);
  EXPECT_TRUE(bag.catNipTutorialClearBool);
  EXPECT_EQ(bag.catNip, 3);  // the one before, plus three, less the one on Hatu
  EXPECT_EQ(cafe.catNipUseCat, 5);
  EXPECT_EQ(cafe.catNipUseCnt, 6);
  EXPECT_TRUE(cafe.catNipUseBool);
  EXPECT_FALSE(bag.catNipUsePopup.activeSelf());
  EXPECT_FALSE(bag.catNipUseQuestPoint.activeSelf());
  EXPECT_TRUE(bag.items[17].interactable());
  EXPECT_TRUE(bag.bagPosition.interactable());
  EXPECT_TRUE(h.scene->fadeBlack.interactable());
  EXPECT_TRUE(bag.catNipUseFadeBlack.interactable());
  HandBack();
  EXPECT_EQ(Step(), 14);
  EXPECT_FALSE(talk.talkSet.activeSelf()) << "no line follows the last";
  h.RunFor(1.1);
  EXPECT_FALSE(bag.catNipTutoStartBtn.activeSelf());
}

TEST_F(CatNipLessonTest, AFinishedLessonCannotStartAgain) {
  h.owned.store->SetInt("CatNipTutoTalkIndex", 14);
  cafe.guestCatFirstVisitBool.assign(39, true);
  h.RunFor(1.1);
  EXPECT_FALSE(bag.catNipTutoStartBtn.activeSelf());
  bag.CatNipTuToStart();
  EXPECT_FALSE(bag.catNipTutorialBool);
  EXPECT_EQ(Step(), 14);
  // A lesson stopped half-way offers itself again and resumes at its step.
  h.owned.store->SetInt("CatNipTutoTalkIndex", 6);
  h.RunFor(1.1);
  ASSERT_TRUE(h.Tap(bag.catNipTutoStartBtn));
  EXPECT_TRUE(bag.catNipTutorialBool);
  EXPECT_EQ(Step(), 7);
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
  EXPECT_EQ(texts[18][1], "- Plant food -\n(Refills the silver-vine trees' watering cans.)");
}

}  // namespace
}  // namespace game
