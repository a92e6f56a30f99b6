#pragma once
// The comic book room's fixed tables: rental prices and times, the book index series, the room's texts
// in five languages, and the places of its dropped books, coins and pointers.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/object.h"

namespace game::comic_tables {

using Texts = std::array<std::string, 5>;  // Korean, English, Japanese, simplified, traditional Chinese

inline constexpr int kFirstBookId = 4001;
inline constexpr int kBookCount = 45;
inline constexpr int kSeriesParts = 7;

struct RentalRow {
  std::int32_t bookId;
  std::int32_t price;  // paid when the return is collected
  float seconds;       // before the shelves' and the garret's cuts
};
std::span<const RentalRow> RentalRows();

// Returned rentals of the series' book that open part 1001 + p.
std::int32_t SeriesOpenCount(int series, int part);
// The title of part 1001 + p of a series (five languages), from data/comic_room/index_parts.json.
const Texts& SeriesPartTitle(int series, int part);

// Rental window and return box.
struct RentalTexts {
  Texts priceLabel, currency, timeLabel, minuteWord, secondWord, rent, lent, freeSlot, zeroTime;
};
const RentalTexts& Rental();
// "<minutes><minute word><seconds><second word>" of `seconds` rounded half to even; no hour part.
// Empty for a language outside the five.
std::string TimeText(float seconds, const std::string& language);

// Hourglasses: kind 0-3 is 5, 10, 30 and 60 minutes.
inline constexpr int kSandKinds = 4;
float SandCutSeconds(int kind);  // 0 for another kind
const Texts& SandTitle(int kind);
const Texts& SandCountLabel();

// Dropped books: their landing spots, and the labels of the coins they turn into.
inline constexpr int kDropSpots = 5;
platform::Vec3 DropSpot(int spot);
platform::Vec3 CoinLabelLow(int spot);
platform::Vec3 CoinLabelHigh(int spot);

// Tip coins' rest places in their box (a coin past the tenth rests where the tenth does).
platform::Vec3 TipCoinRest(int coin);
const Texts& TipLabelPrefix();
const Texts& TipAmountSuffix();

// The gate's six pieces by tier: -1 is no piece.
inline constexpr std::array<std::array<int, 2>, 4> kGatePieces = {{{0, -1}, {1, 2}, {3, 4}, {5, -1}}};

}  // namespace game::comic_tables
