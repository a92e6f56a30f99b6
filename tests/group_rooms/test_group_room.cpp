// The group room's reservation timer over the time away.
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

TEST_F(Harness, GroupRoomVisitLosesTheTimeAwayOnlyOnceTheRoomRuns) {
  GroupRoomManager& group = *rig.scene->groupRoomManager;
  group.reservationIdSave = 3;
  group.reservationTime[3] = 500;
  AwayFor(120);
  group.GroupRoomPauseTrue();  // not bought yet
  EXPECT_FLOAT_EQ(group.reservationTime[3], 500);
  group.groupRoomBuyLevel = 1;
  group.SetReservationTalkIndex(1000);
  group.GroupRoomPauseTrue();
  EXPECT_FLOAT_EQ(group.reservationTime[3], 380);
  group.reservationIdSave = 77;  // a damaged save
  group.GroupRoomPauseTrue();
}

}  // namespace
}  // namespace game
