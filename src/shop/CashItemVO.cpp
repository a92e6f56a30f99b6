/*
 * Builds a cash page row by passing the shared catalogue fields to ItemVO and keeping three
 * further market prices itself. The item and interior types are fixed to Interior and Kitchen, so
 * callers cannot choose them.
 */
#include "shop/CashItemVO.h"

#include <utility>

namespace game {

// Strings arrive by value and are moved into the base. In the price initializers the outer name is
// the member and the inner one the parameter.
CashItemVO::CashItemVO(std::int32_t itemID, std::string itemDesc, std::string itemName,
                       std::int32_t itemPrice, float itemAbility_0, std::int32_t itemAbility_1,
                       std::int32_t itemLifeCondition, std::string itemEnDesc,
                       std::string itemEnName, std::string itemJapanDesc, std::string itemJapanName,
                       std::string itemCh0Desc, std::string itemCh0Name, std::string itemCh1Desc,
                       std::string itemCh1Name, std::int32_t itemEnPrice, std::int32_t itemJaPrice,
                       std::int32_t itemChPrice)
    : ItemVO(itemID, std::move(itemDesc), std::move(itemName), itemPrice, itemAbility_0, itemAbility_1,
             itemLifeCondition, ItemType::Interior, InteriorType::Kitchen, std::move(itemEnDesc),
             std::move(itemEnName), std::move(itemJapanDesc), std::move(itemJapanName), std::move(itemCh0Desc),
             std::move(itemCh0Name), std::move(itemCh1Desc), std::move(itemCh1Name)),
      itemEnPrice(itemEnPrice),
      itemJaPrice(itemJaPrice),
      itemChPrice(itemChPrice) {}

}  // namespace game
