/*
 * Declares one function per save block, each taking the manager that owns the data, and
 * SaveBlocksOf, which calls them all and returns the blocks in file order.
 */
#pragma once
// The save record's 27 blocks, each kept by its owner in the owner's folder, and their order in the file.
#include <vector>

#include "frame/SaveTable.h"
#include "scene/SceneContext.h"

namespace game {

// A new block needs its function declared here, defined by its owner and entered in SaveBlocksOf;
// without that entry it is not in the list.
SaveBlock GameManagerSaveBlock(GameManager& m);
SaveBlock QuestManagerSaveBlock(QuestManager& m);
SaveBlock MissionManagerSaveBlock(MissionManager& m);
SaveBlock ItemManagerSaveBlock(ItemManager& m);
SaveBlock UIManagerSaveBlock(UIManager& m);
SaveBlock ArbeitManagerSaveBlock(ArbeitManager& m);
SaveBlock BookCafeManagerSaveBlock(BookCafeManager& m);
SaveBlock KitchenManagerSaveBlock(KitchenManager& m);
SaveBlock GroupRoomManagerSaveBlock(GroupRoomManager& m);
SaveBlock ComicBookManagerSaveBlock(ComicBookManager& m);
SaveBlock QuizManagerSaveBlock(QuizManager& m);
SaveBlock MiniGameManagerSaveBlock(MiniGameManager& m);
SaveBlock CatStoryManagerSaveBlock(CatStoryManager& m);
SaveBlock GuestCatManagerSaveBlock(GuestCatManager& m);
SaveBlock DayCheckManagerSaveBlock(DayCheckManager& m);
SaveBlock FishGameManagerSaveBlock(FishGameManager& m);
SaveBlock DdongVoidManagerSaveBlock(DdongVoidManager& m);
SaveBlock MoleGameManagerSaveBlock(MoleGameManager& m);
SaveBlock BagManagerSaveBlock(BagManager& m);
SaveBlock GarretManagerSaveBlock(GarretManager& m);
SaveBlock CashShopManagerSaveBlock(CashShopManager& m);
SaveBlock AdManagerSaveBlock(AdManager& m);
SaveBlock SilverVineManagerSaveBlock(SilverVineManager& m);
SaveBlock FlatBirdManagerSaveBlock(FlatBirdManager& m);
// The second block of the same manager. It is a function of its own because the flat-bird block
// stands between the two in the file, so one function returning one block could not cover both.
SaveBlock SilverVineManagerSaveBlockContinued(SilverVineManager& m);
SaveBlock IAPManagerSaveBlock(IAPManager& m);
SaveBlock DataManagerSaveBlock(DataManager& m);

// Every block in the file's order.
std::vector<SaveBlock> SaveBlocksOf(SceneContext& scene);

}  // namespace game
