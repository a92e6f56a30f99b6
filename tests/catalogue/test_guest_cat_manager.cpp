// The guest cat catalogue: texts by language and the saved lists.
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

// Checks how the guest cat manager picks a text by list position, type and current language, and
// how its start treats saved lists. The helper builds a cat with just its name and greeting filled
// in, each marked with language and tag, so a returned text such as "en hi nabi" tells which cat,
// field and language it came from. Each rig is a separate scene, so no list carries over from one
// to another.
GuestCatVO Cat(int id, const std::string& tag) {
  return GuestCatVO(id, "ko " + tag, "", "", "", "", "ko hi " + tag, "en " + tag, "", "", "", "", "en hi " + tag,
                    "ja " + tag, "", "", "", "", "ja hi " + tag, "zh " + tag, "", "", "", "", "zh hi " + tag,
                    "tw " + tag, "", "", "", "", "tw hi " + tag);
}

TEST(ManagersExist, GuestCatSelectPicksTheCurrentLanguage) {
  SceneRig rig;
  platform::Localization& localization = *rig.owned.localization;
  GuestCatManager& guests = *rig.scene->guestCatManager;
  // Replaces the list with two rows, so positions 0 and 1 are valid and 2 is the first one past
  // the end.
  guests.guestCatList = {Cat(1001, "tiger"), Cat(1002, "nabi")};

  // num is the position in the list, not the cat's id: 1 means the cat with id 1002.
  struct Case {
    const char* language;
    const char* type;
    int num;
    const char* expected;
  };
  // The Taiwan setting gets the simplified text and the Hong Kong one the traditional text. An
  // unknown language, an unknown type and a position outside the list all give an empty string.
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
    // Set before each lookup on the same manager, so the language has to be read at the call and
    // not kept from an earlier one.
    localization.SetCurrentLanguage(c.language);
    EXPECT_EQ(guests.GuestCatSelect(c.num, c.type), c.expected) << c.language << " " << c.type << " " << c.num;
  }
}

TEST(ManagersExist, GuestCatStartFillsOnlyEmptySavedLists) {
  SceneRig rig;
  GuestCatManager& fresh = *rig.scene->guestCatManager;
  // Both lists are empty before this start, so both are filled to 500 entries.
  fresh.Start();
  EXPECT_EQ(fresh.catMedalGrade.size(), 500u);
  EXPECT_EQ(fresh.catStoryLockBool.size(), 500u);

  // A second scene is needed, because the first one's lists are no longer empty.
  SceneRig other;
  GuestCatManager& restored = *other.scene->guestCatManager;
  // A short list counts as saved: it keeps its two grades and is not stretched to 500. The lock
  // list beside it is still empty and gets filled, so each list is judged by itself.
  restored.catMedalGrade = {3, 1};
  restored.Start();
  EXPECT_EQ(restored.catMedalGrade, (std::vector<int>{3, 1}));
  EXPECT_EQ(restored.catStoryLockBool.size(), 500u);
}

}  // namespace
}  // namespace game
