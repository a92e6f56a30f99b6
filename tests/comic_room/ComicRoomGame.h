#pragma once
// The whole game past the cafe's tutorial, with the comic room at hand: its manager, the shop's
// purchase of a room item and a way to open the room without its tutorial.
#include <gtest/gtest.h>

#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "harness/GameHarness.h"
#include "items/ItemCatalogue.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/kv_store.h"
#include "stories/CatStoryManager.h"

namespace game {

class ComicRoomGame : public ::testing::Test {
 protected:
  static GameHarness::Options Options(const std::string& language = "English") {
    GameHarness::Options o;
    o.start = false;
    o.language = language;
    return o;
  }
  // Past the cafe's tutorial; boots at once unless a test sets things up first.
  void SetUp() override { Prepare(h); }
  static void Prepare(GameHarness& game) {
    game.ClearTutorial();
  }
  void Boot() { h.Boot(); }

  // The room as its tutorial leaves it: open, with shelf 1, the librarian desk and the return box.
  void OpenRoomWithoutTutorial() {
    comic.comicBookQuestClear = true;
    comic.SetComicBookQuestIndex(18);
  }
  // A purchase in the shop, as its buy button makes it.
  void Buy(int id) {
    const ItemVO* row = nullptr;
    for (const std::vector<ItemVO>* list : {&items.comicBookRoomItemList, &items.comicBookItemList}) {
      if (!row) row = FindItemById(*list, id);
    }
    ASSERT_NE(row, nullptr) << id;
    game.EarnMoney(row->itemPrice);
    BuyAsItsButtonDoes(items, *row);
  }
  // A cat quest accepted with its counters where the test wants them.
  void Accept(int quest, int one = 0, int two = 0, int three = 0) {
    CatStoryManager& stories = *h.scene->catStoryManager;
    const size_t q = static_cast<size_t>(quest);
    EnsureQuestTable();
    stories.catQuestAcceptBool[q] = true;
    stories.catQuestProgressOneCnt[q] = one;
    stories.catQuestProgressTwoCnt[q] = two;
    stories.catQuestProgressThreeCnt[q] = three;
  }
  // Quests with three sub-goals of target 3 where the game has no quest table yet.
  void EnsureQuestTable() {
    std::vector<CatStoryVO>& list = h.scene->catStoryManager->questCatList;
    while (list.size() < 96) {
      const int id = static_cast<int>(list.size());
      list.emplace_back(id, 1, "", "", 0, 0.0f, std::vector<std::int32_t>{3, 3, 3}, 3, std::vector<std::string>{}, 0, 0,
                        0, "", "", std::vector<std::string>{}, "", "", std::vector<std::string>{}, "", "",
                        std::vector<std::string>{}, "", "", std::vector<std::string>{});
    }
  }
  int Target(int quest, int subGoal) {
    EnsureQuestTable();
    return h.scene->catStoryManager->questCatList[static_cast<size_t>(quest)].catQuestCompleteCnt[static_cast<size_t>(subGoal - 1)];
  }
  // Lends a book from a shelf as the book dictionary window does.
  void Lend(int bookIndex, int shelf) {
    comic.BookDictionaryUiCall(shelf);
    comic.BookRentalDescPopup(bookIndex);
    comic.BookRental();
  }

  GameHarness h{Options()};
  ComicBookManager& comic = *h.scene->comicBookManager;
  ItemManager& items = *h.scene->itemManager;
  GameManager& game = *h.scene->gameManager;
};

}  // namespace game
