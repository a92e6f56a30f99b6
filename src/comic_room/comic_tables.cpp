/*
 * Holds the comic room's fixed numbers and texts as constants and hands them out through small
 * lookup functions. Every text list keeps the same order of five languages, because TimeText picks
 * a word by the language's index. Part titles differ from the rest: they are read from a JSON file
 * at the first request and kept from then on. Hourglass kinds and tip coins out of range get a
 * fallback, while the drop spot functions need an index from 0 to 4.
 */
#include "comic_room/comic_tables.h"

#include <cmath>
#include <map>

#include "platform/authored_texts.h"
#include "platform/format.h"
#include "platform/localization.h"

namespace game::comic_tables {

namespace {

// Ids run without gaps from kFirstBookId, so a book's row is its id minus 4001: book 4010 is row
// 9, with price 3500 and 1500 seconds, or 25 minutes. Times rise from row to row but prices need
// not: 4022 costs 11000 and 4023 costs 10500. A missing row would still compile and leave a zeroed
// one at the end.
constexpr RentalRow kRentals[kBookCount] = {
    {4001, 200, 30},       {4002, 400, 120},      {4003, 500, 150},      {4004, 1000, 300},
    {4005, 1100, 330},     {4006, 1700, 600},     {4007, 2200, 900},     {4008, 2300, 1080},
    {4009, 2500, 1140},    {4010, 3500, 1500},    {4011, 4000, 1680},    {4012, 4500, 1800},
    {4013, 4800, 1980},    {4014, 6000, 2700},    {4015, 6500, 3000},    {4016, 7000, 3300},
    {4017, 8000, 3600},    {4018, 8200, 3900},    {4019, 8500, 4200},    {4020, 9700, 4800},
    {4021, 10500, 5400},   {4022, 11000, 5700},   {4023, 10500, 6000},   {4024, 10800, 6600},
    {4025, 11300, 6840},   {4026, 11500, 7080},   {4027, 12000, 7230},   {4028, 12500, 7500},
    {4029, 13300, 8400},   {4030, 14000, 9300},   {4031, 14800, 10200},  {4032, 15500, 10680},
    {4033, 16000, 10830},  {4034, 18000, 11100},  {4035, 20000, 11400},  {4036, 25000, 12600},
    {4037, 30000, 14400},  {4038, 40000, 14700},  {4039, 50000, 15600},  {4040, 70000, 16200},
    {4041, 80000, 17130},  {4042, 100000, 19200}, {4043, 110000, 21000}, {4044, 115000, 21600},
    {4045, 130000, 22800},
};

// The lines fill RentalTexts by position, so they must follow its field order; two swapped lines
// would still compile. The spaces inside the words matter, as TimeText joins the parts without
// adding any.
const RentalTexts kRentalTexts = {
    {"대여 가격 : ", "Rental price: ", "レンタル価格 : ", "出借价格 : ", "出借價格 : "},
    {" 물고기", " fish", " 魚", " 鱼", " 魚"},
    {"대여 시간 : ", "Rental time: ", "レンタル時間 : ", "出借时间 : ", "出借時間 : "},
    {" 분 ", " min ", " 分 ", " 分 ", " 分 "},
    {" 초", " s", " 秒", " 秒钟", " 秒鐘"},
    {"대여하기", "Rent", "レンタルする", "借书", "借書"},
    {"대여중", "Rented out", "レンタル中", "正在借书", "正在借書"},
    {"대여가능", "Available", "レンタル可能", "可贷", "可貸"},
    {"0분 0초", "0 min 0 s", "0分 0秒", "0分 0秒钟", "0分 0秒鐘"},
};

const Texts kSandTitles[kSandKinds] = {
    {"모래 시계 (5분)", "Hourglass (5 minutes)", "砂時計 (5分)", "沙漏 (5分钟)", "沙漏 (5分鐘)"},
    {"모래 시계 (10분)", "Hourglass (10 minutes)", "砂時計 (10分)", "沙漏 (10分钟)", "沙漏 (10分鐘)"},
    {"모래 시계 (30분)", "Hourglass (30 minutes)", "砂時計 (30分)", "沙漏 (30分钟)", "沙漏 (30分鐘)"},
    {"모래 시계 (60분)", "Hourglass (60 minutes)", "砂時計 (60分)", "沙漏 (60分钟)", "沙漏 (60分鐘)"},
};
const Texts kSandCount = {"보유 갯수 : ", "You have: ", "保有数 : ", "持有数量 : ", "持有數量 : "};
// Seconds, matched by position with kSandTitles: 300 is the 5 minute glass and 3600 the 60 minute
// one. Change both together.
constexpr float kSandCuts[kSandKinds] = {300, 600, 1800, 3600};

// Dropped books land at x, y; their coin's label rises from (labelX, low) to (labelX, high).
struct Spot {
  float x, y, labelX, low, high;
};
constexpr Spot kSpots[kDropSpots] = {
    {-455, -190, -320, -220, -200}, {-433, -545, -324, -575, -555}, {450, -200, 330, -230, -210},
    {195, -560, 305, -590, -570},   {-415, 50, -300, 20, 35},
};

// The two arrays are read with the same index, so coin 2 rests at (-13, 45).
constexpr float kCoinX[10] = {-13, -62, -13, 47, -13, 12, 40, -52, 36, -60};
constexpr float kCoinY[10] = {3, 3, 45, 3, -43, -22, -43, -28, 34, -42};

const Texts kTipPrefix = {"팁: ", "Tip: ", "チップ: ", "小费: ", "小費: "};
const Texts kTipSuffix = {" 받기", " take", " 受け取る", " 收取", " 收取"};

}  // namespace

std::span<const RentalRow> RentalRows() { return kRentals; }

// The part counts from 0. Series 0 needs one return for each part; another series needs 10 for
// part 0, 20 for part 1 and 70 for part 6.
std::int32_t SeriesOpenCount(int series, int part) { return series == 0 ? 1 : 10 * (part + 1); }

const Texts& SeriesPartTitle(int series, int part) {
  // Ids 1001-1007 are series 0's parts, 2001-2007 series 1's.
  static const std::map<int, Texts> titles = [] {
    std::map<int, Texts> out;
    for (const auto& [id, languages] : platform::ReadAuthoredTexts("comic_room/index_parts.json", {"title"})) {
      // One field was asked for, so column 0 is the title. The first write for an id also creates
      // its entry.
      for (size_t l = 0; l < 5; ++l) out[id][l] = languages[l][0];
    }
    return out;
  }();
  // Static, so the reference handed back for an unknown part stays valid; its five texts are
  // empty.
  static const Texts none{};
  // Series 1, part 3 gives 1000 * 2 + 1 + 3 = 2004.
  auto it = titles.find(1000 * (series + 1) + 1 + part);
  return it == titles.end() ? none : it->second;
}

const RentalTexts& Rental() { return kRentalTexts; }

std::string TimeText(float seconds, const std::string& language) {
  const int l = platform::LanguageIndex(language);
  if (l < 0) return {};
  // Rounding comes before the split, so the seconds can't show as 60: 119.6 becomes 120 and reads
  // as 2 minutes 0 seconds.
  const auto whole = static_cast<std::int64_t>(platform::RoundHalfEven(static_cast<double>(seconds)));
  const std::int64_t minutes = whole / 60;
  // As 3600 is a multiple of 60, this equals whole % 60. For 3725 the minutes are 62 and the rest
  // is 5, giving "62 min 5 s" in English.
  const std::int64_t rest = whole % 3600 % 60;
  return std::to_string(minutes) + kRentalTexts.minuteWord[static_cast<size_t>(l)] + std::to_string(rest) +
         kRentalTexts.secondWord[static_cast<size_t>(l)];
}

float SandCutSeconds(int kind) { return kind >= 0 && kind < kSandKinds ? kSandCuts[kind] : 0.0f; }

// An unknown kind gets the first title here, while SandCutSeconds gives it 0.
const Texts& SandTitle(int kind) { return kSandTitles[kind >= 0 && kind < kSandKinds ? kind : 0]; }

const Texts& SandCountLabel() { return kSandCount; }

platform::Vec3 DropSpot(int spot) { return {kSpots[spot].x, kSpots[spot].y, 0}; }
platform::Vec3 CoinLabelLow(int spot) { return {kSpots[spot].labelX, kSpots[spot].low, 0}; }
platform::Vec3 CoinLabelHigh(int spot) { return {kSpots[spot].labelX, kSpots[spot].high, 0}; }

platform::Vec3 TipCoinRest(int coin) {
  const int c = coin < 0 ? 0 : (coin > 9 ? 9 : coin);
  return {kCoinX[c], kCoinY[c], 0};
}

const Texts& TipLabelPrefix() { return kTipPrefix; }
const Texts& TipAmountSuffix() { return kTipSuffix; }

}  // namespace game::comic_tables
