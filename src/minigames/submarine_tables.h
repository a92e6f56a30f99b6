#pragma once
// The submarine game's numbers and patterns: the weekly present ladder, the run bonuses by score band,
// the twenty presents, the obstacle strips and the game's texts, apart from the game's logic.
#include <array>
#include <string>
#include <vector>

namespace game::submarine_tables {

using Five = std::array<std::string, 5>;

inline constexpr int kPresents = 20;
inline constexpr int kBands = 5;
inline constexpr float kRunSeconds = 60;
inline constexpr float kScrollSpeed = 400;  // canvas units a second
inline constexpr float kPatternStartX = 900;
inline constexpr float kSubmarineX = -300;
inline constexpr float kJumpPower = 350;
inline constexpr float kGravityScale = 60;
inline constexpr float kShieldSeconds = 7;
inline constexpr int kRunHearts = 5;
inline constexpr int kContinueAdverts = 2;

// The weekly total's thresholds, rising; the bands join at presents 4, 8, 12 and 16 (920, 2,900, 7,000, 13,400).
extern const std::array<int, kPresents> kPresentScoreSection;
extern const std::array<int, kBands> kScorePlusSection;        // the advert bonus of a band
extern const std::array<int, kBands> kFinishScorePlusSection;  // the completion bonus of a band
// The band of a weekly total, or -1 when it lies in none.
int BandOf(int totalScore);

// What a present slot holds, numbered as the presents' pictures are.
enum class Goods { Water = 0, Money, Cash, VitaNang, SandWatch10, Booster10, Heart, CatNip, Resale, Booster20,
                   SandWatch30, Nutrient };
struct Slot {
  Goods goods;
  int amount;
};
struct Present {
  std::array<Slot, 3> slots;
  bool bag;  // holds a bag item: its claim window lights the bag badge
};
extern const std::array<Present, kPresents> kPresentList;
extern const std::array<std::string, 12> kGoodsSprite;
std::string CountLabel(int amount);  // "x 5,000"

// One obstacle strip: blocks (tagged "Block") and pickups (layers "ItemWater1".."ItemWater8", "Magnet"),
// each in one of four segments that the scroller switches on before they come into view.
struct Piece {
  int segment;
  float x, y, w, h;  // centre and size, in the strip's units
  std::string layer;  // "Block" for an obstacle, else the pickup's layer
};
struct Pattern {
  std::vector<Piece> pieces;
};
// The pattern templates of a band (harder bands: narrower gaps, closer pillars, richer water).
const std::vector<Pattern>& PatternSet(int band);
// The segment windows of the scroller: while the strip's x lies in (low, high], `segment` turns `on`.
struct SegmentWindow {
  float low, high;
  int segment;
  bool on;
};
const std::array<SegmentWindow, 6>& SegmentWindows(int screenWidth);

int WaterPoints(const std::string& layer);  // 0 for anything else
int WaterSprite(const std::string& layer);  // the score pop-up picture, -1 for none

extern const Five kCompleteTitle;
extern const Five kCompleteBonus;
extern const Five kHeartsShort;   // why a run did not start
extern const Five kHoldToRise;    // the game's description
extern const Five kStartLabel;
extern const Five kGiveUpLabel;
extern const Five kConfirmLabel;
extern const Five kHeartWindowTitle;
extern const Five kHeartBoughtText;
extern const Five kPresentListTitle;
extern const Five kClaimLabel;
extern const Five kNoCashText;

}  // namespace game::submarine_tables
