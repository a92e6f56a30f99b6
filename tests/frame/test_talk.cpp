// The dialogue box.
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

TEST(ManagersExist, TalkBoxShowsALineAndTheTapClosesIt) {
  SceneRig rig;
  platform::World world;
  QuestManager& quests = *rig.scene->questManager;
  quests.questPoint = world.Create("questPoint");
  TalkManager& talk = *rig.scene->talkManager;
  talk.talkSet = world.Create("talkSet");
  talk.talkSet.SetActive(false);
  talk.catImg = world.Create("catImg");
  talk.catImg.Add<platform::Image>();
  talk.catNameTxt = world.Create("catNameTxt");
  talk.catNameTxt.Add<platform::Text>();
  talk.catTalkTxt = world.Create("catTalkTxt");
  talk.catTalkTxt.Add<platform::Text>();
  talk.catSprite = {"Talk/Ruzu", "Talk/Tiger"};

  talk.CatTalkStart(1, "- Tiger -", "Hello!", "FirstTalk");
  EXPECT_TRUE(talk.talkSet.activeSelf());
  EXPECT_FALSE(quests.questPoint.activeSelf());
  EXPECT_FALSE(talk.talkTypeBool);
  EXPECT_EQ(talk.talkType, "FirstTalk");
  EXPECT_EQ(talk.catImg.GetImage()->sprite, "Talk/Tiger");
  EXPECT_EQ(talk.catTalkTxt.text(), "Hello!");

  talk.CatTalkStart(0, "- Ruzu -", "Welcome", "quest");
  EXPECT_TRUE(talk.talkTypeBool);

  talk.CatStoryTalkStart(80, 1, 2, "- Berry -", "...", 5);
  EXPECT_EQ(talk.talkType, "CatStory");
  EXPECT_FALSE(talk.talkTypeBool);
  EXPECT_EQ(talk.catStoryIndex, 80);
  EXPECT_EQ(talk.catStoryTalkIndex, 2);
  EXPECT_EQ(talk.catTalkLength, 5);
  EXPECT_FLOAT_EQ(talk.catImg.localPosition().x, -350.0f);

  talk.CatTalkEnd();
  EXPECT_FALSE(talk.talkSet.activeSelf());
  EXPECT_EQ(talk.catNameTxt.text(), "");
  EXPECT_EQ(talk.catTalkTxt.text(), "");
}

}  // namespace
}  // namespace game
