// The save block of IAPManager: the granted purchases, so a store made again from the file still
// knows them.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "shop/IAPManager.h"

namespace game {

SaveBlock IAPManagerSaveBlock(IAPManager& m) {
  return SaveTable<IAPManager>("IAPManager", m)
      .Property("PurchaseGrants", &SaveData::PurchaseGrants, &IAPManager::PurchaseGrants, &IAPManager::SetPurchaseGrants)
      .Block();
}

}  // namespace game
