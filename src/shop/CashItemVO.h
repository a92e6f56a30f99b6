#pragma once
// One row of the cash shop's cash page: a catalogue record with its prices in the other markets.
#include <cstdint>
#include <string>

#include "items/ItemVO.h"

namespace game {

struct CashItemVO : ItemVO {
  // itemPrice is in won, for display (1 marks the advert offer); itemAbility_0 is the cash the pack grants.
  CashItemVO(std::int32_t itemID, std::string itemDesc, std::string itemName, std::int32_t itemPrice,
             float itemAbility_0, std::int32_t itemAbility_1, std::int32_t itemLifeCondition,
             std::string itemEnDesc, std::string itemEnName, std::string itemJapanDesc,
             std::string itemJapanName, std::string itemCh0Desc, std::string itemCh0Name,
             std::string itemCh1Desc, std::string itemCh1Name, std::int32_t itemEnPrice,
             std::int32_t itemJaPrice, std::int32_t itemChPrice);

  std::int32_t itemEnPrice;
  std::int32_t itemJaPrice;
  std::int32_t itemChPrice;
};

}  // namespace game
