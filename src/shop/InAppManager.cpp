/*
 * Pays out finished purchases and reports their outcome in a pop-up that belongs to the cash shop.
 * A pack index leads to a row of the shop's list, that row's cash goes to the game manager, and
 * the pop-up opens with the row's text. A failed purchase fills the same pop-up with other words,
 * so each outcome sets the picture and the first-purchase mark for itself. Banner removal pays
 * nothing: it sets a flag and turns its buy button off.
 */
#include "shop/InAppManager.h"

#include "frame/GameManager.h"
#include "platform/localization.h"
#include "shop/AdManager.h"
#include "shop/CashShopManager.h"
#include "shop/cash_shop_tables.h"

namespace game {

namespace t = cash_shop_tables;

InAppManager::InAppManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

void InAppManager::InAppPaySuccess(int index) {
  CashShopManager& shop = *scene().cashShopManager;
  // Row 0 is the advert offer, so index 6 reads row 7, and index 7 is turned away before anything
  // is paid.
  if (index < 0 || index >= t::kCashPacks || static_cast<size_t>(index + 1) >= shop.cashItemList.size()) return;
  // Flags that are absent are filled in as false, so such a pack still counts as never bought.
  if (shop.cashCanFirstBuyBool.size() < static_cast<size_t>(t::kCashPacks)) {
    shop.cashCanFirstBuyBool.resize(t::kCashPacks, false);
  }
  const size_t k = static_cast<size_t>(index);
  const int64_t amount = static_cast<int64_t>(shop.cashItemList[k + 1].itemAbility_0);
  const bool first = !shop.cashCanFirstBuyBool[k];
  // The flag is what makes the doubling happen once for each pack: a row worth 20 pays 40 the
  // first time and 20 afterwards.
  if (first) {
    shop.cashCanFirstBuyBool[k] = true;
    if (k < shop.cashCanFirstBuySet.size()) shop.cashCanFirstBuySet[k].SetActive(false);
    scene().gameManager->EarnCashMoney(amount * 2);
  } else {
    scene().gameManager->EarnCashMoney(amount);
  }
  flatBirdCashRestartBtn.SetInteractable(true);
  CashBuySucessPopUpCall(index + 1, first);
}

void InAppManager::CashBuySucessPopUpCall(int index, bool firstBool) {
  CashShopManager& shop = *scene().cashShopManager;
  if (const std::string* title = services().localization->Pick(t::kBuySuccessTitle)) {
    shop.itemBuySucessTitleTxt.SetText(*title);
  }
  shop.itemBuySucessImg.SetActive(true);
  shop.itemBuySucessImg.SetSprite(cashRewadSprite);
  if (index >= 0 && static_cast<size_t>(index) < shop.cashItemList.size()) {
    shop.itemBuySucessDescTxt.SetText(shop.cashItemList[static_cast<size_t>(index)].itemDesc);
  }
  firstBuyImg.SetActive(firstBool);
  shop.itemBuySucessPopup.SetActive(true);
  shop.itemBuySucessFadeBlack.SetActive(true);
}

void InAppManager::InAppPayBannerSuccess() {
  scene().adManager->bannerDelBool = true;
  CashShopManager& shop = *scene().cashShopManager;
  shop.bannerBuyBtn.SetInteractable(false);
  if (const std::string* done = services().localization->Pick(t::kBoughtLabel)) shop.bannerBuyBtnTxt.SetText(*done);
}

void InAppManager::InAppPayFail() { CashBuyFailPopUpCall(); }

void InAppManager::CashBuyFailPopUpCall() {
  CashShopManager& shop = *scene().cashShopManager;
  const platform::Localization& language = *services().localization;
  if (const std::string* title = language.Pick(t::kBuyFailTitle)) shop.itemBuySucessTitleTxt.SetText(*title);
  if (const std::string* text = language.Pick(t::kBuyFailText)) shop.itemBuySucessDescTxt.SetText(*text);
  shop.itemBuySucessImg.SetActive(false);
  firstBuyImg.SetActive(false);
  shop.itemBuySucessPopup.SetActive(true);
  shop.itemBuySucessFadeBlack.SetActive(true);
}

}  // namespace game
