// Every place and every window drawn as a player late in the game sees them, read back from the pixels:
// each shown label stands out from what is drawn behind it, and none runs into another picture.
#include <gtest/gtest.h>

#include <string>

#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "frame/window_tables.h"
#include "garret/GarretManager.h"
#include "garret/SilverVineManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "harness/GameHarness.h"
#include "harness/LabelChecks.h"
#include "items/ItemManager.h"
#include "minigames/FlatBirdManager.h"
#include "minigames/MiniGameManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "missions/QuizManager.h"
#include "platform/render/render.h"
#include "shop/DayCheckManager.h"

namespace game {
namespace {

// A player with every room open: comic room and group room built, garret with three rooms, garden, every
// mini game unlocked, the day's check-in done and the start's notice closed.
struct LateGame {
  LateGame(const char* language, int tier) : h(Opts(language)), s(*h.scene) {
    h.ClearTutorial();
    s.dayCheckManager->toDayCheckBool = true;
    s.uIManager->noticeBool107 = true;
    s.comicBookManager->comicBookQuestClear = true;
    s.comicBookManager->SetComicBookQuestIndex(18);
    s.groupRoomManager->groupRoomBuyLevel = 1;
    s.groupRoomManager->SetReservationTalkIndex(1000);
    s.garretManager->garretOpenBool = true;
    s.garretManager->lockGarretRoomOpenBool.assign(7, false);
    for (int r = 0; r < 3; ++r) s.garretManager->lockGarretRoomOpenBool[static_cast<size_t>(r)] = true;
    s.garretManager->lockGarretRoomCatBool.assign(100, false);
    for (int id : {0, 7}) s.garretManager->lockGarretRoomCatBool[static_cast<size_t>(id)] = true;
    s.silverVineManager->silverVineOpenBool = true;
    s.miniGameManager->miniGameLockOpenBool = {true, true, true, true};
    h.Boot();
    s.uIManager->NoticeSetUIExit();
    for (int i = 0; i < 10 && s.talkManager->talkSet.activeSelf(); ++i) h.Tap(s.talkManager->talkSet);
    for (const std::vector<ItemVO>* list : {&s.itemManager->kitchenItemList, &s.itemManager->bookCafeItemList,
                                             &s.itemManager->comicBookRoomItemList, &s.itemManager->groupRoomItemList})
      BuyTier(*list, tier);
    s.gameManager->SetMoney(1'000'000);
    h.RunFor(2);
    for (int i = 0; i < 20 && s.talkManager->talkSet.activeSelf(); ++i) h.Tap(s.talkManager->talkSet);
    // Two met cats staying in the garret's first rooms, placed as the player places them.
    s.uIManager->MovePlace("Garret");
    for (int room : {0, 1}) {
      const int id = room == 0 ? 0 : 7;
      EXPECT_TRUE(h.Tap(s.garretManager->garretRoom[static_cast<size_t>(room)]));
      EXPECT_TRUE(h.Tap(s.garretManager->gCatDictionaryCatImg[static_cast<size_t>(id)]));
      EXPECT_TRUE(h.Tap(s.garretManager->batchBtn)) << "cat " << id;
    }
    h.RunFor(1);
  }
  // Buys that tier (1-4) of every furniture slot of a list, as the shop's buy button does.
  void BuyTier(const std::vector<ItemVO>& rows, int tier) {
    for (const ItemVO& row : rows) {
      if ((row.itemID - 1) % 4 != tier - 1) continue;
      s.gameManager->EarnMoney(row.itemPrice);
      s.itemManager->selectItemId = row.itemID;
      s.itemManager->selectItemPrice = row.itemPrice;
      s.itemManager->ItemBuy();
    }
  }
  static GameHarness::Options Opts(const char* language) {
    GameHarness::Options o;
    o.start = false;
    o.language = language;
    o.startTime = LocalDate(2026, 3, 2, 10);
    return o;
  }
  // The screen read back; its picture kept under the test folder by that name.
  std::string Faults(const std::string& name) {
    h.Frames(2);
    const std::vector<LabelReading> readings =
        ReadLabels(h.engine.objects, screen, ::testing::TempDir() + "look_" + name + ".png");
    return LabelFaults(readings);
  }
  GameHarness h;
  SceneContext& s;
  platform::HeadlessScreen screen{540, 960};
};

class PlacePictures : public ::testing::TestWithParam<const char*> {};

// Every room furnished with the first tiers, then with the last: the same pieces grown better.
TEST_P(PlacePictures, EveryPlaceShowsItsLabelsReadableAndUncovered) {
  for (int tier : {1, 4}) {
    LateGame game(GetParam(), tier);
    for (const char* place : {"BookCafe", "Kitchen", "Launderette", "ComicBook", "GroupRoom", "SilverVine", "Garret"}) {
      game.s.uIManager->MovePlace(place);
      game.h.RunFor(0.6);
      EXPECT_EQ(game.Faults(std::string(place) + "_tier" + std::to_string(tier) + "_" + GetParam()), "") << place;
    }
  }
}

TEST_P(PlacePictures, EveryWindowShowsItsLabelsReadableAndUncovered) {
  LateGame game(GetParam(), 1);
  game.s.uIManager->MovePlace("BookCafe");
  int n = 0;
  for (const WindowRow& row : game.s.Windows()) {
    const platform::GameObject window = row.window(game.s);
    const platform::GameObject dim = row.dim ? row.dim(game.s) : platform::GameObject{};
    dim.SetActive(true);
    window.SetActive(true);
    // A window whose pages its opener picks is opened by it.
    if (window == game.s.missionManager->missionPopUpSet) game.s.missionManager->MissionUIPopUpCall();
    EXPECT_EQ(game.Faults("window_" + std::to_string(n++) + "_" + window.name() + "_" + GetParam()), "")
        << window.name();
    window.SetActive(false);
    dim.SetActive(false);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, PlacePictures, ::testing::Values("English", "Korean", "Japanese", "Chinese"));

}  // namespace
}  // namespace game
