/*
 * Holds the fixed rows, prices, pictures and five-language texts of the cash shop and answers
 * questions about them by row number. CashItems and SpecialItems turn the constant tables into
 * fresh item lists, while the sprite, grant, product and price lookups read the tables directly.
 * Position ties the data together: one row number picks a cash row, its sprite and its product id.
 * Text columns run Korean, English, Japanese, simplified Chinese, traditional Chinese. A row
 * outside its table gets a fallback answer instead of a read past the end.
 */
#include "shop/cash_shop_tables.h"

#include <iterator>
#include <utility>

namespace game::cash_shop_tables {

namespace {

const std::string kCashCanName[5] = {"캐쉬캔", "Fish can", "魚の缶", "鱼罐头", "魚罐頭"};

// One cash row in short form. Prices are whole units of each currency, and PriceText adds the sign
// and any decimals.
struct CashRow {
  int32_t id;
  const char* label;
  int32_t won;
  float cash;
  int32_t dollars, yen, yuan;
};

// The order matters: pack k stands at row k + 1, so pack 0 is the x20 row. Row 0 carries cash 0,
// and its label x5 matches kCashOfferAmount.
constexpr CashRow kCashRowsTable[] = {
    {1000, "x5", 1, 0, 0, 0, 0},           {1001, "x20", 2500, 20, 2, 250, 13},
    {1002, "x45", 4800, 45, 4, 460, 25},    {1003, "x75", 7900, 75, 7, 760, 43},
    {1004, "x100", 10000, 100, 9, 950, 55}, {1005, "x150", 15000, 150, 13, 1500, 80},
    {1006, "x200", 19000, 200, 16, 1900, 100}, {1007, "x300", 26000, 300, 22, 2600, 140},
};

// The eight rows 0 to 7 put the banner row that CashItems appends at index 8. Adding a pack
// without moving kBannerRow stops the build.
static_assert(std::size(kCashRowsTable) == kBannerRow, "banner removal follows the packs");

const Five kBannerText = {"배너광고 제거", "Remove banner ads", "バナー広告除去", "删除横幅广告", "刪除橫幅廣告"};
// Banner removal's prices: won, dollars, yen, yuan.
constexpr int32_t kBannerWon = 2900, kBannerDollars = 3, kBannerYen = 280, kBannerYuan = 15;

// One money-page row. A null label means the row takes the five translations of kItemSetLabel,
// where other rows show one label in all languages.
struct SpecialRow {
  int32_t price;
  float amount;
  const char* label;
  Grant grant;
  int names;  // row of kNames
};

// kSpecialTable refers to these rows by position in its last column, so a name inserted in the
// middle shifts the names of the rows after it.
const Five kNames[] = {
    {"물고기", "Fish", "魚", "鱼", "魚"},
    {"캣닙", "Catnip", "キャットニップ", "猫薄荷", "貓薄荷"},
    {"모래 시계 (10분)", "Hourglass (10 minutes)", "砂時計（10分）", "沙漏(10分钟)", "沙漏(10分鐘)"},
    {"모래 시계 (30분)", "Hourglass (30 minutes)", "砂時計（30分）", "沙漏(30分钟)", "沙漏(30分鐘)"},
    {"모래 시계 (60분)", "Hourglass (60 minutes)", "砂時計（60分）", "沙漏(60分钟)", "沙漏(60分鐘)"},
    {"모래 시계 (세트)", "Hourglass (set)", "砂時計（セット）", "沙漏(套装)", "沙漏(套裝)"},
    {"냥비타", "Cat vitamin", "猫ビタミン", "猫维生素", "貓維生素"},
    {"요리부스터 (10회)", "Cooking booster (10 times)", "料理ブースター(10回)", "料理助推器 (10次)",
     "料理助推器 (10次)"},
    {"요리부스터 (20회)", "Cooking booster (20 times)", "料理ブースター(20回)", "料理助推器 (20次)",
     "料理助推器 (20次)"},
    {"요리부스터 (40회)", "Cooking booster (40 times)", "料理ブースター(40回)", "料理助推器 (40次)",
     "料理助推器 (40次)"},
    {"요리부스터 세트", "Cooking booster (set)", "料理ブースター(セット)", "料理助推器 (套装)", "料理助推器 (套裝)"},
    {"단체방 암표", "Group room skip ticket", "団体部屋 裏チケット", "集体房间 黄牛票", "集體房間 黃牛票"},
    {"찍먹 아이템 세트x1", "Sampler item set x1", "アイテム セット x1", "样品套装 x1", "樣品套裝 x1"},
    {"식물 영양제", "Plant food", "植物栄養剤", "植物营养剂", "植物營養劑"},
};

const Five kItemSetLabel = {"찍먹 아이템 세트x1", "Sampler item set x1", "サンプル アイテム セット x1", "样品套装 x1",
                            "樣品套裝 x1"};

// Other code knows these rows by position: SpecialItems gives row i the id 1000 + i, and
// HasCountControl and kItemSetOfferRow hold plain row numbers. The fixed bound refuses extra rows,
// but would quietly fill absent ones with zeros.
constexpr SpecialRow kSpecialTable[kSpecialRows] = {
    {0, 0, "x5,000", Grant::MoneyOffer, 0},      {40, 50000, "x50,000", Grant::Money, 0},
    {100, 150000, "x150,000", Grant::Money, 0},  {240, 400000, "x400,000", Grant::Money, 0},
    {15, 3, "x3", Grant::CatNip, 1},             {30, 7, "x7", Grant::CatNip, 1},
    {45, 11, "x11", Grant::CatNip, 1},           {60, 15, "x15", Grant::CatNip, 1},
    {10, 1, "x1", Grant::SandWatch10, 2},        {27, 1, "x1", Grant::SandWatch30, 3},
    {51, 1, "x1", Grant::SandWatch60, 4},        {80, 1, "x1", Grant::SandWatchSet, 5},
    {15, 3, "x3", Grant::VitaNang, 6},           {23, 5, "x5", Grant::VitaNang, 6},
    {30, 7, "x7", Grant::VitaNang, 6},           {43, 10, "x10", Grant::VitaNang, 6},
    {20, 1, "x1", Grant::Booster10, 7},          {40, 1, "x1", Grant::Booster20, 8},
    {80, 1, "x1", Grant::Booster40, 9},          {120, 1, "x1", Grant::BoosterSet, 10},
    {7, 1, "x1", Grant::ResaleTicket, 11},       {18, 3, "x3", Grant::ResaleTicket, 11},
    {29, 5, "x5", Grant::ResaleTicket, 11},      {39, 7, "x7", Grant::ResaleTicket, 11},
    {0, 1, nullptr, Grant::ItemSetOffer, 12},    {7, 1, "x1", Grant::Nutrient, 13},
    {14, 2, "x2", Grant::Nutrient, 13},          {21, 3, "x3", Grant::Nutrient, 13},
    {25, 4, "x4", Grant::Nutrient, 13},
};

// Indexed by the numeric value of Grant, so the entries must keep the enum's order: Grant::CatNip
// is 2 and picks Goods/CatNip.
const std::string kGrantSprite[] = {
    "Goods/Money",         "Goods/Money",         "Goods/CatNip",        "Goods/SandWatch10Min",
    "Goods/SandWatch30Min", "Goods/SandWatch1Hour", "Goods/SandWatchSet",  "Goods/VitaNang",
    "Goods/CookBooster",   "Goods/CookBooster20", "Goods/CookBooster40", "Goods/CookBoosterSet",
    "Goods/GroupRoomTicket", "Goods/ItemSet",     "Goods/SilverVineWater",
};

// Indexed by cash row. The loose cash of row 0 comes first, so pack k finds its picture CashPack k
// at row k + 1.
const std::string kCashSprites[kCashRows] = {"Goods/Cash",      "Goods/CashPack0", "Goods/CashPack1",
                                             "Goods/CashPack2", "Goods/CashPack3", "Goods/CashPack4",
                                             "Goods/CashPack5", "Goods/CashPack6", "Goods/NoBanner"};

// Product ids of the store listing; row 0 is the advert offer and has none.
const std::string kProducts[kCashRows] = {"",
                                          "catcafe.cash.pack20",
                                          "catcafe.cash.pack45",
                                          "catcafe.cash.pack75",
                                          "catcafe.cash.pack100",
                                          "catcafe.cash.pack150",
                                          "catcafe.cash.pack200",
                                          "catcafe.cash.pack300",
                                          "catcafe.banner.remove"};

// The lookups return references, so their fallback has to be an object that outlives the call.
const std::string kNone;

}  // namespace

std::vector<CashItemVO> CashItems() {
  std::vector<CashItemVO> rows;
  for (const CashRow& r : kCashRowsTable) {
    const std::string label = r.label;
    // A count such as x20 reads the same in all five languages, so one label fills each label
    // slot, while the can's name has a column for each.
    rows.emplace_back(r.id, label, kCashCanName[0], r.won, r.cash, 0, 0, label, kCashCanName[1], label,
                      kCashCanName[2], label, kCashCanName[3], label, kCashCanName[4], r.dollars, r.yen, r.yuan);
  }
  const Five& b = kBannerText;
  // The id carries on from 1007. One text serves as both label and name in each language, and the
  // cash is 0 because this row pays none.
  rows.emplace_back(1008, b[0], b[0], kBannerWon, 0.0f, 0, 0, b[1], b[1], b[2], b[2], b[3], b[3], b[4], b[4],
                    kBannerDollars, kBannerYen, kBannerYuan);
  return rows;
}

std::vector<ItemVO> SpecialItems() {
  std::vector<ItemVO> rows;
  for (int i = 0; i < kSpecialRows; ++i) {
    const SpecialRow& r = kSpecialTable[i];
    const Five& n = kNames[r.names];
    // Both kinds of row end up with five columns, so the call below needn't know which kind it
    // has.
    const Five label = r.label ? Five{r.label, r.label, r.label, r.label, r.label} : kItemSetLabel;
    // The item and interior types are the same for each row here, so they can't tell the goods
    // apart; GrantOf does that.
    rows.emplace_back(1000 + i, label[0], n[0], r.price, r.amount, 0, 0, ItemVO::ItemType::Interior,
                      ItemVO::InteriorType::Kitchen, label[1], n[1], label[2], n[2], label[3], n[3], label[4], n[4]);
  }
  return rows;
}

// A row outside the table answers MoneyOffer, the same as row 0, so a caller that must tell the
// two apart has to check the range first.
Grant GrantOf(int row) {
  return row >= 0 && row < kSpecialRows ? kSpecialTable[row].grant : Grant::MoneyOffer;
}

// These are the hourglass rows 8 to 11 and the booster rows 16 to 19, so the numbers must move
// whenever kSpecialTable is reordered.
bool HasCountControl(int row) { return (row >= 8 && row <= 11) || (row >= 16 && row <= 19); }

const std::string& SpecialSprite(int row) {
  if (row < 0 || row >= kSpecialRows) return kNone;
  return kGrantSprite[static_cast<int>(kSpecialTable[row].grant)];
}

const std::string& CashSprite(int row) { return row >= 0 && row < kCashRows ? kCashSprites[row] : kNone; }

// Each limit belongs to the lower step: popularity 250 pays 5000 and 251 pays 10000. Above 2000
// the sum stays at 50000.
int64_t MoneyOfferAmount(int32_t popularity) {
  if (popularity <= 250) return 5000;
  if (popularity <= 550) return 10000;
  if (popularity <= 1200) return 20000;
  if (popularity <= 2000) return 35000;
  return 50000;
}

const std::string& ProductId(int cashRow) { return cashRow >= 1 && cashRow < kCashRows ? kProducts[cashRow] : kNone; }

// The search begins at row 1 because the advert offer has no product to match.
int CashRowOfProduct(const std::string& productId) {
  for (int row = 1; row < kCashRows; ++row) {
    if (kProducts[row] == productId) return row;
  }
  return -1;
}

// These strings are built while the program starts, so a static initialiser in another source file
// can't count on their being ready.
const Five kAdViewLabel = {"광고보기", "Watch ad", "広告を見る", "看广告", "看廣告"};
const Five kFreeLabel = {"무료", "Free", "無料", "免费", "免費"};
const Five kBoughtLabel = {"구매완료", "Bought", "購入完了", "购买完毕", "購買完畢"};
const Five kBuySuccessTitle = {"구매 성공", "Purchase complete", "購入成功", "购买成功", "購買成功"};
const Five kAdSuccessTitle = {"광고보기 성공", "Ad watched", "広告を見ることに成功", "广告查看成功",
                              "廣告查看成功"};
const Five kBuyFailTitle = {"구매 실패", "Purchase failed", "購入失敗", "购买失败", "購買失敗"};
const Five kBuyFailText = {"구매에 실패하였습니다.\n다시 시도해주세요.", "The purchase didn't go through.\nPlease try again.",
                           "購入に失敗しました。\nもう一度お試しください。", "购买失败.\n请再试一次.",
                           "購買失敗.\n請再試一次."};
const Five kTooFewCans = {"물고기 캔이 부족해요. 냥!", "Not enough fish cans yet, meow!", "魚の缶が足りないニャ！",
                          "鱼罐头不够喵！", "魚罐頭不夠喵！"};
const Five kAdNotReady = {"광고를 불러오는 중이에요. 잠시만 기다려 주세요.", "The ad is still loading. One moment, please.",
                          "広告を読み込んでいます。少々お待ちください。", "广告加载中，请稍候。", "廣告載入中，請稍候。"};
const Five kNoAdvertYet = {"아직 광고가 준비되지 않았어요. 잠시 후 다시 눌러 주세요.", "No advert is ready yet. Try again in a moment.",
                           "まだ広告の準備ができていません。少ししてからもう一度タップしてください。",
                           "广告还没有准备好，请稍后再点一次。", "廣告還沒有準備好，請稍後再點一次。"};
const Five kOfferUsedUp = {"오늘은 모두 받았어요. 내일 또 만나요!", "That's all for today. See you tomorrow!",
                           "今日の分はもう受け取りました。また明日！", "今天的已经领完了，明天再来吧！",
                           "今天的已經領完了，明天再來吧！"};
const Five kDayCheckTitle = {"출석부", "Daily check-in", "出席ボード", "每日签到", "每日簽到"};
const Five kTabNames[3] = {{"물고기", "Fish", "魚", "鱼", "魚"},
                           {"캐쉬", "Cash", "キャッシュ", "现金", "現金"},
                           {"아이템", "Items", "アイテム", "道具", "道具"}};

}  // namespace game::cash_shop_tables

