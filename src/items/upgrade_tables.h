#pragma once
// The upgrade window's tables: the special backgrounds' places and texts, and the warning lines.
#include <array>
#include <string>

namespace game::upgrade_tables {

using Five = std::array<std::string, 5>;  // Korean, English, Japanese, simplified and traditional Chinese

inline constexpr int kBackgrounds = 4;  // 0 book cafe, 1 kitchen, 2 group room, 3 comic book room
inline constexpr int kBackgroundPrice = 35;
inline constexpr int kGroupRoomBackground = 2;

struct BackgroundRow {
  const char* place;  // the place the background belongs to
  Five title;
  Five desc;
};
const BackgroundRow& Background(int index);

extern const Five kGroupRoomCondition;
extern const Five kBoughtLabel;
extern const char* const kPriceText;

// "Please purchase table 3 first." in the language of `languageIndex`.
std::string TableFirstWarning(int languageIndex, int table);
extern const char* const kStairsFirstWarning;  // the same in every language

// Labels of the window: top tabs (interior, recipes, comic books, backgrounds), lower tabs (kitchen,
// book cafe, group room, comic book room, special), the pop-up's buttons and the help panel.
extern const std::array<Five, 4> kTopTabLabels;
extern const std::array<Five, 5> kLowerTabLabels;
extern const Five kBuyLabel;
extern const Five kPreviewLabel;
extern const Five kBasicLabel;
extern const Five kHanokLabel;
extern const Five kHelpText;

}  // namespace game::upgrade_tables
