// Every refused tap says why: the player sees a line, in the chosen language.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cafe/BookCafeManager.h"
#include "comic_room/ComicBookManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"
#include "items/shop_tables.h"
#include "missions/QuestManager.h"
#include "workers/ArbeitManager.h"

namespace game {
namespace {

using platform::GameObject;

class Refusals : public ::testing::Test {
 protected:
  static GameHarness::Options English() {
    GameHarness::Options o;
    o.language = "English";
    return o;
  }
  void PastTheTutorial() {
    game.scene->questManager->TutorialSkip();
    game.Frames(1);
  }
  // The line on screen now, or "" when none shows.
  std::string LineShown() {
    return ui.refusalSet.activeInHierarchy() ? ui.refusalTxt.text() : std::string();
  }
  int RecipeIndex(int id) {
    for (size_t i = 0; i < items.recipeItemList.size(); ++i)
      if (items.recipeItemList[i].itemID == id) return static_cast<int>(i);
    ADD_FAILURE() << id;
    return 0;
  }

  GameHarness game{English()};
  UIManager& ui = *game.scene->uIManager;
  ItemManager& items = *game.scene->itemManager;
  GameManager& gm = *game.scene->gameManager;
};

TEST_F(Refusals, ARecipeWithoutItsMachineNamesTheMachine) {
  PastTheTutorial();
  gm.SetMoney(1'000'000);
  items.SelectRecipeItemPopUp(RecipeIndex(5024));  // a ramen dish: the kitchen has no ramen machine
  ASSERT_FALSE(items.buyConFirmBtn.interactable());
  EXPECT_EQ(items.popularityWarningTxt.text(), "short") << "its condition line does not say met";
  EXPECT_FALSE(game.Tap(items.buyConFirmBtn));
  const shop_tables::Texts* needed = shop_tables::RequirementText(shop_tables::NeededKitchenItem(5024));
  ASSERT_NE(needed, nullptr);
  EXPECT_EQ(LineShown(), (*needed)[1]);
  game.RunFor(3.0);
  EXPECT_EQ(LineShown(), "") << "the line goes by itself";
}

TEST_F(Refusals, AnItemShortOfFishSaysSo) {
  PastTheTutorial();
  gm.SetMoney(0);
  items.SelectKitchenItemPopUp(1);
  EXPECT_FALSE(game.Tap(items.buyConFirmBtn));
  EXPECT_EQ(LineShown(), shop_tables::NotEnoughFishLine()[1]);
}

TEST_F(Refusals, AWorkerNotYetHiredSaysWhatItNeeds) {
  PastTheTutorial();
  ArbeitManager& arbeit = *game.scene->arbeitManager;
  gm.SetPopularity(0);
  gm.SetMoney(10'000'000);
  arbeit.ArbeitShopDescPopUp(1);
  game.RunFor(1.0);
  ASSERT_TRUE(arbeit.arbeitCatEmployBtn.activeInHierarchy());
  ASSERT_FALSE(arbeit.arbeitCatEmployBtn.interactable());
  EXPECT_FALSE(game.Tap(arbeit.arbeitCatEmployBtn));
  EXPECT_NE(LineShown().find("popularity"), std::string::npos) << LineShown();
}

TEST_F(Refusals, ALockedButtonInTheTutorialPointsBackToTheHand) {
  QuestManager& quest = *game.scene->questManager;
  quest.bottomBtns[2].SetInteractable(false);
  EXPECT_FALSE(game.Tap(quest.bottomBtns[2]));
  EXPECT_EQ(LineShown(), "Tap where the hand points first.");
  EXPECT_EQ(LineShown().find_first_of("\xEA\xEB\xEC\xED"), std::string::npos) << "no Hangul in English";
}

TEST(RefusalsKorean, TheLineFollowsTheLanguage) {
  GameHarness game;
  QuestManager& quest = *game.scene->questManager;
  quest.bottomBtns[2].SetInteractable(false);
  game.Tap(quest.bottomBtns[2]);
  EXPECT_EQ(game.scene->uIManager->refusalTxt.text(), "손가락이 가리키는 곳을 먼저 눌러 주세요.");
}

// The waiting buttons a new player meets in the first places say what is still missing.
TEST_F(Refusals, TheRoomsOpenButtonsTheTipJarAndThePriceUpSayWhatIsMissing) {
  PastTheTutorial();
  SceneContext& s = *game.scene;
  BookCafeManager& cafe = *s.bookCafeManager;
  struct Case {
    std::string what;
    std::function<void()> setUp;
    std::function<GameObject()> button;
    std::string line;
  };
  const int servings = cafe.comicBookServingScope[1] - 4;
  const Case cases[] = {
      {"empty tip jar", [&] { ui.MovePlace("BookCafe"); }, [&] { return gm.autoMoneyTipBtn; },
       "The tip jar is empty for now: tips drop in while guests read."},
      {"group room, popularity", [&] { gm.SetPopularity(10); ui.MovePlace("GroupRoom"); },
       [&] { return s.groupRoomManager->groupRoomOpenBtn; }, "The group room opens at 300 popularity."},
      {"group room, fish", [&] { gm.SetPopularity(300); gm.SetMoney(100); ui.MovePlace("GroupRoom"); },
       [&] { return s.groupRoomManager->groupRoomOpenBtn; }, shop_tables::NotEnoughFishLine()[1]},
      {"comic room, popularity", [&] { gm.SetPopularity(10); ui.MovePlace("ComicBook"); },
       [&] { return s.comicBookManager->comicBookRoomOpenBtn; }, "The comic book room opens at 550 popularity."},
      {"price-up, servings", [&] {
         ui.MovePlace("BookCafe");
         cafe.comicBookServingLevel.assign(500, 0);
         cafe.comicBookServingCnt.assign(500, 0);
         cafe.comicBookServingCnt[0] = 4;
         items.SelectComicBookItemConFirmPopUp(0);
       },
       [&] { return items.servingPriceUpBtn; }, "Serve it " + std::to_string(servings) + " more times to raise its price."},
      {"price-up, at the top", [&] {
         cafe.comicBookServingLevel[0] = 5;
         items.SelectComicBookItemConFirmPopUp(0);
       },
       [&] { return items.servingPriceUpBtn; }, "Its price is at the top already."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.setUp();
    game.RunFor(3.0);  // the last line has gone, the rooms' checks have run
    GameObject button = c.button();
    ASSERT_TRUE(button.activeInHierarchy());
    game.Tap(button);
    EXPECT_EQ(LineShown(), c.line);
  }
}

}  // namespace
}  // namespace game
