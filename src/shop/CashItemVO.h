#pragma once
// One row of the cash shop's cash page.
#include <cstdint>
#include <string>

#include "items/ItemVO.h"

namespace game {

struct CashItemVO {
  using ItemType = ItemVO::ItemType;
  using InteriorType = ItemVO::InteriorType;

  CashItemVO(std::int32_t itemID, std::string itemDesc, std::string itemName, std::int32_t itemPrice,
             float itemAbility_0, std::int32_t itemAbility_1, std::int32_t itemLifeCondition,
             std::string itemEnDesc, std::string itemEnName, std::string itemJapanDesc,
             std::string itemJapanName, std::string itemCh0Desc, std::string itemCh0Name,
             std::string itemCh1Desc, std::string itemCh1Name, std::int32_t itemEnPrice,
             std::int32_t itemJaPrice, std::int32_t itemChPrice);

  std::int32_t itemID;
  std::string itemDesc;
  std::string itemIcon;  // sprite path of "ItemIcon/<id>", empty when there is none
  std::string itemName;
  std::int32_t itemPrice;  // won, for display; 1 marks the advert offer
  float itemAbility_0;     // cash granted by the pack
  std::int32_t itemAbility_1;
  std::int32_t itemLifeCondition;
  ItemType itemType = ItemType::Interior;
  InteriorType interiorType = InteriorType::Kitchen;
  std::string itemEnDesc;
  std::string itemEnName;
  std::string itemJapanDesc;
  std::string itemJapanName;
  std::string itemCh0Desc;
  std::string itemCh0Name;
  std::string itemCh1Desc;
  std::string itemCh1Name;
  std::int32_t itemEnPrice;
  std::int32_t itemJaPrice;
  std::int32_t itemChPrice;
};

}  // namespace game
