// The save block of DdongVoidManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "minigames/DdongVoidManager.h"

namespace game {

SaveBlock DdongVoidManagerSaveBlock(DdongVoidManager& m) {
  return SaveTable<DdongVoidManager>("DdongVoidManager", m)
      .Assigned("ddongGameHeart", &SaveData::ddongGameHeart, &DdongVoidManager::ddongGameHeart)
      .Assigned("bestScoreInt", &SaveData::bestScoreInt, &DdongVoidManager::bestScoreInt)
      .Assigned("ddongHeartPlusTime", &SaveData::ddongHeartPlusTime, &DdongVoidManager::ddongHeartPlusTime)
      .Block();
}

}  // namespace game
