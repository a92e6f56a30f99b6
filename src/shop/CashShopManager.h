#pragma once
// The cash shop: special items for cash, cash packs, and three free advert offers a day.
#include <cstdint>
#include <vector>

#include "scene/Manager.h"
#include "items/ItemVO.h"
#include "platform/object.h"
#include "platform/scheduler.h"
#include "shop/CashItemVO.h"

namespace game {

class CashShopManager : public Manager {
 public:
  explicit CashShopManager(platform::Scheduler* scheduler = nullptr);

  // Moves the money page back to its top at once and hides the shop.
  void CashShopUIExit();
  // Grants the bag items of the special item row chosen in the description pop-up.
  void SpecialItemBuy();


  // Today's watched advert offers (saved; the new day zeroes them): limits 2, 2 and 1.
  int moneyAdViewCnt = 0;
  int cashAdViewCnt = 0;
  int itemAllAdViewCnt = 0;
  std::vector<bool> cashCanFirstBuyBool;  // by cash pack 0-6 (saved)

  std::vector<CashItemVO> cashItemList;  // the cash page
  std::vector<ItemVO> specialItemList;   // the special items page
  int selectItem = 0;
  int magicWatchBuyCnt = 1;

  platform::GameObject cashShopSet;
  platform::GameObject moneyBack;     // the money page, scrolled back to the top on close
  platform::GameObject bagPlusExImg;  // new-items badge on the bag button
  platform::GameObject cashPlusExImg;
  platform::GameObject moneyAdViewCntBtn;
  platform::GameObject cashAdViewCntBtn;
  platform::GameObject itemAllAdViewCntBtn;
  platform::GameObject moneyAdViewCntTxt;
  platform::GameObject cashAdViewCntTxt;
  platform::GameObject itemAllAdViewCntTxt;
};

}  // namespace game
