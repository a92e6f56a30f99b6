// The garret's return-visit cooldowns over the time away.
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

TEST_F(Harness, GarretCooldownsCatchUpOnlyWhenOpen) {
  GarretManager& garret = *rig.scene->garretManager;
  garret.returnVisitTime.assign(100, 0.0f);
  garret.returnVisitTime[2] = 100;
  AwayFor(30);
  garret.GarretRoomCatReturnVisitTimeStartCheck();
  EXPECT_FLOAT_EQ(garret.returnVisitTime[2], 100);
  garret.garretOpenBool = true;
  garret.GarretRoomCatReturnVisitTimeStartCheck();
  EXPECT_FLOAT_EQ(garret.returnVisitTime[2], 70);
  EXPECT_FLOAT_EQ(garret.returnVisitTime[3], 0);
}

}  // namespace
}  // namespace game
