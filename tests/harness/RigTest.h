#pragma once
// A fixture on the scene rig: the clock at noon on 1 May 2024 with the last-play stamp set, so the
// time away a test moves the clock by is what the catch-ups see.
#include <gtest/gtest.h>

#include "frame/GameManager.h"
#include "frame/TimeServer.h"
#include "harness/GameHarness.h"
#include "platform/engine.h"
#include "platform/kv_store.h"

namespace game {

class RigTest : public ::testing::Test {
 protected:
  static TestSessionOptions Options() {
    TestSessionOptions o;
    o.startTime = LocalDate(2024, 5, 1, 12);
    return o;
  }
  void SetUp() override { gameManager.UpdateLastPlayDate(); }
  void AwayFor(int seconds) { rig.Away(seconds); }
  platform::GameObject Obj(const char* name, bool active = false) {
    platform::GameObject o = engine.objects.Create(name);
    o.SetActive(active);
    return o;
  }

  SceneRig rig{Options()};
  platform::Engine& engine = rig.engine;
  platform::KeyValueStore* store = rig.owned.store.get();
  TimeServer& timeServer = *rig.timeServer;
  GameManager& gameManager = *rig.scene->gameManager;
};

}  // namespace game
