// The save block of DataManager: what the file says about itself.
#include "frame/SaveBlocks.h"

#include "frame/DataManager.h"
#include "frame/SaveTable.h"

namespace game {

SaveBlock DataManagerSaveBlock(DataManager& m) {
  return SaveTable<DataManager>("DataManager", m)
      .SaveOnly("StoreGeneration", &SaveData::StoreGeneration, &DataManager::StoreGeneration)
      .Block();
}

}  // namespace game
