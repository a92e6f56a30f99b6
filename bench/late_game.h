// The late game the benchmarks measure beside a new game: the played cafe with every room opened and working,
// made on the harness by the game's own purchases, hires, placings, waterings and lendings, then saved.
//
// At the save: comic books out on six shelves, a group visit under way, a cat staying in each of the garret's
// seven rooms, the garden's seven plants watered (one resting after its harvest), every arcade game and the
// launderette open with their hearts refilling, the submarine's hearts refilling, and the four worker cats hired.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "played_cafe.h"
#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "garret/GarretManager.h"
#include "garret/SilverVineManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "items/ItemCatalogue.h"
#include "minigames/DdongVoidManager.h"
#include "minigames/FishGameManager.h"
#include "minigames/FlatBirdManager.h"
#include "minigames/MiniGameManager.h"
#include "minigames/MoleGameManager.h"
#include "shop/DayCheckManager.h"
#include "workers/ArbeitManager.h"

namespace bench {

// What a save of the late game holds, read back off the managers: each is what the fixture promises.
struct LateGameLook {
  int booksOut = 0;
  bool visitRunning = false;
  int garretStays = 0;
  int plantsBought = 0;
  int plantsResting = 0;
  int gamesOpen = 0;
  bool heartsRefilling = false;
  int workers = 0;
};

inline LateGameLook LookAtLateGame(game::GameHarness& h) {
  game::GameScene& s = *h.scene;
  LateGameLook look;
  for (bool lent : s.comicBookManager->bookRentalBool) look.booksOut += lent ? 1 : 0;
  for (float left : s.groupRoomManager->reservationTime) look.visitRunning = look.visitRunning || left > 0;
  for (bool stay : s.garretManager->lockGarretRoomBatchBool) look.garretStays += stay ? 1 : 0;
  for (bool bought : s.silverVineManager->silverVineBuyBool) look.plantsBought += bought ? 1 : 0;
  for (float rest : s.silverVineManager->silverVineRestTime) look.plantsResting += rest > 0 ? 1 : 0;
  for (bool open : s.miniGameManager->miniGameLockOpenBool) look.gamesOpen += open ? 1 : 0;
  look.heartsRefilling = s.miniGameManager->landHeartPlusTime > 0 && s.moleGameManager->moleHeartPlusTime > 0 &&
                         s.ddongVoidManager->ddongHeartPlusTime > 0 && s.flatBirdManager->presentHeartTime > 0;
  for (bool hired : s.arbeitManager->arbeitCatEmployBool) look.workers += hired ? 1 : 0;
  return look;
}

namespace late_game {

// A purchase in the shop as its buy button makes it, paid for first.
inline void Buy(game::GameHarness& h, int id) {
  game::ItemManager& items = *h.scene->itemManager;
  const game::ItemVO* row = nullptr;
  for (const std::vector<game::ItemVO>* list :
       {&items.comicBookRoomItemList, &items.comicBookItemList, &items.groupRoomItemList, &items.bookCafeItemList,
        &items.kitchenItemList, &items.recipeItemList})
    if (!row) row = game::FindItemById(*list, id);
  if (!row) return;
  h.scene->gameManager->EarnMoney(row->itemPrice);
  game::BuyAsItsButtonDoes(items, *row);
}

// Plays on, every wish served and every line a cat says read to its end, as a player at the screen does.
inline void PlayOn(game::GameHarness& h, double seconds) {
  game::TalkManager& talk = *h.scene->talkManager;
  for (double t = 0; t < seconds; t += 0.5) {
    ServeEverything(*h.scene->bookCafeManager, *h.scene->kitchenManager);
    for (int line = 0; line < 20 && talk.talkSet.activeSelf(); ++line) {
      if (!h.Tap(talk.talkSet)) break;
      h.Frames(1);
    }
    h.RunFor(0.5);
  }
}

// The group room's offered row whose visit lasts longest.
inline int LongestOfferedVisit(game::GroupRoomManager& group) {
  int best = -1;
  for (int row = 0; row < game::GroupRoomManager::kReservationRows; ++row) {
    if (!group.reservationSetBool[static_cast<size_t>(row)]) continue;
    if (best < 0 || group.VisitSeconds(row) > group.VisitSeconds(best)) best = row;
  }
  return best;
}

}  // namespace late_game

// The windows a start opens over the cafe closed as a player closes them: the notice, the check-in board by
// its X, and the lines a cat says read to their end.
inline void CloseStartWindows(game::GameHarness& h) {
  h.Frames(1);
  h.scene->uIManager->NoticeSetUIExit();
  if (h.scene->dayCheckManager->dayCheckSet.activeSelf()) h.Tap("DayCheckExitBtn");
  late_game::PlayOn(h, 1);
}

// The late game on a store file in `dataDir`, played until every room works, not yet saved.
inline std::unique_ptr<game::GameHarness> PlayLateGame(const std::string& dataDir) {
  using namespace late_game;
  auto hp = std::make_unique<game::GameHarness>(OnStoreFile(dataDir));
  game::GameHarness& h = *hp;
  game::GameScene& s = *h.scene;
  FurnishCafe(h);
  // The rooms as their openings and tutorials leave them.
  s.comicBookManager->comicBookQuestClear = true;
  s.comicBookManager->SetComicBookQuestIndex(18);
  s.groupRoomManager->groupRoomBuyLevel = 1;
  s.groupRoomManager->SetReservationTalkIndex(game::GroupRoomManager::kTutorialFinished);
  game::GarretManager& garret = *s.garretManager;
  garret.garretOpenBool = true;
  garret.lockGarretRoomOpenBool.assign(7, true);
  garret.lockGarretRoomCatBool.assign(100, false);
  for (int cat = 0; cat < 7; ++cat) garret.lockGarretRoomCatBool[static_cast<size_t>(cat)] = true;
  game::SilverVineManager& garden = *s.silverVineManager;
  garden.silverVineOpenBool = true;
  garden.silverVineTutorialCompleteBool = true;
  garden.silverVineBuyBool.assign(7, true);
  garden.waterItem = 200;
  s.miniGameManager->miniGameLockOpenBool.assign(4, true);
  h.Boot();
  s.uIManager->NoticeSetUIExit();
  game::GameManager& gm = *s.gameManager;
  gm.SetPopularity(5000);
  PlayOn(h, 2);

  // The cafe floor's, the kitchen's and the group room's furniture, each slot's first tier, bought in the shop.
  for (int id = 2001; id <= 2056; id += 4) Buy(h, id);
  for (int id = 1001; id <= 1060; id += 4) Buy(h, id);
  for (int id = 3001; id <= 3024; id += 4) Buy(h, id);
  PlayOn(h, 2);

  // The comic room: its furniture, six shelves and their books, one long rental on each shelf.
  for (int id : {6601, 6001, 6101, 6201, 6301, 6401, 6501, 6701, 6801, 6901, 6051, 6151}) Buy(h, id);
  for (int book = 0; book < 45; ++book) Buy(h, 4001 + book);
  PlayOn(h, 2);
  s.uIManager->MovePlace("ComicBook");
  PlayOn(h, 1);
  for (int shelf = 0; shelf < 6; ++shelf) {  // shelves count from 1
    game::ComicBookManager& comic = *s.comicBookManager;
    comic.BookDictionaryUiCall(shelf + 1);
    comic.BookRentalDescPopup(44 - shelf);
    comic.BookRental();
    s.itemManager->FadeBlickExit();
    PlayOn(h, 1);
  }

  // Four worker cats, hired through their windows.
  gm.SetMoney(1'000'000);
  for (int worker = 0; worker < 4; ++worker) {
    s.arbeitManager->ArbeitShopDescPopUp(worker);
    s.arbeitManager->ArbeitCatEmploymentLevelUp();
    PlayOn(h, 6);
  }

  // A cat in each garret room, placed by taps.
  s.uIManager->MovePlace("Garret");
  PlayOn(h, 1);
  for (int room = 0; room < 7; ++room) {
    h.Tap(garret.garretRoom[static_cast<size_t>(room)]);
    h.Tap(garret.gCatDictionaryCatImg[static_cast<size_t>(room)]);
    h.Tap(garret.batchBtn);
    PlayOn(h, 1);
  }

  // The garden: each plant watered with cans, the first ripe and harvested so that it rests.
  s.uIManager->MovePlace("SilverVine");
  PlayOn(h, 1);
  for (int plant = 0; plant < 7; ++plant) {
    garden.SilverVineWaterUICall(plant);
    for (int can = 0; can < 3 * (plant + 1) + (plant == 0 ? 30 : 0); ++can) garden.WaterPlusMinus(0);
    garden.SilverVineWater("water");
    garden.SilverVineWaterUIExit();
    PlayOn(h, 1);
  }
  garden.silverVineFruitSelect = 0;
  garden.SilverVineGetUICall();
  garden.SilverVineFruitGet(false);
  PlayOn(h, 2);

  // Hearts spent in every game, so their refill clocks run.
  s.uIManager->MovePlace("Launderette");
  PlayOn(h, 1);
  s.miniGameManager->launderHeart = 0;
  s.miniGameManager->LandHeartPlusTimeCheck();
  s.moleGameManager->moleGameHeart = 0;
  s.moleGameManager->HeartPlusTimeCheck();
  s.ddongVoidManager->ddongGameHeart = 0;
  s.ddongVoidManager->HeartPlusTimeCheck();
  s.flatBirdManager->presentGameHeart = 0;
  s.flatBirdManager->HeartPlusTimeCheck();
  PlayOn(h, 1);

  // The group room's longest offered visit, started last so it runs at the save.
  s.uIManager->MovePlace("GroupRoom");
  PlayOn(h, 1);
  const int visit = LongestOfferedVisit(*s.groupRoomManager);
  if (visit >= 0) s.groupRoomManager->ReservationStart(visit);
  PlayOn(h, 3);
  s.uIManager->MovePlace("BookCafe");
  PlayOn(h, 3);
  return hp;
}

// The game on the save in `dataDir` (the late game's, or a new game's on an empty folder), restored and
// started, as the game starts on it.
inline std::unique_ptr<game::GameHarness> RestoreLateGame(const std::string& dataDir, uint32_t seed = 1) {
  auto h = std::make_unique<game::GameHarness>(OnStoreFile(dataDir, seed));
  h->Boot();
  return h;
}

}  // namespace bench
