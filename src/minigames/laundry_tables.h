#pragma once
// The laundry game's numbers, pictures and words: the eleven rounds, the piles and gauges, the skill shop's
// prices and effects, the bird's grid over the piles, and the window's texts, apart from the game's logic.
#include <array>
#include <string>

#include "minigames/arcade_tables.h"

namespace game::laundry_tables {

using Five = arcade_tables::Five;

inline constexpr int kRounds = 11;
inline constexpr int kPiles = 9;
inline constexpr int kPileStart = 5;      // every pile starts at this size
inline constexpr int kPileTop = 13;       // a pile that grows past this overflows
inline constexpr int kPileAfterLoss = 6;  // a lost pile's size while its loss plays
inline constexpr int kPileSizes = kPileTop + 1;
inline constexpr int kPiecesPerLine = 30;
inline constexpr int kPiecesPerHang = 10;
inline constexpr int kCoinsPerLine = 1000;
inline constexpr float kRoundSeconds = 90;
inline constexpr int kBirdFromRound = 4;  // round index from which the bird may visit
inline constexpr float kBirdEvery = 25;
inline constexpr int kBirdChance = 30;    // a draw 0-100 at or below this brings the bird
inline constexpr int kMaxLevel = 2;
inline constexpr int kLevels = kMaxLevel + 1;
inline constexpr int kSkills = 4;
inline constexpr int kBulletPrice = 500;
inline constexpr int kMaxStars = 3 * kRounds;
inline constexpr int kRackStages = 5;
inline constexpr int kRackEmpty = 5;
inline constexpr int kDots = 30;  // three between each two rounds
inline constexpr int kWayPoints = 9;

// One round: the piles shown, the seconds between two growth steps, the reward box tier of its first
// three-star result.
struct Round {
  int piles;
  float growEvery;
  int boxTier;
};
extern const std::array<Round, kRounds> kRoundTable;

// Skills by level 0-2: seconds per beat, basket and line capacities, and the price of the next level (the
// top level's entry is only shown).
extern const std::array<float, kLevels> kTabSpeed;
extern const std::array<int, kLevels> kBasketCapacity;
extern const std::array<int, kLevels> kLineCapacity;
extern const std::array<int, kLevels> kTabSpeedPrice;
extern const std::array<int, kLevels> kBasketPrice;
extern const std::array<int, kLevels> kLinePrice;

// Where the bird hovers over pile i, in the bird's layer; where the piles stand.
struct Point {
  float x, y;
};
extern const std::array<Point, kPiles> kBirdGrid;
extern const std::array<Point, kPiles> kPileAt;
// The drying rack: the line value that reaches stage k, and where the hanging cat stands for it.
extern const std::array<int, kRackStages> kRackLine;
extern const std::array<float, kRackStages> kRackCatX;
// The rack stage a line value reaches, or -1.
int RackStage(int lineValue);
// Stars kept by the lost piles of a won round: 3, 2 or 1.
int StarsFor(int lost);
// The star that a loss bringing the lost count to `lost` breaks: 2, 1, or -1 for none.
int StarBrokenBy(int lost);
// The open-round count after winning round index r: the next round opens; a replay never closes one.
int OpenRoundsAfterWin(int openRounds, int roundIndex);
// The box slot a tier's box shows, flies and grants: the draw fills three slots.
inline int BoxSlot(int tier) { return tier < 0 ? 0 : tier > 2 ? 2 : tier; }

// Pictures.
std::string PileSprite(int size);  // sizes below 0 or past the top show the nearest
extern const std::array<std::string, 4> kDieSprite;
extern const std::array<std::string, 3> kStarSprite;  // whole, cracked, broken
extern const std::array<std::string, kRackEmpty + 1> kRackSprite;
extern const std::array<std::string, kSkills> kSkillSprite;
extern const std::array<std::string, 2> kRoundBtnSprite;  // 0 locked, 1 open
extern const std::array<std::string, 2> kDotSprite;       // 0 off, 1 on
extern const std::array<std::string, 2> kMagicEndSprite;  // 0 idle, 1 after the show

// Words.
std::string Word(const Five& texts, const std::string& language);
extern const Five kTitle;
extern const Five kSuccessTitle;  // "빨래 성공"
extern const Five kFailTitle;     // "실패"
extern const Five kPiece;         // the same after a count of 1
extern const Five kPieces;        // "개" after a count
extern const Five kRoundWord;     // "_ROUND" after the stage
extern const Five kLevelWord;     // "레벨 : "
extern const Five kBulletWord;    // "총알 : "
extern const Five kNowLevel;      // "현재 레벨 : "
extern const Five kBulletCount;   // "총알 갯수 : "
extern const std::array<Five, kSkills> kSkillName;
extern const std::array<Five, kSkills> kSkillDesc;
extern const std::array<Five, kSkills> kSkillCaption;  // under the map's skill buttons
extern const Five kLevelUp;
extern const Five kBuyBullet;
extern const Five kStart;
extern const Five kCollect;
extern const Five kOk;
extern const Five kRoundSetTitle;  // before the round number
extern const Five kHowTo;
extern const Five kLinesLabel;
extern const Five kLinesLostLabel;  // over the count of a lost round, which keeps none
extern const Five kCoinsLabel;
extern const Five kTimeLabel;
extern const Five kPilesLabel;
extern const Five kSlingshot;
extern const Five kTapTheBox;
// Why a tap did nothing.
extern const Five kNoHearts;
extern const Five kHeartsLeft;
extern const Five kNeedCoins;
extern const Five kMaxLevelReached;
extern const Five kNoBullets;
extern const Five kTooLate;
extern const Five kRoundLocked;  // before the round to win first
extern const Five kShowRunning;
extern const Five kBusyPile;
extern const Five kEmptyBasket;

}  // namespace game::laundry_tables
