// The submarine game's hearts and weekly renewal.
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

// The hour defaults to noon; the renewal test depends on the date alone.
platform::DateTime At(int y, int mo, int d, int h = 12) {
  return LocalDate(y, mo, d, h);
}

using Harness = RigTest;

TEST_F(Harness, SubmarineHeartsForTheTimeAway) {
  struct Case {
    int hearts;
    float timer;
    int away;
    int heartsAfter;
    float timerAfter;
  };
  // One heart comes per 720 of timer, and the division rounds halves to even. Away 1080 gives 2
  // hearts, and the timer becomes 720 - 1080 + 2 * 720 = 1080. At the cap of 25, a start of 24
  // gains one heart and its timer goes from 100 to 820, while a full 25 leaves the timer alone. A
  // timer of -1 is set to 720.
  for (const Case& c : {Case{10, 720, 0, 10, 720}, Case{10, 720, 360, 10, 360},  // 0.5 rounds to 0
                        Case{10, 720, 1080, 12, 1080},  // 1.5 rounds to 2; the timer pays it back
                        Case{24, 100, 7200, 25, 820}, Case{25, 300, 7200, 25, 300},
                        Case{10, -1, 0, 10, 720}}) {
    FlatBirdManager& submarine = *rig.scene->flatBirdManager;
    // The cases share one rig, so the play date is stamped anew before each absence.
    gameManager.UpdateLastPlayDate();
    AwayFor(c.away);
    submarine.presentGameHeart = c.hearts;
    submarine.presentHeartTime = c.timer;
    submarine.HeartPlusTimeCheckInit();
    EXPECT_EQ(submarine.presentGameHeart, c.heartsAfter) << c.hearts << " " << c.away;
    EXPECT_FLOAT_EQ(submarine.presentHeartTime, c.timerAfter) << c.hearts << " " << c.away;
  }
}

TEST_F(Harness, SubmarineWeeklyRenewal) {
  FlatBirdManager& submarine = *rig.scene->flatBirdManager;
  submarine.totalScore = 900;
  submarine.presentGameHeart = 40;
  timeServer.StoreServerTime(At(2024, 3, 3));  // a Sunday: nothing renews
  submarine.MonDayInIt();
  EXPECT_EQ(submarine.weekInitialization.size(), 5u);
  EXPECT_EQ(submarine.totalScore, 900);

  timeServer.StoreServerTime(At(2024, 3, 4));  // Monday of week 2
  submarine.MonDayInIt();
  EXPECT_EQ(submarine.totalScore, 0);
  EXPECT_EQ(submarine.presentGameHeart, 25);
  EXPECT_TRUE(submarine.weekInitialization[1]);
  EXPECT_EQ(submarine.presentGetBool.size(), 20u);
  // 50 is a marker: a second renewal on the same Monday would put it back to 0.
  submarine.totalScore = 50;
  submarine.MonDayInIt();  // same week: done already
  EXPECT_EQ(submarine.totalScore, 50);

  timeServer.StoreServerTime(At(2024, 3, 31));  // Sunday of a sixth week: no renewal
  submarine.MonDayInIt();
  EXPECT_EQ(submarine.totalScore, 50);
  // Weeks run from Sunday: 1 March 2025 is a Saturday, so week 2 opens on the 2nd and week 6 on
  // the 30th.
  timeServer.StoreServerTime(At(2025, 3, 31));  // Monday of a sixth week
  ASSERT_EQ(timeServer.usWeekNumber(), 6);
  submarine.MonDayInIt();
  EXPECT_EQ(submarine.totalScore, 0);
  // The list had five entries at the start, so index 5 needs it to have grown; week 2's mark is
  // cleared by now.
  EXPECT_TRUE(submarine.weekInitialization[5]);
  EXPECT_FALSE(submarine.weekInitialization[1]);
}

}  // namespace
}  // namespace game
