#pragma once
// The item pop-ups' five-language labels and the effect lines of the cafe and comic room rows.
#include "items/shop_tables.h"

namespace game::popup_tables {

using shop_tables::Texts;

const Texts& NeededLabel();        // after the popularity asked
const Texts& PerMinuteLabel();     // after a tip income
const Texts& SecondsLabel(float seconds);  // after a cooking time of that many seconds (English: 1 second, 2 seconds)
const Texts& BoughtLabel();        // the price line of an owned row
const Texts& BoughtLabelCafe();    // the book cafe's, traditional Chinese as simplified
const Texts& TipIncomeKitchen();   // the second ability's label, kitchen
const Texts& TipIncomeOther();     // the same for other furniture
const Texts& TipIncomeCafeOwned(); // the owned book cafe pop-up's
const Texts& ReadingIncome();
const Texts& ServingIncome();
const Texts& CookingTimeLabel();
const Texts& PopularityLabel();    // the first ability's label, put back on every close
const Texts& BasicPriceLabel();
const Texts& BasicPriceLabelRecipe();  // the owned recipe pop-up's English differs
const Texts& PriceUpLabel();
// The effect line of a book cafe or comic room id; nullptr when the row has none.
const Texts* FurnitureEffectLine(int itemId);

}  // namespace game::popup_tables
