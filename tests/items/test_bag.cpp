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
#include "harness/GameHarness.h"
#include "harness/GameHarness.h"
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
