// The stamp card's and the shop's advert offers' saved values and the bounds they keep them in.
#include "frame/save_rules.h"
#include "shop/DayCheckManager.h"
#include "shop/cash_shop_tables.h"

namespace game::save_rules {

RoomBounds ShopBounds() {
  namespace shop = cash_shop_tables;
  return {
      .numbers =
          {
              {"dayCheckCount", &SaveData::dayCheckCount, 0, DayCheckManager::kDays},
              {"moneyAdViewCnt", &SaveData::moneyAdViewCnt, 0, shop::kMoneyOfferCap},
              {"cashAdViewCnt", &SaveData::cashAdViewCnt, 0, shop::kCashOfferCap},
              {"itemAllAdViewCnt", &SaveData::itemAllAdViewCnt, 0, shop::kItemSetOfferCap},
          },
  };
}

}  // namespace game::save_rules
