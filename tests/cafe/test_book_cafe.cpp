// The cafe's arrival loop.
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

// Restarting the arrivals (after greetings, the tutorial, the skip) keeps one loop, never a second one.
TEST(ManagersExist, GuestArrivalLoopRestartsAsOne) {
  SceneRig rig;
  platform::Scheduler& scheduler = rig.engine.scheduler;
  BookCafeManager& cafe = *rig.scene->bookCafeManager;
  // Two calls in a row, before any frame has run, are the case in which a second loop could slip
  // in beside the first.
  cafe.GuestCatMoveInvoke();
  cafe.GuestCatMoveInvoke();
  // 400 frames of 1/60 s are about 6.7 s of game time, enough for routines stopped or finished
  // along the way to leave the scheduler before the count is taken.
  for (int frame = 0; frame < 400; ++frame) {
    scheduler.BeginFrame(1.0 / 60);
    scheduler.RunRoutines();
    scheduler.EndFrame();
  }
  const size_t before = scheduler.LiveRoutineCount();
  cafe.GuestCatMoveInvoke();
  // Compares the totals before and after one more restart: the new loop must take the place of the
  // old one, so a restart that left the old one running would raise the count by one.
  EXPECT_EQ(scheduler.LiveRoutineCount(), before);
}

}  // namespace
}  // namespace game
