// The save block of SilverVineManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "garret/SilverVineManager.h"

namespace game {

// The first of two blocks that carry the same name and split the manager's saved fields between
// them. The tutorial index saved here is one past the step last run, because QuestProgress raises
// it after acting. ResumeStep takes that one off again, so a saved 5 resumes at step 4.
SaveBlock SilverVineManagerSaveBlock(SilverVineManager& m) {
  return SaveTable<SilverVineManager>("SilverVineManager", m)
      .Assigned("silverVineOpenBool", &SaveData::silverVineOpenBool, &SilverVineManager::silverVineOpenBool)
      .List("silverVineBuyBool", &SaveData::silverVineBuyBool, &SilverVineManager::silverVineBuyBool)
      .List("silverVineWater", &SaveData::silverVineWater, &SilverVineManager::silverVineWater)
      .List("silverVineWaterLevel", &SaveData::silverVineWaterLevel, &SilverVineManager::silverVineWaterLevel)
      .List("silverVineRestTime", &SaveData::silverVineRestTime, &SilverVineManager::silverVineRestTime)
      .Assigned("silverVineTutorialBool", &SaveData::silverVineTutorialBool, &SilverVineManager::silverVineTutorialBool)
      .Assigned("silverVineTutorialTalkIndex", &SaveData::silverVineTutorialTalkIndex, &SilverVineManager::silverVineTutorialTalkIndex)
      .Assigned("silverVineTutorialCompleteBool", &SaveData::silverVineTutorialCompleteBool, &SilverVineManager::silverVineTutorialCompleteBool)
      .Block();
}

// Holds the watering stock, under the same block name as the first. A free-watering list that is
// still empty gets its seven entries of 1 from OnNewDay.
SaveBlock SilverVineManagerSaveBlockContinued(SilverVineManager& m) {
  return SaveTable<SilverVineManager>("SilverVineManager", m)
      .List("freeWaterItem", &SaveData::freeWaterItem, &SilverVineManager::freeWaterItem)
      .Assigned("waterItem", &SaveData::waterItem, &SilverVineManager::waterItem)
      .Block();
}

}  // namespace game
