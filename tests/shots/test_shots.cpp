// Pictures of the intro, the cafe, the kitchen and the windows at full size, for before/after comparisons.
// Writes only when CATCAFE_SHOTS is set to a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "catalogue/GuestCatManager.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "harness/GameHarness.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "shop/CashShopManager.h"
#include "shop/DayCheckManager.h"
#include "stories/CatStoryManager.h"
#include "workers/ArbeitManager.h"
#include "comic_room/ComicBookManager.h"
#include "garret/GarretManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "platform/input.h"
#include "platform/render/render.h"

namespace game {
namespace {

// Draws the current scene into a fresh 1080 by 1920 screen and saves it under the given name.
// Tests check CATCAFE_SHOTS before calling, since dir is null when it is unset and a string can't
// be built from that. A failed ASSERT here leaves only this helper: the test is marked failed but
// goes on to its next picture.
void Shot(GameHarness& game, const std::string& name) {
  const char* dir = std::getenv("CATCAFE_SHOTS");
  platform::HeadlessScreen screen(1080, 1920);
  ASSERT_TRUE(screen.Valid());
  screen.Draw(game.engine.objects);
  ASSERT_TRUE(screen.SavePng(std::string(dir) + "/" + name + ".png"));
}

// Sends a press and a release at the object's position through the input system, one frame apart
// so that the game sees each. True means the touch was sent, not that the button reacted; false
// means the object or one of its parents is inactive.
bool TapAt(GameHarness& game, platform::GameObject button) {
  if (!button.activeInHierarchy()) return false;
  const platform::Vec3 at = button.position();
  game.engine.input.InjectTouch(platform::TouchPhase::Began, {at.x, at.y});
  game.Frames(1);
  game.engine.input.InjectTouch(platform::TouchPhase::Ended, {at.x, at.y});
  game.Frames(1);
  return true;
}

TEST(Shots, IntroCafeKitchen) {
  if (!std::getenv("CATCAFE_SHOTS")) GTEST_SKIP();
  GameHarness::Options o;
  o.language = "English";
  GameHarness game(o);
  QuestManager& quest = *game.scene->questManager;
  game.RunFor(2.0);
  Shot(game, "intro");
  // Each tap turns the intro on by one step, and the test stops if the button is gone before the
  // eighth.
  for (int page = 1; page <= 8; ++page) ASSERT_TRUE(TapAt(game, quest.plusBtn));
  game.RunFor(2.1);
  game.RunFor(1.0);
  Shot(game, "tutorial");
  // The talk window is tapped first, then skip, its confirmation and the notice. Each tap needs
  // its target active at that moment, so the order matters.
  ASSERT_TRUE(TapAt(game, game.scene->talkManager->talkSet));
  game.RunFor(1.0);
  ASSERT_TRUE(TapAt(game, quest.tutorialSkipBtn));
  ASSERT_TRUE(TapAt(game, game.Find("TutorialSkipYesBtn")));
  ASSERT_TRUE(TapAt(game, game.Find("NoticeExitBtn")));
  game.RunFor(30.0);
  Shot(game, "cafe");
  game.scene->uIManager->MovePlace("Kitchen");
  game.RunFor(5.0);
  Shot(game, "kitchen");
  // Pausing while still in the kitchen lets kitchen_resumed be compared directly with the kitchen
  // picture above.
  game.Pause();
  game.Resume(3600);
  game.RunFor(2.0);
  Shot(game, "kitchen_resumed");
  game.scene->uIManager->MovePlace("BookCafe");
  game.RunFor(5.0);
  Shot(game, "cafe_back");
}

// Every window a player opens from the cafe, one picture each.
TEST(Shots, Windows) {
  if (!std::getenv("CATCAFE_SHOTS")) GTEST_SKIP();
  GameHarness::Options o;
  o.language = "English";
  // With the tutorial cleared, the windows can be opened without the taps the test above goes
  // through.
  o.tutorialCleared = true;
  GameHarness game(o);
  SceneContext& s = *game.scene;
  game.RunFor(3.0);
  // Each row pairs a picture's file name with the call that opens its window. The calls run only
  // in the loop below and hold s by reference. The recipes row opens the shop again before
  // changing its tab, because the previous window has been closed by then.
  const std::pair<std::string, std::function<void()>> windows[] = {
      {"w_shop", [&] { s.itemManager->CommonUpgradePopUpCall("BookCafe"); }},
      {"w_shop_recipes", [&] { s.itemManager->CommonUpgradePopUpCall("BookCafe"); s.itemManager->TopTabChange(1); }},
      {"w_bag", [&] { s.bagManager->BagSetUICall(); }},
      {"w_missions", [&] { s.missionManager->MissionUIPopUpCall(); }},
      {"w_options", [&] { s.uIManager->OptionUICall(); }},
      {"w_save_exit", [&] { s.uIManager->SaveNExitUICall(); }},
      {"w_cash_shop", [&] { s.cashShopManager->CashShopUICall(); }},
      {"w_day_check", [&] { s.dayCheckManager->DayCheckUICall(); }},
      {"w_dictionary", [&] { s.guestCatManager->CatDictionaryUICall(); }},
      {"w_workers", [&] { s.arbeitManager->ArbeitRecruitPopUpCall(); }},
      {"w_stories", [&] { s.catStoryManager->CatQuestUiCall(); }},
      {"w_comic_dictionary", [&] { s.comicBookManager->BookDictionaryUiCall(0); }},
      {"w_group_open", [&] { s.groupRoomManager->GroupRoomOpenUICall(); }},
      {"w_garret_dictionary", [&] { s.garretManager->GarretCatDictionaryUICall(); }},
  };
  for (const auto& [name, open] : windows) {
    open();
    game.RunFor(1.5);
    Shot(game, name);
    // The same two closing calls follow each window, whichever it was. A new row whose window
    // needs another way to close would stay open behind the pictures after it.
    s.itemManager->FadeBlickExit();
    s.uIManager->SaveNExitUIExit();
    game.RunFor(1.5);
  }
}

}  // namespace
}  // namespace game
