#pragma once
// The fishing game's numbers and words: the rounds (gauge target, drain pace and amount, the fish),
// the skill shop's prices, names and descriptions, and the window's texts, apart from the game's logic.
#include <array>
#include <string>

namespace game::fishing_tables {

using Five = std::array<std::string, 5>;

inline constexpr int kRounds = 15;  // the fifteenth catch ends the game as a time-out would
inline constexpr int kMaxLevel = 4;
inline constexpr int kMaxAttack = 3;
inline constexpr int kAttackPrice = 500;
inline constexpr float kAttackGain = 10;
inline constexpr float kRoundSeconds = 30;
inline constexpr float kSecondsPerLevel = 5;
inline constexpr float kReadySeconds = 3.5f;
inline constexpr int kNetPictures = 8;
inline constexpr int kSkills = 4;

// One round: the gauge's target, the seconds between two drains, what one drain takes, the fish caught.
struct Round {
  int need;
  float drainEvery;
  float drain;
  const char* fish;
};
extern const std::array<Round, kRounds> kRoundTable;

// Prices by current level; entry 4 is only shown at the top level.
extern const std::array<int, kMaxLevel + 1> kRodPrice;
extern const std::array<int, kMaxLevel + 1> kCorkPrice;
extern const std::array<int, kMaxLevel + 1> kTimePlusPrice;

extern const std::array<std::string, kNetPictures> kNetSprite;
extern const std::array<std::string, kSkills> kSkillSprite;
extern const std::array<Five, kSkills> kSkillName;
extern const std::array<Five, kSkills> kSkillDesc;  // the rod and the bobber share theirs

// Which net picture shows while the fish jumps in and after it lands; -1 leaves the net as it is.
struct NetPictures {
  int during;
  int after;
};
NetPictures NetFor(int roundsCleared);

std::string Word(const Five& texts, const std::string& language);
std::string RoundLabel(int round, const std::string& language);    // "3 라운드"
std::string SecondsLabel(float seconds, const std::string& language);  // truncated: "12초"
std::string LevelLabel(int level, const std::string& language);     // "현재 레벨 2"
std::string HeldLabel(int count, const std::string& language);      // "보유 갯수 1"
std::string AttackCountLabel(int count);                            // "1 / 3"

extern const Five kReady;       // "준비~~~"
extern const Five kGo;          // "시작~~~"
extern const Five kSuccess;     // "성공~~~"
extern const Five kLevelUp;     // "장비 레벨업"
extern const Five kMaxLevelText;  // "최대 레벨"
extern const Five kBuy;         // "구매하기"
extern const Five kMaxHeld;     // "최대 구매갯수 초과"
extern const Five kNeedCoins;   // why the buy button is off
extern const Five kNoHearts;    // why the start button is off
extern const Five kTitle;
extern const Five kResultTitle;
extern const Five kPullLabel;
extern const Five kCoinsWon;    // the result screen's coin line, before the amount

}  // namespace game::fishing_tables
