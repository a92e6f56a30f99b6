// The save block of GameManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "frame/GameManager.h"

namespace game {

// Binds each saved name to a SaveData field and to the GameManager accessors that read and write
// it. Loaded values go through the plain setters, which store them unchecked. timeAfterLastPlay
// gets a getter alone, because it is worked out from the last-play stamp and has no setter to load
// through.
SaveBlock GameManagerSaveBlock(GameManager& m) {
  return SaveTable<GameManager>("GameManager", m)
      .Property("Money", &SaveData::Money, &GameManager::Money, &GameManager::SetMoney)
      .Property("MoneyPerSecMax", &SaveData::MoneyPerSecMax, &GameManager::MoneyPerSecMax, &GameManager::SetMoneyPerSecMax)
      .Property("Popularity", &SaveData::Popularity, &GameManager::Popularity, &GameManager::SetPopularity)
      .Property("MoneyPerSec", &SaveData::MoneyPerSec, &GameManager::MoneyPerSec, &GameManager::SetMoneyPerSec)
      .Property("CashMoney", &SaveData::CashMoney, &GameManager::CashMoney, &GameManager::SetCashMoney)
      .SaveOnly("timeAfterLastPlay", &SaveData::timeAfterLastPlay, &GameManager::timeAfterLastPlay)
      .Property("autoMoney", &SaveData::autoMoney, &GameManager::autoMoney, &GameManager::SetAutoMoney)
      .Block();
}

}  // namespace game
