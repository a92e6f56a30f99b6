// Every manager of the scene exists with the defaults the rest of the game reads.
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
#include "harness/GameHarness.h"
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
#include "harness/GameHarness.h"
#include "harness/RigTest.h"
#include "root/GameScene.h"

namespace game {
namespace {

using Harness = RigTest;

// The list sizes every manager starts with, as the saves, the screens and the other managers index them.
TEST_F(Harness, EveryManagerStartsWithItsListSizes) {
  GameScene& s = *rig.scene;
  // The quest lists are empty until this step runs, so it must come before the table below.
  // Without it the four quest rows would read 0 instead of 500.
  s.catStoryManager->Awake();
  // The size is copied in when the table is built, so a row shows the list as it was at that
  // moment. The text only labels the row in a failure message.
  struct Case {
    const char* list;
    size_t size;
    size_t expected;
  };
  // A row that expects 0 is a rule as much as the others: that list is filled by a later step, and
  // code that indexes it before then would read past its end. Lists indexed by the same thing have
  // to agree, as the two CatKind lists do with 32 entries each.
  const Case cases[] = {
      {"cafe.boxMoney", s.bookCafeManager->boxMoney.size(), 7},
      {"cafe.guestCatFirstVisitBool", s.bookCafeManager->guestCatFirstVisitBool.size(), 39},
      {"cafe.guestCatAskBookItem", s.bookCafeManager->guestCatAskBookItem.size(), 6},
      {"items.kitchenItemBuyBool", s.itemManager->kitchenItemBuyBool.size(), 60},
      {"items.bookCafeItemBuyBool", s.itemManager->bookCafeItemBuyBool.size(), 56},
      {"items.bookBuyBool", s.itemManager->bookBuyBool.size(), 45},
      {"items.recipeBuyBool", s.itemManager->recipeBuyBool.size(), 62},
      {"items.comicBookRoomItemBuyBool", s.itemManager->comicBookRoomItemBuyBool.size(), 48},
      {"items.specialBuyBool", s.itemManager->specialBuyBool.size(), 4},
      {"items.specialUseBool (the interior restore fills it)", s.itemManager->specialUseBool.size(), 0},
      {"arbeit.arbeitCatEmployBool", s.arbeitManager->arbeitCatEmployBool.size(), 4},
      {"arbeit.vitaNangTime", s.arbeitManager->vitaNangTime.size(), 0},
      {"missions.CatKindVisitCnt", s.missionManager->CatKindVisitCnt.size(), 32},
      {"missions.CatKindVisitLevel", s.missionManager->CatKindVisitLevel.size(), 32},
      {"stories.catQuestReadyBool", s.catStoryManager->catQuestReadyBool.size(), 500},
      {"stories.catQuestAcceptBool", s.catStoryManager->catQuestAcceptBool.size(), 500},
      {"stories.catQuestCompltedBool", s.catStoryManager->catQuestCompltedBool.size(), 500},
      {"stories.catQuestProgressThreeCnt", s.catStoryManager->catQuestProgressThreeCnt.size(), 500},
      {"stories.catDiaryDescExImgBool", s.catStoryManager->catDiaryDescExImgBool.size(), 39},
      {"comic.nOneBookSelfBool (until the slot is bought)", s.comicBookManager->nOneBookSelfBool.size(), 0},
      {"group.reservationTime", s.groupRoomManager->reservationTime.size(), 20},
  };
  // A mismatch does not stop the loop, so one run reports every list whose size has changed.
  for (const Case& c : cases) EXPECT_EQ(c.size, c.expected) << c.list;
}

TEST_F(Harness, EveryManagerStartsWithItsDefaults) {
  GameScene& s = *rig.scene;
  // Compares the characters and not the pointers. Changing this name would make the game look for
  // its cloud save under a different file.
  EXPECT_STREQ(CloudSaveManager::FILE_NAME, "Brindlewick.bin");
  EXPECT_EQ(s.kitchenManager->sinkDishesCnt, 0);
  EXPECT_FALSE(s.quizManager->quizJoinBool);
  // 0.8 has no exact binary form, so the range is compared with the small tolerance meant for
  // floats.
  EXPECT_FLOAT_EQ(s.loadingManager->dummyTimeRange_Min, 0.8f);
  EXPECT_FLOAT_EQ(s.loadingManager->dummyTimeRange_Max, 1.5f);
  EXPECT_FALSE(s.loadingManager->toPlayButton);
  EXPECT_TRUE(s.uIManager->nowPlace.empty());
  EXPECT_FALSE(s.bookCafeManager->firstCatVisitBool);
  // Levels begin at 1 and not at 0, unlike the counters and ids checked around it. Only the first
  // of the 32 entries is looked at.
  EXPECT_FLOAT_EQ(s.missionManager->CatKindVisitLevel[0], 1.0f);
  EXPECT_EQ(s.questManager->nextQuest.questID, 0);
  EXPECT_FALSE(s.questManager->tutorialClearBool);
}

// Each test gets its own fixture object, so the creation step run in the list-size test has no
// effect on the empty quest list expected here.
TEST_F(Harness, FreshManagersHoldTheirDocumentedDefaults) {
  CatStoryManager& stories = *rig.scene->catStoryManager;
  EXPECT_TRUE(stories.catQuestAcceptBool.empty());  // the creation step fills it
  EXPECT_FALSE(stories.catQuestBool);

  ComicBookManager& comic = *rig.scene->comicBookManager;
  // With nothing set yet the index reads as 0. The 7 set next is looked up in the store itself and
  // not through the getter, which proves that the setter writes it under this exact key; a renamed
  // key would lose the progress in existing saves.
  EXPECT_EQ(comic.ComicBookQuestIndex(), 0);
  comic.SetComicBookQuestIndex(7);
  EXPECT_EQ(store->GetInt("ComicBookQuestIndex"), 7);

  GroupRoomManager& group = *rig.scene->groupRoomManager;
  EXPECT_EQ(group.ReservationTalkIndex(), 0);
  // The date is text in year, month, day order, so this value is 1 May 2024 on the clock the rig
  // supplies.
  EXPECT_EQ(group.ExitDate(), "20240501");  // today while the key is missing
  // The day before the rig's today is chosen on purpose: reading it back shows that a stored date
  // wins over the fallback, which storing today's date could not show.
  group.SetExitDate("20240430");
  EXPECT_EQ(group.ExitDate(), "20240430");
  EXPECT_EQ(group.groupRoomBuyLevel, 0);

  GarretManager& garret = *rig.scene->garretManager;
  SilverVineManager& garden = *rig.scene->silverVineManager;
  MiniGameManager& hub = *rig.scene->miniGameManager;
  FishGameManager& fishing = *rig.scene->fishGameManager;
  MoleGameManager& mole = *rig.scene->moleGameManager;
  DdongVoidManager& poop = *rig.scene->ddongVoidManager;
  FlatBirdDataManager& submarineData = *rig.scene->flatBirdDataManager;
  // All six flags must start false. They are joined into one check, so a failure tells that some
  // flag was set but not which one.
  EXPECT_FALSE(garret.garretTutorialBool || garden.silverVineTutorialBool || hub.laundryGameBool ||
               fishing.fishingGameBool || mole.moleGameBool || poop.ddongGameBool);
  // Exact comparison is fine here, since 0 and 20 are both held exactly in a float.
  EXPECT_EQ(garret.cookMakeTimeDecrease, 0.0f);
  EXPECT_EQ(submarineData.moveSpeed, 20.0f);
  // The hearts are read only after this call, so the 2 and the 0 below describe the state it
  // leaves on a fresh store, not necessarily the values the manager is constructed with. Keep the
  // call ahead of the two checks.
  hub.HeartPlus24UiInit();
  EXPECT_EQ(hub.launderHeart, 2);
  EXPECT_EQ(hub.launderHeart24, 0);
}

}  // namespace
}  // namespace game