#include "platform/format.h"

namespace game::cash_shop_tables {

namespace {

// The names are compared exactly, spaces included: "Chinese(Taiwan)" has none before its bracket
// and "Chinese (Hong Kong)" has one. Both share the dollar price with English.
std::string PriceText(int32_t won, int32_t dollars, int32_t yen, int32_t yuan, const std::string& language) {
  if (language == "Korean") return "₩" + platform::FormatN0(won);
  if (language == "English" || language == "Chinese(Taiwan)" || language == "Chinese (Hong Kong)") {
    return "$" + platform::FormatN0(dollars) + ".00";
  }
  if (language == "Japanese") return "¥" + platform::FormatN0(yen);
  if (language == "Chinese") return "¥" + platform::FormatN0(yuan) + ".00";
  return {};
}

}  // namespace

std::string CulturePrice(const CashItemVO& row, const std::string& language) {
  return PriceText(row.itemPrice, row.itemEnPrice, row.itemJaPrice, row.itemChPrice, language);
}

std::string CulturePrice(int cashRow, const std::string& language) {
  // The banner comes first because kCashRowsTable ends at row 7; its prices live in constants of
  // their own.
  if (cashRow == kBannerRow) return PriceText(kBannerWon, kBannerDollars, kBannerYen, kBannerYuan, language);
  if (cashRow < 0 || cashRow >= kBannerRow) return {};
  const CashRow& r = kCashRowsTable[cashRow];
  return PriceText(r.won, r.dollars, r.yen, r.yuan, language);
}

}  // namespace game::cash_shop_tables
