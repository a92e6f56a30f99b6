// The save block of BagManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "items/BagManager.h"

namespace game {

// Pairs the bag's saved state with the save data. An entry joins a key, a SaveData member and the
// BagManager member behind it, so a new saved count needs an entry here as well as a member in
// both types. State that belongs to an open dialog or a running lesson, such as
// silverVineWaterPlusMinusCnt and catNipTutorialBool, has no entry and is not carried by this
// block.
SaveBlock BagManagerSaveBlock(BagManager& m) {
  // CatNipTutoTalkIndex goes through a getter and a setter, since BagManager keeps that step in
  // the key-value store and has no field to point at. The bag's counts share one type, so swapping
  // two of their member pointers still compiles; keep the key and both members of a line in step.
  return SaveTable<BagManager>("BagManager", m)
      .Assigned("catNip", &SaveData::catNip, &BagManager::catNip)
      .Assigned("sandWatch5Min", &SaveData::sandWatch5Min, &BagManager::sandWatch5Min)
      .Assigned("sandWatch10Min", &SaveData::sandWatch10Min, &BagManager::sandWatch10Min)
      .Assigned("sandWatch30Min", &SaveData::sandWatch30Min, &BagManager::sandWatch30Min)
      .Assigned("sandWatch1Hour", &SaveData::sandWatch1Hour, &BagManager::sandWatch1Hour)
      .Assigned("vitaNang", &SaveData::vitaNang, &BagManager::vitaNang)
      .Assigned("catNipTutorialClearBool", &SaveData::catNipTutorialClearBool, &BagManager::catNipTutorialClearBool)
      .LaterProperty("CatNipTutoTalkIndex", &SaveData::CatNipTutoTalkIndex, &BagManager::CatNipTutoTalkIndex, &BagManager::SetCatNipTutoTalkIndex)
      .Assigned("cookBooster10Cnt", &SaveData::cookBooster10Cnt, &BagManager::cookBooster10Cnt)
      .Assigned("cookBooster20Cnt", &SaveData::cookBooster20Cnt, &BagManager::cookBooster20Cnt)
      .Assigned("cookBooster40Cnt", &SaveData::cookBooster40Cnt, &BagManager::cookBooster40Cnt)
      .Assigned("cookBooster60Cnt", &SaveData::cookBooster60Cnt, &BagManager::cookBooster60Cnt)
      .Assigned("groupRoomTicketResale", &SaveData::groupRoomTicketResale, &BagManager::groupRoomTicketResale)
      .Assigned("cookBoosterUseIndex", &SaveData::cookBoosterUseIndex, &BagManager::cookBoosterUseIndex)
      .Assigned("silverVineFruit0", &SaveData::silverVineFruit0, &BagManager::silverVineFruit0)
      .Assigned("silverVineFruit1", &SaveData::silverVineFruit1, &BagManager::silverVineFruit1)
      .Assigned("silverVineFruit2", &SaveData::silverVineFruit2, &BagManager::silverVineFruit2)
      .Assigned("silverVineFruit3", &SaveData::silverVineFruit3, &BagManager::silverVineFruit3)
      .Assigned("silverVineFruit4", &SaveData::silverVineFruit4, &BagManager::silverVineFruit4)
      .Assigned("silverVineFruit5", &SaveData::silverVineFruit5, &BagManager::silverVineFruit5)
      .Assigned("silverVineFruit6", &SaveData::silverVineFruit6, &BagManager::silverVineFruit6)
      .Assigned("silverVineWaterPlus", &SaveData::silverVineWaterPlus, &BagManager::silverVineWaterPlus)
      .Block();
}

}  // namespace game
