#pragma once
// The cash shop: special items for cash, cash packs, and three free advert offers a day.
#include <array>
#include <cstdint>
#include <span>
#include <string>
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

  void Awake() override;
  std::span<const WindowRow> Windows() const override;
  void Start() override;
  void OnDimTapped() override;
  void OnNewDay() override;

  void CashItemGenerate();
  void SpecialItemGenerate();
  void ItemGenerate();

  void CashShopUICall();
  void CashUiInit();
  // Moves both pages back to their top at once and hides the shop.
  void CashShopUIExit();
  void CashShopTabChange(int tabIndex);
  void SpecialItemDescPopupUICall(int index);
  void SpecialItemDescPopupUIExit();
  void MagicWatchPlusMinusBtn(int index);
  // Buys the row in the description pop-up; the cash is checked here as well as on the buttons.
  void SpecialItemBuy();
  void ItemBuySucessPopUpCall();
  void ItemBuySucessPopUpExit();

  // Today's watched advert offers (saved; the new day zeroes them): limits 2, 2 and 1.
  int moneyAdViewCnt = 0;
  int cashAdViewCnt = 0;
  int itemAllAdViewCnt = 0;
  std::vector<bool> cashCanFirstBuyBool;  // by cash pack 0-6 (saved)

  std::vector<CashItemVO> cashItemList;  // the cash page
  std::vector<ItemVO> specialItemList;   // the money page
  int selectItem = 0;
  int magicWatchBuyCnt = 1;
  int magicWatchPrice = 0;

  platform::GameObject cashShopSet;
  platform::GameObject moneyBack;  // the money page, scrolled back to the top on close
  platform::GameObject cashBack;   // the cash page
  std::array<platform::GameObject, 2> moneyTab;  // 0 selected look, 1 unselected look
  std::array<platform::GameObject, 2> cashTab;
  std::array<platform::GameObject, 2> itemTab;
  std::vector<platform::GameObject> moneyDescTxt;  // by money-page row
  std::vector<platform::GameObject> moneyPriceTxt;
  std::vector<platform::GameObject> cashDescTxt;   // by cash row
  std::vector<platform::GameObject> cashPriceTxt;
  std::vector<platform::GameObject> cashCanFirstBuySet;  // first-purchase badge by pack
  platform::GameObject moneyAdViewCntTxt;
  platform::GameObject cashAdViewCntTxt;
  platform::GameObject itemAllAdViewCntTxt;
  platform::GameObject moneyAdViewCntBtn;
  platform::GameObject cashAdViewCntBtn;
  platform::GameObject itemAllAdViewCntBtn;
  platform::GameObject bannerBuyBtn;
  platform::GameObject bannerBuyBtnTxt;
  platform::GameObject itemDescPopup;
  platform::GameObject itemDescPopupFadeBlack;
  platform::GameObject itemDescTitleTxt;
  platform::GameObject itemDescImg;
  platform::GameObject itemDescPopupDescTxt;
  platform::GameObject itemDescBuyBtn;
  platform::GameObject itemBuyBtnTxt;
  platform::GameObject itemDescShortTxt;  // why the buy button is off
  std::vector<std::string> itemDescSprite;  // by money-page row
  platform::GameObject magicWatchCntBtnSet;
  std::array<platform::GameObject, 2> magicWatchCntBtn;  // 0 plus, 1 minus
  platform::GameObject itemBuySucessPopup;
  platform::GameObject itemBuySucessFadeBlack;
  platform::GameObject itemBuySucessTitleTxt;
  platform::GameObject itemBuySucessImg;
  platform::GameObject itemBuySucessDescTxt;
  platform::GameObject cashPlusExImg;  // badge on the shop button
  platform::GameObject cashShopScrollRect;
  platform::GameObject itemTabTxt;     // what the item tab shows

 private:
  void ApplyAffordability();
  void ShowBuyable(bool affordable);
  void ShowPage(bool money);
  int32_t RowPrice(int row) const;
};

}  // namespace game
