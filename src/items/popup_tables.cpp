/*
 * Supplies the item pop-ups with their wording in five languages. Most functions hand out one
 * fixed label; SecondsLabel chooses by number, and FurnitureEffectLine chooses by item id, first
 * from a table of exact ids and then by the digits of a shelf id. The results refer to constants
 * of this file, so callers neither free nor change them. Nothing here applies an effect: the
 * numbers inside the texts are only words and must be kept in step with the rules elsewhere.
 */
#include "items/popup_tables.h"

#include <string>

namespace game::popup_tables {

namespace {

// The leading space belongs to the text, because this and the next three labels follow a number.
const Texts kNeeded{" 필요", " needed", " 必要", " 需要", " 需要"};
const Texts kPerMinute{" / 분당", " / minute", " / 分", " / 每分钟", " / 每分鐘"};
// Differs from kSeconds in English alone; the other four languages use one form for any number.
const Texts kSecond{" 초", " second", " 秒", " 秒钟", " 秒鐘"};
const Texts kSeconds{" 초", " seconds", " 秒", " 秒钟", " 秒鐘"};
const Texts kBought{"구매완료", "Bought", "購入完了", "购买完毕", "購買完畢"};
const Texts kBoughtCafe{"구매완료", "Bought", "購入完了", "购买完毕", "购买完毕"};
const Texts kTipKitchen{"팁 물고기 수입 증가", "Tips: more fish earned", "チップの魚収入アップ", "小费增加鱼的收入", "小費增加魚的收入"};
const Texts kTipOther{"팁 물고기 수입 증가", "Tips: more fish earned", "チップの魚収入アップ", "小费，增加鱼的收入.", "小費，增加魚的收入."};
// A mix of the two above: the simplified Chinese is that of kTipOther, the traditional Chinese
// that of kTipKitchen. Merging the three would change what some pop-ups show.
const Texts kTipCafeOwned{"팁 물고기 수입 증가", "Tips: more fish earned", "チップの魚収入アップ", "小费，增加鱼的收入.", "小費增加魚的收入"};
const Texts kReading{"1독 시 물고기 수입", "Fish per reading", "1回の読書で魚の収入", "每读一次 鱼的收入", "每讀一次 魚的收入"};
const Texts kServing{"1인분 물고기 수입", "Fish per serving", "1人前で魚の収入", "一人份 鱼 收获", "一人份 鱼 收获"};
const Texts kCookingTime{"조리시간", "Cooking time", "調理時間", "烹饪时间", "烹飪時間"};
const Texts kPopularity{"인기도증가", "Popularity up", "人気度アップ", "人气上升", "人氣上升"};
const Texts kBasicPrice{"기본 판매가", "Basic price", "基本販売価格", "基本销售价", "基本銷售價"};
const Texts kBasicPriceRecipe{"기본 판매가", "Basic price", "基本販売価格", "基本销售价", "基本銷售價"};
const Texts kPriceUp{"가격 상승", "Price up", "値上がり", "价格上涨", "價格上漲"};

struct IdText {
  int id;
  Texts texts;
};
// The limits written for 2001-2004 and 6601-6604 repeat the values of CounterTipCap and
// LibrarianTipCap in shop_tables.cpp. Change both together, or the pop-up promises another limit
// than the one applied.
const IdText kEffectLines[] = {
    {2001, {"카운터 계산대 팁 한도 10,000", "Counter tip limit 10,000", "カウンターチップ限度 10,000", "最多收银台小费 10,000", "最多收銀臺小費 10,000"}},
    {2002, {"카운터 계산대 팁 한도 25,000", "Counter tip limit 25,000", "カウンターチップ限度 25,000", "最多收银台小费 25,000", "最多收銀臺小費 25,000"}},
    {2003, {"카운터 계산대 팁 한도 50,000", "Counter tip limit 50,000", "カウンターチップ限度 50,000", "最多收银台小费 50,000", "最多收銀臺小費 50,000"}},
    {2004, {"카운터 계산대 팁 한도 80,000", "Counter tip limit 80,000", "カウンターチップ限度 80,000", "最多收银台小费 80,000", "最多收銀臺小費 80,000"}},
    {2037, {"디저트 바 이용시 100+ 물고기 던짐 (누적)", "Each dessert bar visit: +100 fish (adds up)", "デザートバー利用で魚 +100 (累積)", "使用甜点酒吧时 100+ 扔鱼(累积)", "使用甜點酒吧時 100+ 扔魚(累積)"}},
    {2038, {"디저트 바 이용시 200+ 물고기 던짐 (누적)", "Each dessert bar visit: +200 fish (adds up)", "デザートバー利用で魚 +200 (累積)", "使用甜点酒吧时 200+ 扔鱼(累积)", "使用甜點酒吧時 200+ 扔魚(累積)"}},
    {2039, {"디저트 바 이용시 500+ 물고기 던짐 (누적)", "Each dessert bar visit: +500 fish (adds up)", "デザートバー利用で魚 +500 (累積)", "使用甜点酒吧时 500+ 扔鱼(累积)", "使用甜點酒吧時 500+ 扔魚(累積)"}},
    {2040, {"디저트 바 이용시 1000+ 물고기 던짐 (누적)", "Each dessert bar visit: +1000 fish (adds up)", "デザートバー利用で魚 +1000 (累積)", "使用甜点酒吧时 1000+ 扔鱼(累积)", "使用甜點酒吧時 1000+ 扔魚(累積)"}},
    {6601, {"사서 팁 한도 5,000", "Librarian tip limit 5,000", "司書チップ上限 5,000", "图书管理员 小费 最大值 5,000", "圖書管理員 小費 最大值 5,000"}},
    {6602, {"사서 팁 한도 15,000", "Librarian tip limit 15,000", "司書チップ上限 15,000", "图书管理员 小费 最大值 15,000", "圖書管理員 小費 最大值 15,000"}},
    {6603, {"사서 팁 한도 35,000", "Librarian tip limit 35,000", "司書チップ上限 35,000", "图书管理员 小费 最大值 35,000", "圖書管理員 小費 最大值 35,000"}},
    {6604, {"사서 팁 한도 60,000", "Librarian tip limit 60,000", "司書チップ上限 60,000", "图书管理员 小费 最大值 60,000", "圖書管理員 小費 最大值 60,000"}},
};
// Shared by the same tier of all six shelves. The percent is text only; the cut a purchase adds is
// kept in the slot's cutByTier.
const Texts kShelfTier2{"대여시간 2% 감소", "Rental time -2%", "レンタル時間 2% 減少", "租赁时间 2% 减少", "租賃時間 2% 減少"};
const Texts kShelfTier3{"대여시간 3% 감소", "Rental time -3%", "レンタル時間 3% 減少", "租赁时间 3% 减少", "租賃時間 3% 減少"};
const Texts kShelfTier4{"대여시간 4% 감소", "Rental time -4%", "レンタル時間 4% 減少", "租赁时间 4% 减少", "租賃時間 4% 減少"};

}  // namespace

const Texts& NeededLabel() { return kNeeded; }
const Texts& PerMinuteLabel() { return kPerMinute; }
// Compares exactly, so 1.0 takes the singular and 1.5 or 0 takes the plural.
const Texts& SecondsLabel(float seconds) { return seconds == 1.0f ? kSecond : kSeconds; }
const Texts& BoughtLabel() { return kBought; }
const Texts& BoughtLabelCafe() { return kBoughtCafe; }
const Texts& TipIncomeKitchen() { return kTipKitchen; }
const Texts& TipIncomeOther() { return kTipOther; }
const Texts& TipIncomeCafeOwned() { return kTipCafeOwned; }
const Texts& ReadingIncome() { return kReading; }
const Texts& ServingIncome() { return kServing; }
const Texts& CookingTimeLabel() { return kCookingTime; }
const Texts& PopularityLabel() { return kPopularity; }
const Texts& BasicPriceLabel() { return kBasicPrice; }
const Texts& BasicPriceLabelRecipe() { return kBasicPriceRecipe; }
const Texts& PriceUpLabel() { return kPriceUp; }

// Null is a normal answer, for a shelf's first tier as for an unknown id, so the caller must test
// it before use.
const Texts* FurnitureEffectLine(int itemId) {
  for (const IdText& row : kEffectLines)
    if (row.id == itemId) return &row.texts;
  // The six shelves 6001, 6101 .. 6501: tiers 2-4 cut rental time.
  if (itemId >= 6001 && itemId <= 6504 && itemId % 100 >= 1 && itemId % 100 <= 4) {
    // The last two digits are the tier: 6203 gives 3 and so the 3% line, while 6201 gives 1 and no
    // line. An id such as 6105 has already failed the test above.
    switch (itemId % 100) {
      case 2: return &kShelfTier2;
      case 3: return &kShelfTier3;
      case 4: return &kShelfTier4;
      default: return nullptr;
    }
  }
  return nullptr;
}

}  // namespace game::popup_tables
