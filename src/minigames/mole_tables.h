#pragma once
// The whack-a-mouse game's numbers, places and words: the holes and where a mouse rests, rises and is hit,
// the speed stages, the balloons, the boss, the pictures and the window's texts, apart from the game's logic.
#include <array>
#include <string>

#include "minigames/arcade_tables.h"
#include "platform/object.h"

namespace game::mole_tables {

using Five = arcade_tables::Five;

inline constexpr int kHoles = 9;      // in rows of three, top row 0-2
inline constexpr int kRiseHoles = 8;  // a rise draws from holes 0-7: the last hole stays empty
inline constexpr int kKinds = 3;
inline constexpr int kMinusKind = 1;  // the mouse that costs a point
inline constexpr int kStages = 4;

inline constexpr float kGameSeconds = 60;
inline constexpr float kFirstRise = 0.3f;
inline constexpr float kRiseEvery = 1.5f;
inline constexpr float kRiseSeconds = 0.5f;
inline constexpr float kTopSeconds = 1;
inline constexpr float kSinkSeconds = 0.5f;
inline constexpr float kResetSeconds = 0.1f;
inline constexpr float kStrikeSeconds = 0.1f;

// Where a mouse of a row rests in its hole, where it is up, and where the hammer lands, in the hole set.
struct Row {
  float rest;
  float risen;
  float hammer;
};
inline constexpr std::array<Row, 3> kRows = {{{155, 345, 495}, {-280, -110, 40}, {-730, -560, -415}}};
inline constexpr std::array<float, 3> kHoleX = {-360, 0, 360};
inline constexpr std::array<float, 3> kHammerX = {-315, 60, 430};
inline const Row& RowOf(int hole) { return kRows[static_cast<size_t>(hole / 3)]; }
inline float HoleX(int hole) { return kHoleX[static_cast<size_t>(hole % 3)]; }
inline float HammerX(int hole) { return kHammerX[static_cast<size_t>(hole % 3)]; }

// The rises speed up when the score is exactly at a stage's score.
struct Stage {
  int score;
  float period;
};
inline constexpr std::array<Stage, kStages> kStageTable = {{{50, 1.0f}, {200, 0.8f}, {400, 0.6f}, {600, 0.4f}}};

// The balloons: the time-up balloon every 8 s of its clock, the power-up balloon every 20 s of its own.
inline constexpr int kTimeBalloonEvery = 8;
inline constexpr int kPowerBalloonEvery = 20;
inline constexpr float kBalloonStay = 3.5f;
inline constexpr float kBalloonMoveEvery = 1;
inline constexpr float kBalloonHalfWidth = 400;
inline constexpr float kBalloonHalfHeight = 550;
inline constexpr float kParkSeconds = 0.1f;
inline constexpr float kTimeBonus = 5;
inline constexpr float kPopSeconds = 0.5f;
inline constexpr std::array<platform::Vec3, 6> kParkSpots = {
    {{0, 600, 0}, {-350, 600, 0}, {350, 600, 0}, {0, -800, 0}, {-350, -800, 0}, {350, -800, 0}}};
inline constexpr platform::Vec3 kHammerOnBalloon{20, 20, 0};
inline constexpr platform::Vec3 kPopOnBalloon{100, 100, 0};

// The boss walks across the top from right to left, and pays when its gauge is emptied and it is hit again.
inline constexpr int kBossEvery = 15;
inline constexpr float kBossWalkSeconds = 29;
inline constexpr float kBossGauge = 70;
inline constexpr int kBossScore = 200;
inline constexpr platform::Vec3 kBossHome{700, 700, 0};
inline constexpr platform::Vec3 kBossGoal{-700, 700, 0};
inline constexpr platform::Vec3 kHammerOnBoss{50, 150, 0};

// Pictures: the three mouse kinds, up and hit.
inline const std::array<std::string, kKinds> kMouseSprite = {"Mole/Mouse0", "Mole/Mouse1", "Mole/Mouse2"};
inline const std::array<std::string, kKinds> kMouseHitSprite = {"Mole/MouseHit0", "Mole/MouseHit1", "Mole/MouseHit2"};

// "점수 : 12", "최고점수 : 40", "59초" and a hit's "+2" / "-1".
std::string ScoreLabel(int score, const std::string& language);
std::string BestScoreLabel(int best, const std::string& language);
std::string TimeLabel(float secondsLeft, const std::string& language);
std::string HitLabel(int points);
std::string ResultLabel(int score, const std::string& language);

extern const Five kTitle;
extern const Five kHowTo;
extern const Five kTimeUpText;   // the time-up balloon's pop
extern const Five kPowerUpText;  // the power-up balloon's pop
extern const Five kNoHearts;     // why the start button is off
extern const Five kHeartsLeft;   // why the refill button is off
extern const std::array<std::string, kKinds> kKindPoints;  // the start screen's key to the kinds

}  // namespace game::mole_tables
