#pragma once
// The whole game past its opening tutorial, for the garret and the garden: the test sets the rooms up
// (as a save would) before it boots, then plays by taps on the manual clock.
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "garret/GarretManager.h"
#include "garret/SilverVineManager.h"
#include "harness/GameHarness.h"
#include "harness/TourWalker.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "missions/TutorialPointer.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "platform/render/render.h"
#include "shop/DayCheckManager.h"

namespace game {

struct GarretWorld {
  // A data folder of the test's own keeps the save file and the store for a second run.
  explicit GarretWorld(const std::string& dataDir = {}, int daysLater = 0) : h(Options(dataDir, daysLater)) {}
  static GameHarness::Options Options(const std::string& dataDir = {}, int daysLater = 0) {
    GameHarness::Options o;
    o.dataDir = dataDir;
    // A kept folder keeps its store file too: a second run is a restart on the phone.
    if (!dataDir.empty()) o.store = [dataDir] { return platform::SqliteKeyValueStore::Open(dataDir + "/prefs.sqlite"); };
    o.start = false;
    o.seed = 7;
    o.startTime = LocalDate(2026, 3, 2 + daysLater, 10);
    return o;
  }
  // Starts the game past its opening tutorial.
  void Boot() {
    h.ClearTutorial();
    h.Boot();
    h.Frames(1);
    // The start's notice and any greeting are closed: the rooms are in view.
    h.scene->uIManager->NoticeSetUIExit();
    talk.talkSet.SetActive(false);
    // The check-in board closes by its X, as the player closes it, dimming and all.
    if (h.scene->dayCheckManager->dayCheckSet.activeSelf()) h.Tap("DayCheckExitBtn");
  }
  // A garret already opened with some rooms bought and some cats met, as a save holds it.
  void OpenGarret(int roomsBought, std::initializer_list<int> metCats) {
    garret.garretOpenBool = true;
    garret.lockGarretRoomOpenBool.assign(7, false);
    for (int r = 0; r < roomsBought; ++r) garret.lockGarretRoomOpenBool[static_cast<size_t>(r)] = true;
    garret.lockGarretRoomCatBool.assign(100, false);
    for (int id : metCats) garret.lockGarretRoomCatBool[static_cast<size_t>(id)] = true;
  }
  // Places a met cat in a bought room as the player does: the room, the cat's window, the place button.
  void Place(int id, int room) {
    ASSERT_TRUE(h.Tap(garret.garretRoom[static_cast<size_t>(room)]));
    ASSERT_TRUE(h.Tap(garret.gCatDictionaryCatImg[static_cast<size_t>(id)]));
    ASSERT_TRUE(h.Tap(garret.batchBtn)) << "cat " << id << " in room " << room;
  }
  bool TapLine() { return h.Tap(talk.talkSet); }
  // A finger on the middle of the object: a touch that the game hit-tests as the window sends it. Whether
  // the object is what the finger reaches there (nothing drawn over it takes the tap).
  bool TouchAt(platform::GameObject target) {
    const platform::Vec3 at = target.position();
    const bool reached = platform::Input::ButtonAt(h.engine.objects, {at.x, at.y}) == target;
    if (!reached) ADD_FAILURE() << "a finger on " << target.name() << " reaches "
                                << platform::Input::HitTest(h.engine.objects, {at.x, at.y}).name();
    h.engine.input.InjectTouch(platform::TouchPhase::Began, {at.x, at.y});
    h.Frames(1);
    h.engine.input.InjectTouch(platform::TouchPhase::Ended, {at.x, at.y});
    h.Frames(2);
    return reached;
  }
  // The phone's back key, pressed and let go.
  void BackKey() {
    h.engine.input.InjectKey(platform::Key::Escape, true);
    h.Frames(1);
    h.engine.input.InjectKey(platform::Key::Escape, false);
    h.Frames(2);
  }
  double Now() const { return h.engine.scheduler.Time(); }
  void Until(const std::function<bool()>& condition, double limit = 60) {
    const double from = Now();
    while (!condition() && Now() - from < limit) h.Frames(1);
    EXPECT_TRUE(condition()) << "still waiting after " << limit << " s";
  }
  // The hand rests with its fingertip on the object a step is about, and it is the only hand showing.
  void ExpectPointsAt(platform::GameObject hand, platform::GameObject target) {
    h.RunFor(1.1);
    ASSERT_TRUE(hand.activeInHierarchy());
    EXPECT_TRUE(RectOnCanvas(target).Contains(Fingertip(hand))) << target.name();
    EXPECT_EQ(h.scene->questManager->pointer.VisibleHands().size(), 1u);
  }
  void Shot(const std::string& file) {
    platform::HeadlessScreen screen(540, 960);
    if (!screen.Valid()) return;
    screen.Draw(h.engine.objects);
    const char* keep = std::getenv("CATCAFE_SHOT_DIR");
    EXPECT_TRUE(screen.SavePng((keep ? keep : h.dataDir()) + "/" + file));
  }

  GameHarness h;
  GameManager& gm = *h.scene->gameManager;
  GarretManager& garret = *h.scene->garretManager;
  SilverVineManager& garden = *h.scene->silverVineManager;
  TalkManager& talk = *h.scene->talkManager;
  ItemManager& items = *h.scene->itemManager;
  BagManager& bag = *h.scene->bagManager;
  MissionManager& missions = *h.scene->missionManager;
  UIManager& ui = *h.scene->uIManager;
};

class GarretFixture : public ::testing::Test, public GarretWorld {};

// A window another button opened over a tour (none of `tourWindows`): a player closes it by its X. The quest
// scroll is not one of the window stack's; it has its own X.
inline std::vector<TourRule> WindowsInTheWayRules(GameHarness& g, std::vector<platform::GameObject> tourWindows) {
  QuestManager* quest = g.scene->questManager;
  return {WindowInTheWayRule(g, std::move(tourWindows)),
          {"the quest scroll in the way", [quest] { return Shown(quest->questSet); },
           [quest] { return quest->questSetExitBtn; }, nullptr}};
}

}  // namespace game
