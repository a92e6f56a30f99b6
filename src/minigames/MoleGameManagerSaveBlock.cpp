// The save block of MoleGameManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "minigames/MoleGameManager.h"

namespace game {

SaveBlock MoleGameManagerSaveBlock(MoleGameManager& m) {
  return SaveTable<MoleGameManager>("MoleGameManager", m)
      .Assigned("moleGameHeart", &SaveData::moleGameHeart, &MoleGameManager::moleGameHeart)
      .Assigned("bestScore", &SaveData::bestScore, &MoleGameManager::bestScore)
      .Assigned("moleHeartPlusTime", &SaveData::moleHeartPlusTime, &MoleGameManager::moleHeartPlusTime)
      .Block();
}

}  // namespace game
