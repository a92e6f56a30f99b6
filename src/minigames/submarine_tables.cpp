/*
 * Holds the submarine game's fixed data and builds its obstacle strips from seeded numbers. A
 * weekly total goes through BandOf to a band from 0 to 4, which indexes the bonus tables and,
 * through PatternSet, a set of three strips. MakePattern lays a strip out as pairs of pillars with
 * pickups between them and marks each piece with the segment that SegmentWindows gives the
 * scroller to switch. The strips are built once, on the first PatternSet call. WaterPoints and
 * WaterSprite turn a pickup's layer name into points and a picture number.
 */
#include "minigames/submarine_tables.h"

#include <cstdint>

#include "platform/format.h"

namespace game::submarine_tables {

const std::array<int, kPresents> kPresentScoreSection = {100,  300,  600,  920,   1300,  1750,  2300,
                                                         2900, 3700, 4600, 5700,  7000,  8400,  10000,
                                                         11600, 13400, 15200, 17000, 18800, 20600};
const std::array<int, kBands> kScorePlusSection = {20, 40, 60, 80, 100};
const std::array<int, kBands> kFinishScorePlusSection = {30, 60, 90, 120, 150};

// Each lower bound is one past the band before, so 920 is band 0 and 921 is band 1. The lower
// bounds are written out while the upper ones come from the table, so a change to entry 3, 7, 11
// or 15 must be made in both places. A negative total or one above 20600 gives -1, which must not
// index the bonus tables.
int BandOf(int total) {
  const auto& t = kPresentScoreSection;
  if (total >= 0 && total <= t[3]) return 0;
  if (total >= 921 && total <= t[7]) return 1;
  if (total >= 2901 && total <= t[11]) return 2;
  if (total >= 7001 && total <= t[15]) return 3;
  if (total >= 13401 && total <= t[19]) return 4;
  return -1;
}

namespace {
using G = Goods;
}  // namespace

// The bag flag is set by hand: it is true exactly where a slot holds something other than Water,
// Money, Cash or Heart, and must be kept so when a slot changes.
const std::array<Present, kPresents> kPresentList = {{
    {{{{G::Water, 1}, {G::Money, 5000}, {G::Cash, 1}}}, false},
    {{{{G::Water, 1}, {G::Money, 5000}, {G::Cash, 1}}}, false},
    {{{{G::Money, 10000}, {G::VitaNang, 1}, {G::SandWatch10, 1}}}, true},
    {{{{G::Water, 1}, {G::Money, 5000}, {G::Booster10, 1}}}, true},
    {{{{G::Water, 3}, {G::Heart, 5}, {G::Cash, 2}}}, false},
    {{{{G::Water, 1}, {G::Money, 8000}, {G::VitaNang, 1}}}, true},
    {{{{G::Water, 1}, {G::Money, 8000}, {G::Cash, 1}}}, false},
    {{{{G::Money, 15000}, {G::CatNip, 1}, {G::SandWatch10, 1}}}, true},
    {{{{G::Water, 1}, {G::Money, 8000}, {G::Resale, 1}}}, true},
    {{{{G::Water, 3}, {G::Heart, 5}, {G::Cash, 2}}}, false},
    {{{{G::Water, 2}, {G::Money, 10000}, {G::Cash, 1}}}, false},
    {{{{G::Water, 2}, {G::Money, 10000}, {G::Cash, 1}}}, false},
    {{{{G::Money, 20000}, {G::Booster20, 1}, {G::SandWatch30, 1}}}, true},
    {{{{G::Water, 2}, {G::Money, 10000}, {G::VitaNang, 1}}}, true},
    {{{{G::Nutrient, 2}, {G::Heart, 10}, {G::Cash, 5}}}, true},
    {{{{G::Water, 2}, {G::Money, 30000}, {G::Cash, 2}}}, false},
    {{{{G::Water, 2}, {G::Money, 30000}, {G::CatNip, 1}}}, true},
    {{{{G::Money, 50000}, {G::Booster10, 2}, {G::SandWatch10, 2}}}, true},
    {{{{G::Water, 2}, {G::Money, 30000}, {G::Cash, 2}}}, false},
    {{{{G::Nutrient, 2}, {G::Cash, 3}, {G::SandWatch30, 1}}}, true},
}};

// Indexed by the value of Goods, so the order must follow the enum: Heart is 6 and finds
// "UI/Heart".
const std::array<std::string, 12> kGoodsSprite = {
    "UI/WaterCan",       "Goods/Money",           "Goods/Cash",   "Goods/VitaNang",
    "Goods/SandWatch10Min", "Goods/CookBooster",  "UI/Heart",     "Goods/CatNip",
    "Goods/GroupRoomTicket", "Goods/CookBooster20", "Goods/SandWatch30Min", "Goods/SilverVineWater"};

std::string CountLabel(int amount) { return "x " + platform::FormatN0(amount); }

namespace {

// The strip's segments: each is switched on before its first piece comes into view and off after its last
// piece has left it, by the scroller's windows below (the canvas is 1080 wide; the strip starts at x 900).
constexpr float kSegmentEnds[4] = {6500, 12100, 17800, 24600};
constexpr float kFirstPillar = 700;
constexpr float kPillarWidth = 110;
constexpr float kSea = 960;    // half the play area's height
constexpr float kSeabed = -800;  // the sand: a block

// An end belongs to the next segment: x 6499 is in segment 0 and x 6500 in segment 1. Anything
// past the last end stays in segment 3.
int SegmentOf(float x) {
  for (int s = 0; s < 4; ++s) {
    if (x < kSegmentEnds[s]) return s;
  }
  return 3;
}

struct BandLook {
  float gap;      // the opening between a pair of pillars
  float spacing;  // from one pair to the next
  float swing;    // how far the openings wander up and down
  const char* water[3];  // the drops offered along the way
};

// Half the gap plus the swing must stay below 800, or the lower pillar loses its height. The last
// band comes closest: 215 + 460 = 675 leaves a block 125 high. The water names must be ones that
// WaterPoints knows, or the drop is worth 0.
constexpr BandLook kLooks[kBands] = {
    {560, 1000, 260, {"ItemWater1", "ItemWater1", "ItemWater2"}},
    {520, 950, 320, {"ItemWater1", "ItemWater2", "ItemWater3"}},
    {490, 900, 380, {"ItemWater2", "ItemWater3", "ItemWater3"}},
    {460, 850, 420, {"ItemWater3", "ItemWater5", "ItemWater3"}},
    {430, 800, 460, {"ItemWater5", "ItemWater5", "ItemWater8"}},
};

// A small fixed sequence so each template keeps its shape from run to run.
uint32_t Next(uint32_t& state) {
  // Unsigned arithmetic wraps at 32 bits by definition, which the sequence relies on. The low 8
  // bits are dropped because they repeat soonest in a generator of this kind.
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

Pattern MakePattern(int band, uint32_t seed) {
  const BandLook& look = kLooks[band];
  Pattern p;
  uint32_t state = seed;
  float previous = 0;
  int pair = 0;
  for (float x = kFirstPillar; x < kSegmentEnds[3] - 200; x += look.spacing, ++pair) {
    const int segment = SegmentOf(x);
    // The opening drifts from the last one by at most a little more than a gap, so every pair can be reached.
    const float step = static_cast<float>(Next(state) % 1000) / 1000.0f * 2 - 1;
    // The step runs from -1 to 0.998, so the centre moves by at most nine tenths of a gap, 504
    // units in band 0. The clamped centre is what the next pair starts from.
    float centre = previous + step * look.gap * 0.9f;
    if (centre > look.swing) centre = look.swing;
    if (centre < -look.swing) centre = -look.swing;
    previous = centre;
    const float top = centre + look.gap / 2;
    const float bottom = centre - look.gap / 2;
    // Pieces are placed by their centre, so each block is centred between the opening's edge and
    // the outer limit. With centre 0 and gap 560 the upper block has y 620 and height 680, the
    // lower y -540 and height 520.
    p.pieces.push_back({segment, x, (top + kSea) / 2, kPillarWidth, kSea - top, "Block"});
    p.pieces.push_back({segment, x, (bottom + kSeabed) / 2, kPillarWidth, bottom - kSeabed, "Block"});
    // A drop in the opening, and one halfway to the next pair.
    p.pieces.push_back({segment, x, centre, 70, 70, look.water[pair % 3]});
    // The halfway point can lie past a segment's end, so its segment is looked up afresh instead
    // of taken from the pair.
    const float half = x + look.spacing / 2;
    if (pair % 5 == 4) {
      // A magnet with a ring of drops: touching it draws the drops in.
      p.pieces.push_back({SegmentOf(half), half, centre, 90, 90, "Magnet"});
    } else {
      p.pieces.push_back({SegmentOf(half), half, centre + (pair % 2 ? 120.0f : -120.0f), 70, 70, look.water[(pair + 1) % 3]});
    }
  }
  return p;
}

std::vector<std::vector<Pattern>> MakeSets() {
  std::vector<std::vector<Pattern>> sets(kBands);
  for (int band = 0; band < kBands; ++band) {
    // The seed depends on both band and template, so the strips differ: band 0 uses 7919, 112648
    // and 217377.
    for (uint32_t t = 0; t < 3; ++t) sets[static_cast<size_t>(band)].push_back(MakePattern(band, 7919u * (band + 1) + 104729u * t));
  }
  return sets;
}

}  // namespace

// A band outside 0 to 4, including BandOf's -1, gives an empty set, so check for that before
// picking a strip. The references stay valid until the program ends.
const std::vector<Pattern>& PatternSet(int band) {
  static const std::vector<std::vector<Pattern>> sets = MakeSets();
  static const std::vector<Pattern> none;
  return band >= 0 && band < kBands ? sets[static_cast<size_t>(band)] : none;
}

// Only a width of exactly 1440 selects the first table; every other width, larger or smaller, gets
// the second.
const std::array<SegmentWindow, 6>& SegmentWindows(int screenWidth) {
  static const std::array<SegmentWindow, 6> wide = {{{-4140, -4040, 1, true},
                                                     {-7300, -7200, 0, false},
                                                     {-8600, -8500, 2, true},
                                                     {-12100, -12000, 1, false},
                                                     {-12600, -12500, 3, true},
                                                     {-18549, -18449, 2, false}}};
  static const std::array<SegmentWindow, 6> other = {{{-4140, -4040, 1, true},
                                                      {-7400, -7382, 0, false},
                                                      {-9800, -9710, 2, true},
                                                      {-12865, -12765, 1, false},
                                                      {-15427, -15327, 3, true},
                                                      {-18549, -18449, 2, false}}};
  return screenWidth == 1440 ? wide : other;
}

int WaterPoints(const std::string& layer) {
  if (layer == "ItemWater1") return 1;
  if (layer == "ItemWater2") return 2;
  if (layer == "ItemWater3") return 3;
  if (layer == "ItemWater5") return 5;
  if (layer == "ItemWater8") return 8;
  return 0;
}

// Must know the same layers as WaterPoints. The numbers here run without gaps while the points do
// not: "ItemWater5" is worth 5 but has picture 3.
int WaterSprite(const std::string& layer) {
  if (layer == "ItemWater1") return 0;
  if (layer == "ItemWater2") return 1;
  if (layer == "ItemWater3") return 2;
  if (layer == "ItemWater5") return 3;
  if (layer == "ItemWater8") return 4;
  return -1;
}

// Each text stands in the order Korean, English, Japanese, Simplified Chinese, Traditional
// Chinese.
const Five kCompleteTitle = {"완주성공!", "Completed the race!", "完走成功!", "跑完全程!", "跑完全程!"};
const Five kCompleteBonus = {"완주보너스 +", "Bonus +", "完走ボーナス +", "红利 +", "紅利 +"};
const Five kHeartsShort = {"하트가 부족해요. 하트를 채워 주세요!", "Not enough hearts. Top them up first!",
                           "ハートが足りません。ハートを補充してね！", "爱心不够了，先补充爱心吧！",
                           "愛心不夠了，先補充愛心吧！"};
const Five kHoldToRise = {"화면을 누르고 있으면 잠수함이 떠올라요. 장애물을 피해 물방울을 모아요!",
                          "Hold the screen to lift the submarine. Dodge the rocks and collect the water!",
                          "画面を押し続けると潜水艦が浮かびます。障害物をよけて水滴を集めよう！",
                          "按住屏幕潜水艇就会上浮。躲开障碍物，收集水滴吧！",
                          "按住螢幕潛水艇就會上浮。躲開障礙物，收集水滴吧！"};
const Five kStartLabel = {"시작", "Start", "スタート", "开始", "開始"};
const Five kGiveUpLabel = {"그만하기", "Give up", "やめる", "放弃", "放棄"};
const Five kConfirmLabel = {"확인", "OK", "確認", "确认", "確認"};
const Five kHeartWindowTitle = {"하트 충전", "More hearts", "ハート補充", "补充爱心", "補充愛心"};
// The 5 is written into each translation, so a different number of hearts means changing all five.
const Five kHeartBoughtText = {"하트 5개를 받았어요!", "You got 5 hearts!", "ハートを5個もらいました！", "获得了5颗爱心！",
                               "獲得了5顆愛心！"};
const Five kPresentListTitle = {"주간 선물", "Weekly presents", "週間プレゼント", "每周礼物", "每週禮物"};
const Five kClaimLabel = {"받기", "Claim", "受け取る", "领取", "領取"};
const Five kNoCashText = {"물고기 캔이 부족해요. 냥!", "Not enough fish cans yet, meow!", "魚の缶が足りないニャ！",
                          "鱼罐头不够喵！", "魚罐頭不夠喵！"};

}  // namespace game::submarine_tables
