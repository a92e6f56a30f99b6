#pragma once
// The cash shop's rows, its advert offers and its texts, apart from the shop's logic.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "items/ItemVO.h"
#include "shop/CashItemVO.h"

namespace game::cash_shop_tables {

using Five = std::array<std::string, 5>;

inline constexpr int kCashRows = 9;      // the cash page: the advert offer, seven packs, banner removal
inline constexpr int kCashPacks = 7;     // pack k is cash row k + 1
inline constexpr int kBannerRow = 8;
inline constexpr int kSpecialRows = 29;  // the money page
inline constexpr int kMoneyOfferRow = 0;
inline constexpr int kItemSetOfferRow = 24;
inline constexpr int kMoneyOfferCap = 2;
inline constexpr int kCashOfferCap = 2;
inline constexpr int kItemSetOfferCap = 1;
inline constexpr int kCashOfferAmount = 5;

std::vector<CashItemVO> CashItems();
std::vector<ItemVO> SpecialItems();

// What a money-page row puts in the bag (or the purse), and whether it has the count control.
enum class Grant { MoneyOffer, Money, CatNip, SandWatch10, SandWatch30, SandWatch60, SandWatchSet, VitaNang,
                   Booster10, Booster20, Booster40, BoosterSet, ResaleTicket, ItemSetOffer, Nutrient };
Grant GrantOf(int row);
bool HasCountControl(int row);
// The picture of each money-page row in its pop-ups, and of each cash row on its page.
const std::string& SpecialSprite(int row);
const std::string& CashSprite(int row);

// The money the "Money" advert pays at a popularity, and its label ("x5,000").
int64_t MoneyOfferAmount(int32_t popularity);

// The store's product of each cash row (rows 1-8); banner removal is kept for good, the packs are used up.
const std::string& ProductId(int cashRow);
int CashRowOfProduct(const std::string& productId);  // -1 when none

extern const Five kAdViewLabel;       // the price of an advert offer
extern const Five kFreeLabel;         // a free row
extern const Five kBoughtLabel;       // banner removal done
extern const Five kBuySuccessTitle;
extern const Five kAdSuccessTitle;
extern const Five kBuyFailTitle;
extern const Five kBuyFailText;
extern const Five kTooFewCans;        // why a buy button does nothing
extern const Five kAdNotReady;        // a rewarded advert that is still loading
extern const Five kNoAdvertYet;       // none loaded nor on its way: a later tap may find one
extern const Five kOfferUsedUp;       // today's offers are used up
extern const Five kTabNames[3];
// The check-in board's title.
extern const Five kDayCheckTitle;

}  // namespace game::cash_shop_tables

namespace game::cash_shop_tables {
// A cash row's price as its culture writes money: Korean won "₩2,500", US dollars "$2.00" (English and both
// traditional-script names), yen "¥250", yuan "¥13.00". Empty for a language outside the six.
std::string CulturePrice(const CashItemVO& row, const std::string& language);
// The same for row `cashRow` of CashItems(), read off the table without making the rows (the store's price
// list is made before the sprite table is read).
std::string CulturePrice(int cashRow, const std::string& language);
}  // namespace game::cash_shop_tables
