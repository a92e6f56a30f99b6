// The save block of FishGameManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "minigames/FishGameManager.h"

namespace game {

// Each Assigned line ties the name in the save to one SaveData field and one manager field, so a
// new saved field needs all three. gameRound, fishTime, fishingPower and the other values of a
// running game are not listed, so this block leaves them out.
SaveBlock FishGameManagerSaveBlock(FishGameManager& m) {
  return SaveTable<FishGameManager>("FishGameManager", m)
      .Assigned("fishGameHeart", &SaveData::fishGameHeart, &FishGameManager::fishGameHeart)
      .Assigned("fishGameCoin", &SaveData::fishGameCoin, &FishGameManager::fishGameCoin)
      .Assigned("fishingRodLevel", &SaveData::fishingRodLevel, &FishGameManager::fishingRodLevel)
      .Assigned("fishingCorkLevel", &SaveData::fishingCorkLevel, &FishGameManager::fishingCorkLevel)
      .Assigned("fishingTimePlusLevel", &SaveData::fishingTimePlusLevel, &FishGameManager::fishingTimePlusLevel)
      .Assigned("fishingAttck", &SaveData::fishingAttck, &FishGameManager::fishingAttck)
      .Block();
}

}  // namespace game
