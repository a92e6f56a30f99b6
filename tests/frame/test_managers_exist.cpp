// Every manager of subsystems 1-6 builds with its documented defaults, and the few operations that other
// managers already lean on do what they promise.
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

namespace game {
namespace {

// Checks the managers on a SceneRig of the test's own, so no state passes from one test to the
// next. A test reads values straight after construction, or calls one operation and reads its
// effect where it should land, which may be the store or another manager: a cat-nip use in the bag
// shows up in the cafe. Where a method draws, the test first creates the objects and components it
// writes to and hangs them on the manager's fields.
TEST(ManagersExist, EveryManagerBuildsWithItsDefaults) {
  SceneRig rig;
  DataManager& data = *rig.scene->dataManager;
  CloudSaveManager& cloud = *rig.scene->cloudSaveManager;
  SwipeControlsManager& swipe = *rig.scene->swipeControlsManager;
  SceneMoveManager& sceneMove = *rig.scene->sceneMoveManager;
  QuizManager& quiz = *rig.scene->quizManager;
  KitchenManager& kitchen = *rig.scene->kitchenManager;
  EXPECT_STREQ(CloudSaveManager::FILE_NAME, "Brindlewick.bin");
  EXPECT_EQ(kitchen.sinkDishesCnt, 0);
  EXPECT_FALSE(quiz.quizJoinBool);

  LoadingManager& loading = *rig.scene->loadingManager;
  EXPECT_FLOAT_EQ(loading.dummyTimeRange_Min, 0.8f);
  EXPECT_FLOAT_EQ(loading.dummyTimeRange_Max, 1.5f);
  EXPECT_FALSE(loading.toPlayButton);

  UIManager& ui = *rig.scene->uIManager;
  EXPECT_TRUE(ui.nowPlace.empty());

  BookCafeManager& cafe = *rig.scene->bookCafeManager;
  // The lists have their full length from construction on, before any Start or restore has run.
  EXPECT_EQ(cafe.boxMoney.size(), 7u);
  EXPECT_EQ(cafe.guestCatFirstVisitBool.size(), 39u);
  EXPECT_EQ(cafe.guestCatAskBookItem.size(), 6u);
  EXPECT_FALSE(cafe.firstCatVisitBool);

  ItemManager& items = *rig.scene->itemManager;
  EXPECT_EQ(items.kitchenItemBuyBool.size(), 60u);
  EXPECT_EQ(items.bookCafeItemBuyBool.size(), 56u);
  EXPECT_EQ(items.bookBuyBool.size(), 45u);
  EXPECT_EQ(items.recipeBuyBool.size(), 62u);
  EXPECT_EQ(items.comicBookRoomItemBuyBool.size(), 48u);
  EXPECT_EQ(items.specialBuyBool.size(), 4u);
  EXPECT_TRUE(items.specialUseBool.empty());  // the interior restore fills it

  ArbeitManager& arbeit = *rig.scene->arbeitManager;
  EXPECT_EQ(arbeit.arbeitCatEmployBool.size(), 4u);
  EXPECT_TRUE(arbeit.vitaNangTime.empty());

  MissionManager& missions = *rig.scene->missionManager;
  EXPECT_EQ(missions.CatKindVisitCnt.size(), 32u);
  EXPECT_EQ(missions.CatKindVisitLevel.size(), 32u);
  // Levels begin at 1, unlike the counts, which begin at 0. The stored levels below follow the
  // same rule when their key is missing.
  EXPECT_FLOAT_EQ(missions.CatKindVisitLevel[0], 1.0f);

  QuestManager& quests = *rig.scene->questManager;
  EXPECT_EQ(quests.nextQuest.questID, 0);
  EXPECT_FALSE(quests.tutorialClearBool);
}

// Properties over the key-value store: missing keys read their defaults, setters write at once.
TEST(ManagersExist, StoredPropertiesReadDefaultsAndWriteAtOnce) {
  SceneRig rig;
  // The store the managers write to, read here by key so that the check does not go through their
  // own getters.
  platform::KeyValueStore* store = rig.owned.store.get();
  MissionManager& missions = *rig.scene->missionManager;
  QuestManager& quests = *rig.scene->questManager;
  ArbeitManager& arbeit = *rig.scene->arbeitManager;
  BagManager& bag = *rig.scene->bagManager;

  EXPECT_EQ(missions.MoneyRamassageCnt(), 0);
  EXPECT_FLOAT_EQ(missions.MoneyRamassageLevel(), 1.0f);
  EXPECT_EQ(missions.NewCatVisitCnt(), 0);
  EXPECT_FLOAT_EQ(missions.SilverVineWaterCntLevel(), 1.0f);
  EXPECT_EQ(quests.QuestIndex(), 0);
  EXPECT_EQ(arbeit.ArrbeitCatTalkIndex(), 0);
  EXPECT_EQ(bag.CatNipTutoTalkIndex(), 0);

  // Each setter gets a different value, so two keys mixed up would show in the reads below.
  missions.SetComicBookShowCnt(12);
  missions.SetAdViewCntLevel(3.0f);
  quests.SetQuestIndex(26);
  arbeit.SetArrbeitCatTalkIndex(4);
  bag.SetCatNipTutoTalkIndex(13);
  EXPECT_EQ(store->GetInt("ComicBookShowCnt"), 12);
  EXPECT_FLOAT_EQ(store->GetFloat("AdViewCntLevel"), 3.0f);
  EXPECT_EQ(store->GetInt("QuestIndex"), 26);
  // The keys are part of the stored format, with their spelling as it stands. Under a changed key
  // the getter would no longer find a value saved earlier and would return the default.
  EXPECT_EQ(store->GetInt("ArrbeitCatTalkIndex"), 4);
  EXPECT_EQ(store->GetInt("CatNipTutoTalkIndex"), 13);
  EXPECT_EQ(missions.ComicBookShowCnt(), 12);

  // Clearing the store drops counters back to 0 and levels back to 1.
  store->DeleteAll();
  // This also proves that the getter reads through to the store: a copy kept in the manager would
  // still say 12.
  EXPECT_EQ(missions.ComicBookShowCnt(), 0);
  EXPECT_FLOAT_EQ(missions.AdViewCntLevel(), 1.0f);
}

// Restarting the arrivals (after greetings, the tutorial, the skip) keeps one loop, never a second one.
TEST(ManagersExist, GuestArrivalLoopRestartsAsOne) {
  SceneRig rig;
  platform::Scheduler& scheduler = rig.engine.scheduler;
  BookCafeManager& cafe = *rig.scene->bookCafeManager;
  cafe.GuestCatMoveInvoke();
  cafe.GuestCatMoveInvoke();
  // Runs about 6.7 s of game time on the scheduler alone, so nothing but routines moves. The three
  // calls make up one frame and belong in this order.
  for (int frame = 0; frame < 400; ++frame) {
    scheduler.BeginFrame(1.0 / 60);
    scheduler.RunRoutines();
    scheduler.EndFrame();
  }
  const size_t before = scheduler.LiveRoutineCount();
  // The count is read without another frame in between, so the old loop has to drop out of it at
  // once. A second loop beside the first would give before + 1.
  cafe.GuestCatMoveInvoke();
  EXPECT_EQ(scheduler.LiveRoutineCount(), before);
}

TEST(ManagersExist, CatNipUseStartsTheLureOnTheCafe) {
  SceneRig rig;
  BookCafeManager& cafe = *rig.scene->bookCafeManager;
  BagManager& bag = *rig.scene->bagManager;
  platform::World world;
  // CatNipUse shows this image and writes the remaining count into the text below, so both are
  // wired before the call. The image starts hidden to make the change visible.
  bag.catNipUseImg = world.Create("catNipUseImg");
  bag.catNipUseImg.SetActive(false);
  bag.catNipUseCntTxt = world.Create("catNipUseCntTxt");
  bag.catNipUseCntTxt.Add<platform::Text>();

  bag.catNip = 2;
  // One use takes one piece, so 2 becomes 1. The cafe receives the chosen cat, 5, and a count of
  // 6, which the label repeats.
  bag.CatNipUse(5);
  EXPECT_EQ(bag.catNip, 1);
  EXPECT_EQ(cafe.catNipUseCat, 5);
  EXPECT_EQ(cafe.catNipUseCnt, 6);
  EXPECT_TRUE(cafe.catNipUseBool);
  EXPECT_TRUE(bag.catNipUseImg.activeSelf());
  EXPECT_EQ(bag.catNipUseCntTxt.text(), "6");

  // Never below zero; and only a story-cat index may reach the cafe.
  bag.catNip = 0;
  // An empty stock does not stop the call: the count stays at 0 and the cafe still takes cat 7.
  bag.CatNipUse(7);
  EXPECT_EQ(bag.catNip, 0);
  EXPECT_EQ(cafe.catNipUseCat, 7);
  // 32 and -1 lie just outside the range 0 to 31, so the cafe must keep cat 7 from the call
  // before.
  bag.CatNipUse(32);
  bag.CatNipUse(-1);
  EXPECT_EQ(cafe.catNipUseCat, 7);
}

TEST(ManagersExist, NextQuestIndexStaysInsideTheQuestLine) {
  SceneRig rig;
  QuestManager& quests = *rig.scene->questManager;
  QuestVO first;
  first.questID = 1000;
  QuestVO second;
  second.questID = 1001;
  quests.questList = {first, second};
  // Set by hand to match index 0, since nextQuest starts with questID 0. The index counts rows of
  // questList and is not the ID: row 1 holds ID 1001.
  quests.nextQuest = first;

  quests.NextQuestIndex();
  EXPECT_EQ(quests.QuestIndex(), 1);
  EXPECT_EQ(quests.nextQuest.questID, 1001);
  quests.NextQuestIndex();  // already at the last row
  EXPECT_EQ(quests.QuestIndex(), 1);
  EXPECT_EQ(quests.nextQuest.questID, 1001);
}

// Builds a cat with six texts per language, of which only the first, the name, and the last, the
// first talk, are filled. The prefix tells which language a result came from and "hi" tells which
// field, while a wrongly picked field in between would come back empty.
GuestCatVO Cat(int id, const std::string& tag) {
  return GuestCatVO(id, "ko " + tag, "", "", "", "", "ko hi " + tag, "en " + tag, "", "", "", "", "en hi " + tag,
                    "ja " + tag, "", "", "", "", "ja hi " + tag, "zh " + tag, "", "", "", "", "zh hi " + tag,
                    "tw " + tag, "", "", "", "", "tw hi " + tag);
}

TEST(ManagersExist, GuestCatSelectPicksTheCurrentLanguage) {
  SceneRig rig;
  platform::Localization& localization = *rig.owned.localization;
  GuestCatManager& guests = *rig.scene->guestCatManager;
  guests.guestCatList = {Cat(1001, "tiger"), Cat(1002, "nabi")};

  struct Case {
    const char* language;
    const char* type;
    int num;
    const char* expected;
  };
  // Language names are matched by their exact spelling, brackets and spaces included. An unknown
  // language, an unknown type or an index outside the two cats gives an empty string, with no
  // fallback to Korean.
  const Case cases[] = {
      {"Korean", "Name", 0, "ko tiger"},
      {"English", "FirstTalk", 1, "en hi nabi"},
      {"Japanese", "Name", 1, "ja nabi"},
      {"Chinese", "Name", 0, "zh tiger"},
      {"Chinese(Taiwan)", "FirstTalk", 0, "zh hi tiger"},
      {"Chinese (Hong Kong)", "Name", 0, "tw tiger"},
      {"German", "Name", 0, ""},
      {"Korean", "name", 0, ""},  // the type is compared exactly
      {"Korean", "Name", 2, ""},
      {"Korean", "Name", -1, ""},
  };
  for (const Case& c : cases) {
    // The language changes under the same manager, so the text has to be chosen at each call and
    // not once at the start.
    localization.SetCurrentLanguage(c.language);
    EXPECT_EQ(guests.GuestCatSelect(c.num, c.type), c.expected) << c.language << " " << c.type << " " << c.num;
  }
}

TEST(ManagersExist, GuestCatStartFillsOnlyEmptySavedLists) {
  SceneRig rig;
  GuestCatManager& fresh = *rig.scene->guestCatManager;
  fresh.Start();
  EXPECT_EQ(fresh.catMedalGrade.size(), 500u);
  EXPECT_EQ(fresh.catStoryLockBool.size(), 500u);

  SceneRig other;
  GuestCatManager& restored = *other.scene->guestCatManager;
  // Stands for restored data. Start leaves a list alone as soon as it holds anything, even two
  // entries where a fresh one gets 500, and it decides for each list separately: the empty lock
  // list is still filled.
  restored.catMedalGrade = {3, 1};
  restored.Start();
  EXPECT_EQ(restored.catMedalGrade, (std::vector<int>{3, 1}));
  EXPECT_EQ(restored.catStoryLockBool.size(), 500u);
}

TEST(ManagersExist, TalkBoxShowsALineAndTheTapClosesIt) {
  SceneRig rig;
  platform::World world;
  QuestManager& quests = *rig.scene->questManager;
  // The talk box hides this marker, which belongs to the QuestManager, so it has to exist before a
  // talk starts.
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

  // The first argument is the index into catSprite, so 1 picks the Tiger portrait. The type string
  // is kept in talkType.
  talk.CatTalkStart(1, "- Tiger -", "Hello!", "FirstTalk");
  EXPECT_TRUE(talk.talkSet.activeSelf());
  EXPECT_FALSE(quests.questPoint.activeSelf());
  EXPECT_FALSE(talk.talkTypeBool);
  EXPECT_EQ(talk.talkType, "FirstTalk");
  EXPECT_EQ(talk.catImg.GetImage()->sprite, "Talk/Tiger");
  EXPECT_EQ(talk.catTalkTxt.text(), "Hello!");

  // Started without closing the first talk. Of the three kinds of talk in this test, "quest" is
  // the one that sets talkTypeBool.
  talk.CatTalkStart(0, "- Ruzu -", "Welcome", "quest");
  EXPECT_TRUE(talk.talkTypeBool);

  // The method sets the type "CatStory" itself and clears the flag the quest talk left on. Of the
  // numbers, 80 becomes the story index, 2 the line within it and 5 the length of the talk; the
  // portrait also moves to x = -350.
  talk.CatStoryTalkStart(80, 1, 2, "- Berry -", "...", 5);
  EXPECT_EQ(talk.talkType, "CatStory");
  EXPECT_FALSE(talk.talkTypeBool);
  EXPECT_EQ(talk.catStoryIndex, 80);
  EXPECT_EQ(talk.catStoryTalkIndex, 2);
  EXPECT_EQ(talk.catTalkLength, 5);
  EXPECT_FLOAT_EQ(talk.catImg.localPosition().x, -350.0f);

  // Closing hides the box and also empties both labels, so no text of the last talk is left in
  // them.
  talk.CatTalkEnd();
  EXPECT_FALSE(talk.talkSet.activeSelf());
  EXPECT_EQ(talk.catNameTxt.text(), "");
  EXPECT_EQ(talk.catTalkTxt.text(), "");
}

}  // namespace
}  // namespace game
