// Story quests: saved lists and accepting a quest.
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

namespace game {
namespace {

using Harness = RigTest;

// ObjectInit must treat saved lists as data to keep: a full list passes through unchanged, and a
// short one grows to 500 entries without losing its start.
TEST_F(Harness, StoryListsFromASaveAreKeptAndShortOnesPadded) {
  CatStoryManager& stories = *rig.scene->catStoryManager;
  // Already at full length, so the single true at index 3 shows whether the list was rebuilt.
  stories.catQuestAcceptBool.assign(500, false);
  stories.catQuestAcceptBool[3] = true;
  stories.catQuestProgressOneCnt = {4, 5};  // an older, shorter save
  stories.ObjectInit();
  EXPECT_TRUE(stories.catQuestAcceptBool[3]);
  // Fatal, because index 95 below is only valid once the list has grown. The saved 4 and 5 stay at
  // indexes 0 and 1, and entries the save never had read 0.
  ASSERT_EQ(stories.catQuestProgressOneCnt.size(), 500u);
  EXPECT_EQ(stories.catQuestProgressOneCnt[1], 5);
  EXPECT_EQ(stories.catQuestProgressOneCnt[95], 0);
}

}  // namespace
}  // namespace game
