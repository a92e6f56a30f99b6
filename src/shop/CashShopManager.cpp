/*
 * Runs the cash shop window and the purchase of its special items. Awake fills the item lists, and
 * each opening rewrites labels, prices and buttons from the current state. Choosing a special row
 * opens a pop-up that sets selectItem, magicWatchBuyCnt and magicWatchPrice; the plus and minus
 * buttons change the last two, and SpecialItemBuy then charges and grants by them. The pop-up must
 * therefore be opened before a purchase. AdRewardManager raises the advert counts and shares the
 * success pop-up.
 */
#include "shop/CashShopManager.h"

#include "frame/GameManager.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "platform/list_at.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/purchases.h"
#include "platform/sound.h"
#include "platform/ui_kit.h"
#include "shop/AdManager.h"
#include "shop/InAppManager.h"
#include "shop/cash_shop_tables.h"

namespace game {

namespace t = cash_shop_tables;

namespace {

// A row without a matching label is skipped, so a list may have more rows than the scene has
// labels.
void SetText(const std::vector<platform::GameObject>& labels, int i, const std::string& text) {
  if (const platform::GameObject* label = platform::ItemAt(labels, i)) label->SetText(text);
}

// A count of 1 with a cap of 3 gives "(1 / 3)".
std::string CountLabel(int count, int cap) {
  return "(" + std::to_string(count) + " / " + std::to_string(cap) + ")";
}

}  // namespace

CashShopManager::CashShopManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

void CashShopManager::Awake() { ItemGenerate(); }

void CashShopManager::CashItemGenerate() { cashItemList = t::CashItems(); }

void CashShopManager::SpecialItemGenerate() {
  specialItemList = t::SpecialItems();
  // Cleared first, so generating again does not append a second set. Sprites are pushed in row
  // order because the pop-ups look them up by the row's index in specialItemList.
  itemDescSprite.clear();
  for (int row = 0; row < t::kSpecialRows; ++row) itemDescSprite.push_back(t::SpecialSprite(row));
}

void CashShopManager::ItemGenerate() {
  CashItemGenerate();
  SpecialItemGenerate();
}

void CashShopManager::Start() {
  if (moneyAdViewCnt < t::kMoneyOfferCap || cashAdViewCnt < t::kCashOfferCap || itemAllAdViewCnt <= 0) {
    cashPlusExImg.SetActive(true);
  }
}

void CashShopManager::CashShopUICall() {
  // An empty list means no flags exist yet, so it gets one false per cash pack; a filled list is
  // kept. This must precede CashUiInit, which shows the first-purchase mark of a pack while its
  // flag is false.
  if (cashCanFirstBuyBool.empty()) cashCanFirstBuyBool.assign(t::kCashPacks, false);
  services().sound->PostEvent("Click");
  CashUiInit();
  cashShopSet.SetActive(true);
  scene().fadeBlack.SetActive(true);
  cashPlusExImg.SetActive(false);
}

void CashShopManager::ShowPage(bool money) {
  // A page shown again starts at its first row, as the furniture shop's lists do.
  for (const platform::GameObject& page : {moneyBack, cashBack}) {
    const platform::Vec3 p = page.localPosition();
    page.SetLocalPosition({p.x, 0.0f, p.z});
  }
  moneyBack.SetActive(money);
  cashBack.SetActive(!money);
  // The scroll view has to be given the visible page as its content, or dragging would move the
  // hidden one.
  if (platform::ScrollRect* scroll = cashShopScrollRect.GetScrollRect()) scroll->content = money ? moneyBack : cashBack;
}

// Rewrites the whole window from current counts, prices and language, and selects the money tab.
// It runs at each opening, so changes made while the shop was closed show up then.
void CashShopManager::CashUiInit() {
  const platform::Localization& language = *services().localization;
  const std::string& name = language.CurrentLanguage();
  ShowPage(true);
  // In each tab pair, element 0 is the selected look and element 1 the unselected one; exactly one
  // of the two is active.
  moneyTab[0].SetActive(true);
  moneyTab[1].SetActive(false);
  cashTab[0].SetActive(false);
  cashTab[1].SetActive(true);
  itemTab[0].SetActive(false);
  itemTab[1].SetActive(true);
  itemTabTxt.SetActive(false);

  moneyAdViewCntTxt.SetText(CountLabel(moneyAdViewCnt, t::kMoneyOfferCap));
  cashAdViewCntTxt.SetText(CountLabel(cashAdViewCnt, t::kCashOfferCap));
  itemAllAdViewCntTxt.SetText(CountLabel(itemAllAdViewCnt, t::kItemSetOfferCap));
  moneyAdViewCntBtn.SetInteractable(moneyAdViewCnt != t::kMoneyOfferCap);
  cashAdViewCntBtn.SetInteractable(cashAdViewCnt != t::kCashOfferCap);
  itemAllAdViewCntBtn.SetInteractable(itemAllAdViewCnt != t::kItemSetOfferCap);

  const std::string* adLabel = language.Pick(t::kAdViewLabel);
  for (int row = 0; row < static_cast<int>(specialItemList.size()); ++row) {
    const ItemVO& item = specialItemList[static_cast<size_t>(row)];
    // This row's amount follows popularity, so it is computed at each opening instead of being
    // read from the table.
    if (row == t::kMoneyOfferRow) {
      SetText(moneyDescTxt, row, platform::FormatN0(t::MoneyOfferAmount(scene().gameManager->Popularity())));
    } else if (adLabel) {  // a language outside the six leaves the labels as they were
      SetText(moneyDescTxt, row, item.Desc(name));
    }
    // In this list a price of 0 marks an advert offer, which gets the advert label in place of a
    // number.
    if (item.itemPrice != 0) {
      SetText(moneyPriceTxt, row, platform::FormatN0(item.itemPrice));
    } else if (adLabel) {
      SetText(moneyPriceTxt, row, *adLabel);
    }
  }

  const std::string* freeLabel = language.Pick(t::kFreeLabel);
  const platform::PurchaseService* store = services().purchases;
  for (int row = 0; row < static_cast<int>(cashItemList.size()); ++row) {
    const CashItemVO& item = cashItemList[static_cast<size_t>(row)];
    if (const std::string* label = platform::Pick(name, item.itemDesc, item.itemEnDesc, item.itemJapanDesc,
                                                  item.itemCh0Desc, item.itemCh1Desc)) {
      SetText(cashDescTxt, row, *label);
    }
    // Prices 0 and 1 are markers here, for a free pack and an advert offer; other values are real
    // prices. Test for them before formatting, or the page would show them as amounts.
    if (item.itemPrice == 0) {
      if (freeLabel) SetText(cashPriceTxt, row, *freeLabel);
    } else if (item.itemPrice == 1) {
      if (adLabel) SetText(cashPriceTxt, row, *adLabel);
    } else {
      // The store's own price for the player's account wins; our table's price stands in until it answers.
      const platform::Product* product = store->IsInitialized() ? store->WithID(t::ProductId(row)) : nullptr;
      // The text stays empty if the store is not initialized, does not know the product or has no
      // price string. Each of these cases falls back to the table's price, and if that is empty
      // too, the label keeps its old text.
      std::string price = product ? product->metadata.localizedPriceString : std::string();
      if (price.empty()) price = t::CulturePrice(item, name);
      if (!price.empty()) SetText(cashPriceTxt, row, price);
    }
  }

  // Stops at the shorter list, as the flags and the scene's marks may differ in number.
  for (size_t k = 0; k < cashCanFirstBuyBool.size() && k < cashCanFirstBuySet.size(); ++k) {
    cashCanFirstBuySet[k].SetActive(!cashCanFirstBuyBool[k]);
  }
  if (scene().adManager->bannerDelBool) {
    bannerBuyBtn.SetInteractable(false);
    if (const std::string* done = language.Pick(t::kBoughtLabel)) bannerBuyBtnTxt.SetText(*done);
  }
  ShowPage(true);
}

void CashShopManager::CashShopUIExit() {
  ShowPage(true);
  cashShopSet.SetActive(false);
}

// Tabs are 0 money, 1 cash and 2 items. Index 1, for example, gives cashTab its selected look, the
// other two their unselected look, and shows the cash page. Another index plays the click and
// changes nothing.
void CashShopManager::CashShopTabChange(int tabIndex) {
  services().sound->PostEvent("Click");
  if (tabIndex < 0 || tabIndex > 2) return;
  const std::array<std::array<platform::GameObject, 2>*, 3> tabs = {&moneyTab, &cashTab, &itemTab};
  for (int i = 0; i < 3; ++i) {
    (*tabs[static_cast<size_t>(i)])[0].SetActive(i == tabIndex);
    (*tabs[static_cast<size_t>(i)])[1].SetActive(i != tabIndex);
  }
  itemTabTxt.SetActive(tabIndex == 2);
  // The item tab uses neither scrolling page, so both are hidden and ShowPage, which would turn
  // one on, is not called.
  if (tabIndex == 2) {
    moneyBack.SetActive(false);
    cashBack.SetActive(false);
  } else {
    ShowPage(tabIndex == 0);
  }
}

// A row outside the list counts as price 0.
int32_t CashShopManager::RowPrice(int row) const {
  const ItemVO* item = platform::ItemAt(specialItemList, row);
  return item ? item->itemPrice : 0;
}

// Works on magicWatchPrice, the total for the chosen count, so that must be updated first. The
// comparisons differ on purpose at equality: with a total of 30 and 30 cash, the buy button is
// open but the plus button is shut.
void CashShopManager::ApplyAffordability() {
  const int32_t cash = scene().gameManager->CashMoney();
  ShowBuyable(magicWatchPrice <= cash);
  // One more is only offered while the cans would still pay for it.
  platform::ui::ShowLive(magicWatchCntBtn[0], magicWatchPrice < cash);
}

// The buy button is green and open while the cans cover the price, grey and shut (with the shortage line
// under it) while they do not.
void CashShopManager::ShowBuyable(bool affordable) {
  platform::ui::ShowLive(itemDescBuyBtn, affordable);
  itemDescShortTxt.SetActive(!affordable);
}

// Stores the row and resets the count and total that the plus, minus and buy handlers rely on. An
// invalid index returns before anything changes, even the sound.
void CashShopManager::SpecialItemDescPopupUICall(int index) {
  const ItemVO* item = platform::ItemAt(specialItemList, index);
  if (!item) return;
  services().sound->PostEvent("Click");
  selectItem = index;
  const int32_t cash = scene().gameManager->CashMoney();
  ShowBuyable(cash >= item->itemPrice);
  if (const std::string* tooFew = services().localization->Pick(t::kTooFewCans)) itemDescShortTxt.SetText(*tooFew);
  // The title is the row's label in the player's language (only the item set's differs from the Korean one).
  itemDescTitleTxt.SetText(item->Desc(services().localization->CurrentLanguage()));
  // The record's Desc serves as the title above, and its Name as the body text here.
  itemDescPopupDescTxt.SetText(item->Name(services().localization->CurrentLanguage()));
  if (const std::string* sprite = platform::ItemAt(itemDescSprite, index)) itemDescImg.SetSprite(*sprite);
  itemBuyBtnTxt.SetText(std::to_string(item->itemPrice));
  itemDescPopup.SetActive(true);
  itemDescPopupFadeBlack.SetActive(true);
  // Starting from 1 keeps the count chosen for an earlier item from carrying over.
  magicWatchBuyCnt = 1;
  magicWatchPrice = item->itemPrice;
  // Rows sold singly stop here: their buy button was already set from the price of one.
  if (!t::HasCountControl(index)) {
    magicWatchCntBtnSet.SetActive(false);
    return;
  }
  magicWatchCntBtnSet.SetActive(true);
  platform::ui::ShowLive(magicWatchCntBtn[0], true);
  magicWatchCntBtn[1].SetInteractable(true);
  // Comes last because it may shut the plus button that was just opened.
  ApplyAffordability();
}

void CashShopManager::SpecialItemDescPopupUIExit() {
  services().sound->PostEvent("Click");
  itemDescPopup.SetActive(false);
  itemDescPopupFadeBlack.SetActive(false);
}

// Index 0 adds one and any other index takes one away, but never below 1.
void CashShopManager::MagicWatchPlusMinusBtn(int index) {
  services().sound->PostEvent("Click");
  if (index == 0) {
    magicWatchBuyCnt += 1;
  } else if (magicWatchBuyCnt > 1) {
    magicWatchBuyCnt -= 1;
    platform::ui::ShowLive(magicWatchCntBtn[0], true);
  }
  // The total is computed anew from the unit price, so it cannot drift from the count: a unit
  // price of 10 with a count of 3 gives 30.
  magicWatchPrice = RowPrice(selectItem) * magicWatchBuyCnt;
  ApplyAffordability();
  itemDescTitleTxt.SetText("x" + std::to_string(magicWatchBuyCnt));
  itemBuyBtnTxt.SetText(std::to_string(magicWatchPrice));
}

// Charges first and grants afterwards, for the row and count the pop-up left behind. A selection
// outside the list does nothing.
void CashShopManager::SpecialItemBuy() {
  const ItemVO* item = platform::ItemAt(specialItemList, selectItem);
  if (!item) return;
  GameManager& gm = *scene().gameManager;
  BagManager& bag = *scene().bagManager;
  const t::Grant grant = t::GrantOf(selectItem);
  const bool counted = t::HasCountControl(selectItem);
  // The price is widened to 64 bits before the multiplication, so a large count does not overflow
  // 32 bits. Rows without a count control ignore magicWatchBuyCnt.
  const int64_t price = counted ? int64_t{item->itemPrice} * magicWatchBuyCnt : item->itemPrice;
  // Advert offers leave before any cash is spent, and nothing is added to the bag or the money
  // here.
  if (grant == t::Grant::MoneyOffer || grant == t::Grant::ItemSetOffer) {
    services().sound->PostEvent("MoneyGet");
    SpecialItemDescPopupUIExit();
    ItemBuySucessPopUpCall();
    return;
  }
  // This call both checks the balance and takes the price, so the grants below must stay behind
  // it.
  if (!gm.SpendCashMoney(price)) {
    // The cash ran short since the pop-up opened: nothing is bought, and the pop-up says why.
    services().sound->PostEvent("Warning");
    ApplyAffordability();
    itemDescShortTxt.SetActive(true);
    return;
  }
  services().sound->PostEvent("MoneyGet");
  const int amount = static_cast<int>(item->itemAbility_0);
  // A row with a count control grants the number chosen, and another row grants the size in its
  // itemAbility_0. Choosing 3 gives 3, while a fixed pack with an ability of 5 gives 5.
  const int count = counted ? magicWatchBuyCnt : amount;
  switch (grant) {
    case t::Grant::Money: gm.EarnMoney(amount); break;
    case t::Grant::CatNip: bag.catNip += count; break;
    case t::Grant::SandWatch10: bag.sandWatch10Min += count; break;
    case t::Grant::SandWatch30: bag.sandWatch30Min += count; break;
    case t::Grant::SandWatch60: bag.sandWatch1Hour += count; break;
    // A set adds the full count to each of its three kinds: a count of 2 puts 2 of each in the
    // bag.
    case t::Grant::SandWatchSet:
      bag.sandWatch10Min += count;
      bag.sandWatch30Min += count;
      bag.sandWatch1Hour += count;
      break;
    case t::Grant::VitaNang: bag.vitaNang += count; break;
    case t::Grant::Booster10: bag.cookBooster10Cnt += count; break;
    case t::Grant::Booster20: bag.cookBooster20Cnt += count; break;
    case t::Grant::Booster40: bag.cookBooster40Cnt += count; break;
    case t::Grant::BoosterSet:
      bag.cookBooster10Cnt += count;
      bag.cookBooster20Cnt += count;
      bag.cookBooster40Cnt += count;
      break;
    case t::Grant::ResaleTicket: bag.groupRoomTicketResale += count; break;
    case t::Grant::Nutrient: bag.silverVineWaterPlus += count; break;
    // Both have already returned above, so these cases add nothing.
    case t::Grant::MoneyOffer:
    case t::Grant::ItemSetOffer: break;
  }
  // Money does not go into the bag, so it leaves the bag's mark alone.
  if (grant != t::Grant::Money) bag.bagPlusExImg.SetActive(true);
  // Closing the pop-up keeps selectItem and magicWatchBuyCnt, which the success pop-up reads next.
  SpecialItemDescPopupUIExit();
  ItemBuySucessPopUpCall();
}

// Describes the last selection: "x3" for three of a counted item, otherwise the row's own label. A
// missing title or sprite leaves the previous one in place.
void CashShopManager::ItemBuySucessPopUpCall() {
  const std::string& language = services().localization->CurrentLanguage();
  if (const std::string* title = services().localization->Pick(t::kBuySuccessTitle)) {
    itemBuySucessTitleTxt.SetText(*title);
  }
  itemBuySucessImg.SetActive(true);
  if (const std::string* sprite = platform::ItemAt(itemDescSprite, selectItem)) itemBuySucessImg.SetSprite(*sprite);
  if (t::HasCountControl(selectItem)) {
    itemBuySucessDescTxt.SetText("x" + std::to_string(magicWatchBuyCnt));
  } else if (const ItemVO* item = platform::ItemAt(specialItemList, selectItem)) {
    itemBuySucessDescTxt.SetText(item->Desc(language));
  }
  itemBuySucessPopup.SetActive(true);
  itemBuySucessFadeBlack.SetActive(true);
}

void CashShopManager::ItemBuySucessPopUpExit() {
  // The first-purchase image belongs to InAppManager but is hidden along with this pop-up, so it
  // does not remain for the next one.
  scene().inAppManager->firstBuyImg.SetActive(false);
  services().sound->PostEvent("Click");
  itemBuySucessPopup.SetActive(false);
  itemBuySucessFadeBlack.SetActive(false);
}

// A tap on the shared dim closes this room's windows.
void CashShopManager::OnDimTapped() {
  CashShopUIExit();
}

// A new day offers every advert again.
void CashShopManager::OnNewDay() {
  // Resets just the counts; the labels are rewritten when CashUiInit next runs.
  moneyAdViewCnt = 0;
  cashAdViewCnt = 0;
  itemAllAdViewCnt = 0;
}

}  // namespace game
