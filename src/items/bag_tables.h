#pragma once
// The bag's tables: which count lights each grid slot and which description it opens, the description
// kinds with their use buttons, the fixed labels, and the catnip tutorial's lines.
#include <array>
#include <span>
#include <string>
#include <vector>

namespace game::bag_tables {

using Five = std::array<std::string, 5>;  // Korean, English, Japanese, simplified and traditional Chinese

inline constexpr int kGridSlots = 18;
inline constexpr int kDescKinds = 19;

// Description kinds (BagSetUIDescCall's index).
enum Kind {
  kCatNip = 0,
  kSandWatch5Min = 1,
  kSandWatch10Min = 2,
  kSandWatch30Min = 3,
  kSandWatch1Hour = 4,
  kVitaNang = 5,
  kCookBooster10 = 6,
  kCookBooster20 = 7,
  kCookBooster40 = 8,
  kCookBooster60 = 9,
  kGroupRoomTicket = 10,
  kSilverVineFruit0 = 11,  // ... kSilverVineFruit0 + 6 for the purple fruit
  kSilverVineWaterPlus = 18,
};

// What the description's use button does for a kind.
enum class UseButton { Catnip, Booster, Nutrient, Hidden };

struct SlotRow {
  int kind;            // the description kind the slot opens and whose count lights it
  const char* sprite;  // the slot's picture
};

// Grid slot -> its kind. Slot 2 holds the 5-minute hourglass; no slot shows the 60-use booster.
std::span<const SlotRow> GridSlots();
UseButton UseButtonOf(int kind);
// The 10-, 20-, 40- and 60-use boosters: uses each adds to the cafe (0 for another kind).
int BoosterUses(int kind);

extern const Five kCountLabel;      // put in front of the count
extern const Five kUseLabel;        // the use button of boosters, nutrients and catnip
extern const Five kEmptyBagLine;    // the bag's line while it holds nothing
extern const Five kCatNipUsingLabel;  // the catnip use button while a lure runs
extern const char* const kUnknownCatName;

// The catnip tutorial: its speaker, dialogue sprite, talk type and 14 lines (Korean in every language).
extern const char* const kCatNipTutorialSpeaker;
inline constexpr int kCatNipTutorialSprite = 0;
extern const char* const kCatNipTutorialTalkType;
std::span<const char* const> CatNipTutorialLines();

// The description texts of the 19 kinds, from data/items/bag_items.json (empty texts when it is missing).
std::vector<Five> LoadDescriptions();

}  // namespace game::bag_tables
