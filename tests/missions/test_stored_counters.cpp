// Counters and quest steps kept in the key-value store: defaults, writes, the quest line's end.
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
#include "harness/GameHarness.h"
#include "harness/RigTest.h"

namespace game {
namespace {

// Properties over the key-value store: missing keys read their defaults, setters write at once.
TEST(ManagersExist, StoredPropertiesReadDefaultsAndWriteAtOnce) {
  SceneRig rig;
  // Borrowed from the rig, which owns the store, so it is valid only while the rig lives.
  platform::KeyValueStore* store = rig.owned.store.get();
  MissionManager& missions = *rig.scene->missionManager;
  QuestManager& quests = *rig.scene->questManager;
  ArbeitManager& arbeit = *rig.scene->arbeitManager;
  BagManager& bag = *rig.scene->bagManager;

  // These reads come before any write, so they show the defaults for a missing key: 0 for counters
  // and quest steps, 1.0 for levels.
  EXPECT_EQ(missions.MoneyRamassageCnt(), 0);
  EXPECT_FLOAT_EQ(missions.MoneyRamassageLevel(), 1.0f);
  EXPECT_EQ(missions.NewCatVisitCnt(), 0);
  EXPECT_FLOAT_EQ(missions.SilverVineWaterCntLevel(), 1.0f);
  EXPECT_EQ(quests.QuestIndex(), 0);
  EXPECT_EQ(arbeit.ArrbeitCatTalkIndex(), 0);
  EXPECT_EQ(bag.CatNipTutoTalkIndex(), 0);

  missions.SetComicBookShowCnt(12);
  missions.SetAdViewCntLevel(3.0f);
  quests.SetQuestIndex(26);
  arbeit.SetArrbeitCatTalkIndex(4);
  bag.SetCatNipTutoTalkIndex(13);
  // Reads the store itself, as a getter could return a value that was never written. The key is
  // the setter's name without Set.
  EXPECT_EQ(store->GetInt("ComicBookShowCnt"), 12);
  EXPECT_FLOAT_EQ(store->GetFloat("AdViewCntLevel"), 3.0f);
  EXPECT_EQ(store->GetInt("QuestIndex"), 26);
  EXPECT_EQ(store->GetInt("ArrbeitCatTalkIndex"), 4);
  EXPECT_EQ(store->GetInt("CatNipTutoTalkIndex"), 13);
  EXPECT_EQ(missions.ComicBookShowCnt(), 12);

  // Clearing the store drops counters back to 0 and levels back to 1.
  store->DeleteAll();
  // The 12 and the 3.0 set above are gone, which shows that these getters follow the store and do
  // not hold on to an older value.
  EXPECT_EQ(missions.ComicBookShowCnt(), 0);
  EXPECT_FLOAT_EQ(missions.AdViewCntLevel(), 1.0f);
}

TEST(ManagersExist, NextQuestIndexStaysInsideTheQuestLine) {
  SceneRig rig;
  QuestManager& quests = *rig.scene->questManager;
  // Two rows are enough, as they put the end of the line one step away.
  QuestVO first;
  first.questID = 1000;
  QuestVO second;
  second.questID = 1001;
  quests.questList = {first, second};
  // Set by hand to agree with the untouched store, where QuestIndex reads 0.
  quests.nextQuest = first;

  quests.NextQuestIndex();
  // The stored index and nextQuest have to move together: index 1 goes with the row of quest 1001.
  EXPECT_EQ(quests.QuestIndex(), 1);
  EXPECT_EQ(quests.nextQuest.questID, 1001);
  quests.NextQuestIndex();  // already at the last row
  // The index stays at 1, the last valid position of two rows; 2 would point past the list.
  EXPECT_EQ(quests.QuestIndex(), 1);
  EXPECT_EQ(quests.nextQuest.questID, 1001);
}

}  // namespace
}  // namespace game
