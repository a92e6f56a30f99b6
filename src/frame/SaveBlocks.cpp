/*
 * Gathers the save record's blocks into one list, calling each owner's function with that owner's
 * manager from the scene.
 */
#include "frame/SaveBlocks.h"

namespace game {

// Every pointer is dereferenced untested, so all the listed managers must exist before the call.
// The sequence is the file's layout, so entries must not be sorted or regrouped: the silver-vine
// manager has two blocks with the flat-bird block between them, and joining the two would shift
// what follows.
std::vector<SaveBlock> SaveBlocksOf(SceneContext& scene) {
  return {
      GameManagerSaveBlock(*scene.gameManager),
      QuestManagerSaveBlock(*scene.questManager),
      MissionManagerSaveBlock(*scene.missionManager),
      ItemManagerSaveBlock(*scene.itemManager),
      UIManagerSaveBlock(*scene.uIManager),
      ArbeitManagerSaveBlock(*scene.arbeitManager),
      BookCafeManagerSaveBlock(*scene.bookCafeManager),
      KitchenManagerSaveBlock(*scene.kitchenManager),
      GroupRoomManagerSaveBlock(*scene.groupRoomManager),
      ComicBookManagerSaveBlock(*scene.comicBookManager),
      QuizManagerSaveBlock(*scene.quizManager),
      MiniGameManagerSaveBlock(*scene.miniGameManager),
      CatStoryManagerSaveBlock(*scene.catStoryManager),
      GuestCatManagerSaveBlock(*scene.guestCatManager),
      DayCheckManagerSaveBlock(*scene.dayCheckManager),
      FishGameManagerSaveBlock(*scene.fishGameManager),
      DdongVoidManagerSaveBlock(*scene.ddongVoidManager),
      MoleGameManagerSaveBlock(*scene.moleGameManager),
      BagManagerSaveBlock(*scene.bagManager),
      GarretManagerSaveBlock(*scene.garretManager),
      CashShopManagerSaveBlock(*scene.cashShopManager),
      AdManagerSaveBlock(*scene.adManager),
      SilverVineManagerSaveBlock(*scene.silverVineManager),
      FlatBirdManagerSaveBlock(*scene.flatBirdManager),
      SilverVineManagerSaveBlockContinued(*scene.silverVineManager),
      IAPManagerSaveBlock(*scene.iAPManager),
      DataManagerSaveBlock(*scene.dataManager),
  };
}

}  // namespace game
