#pragma once
// The mini-game hub's and the arcade games' numbers and texts: the unlock slots, the reward box tiers and
// odds, and the words of the hub and the box windows, apart from the games' logic.
#include <array>
#include <string>

namespace platform {
class Random;
}

namespace game::arcade_tables {

using Five = std::array<std::string, 5>;

inline constexpr int kSlots = 4;
inline constexpr int kMaxHearts = 2;
inline constexpr float kHeartSeconds = 3600;
inline constexpr int kBoxes = 3;
inline constexpr int kTiers = 5;
inline constexpr int kRewardKinds = 8;

// A hub slot: the game it unlocks, its price in money and the popularity it waits for.
struct Slot {
  const char* game;   // picture and name key
  int price;
  int popularity;
  Five title;   // the unlock dialog's question
  Five button;  // the unlock dialog's confirm
  Five name;    // the slot's caption
  bool built;   // the game's window exists in this build
};
enum SlotIndex { kLaundry = 0, kMole = 1, kDdong = 2, kFishing = 3 };
extern const std::array<Slot, kSlots> kSlotTable;

// Which arcade game grades a result: its score or rounds, its tier edges and its odds.
enum class Game { Mole, Fishing, Ddong };
// The tier of a result (score, or rounds cleared for fishing), 0-4; fishing past its last tier gives -1.
int TierOf(Game game, int result);
// M of a tier: money is 1,000 x n with n in 1..M-1.
inline constexpr std::array<int, kTiers> kMoneyTop = {5, 10, 20, 40, 70};

// What one box holds after the draw c (0-100 for poop-dodge, 0-99 for the others).
enum class Outcome { Money, Cash1, Cash2, Item };
Outcome OutcomeOf(Game game, int tier, int draw);
inline int DrawTop(Game game) { return game == Game::Ddong ? 101 : 100; }  // exclusive
// One box's prize drawn with a game's odds at a tier: kind 0-7 and count (the laundry box uses whack-a-mouse's).
struct Reward {
  int kind = 0;
  int count = 0;
};
Reward DrawReward(Game game, int tier, platform::Random& random);

// A prize picture by reward kind 0-7: money, cash, catnip, the four hourglasses, vitamin.
extern const std::array<std::string, kRewardKinds> kRewardSprite;
std::string ClosedBoxSprite(int tier);
std::string OpenBoxSprite(int tier);

// "2 분 5 초" for 125 s, in the player's language; t is rounded half to even first.
std::string CountdownLabel(float seconds, const std::string& language);
std::string HeartLabel(int hearts);  // "1 / 2"

std::string Word(const Five& texts, const std::string& language);

extern const Five kComingSoon;      // a slot whose game is not open yet
extern const Five kNeedMoney;       // the unlock dialog's refusal
extern const Five kPriceWord;       // the unlock dialog's price line: before the amount
extern const Five kFishWord;        // and after it
extern const Five kNeedPopularity;  // a lock tapped before its popularity
extern const Five kHeartPlusTitle;  // the free refill panel
extern const Five kHeartPlusText;
extern const Five kHeartPlusConfirm;
extern const Five kStartLabel;
extern const Five kOneMoreLabel;
extern const Five kCollectLabel;
extern const Five kPickBoxText;
extern const Five kCancelLabel;
extern const Five kHubTitle;
extern const Five kBestScoreLabel;
extern const Five kDdongHowTo;

}  // namespace game::arcade_tables
