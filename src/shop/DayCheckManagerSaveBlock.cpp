// The save block of DayCheckManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "shop/DayCheckManager.h"

namespace game {

SaveBlock DayCheckManagerSaveBlock(DayCheckManager& m) {
  return SaveTable<DayCheckManager>("DayCheckManager", m)
      .Assigned("dayCheckCount", &SaveData::dayCheckCount, &DayCheckManager::dayCheckCount)
      .List("dayCheckBool", &SaveData::dayCheckBool, &DayCheckManager::dayCheckBool)
      .Assigned("toDayCheckBool", &SaveData::toDayCheckBool, &DayCheckManager::toDayCheckBool)
      .Block();
}

}  // namespace game
