// The save block of MiniGameManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "minigames/MiniGameManager.h"

namespace game {

// Each entry names a saved key, the SaveData member that carries it and the MiniGameManager member
// it belongs to, so a new saved field needs all three in one entry. Three entries,
// rewardLaunderStars, rewardBoxBool and miniGameLockOpenBool, go through List, and the other nine
// go through Assigned.
SaveBlock MiniGameManagerSaveBlock(MiniGameManager& m) {
  // The order of the chain is the order of the fields in the file, so put a new entry at its place
  // there instead of sorting the names.
  return SaveTable<MiniGameManager>("MiniGameManager", m)
      .Assigned("launderHeart", &SaveData::launderHeart, &MiniGameManager::launderHeart)
      .Assigned("launderStar", &SaveData::launderStar, &MiniGameManager::launderStar)
      .Assigned("launderetteGameMoney", &SaveData::launderetteGameMoney, &MiniGameManager::launderetteGameMoney)
      .Assigned("launderHeart24", &SaveData::launderHeart24, &MiniGameManager::launderHeart24)
      .List("rewardLaunderStars", &SaveData::rewardLaunderStars, &MiniGameManager::rewardLaunderStars)
      .Assigned("launderetteGameRound", &SaveData::launderetteGameRound, &MiniGameManager::launderetteGameRound)
      .Assigned("launderetteTabSpeedLevel", &SaveData::launderetteTabSpeedLevel, &MiniGameManager::launderetteTabSpeedLevel)
      .Assigned("basketCapacityLevel", &SaveData::basketCapacityLevel, &MiniGameManager::basketCapacityLevel)
      .Assigned("laundryLineCapacityLevel", &SaveData::laundryLineCapacityLevel, &MiniGameManager::laundryLineCapacityLevel)
      .Assigned("churu", &SaveData::churu, &MiniGameManager::churu)
      .List("rewardBoxBool", &SaveData::rewardBoxBool, &MiniGameManager::rewardBoxBool)
      .List("miniGameLockOpenBool", &SaveData::miniGameLockOpenBool, &MiniGameManager::miniGameLockOpenBool)
      .Block();
}

}  // namespace game
