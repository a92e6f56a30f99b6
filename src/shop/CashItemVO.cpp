#include "shop/CashItemVO.h"

#include <utility>

#include "platform/assets.h"

namespace game {

CashItemVO::CashItemVO(std::int32_t itemID, std::string itemDesc, std::string itemName,
                       std::int32_t itemPrice, float itemAbility_0, std::int32_t itemAbility_1,
                       std::int32_t itemLifeCondition, std::string itemEnDesc,
                       std::string itemEnName, std::string itemJapanDesc, std::string itemJapanName,
                       std::string itemCh0Desc, std::string itemCh0Name, std::string itemCh1Desc,
                       std::string itemCh1Name, std::int32_t itemEnPrice, std::int32_t itemJaPrice,
                       std::int32_t itemChPrice)
    : itemID(itemID),
      itemDesc(std::move(itemDesc)),
      itemIcon(platform::FindSprite("ItemIcon/" + std::to_string(itemID))),
      itemName(std::move(itemName)),
      itemPrice(itemPrice),
      itemAbility_0(itemAbility_0),
      itemAbility_1(itemAbility_1),
      itemLifeCondition(itemLifeCondition),
      itemEnDesc(std::move(itemEnDesc)),
      itemEnName(std::move(itemEnName)),
      itemJapanDesc(std::move(itemJapanDesc)),
      itemJapanName(std::move(itemJapanName)),
      itemCh0Desc(std::move(itemCh0Desc)),
      itemCh0Name(std::move(itemCh0Name)),
      itemCh1Desc(std::move(itemCh1Desc)),
      itemCh1Name(std::move(itemCh1Name)),
      itemEnPrice(itemEnPrice),
      itemJaPrice(itemJaPrice),
      itemChPrice(itemChPrice) {}

}  // namespace game
