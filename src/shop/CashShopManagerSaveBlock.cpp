// The save block of CashShopManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "shop/CashShopManager.h"

namespace game {

SaveBlock CashShopManagerSaveBlock(CashShopManager& m) {
  return SaveTable<CashShopManager>("CashShopManager", m)
      .Assigned("moneyAdViewCnt", &SaveData::moneyAdViewCnt, &CashShopManager::moneyAdViewCnt)
      .Assigned("cashAdViewCnt", &SaveData::cashAdViewCnt, &CashShopManager::cashAdViewCnt)
      .Assigned("itemAllAdViewCnt", &SaveData::itemAllAdViewCnt, &CashShopManager::itemAllAdViewCnt)
      .List("cashCanFirstBuyBool", &SaveData::cashCanFirstBuyBool, &CashShopManager::cashCanFirstBuyBool)
      .Block();
}

}  // namespace game
