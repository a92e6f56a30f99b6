/*
 * Holds the cafe's fixed numbers and the lookups that read them. Guest kind is the row index of
 * both the unlock rows and the wishes, so the two tables must keep the same order. Machine and
 * shown tier pick a cooking marker's place, and the dish count picks a washing step. The lookups
 * that take an index replace one out of range with a default, and nothing here changes at run
 * time.
 */
#include "cafe/cafe_tables.h"

namespace game::cafe_tables {

namespace {

// Row n is guest kind n: the book ids, then the dish id. A 0 fills the second book's place when
// there is just one, as in row 0; row 16 has both 4009 and 4024, with dish 5028.
constexpr UnlockRow kUnlockRows[kGuestKinds] = {
    {{4001, 0}, 5001},    {{4002, 0}, 5004},    {{4003, 0}, 5007},    {{4004, 0}, 5010},
    {{4005, 0}, 5013},    {{4006, 0}, 5016},    {{4007, 0}, 5019},    {{4008, 0}, 5005},
    {{4010, 0}, 5009},    {{4011, 0}, 5012},    {{4013, 0}, 5015},    {{4016, 0}, 5018},
    {{4017, 0}, 5020},    {{4020, 0}, 5022},    {{4021, 0}, 5025},    {{4023, 0}, 5027},
    {{4009, 4024}, 5028}, {{4012, 4027}, 5030}, {{4014, 4029}, 5033}, {{4015, 4030}, 5035},
    {{4018, 4032}, 5037}, {{4019, 4034}, 5040}, {{4022, 4035}, 5042}, {{4025, 4037}, 5044},
    {{4026, 4039}, 5046}, {{4028, 4038}, 5047}, {{4031, 4040}, 5048}, {{4033, 4041}, 5049},
    {{4036, 4042}, 5051}, {{4043, 0}, 5055},    {{4044, 0}, 5056},    {{4045, 0}, 5059},
};

// The recipe kind 31 wishes in its third dish slot when it is owned.
constexpr int kKind31ThirdDish = 5062;

// Books and dishes by kind; a slot {x, y} wishes x when owned, else y.
constexpr WishSlot kB0[] = {{4001}};
// A slot with a single id has no second choice, so kind 0 can wish just this one dish.
constexpr WishSlot kD0[] = {{5001}};
constexpr WishSlot kB1[] = {{4001}, {4002}};
constexpr WishSlot kD1[] = {{5001}, {5004}};
constexpr WishSlot kB2[] = {{4001}, {4002, 4001}, {4003}};
constexpr WishSlot kD2[] = {{5004, 5007}, {5007}};
constexpr WishSlot kB3[] = {{4003}, {4004}};
constexpr WishSlot kD3[] = {{5004, 5010}, {5010}};
constexpr WishSlot kB4[] = {{4004}, {4005}};
constexpr WishSlot kD4[] = {{5010, 5013}, {5013}};
constexpr WishSlot kB5[] = {{4004}, {4005}, {4006}};
// All six slots fall back to 5016. With only that dish owned, each slot gives 5016; owning 5001 as
// well turns the first slot to 5001 and leaves the other five.
constexpr WishSlot kD5[] = {{5001, 5016}, {5004, 5016}, {5007, 5016}, {5010, 5016}, {5013, 5016}, {5016}};
constexpr WishSlot kB6[] = {{4006}, {4007}};
constexpr WishSlot kD6[] = {{5010, 5019}, {5019}, {5048, 5019}};
constexpr WishSlot kB7[] = {{4007}, {4008}};
constexpr WishSlot kD7[] = {{5002, 5005}, {5003, 5005}, {5005}};
constexpr WishSlot kB8[] = {{4007}, {4008}, {4009, 4007}, {4010}};
constexpr WishSlot kD8[] = {{5006, 5009}, {5008, 5009}, {5009}};
constexpr WishSlot kB9[] = {{4010}, {4011}};
constexpr WishSlot kD9[] = {{5002, 5012}, {5006, 5012}, {5012}};
constexpr WishSlot kB10[] = {{4009, 4013}, {4012, 4013}, {4013}};
constexpr WishSlot kD10[] = {{5013, 5015}, {5008, 5015}, {5014, 5015}, {5015}};
constexpr WishSlot kB11[] = {{4014, 4016}, {4015, 4016}, {4016}};
constexpr WishSlot kD11[] = {{5006, 5018}, {5011, 5018}, {5017, 5018}, {5018}};
constexpr WishSlot kB12[] = {{4015, 4016}, {4016}, {4017}};
constexpr WishSlot kD12[] = {{5019, 5020}, {5017, 5020}, {5020}};
constexpr WishSlot kB13[] = {{4018, 4020}, {4019, 4020}, {4020}};
constexpr WishSlot kD13[] = {{5013}, {5014, 5022}, {5021, 5022}, {5022}};
constexpr WishSlot kB14[] = {{4018, 4020}, {4019, 4021}, {4020}, {4021}};
// Two dishes share the fallbacks: with just 5022 and 5025 owned, the first three slots give 5022
// and the last two give 5025.
constexpr WishSlot kD14[] = {{5021, 5022}, {5022}, {5023, 5022}, {5024, 5025}, {5025}};
constexpr WishSlot kB15[] = {{4014, 4023}, {4022, 4023}, {4023}};
constexpr WishSlot kD15[] = {{5023, 5027}, {5024, 5027}, {5025, 5027}, {5026, 5027}, {5027}};
constexpr WishSlot kB16[] = {{4009}, {4024, 4009}, {4025, 4009}};
// The first two slots stand without a fallback; only the third has one, giving 5027 when owned and
// 5028 otherwise.
constexpr WishSlot kD16[] = {{5028}, {5002}, {5027, 5028}};
constexpr WishSlot kB17[] = {{4012}, {4027}, {4026, 4027}};
constexpr WishSlot kD17[] = {{5030}, {5003}, {5020, 5003}};
constexpr WishSlot kB18[] = {{4014}, {4028, 4029}, {4029}};
constexpr WishSlot kD18[] = {{5033}, {5006}, {5030, 5006}, {5018, 5006}, {5031, 5006}};
constexpr WishSlot kB19[] = {{4015}, {4030, 4015}, {4023, 4015}};
constexpr WishSlot kD19[] = {{5035}, {5008}, {5023, 5008}, {5032, 5008}};
constexpr WishSlot kB20[] = {{4018}, {4031, 4018}, {4032}};
constexpr WishSlot kD20[] = {{5037}, {5011, 5037}, {5028, 5037}, {5034, 5037}};
constexpr WishSlot kB21[] = {{4019}, {4033, 4019}, {4034}};
constexpr WishSlot kD21[] = {{5040}, {5014}, {5033, 5014}, {5036, 5014}};
constexpr WishSlot kB22[] = {{4022}, {4035}, {4017, 4034}};
constexpr WishSlot kD22[] = {{5042}, {5017}, {5038, 5017}, {5039, 5017}};
constexpr WishSlot kB23[] = {{4025}, {4036, 4025}, {4037, 4025}};
constexpr WishSlot kD23[] = {{5044}, {5021}, {5038, 5021}, {5043, 5021}};
constexpr WishSlot kB24[] = {{4026}, {4038, 4026}, {4039, 4026}, {4034, 4026}};
constexpr WishSlot kD24[] = {{5046}, {5023, 5046}, {5041, 5046}, {5045, 5046}};
constexpr WishSlot kB25[] = {{4028}, {4039, 4028}, {4035, 4028}};
constexpr WishSlot kD25[] = {{5047}, {5024, 5047}, {5039, 5047}};
constexpr WishSlot kB26[] = {{4031}, {4040, 4031}, {4027, 4031}};
constexpr WishSlot kD26[] = {{5048}, {5026, 5048}, {5032, 5048}, {5046, 5048}};
constexpr WishSlot kB27[] = {{4033}, {4041, 4033}, {4029, 4033}};
constexpr WishSlot kD27[] = {{5049}, {5029, 5049}, {5047, 5049}};
constexpr WishSlot kB28[] = {{4042, 4036}, {4036}, {4028, 4036}};
constexpr WishSlot kD28[] = {{5051}, {5031, 5051}, {5048, 5051}, {5052, 5051}};
constexpr WishSlot kB29[] = {{4043}, {4039, 4043}, {4022, 4043}};
constexpr WishSlot kD29[] = {{5055}, {5032, 5055}, {5049, 5055}, {5054, 5055}};
constexpr WishSlot kB30[] = {{4044}, {4041, 4044}, {4033, 4044}};
constexpr WishSlot kD30[] = {{5056}, {5034, 5056}, {5047, 5056}, {5061, 5056}};
constexpr WishSlot kB31[] = {{4045}, {4031, 4045}, {4036, 4045}};
constexpr WishSlot kD31[] = {{5059}, {5036, 5059}, {kKind31ThirdDish, 5059}, {5053, 5059}};


// The position is the guest kind, and books come before dishes. Both lists have the same element
// type, so a swapped pair would compile and make the kind wish dishes as books. The lists differ
// in length, so readers must go by each list's own size.
const KindWishes kWishes[kGuestKinds] = {
    {kB0, kD0},   {kB1, kD1},   {kB2, kD2},     {kB3, kD3},   {kB4, kD4},
    {kB5, kD5},   {kB6, kD6},   {kB7, kD7},     {kB8, kD8},   {kB9, kD9},
    {kB10, kD10},  {kB11, kD11}, {kB12, kD12}, {kB13, kD13},  {kB14, kD14},
    {kB15, kD15}, {kB16, kD16},  {kB17, kD17},  {kB18, kD18},  {kB19, kD19},
    {kB20, kD20}, {kB21, kD21}, {kB22, kD22}, {kB23, kD23}, {kB24, kD24},
    {kB25, kD25}, {kB26, kD26}, {kB27, kD27}, {kB28, kD28}, {kB29, kD29},
    {kB30, kD30},  {kB31, kD31},
};

// The wishes for a kind outside the table, the same as those of kind 0, so a caller always gets
// one book and one dish.
constexpr WishSlot kFallbackBook[] = {{4001}};
constexpr WishSlot kFallbackDish[] = {{5001}};

// x, y by machine, for tiers 1-4 and for no tier shown.
constexpr MarkerPlace kMarkerPlaces[kMachines][5] = {
    {{-270, 0}, {-270, 85}, {-270, 115}, {-270, 85}, {-270, 0}},
    {{0, 0}, {0, 80}, {0, 100}, {0, 80}, {0, 0}},
    {{305, 65}, {305, 125}, {305, 190}, {305, 190}, {305, 0}},
    {{-310, -300}, {-310, -185}, {-310, -185}, {-310, -185}, {-310, 0}},
    {{0, -300}, {0, -215}, {0, -200}, {0, -215}, {0, 0}},
    {{310, -250}, {310, -250}, {310, -205}, {310, -250}, {310, 0}},
    {{360, 395}, {370, 380}, {370, 395}, {385, 425}, {360, 0}},
};

}  // namespace

// Thresholds and bonuses chosen so a book's first raise comes after about an hour of play and the
// last bonus roughly doubles an early item's income.
const std::array<int, 6> kComicBookServingScope = {0, 20, 60, 150, 300, 500};
// Read through ServingBonus, level 4 gives entry 3, which is 150, and level 5 gives the last
// entry, 500.
const std::array<int, 6> kComicBookServingPrice = {0, 30, 80, 150, 300, 500};
const std::array<int, 6> kRecipeServingScope = {0, 20, 60, 150, 300, 500};
// By the same rule a dish gets 40, 100, 200 and 700 at levels 2 to 5.
const std::array<int, 6> kRecipeServingPrice = {0, 40, 100, 200, 400, 700};

// The first five places spread along x in steps of 20 on both sides of the centre; the sixth
// shares x 20 with the second and differs from it only in y.
const std::array<MarkerPlace, 6> kCoinSlots = {{{0, 0}, {20, 0}, {40, 0}, {-20, 0}, {-40, 0}, {20, 20}}};

// One row per money box: two runs of three over the same x values, -155, 155 and 475, and then the
// snack bar's. Boxes are told apart by position alone, so rows must not be reordered.
const std::array<BoxLabelPlace, kMoneyBoxes> kBoxLabelPlaces = {{
    {-155, 110, 95},
    {155, 110, 95},
    {475, 110, 95},
    {-155, -265, -290},
    {155, -265, -290},
    {475, -265, -290},
    // The snack bar's box stands at the bar's right end: its left end lies under the quest scroll.
    {425, -500, -541},
}};

std::span<const UnlockRow> UnlockRows() { return kUnlockRows; }

// The bounds check keeps a kind such as -1 from reading outside kWishes. The lists returned are
// static, so they can be kept after the call.
KindWishes WishesOfKind(int kind) {
  if (kind < 0 || kind >= kGuestKinds) return {kFallbackBook, kFallbackDish};
  return kWishes[kind];
}

// Tiers count from 0 here, so 2 is the third tier: machine 2 with tier 2 gives {305, 190}. With no
// tier shown, -1 becomes column 4 and gives {305, 0}.
MarkerPlace CookMarkerPlace(int machine, int shownTier) {
  // An unknown machine takes the first row instead of reading past the table.
  if (machine < 0 || machine >= kMachines) machine = 0;
  if (shownTier < 0 || shownTier > 3) shownTier = 4;
  return kMarkerPlaces[machine][shownTier];
}

// The thresholds are tested from the highest down; with 4 tested first, a count of 9 would get the
// middle step. Each first value lies just under its threshold, so feeding it back in as the count
// leads from 9 to 6, 3 and 0. Counts below 4, zero included, get the last step.
WashStep WashOf(int shownCount) {
  if (shownCount >= 7) return {6, 2.0f, 2};
  if (shownCount >= 4) return {3, 1.5f, 1};
  return {0, 1.0f, 0};
}

}  // namespace game::cafe_tables
