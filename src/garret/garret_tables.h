#pragma once
// The garret's fixed tables: the 21 garret cats' numbers and given labels, the prices of the garret
// and its rooms, and the garret's own window texts in five languages.
#include <array>
#include <string>

namespace game::garret_tables {

using Five = std::array<std::string, 5>;  // Korean, English, Japanese, simplified, traditional Chinese

inline constexpr int kCats = 21;
inline constexpr int kRooms = 7;

struct CatRow {
  int kind;     // ability kind 0-6
  float point;  // money per coin (kind 0) or percentage points
  float stay;   // seconds
  float rest;   // return cool-down, seconds
};
extern const std::array<CatRow, kCats> kCatRows;
// Ability and invitation condition labels by cat id.
extern const std::array<Five, kCats> kAbilityLabels;
extern const std::array<Five, kCats> kConditionLabels;

// Popularity that invites cats 1-6; cat 0 comes with room 0, cats 7-20 for fruits.
inline constexpr std::array<int, 7> kInvitePopularity = {0, 600, 750, 900, 1200, 1500, 1800};
inline int FruitColour(int id) { return id >= 14 ? id - 14 : id - 7; }
inline int FruitCost(int id) { return id >= 14 ? 10 : 5; }
// The dialogue portrait a garret cat speaks with.
inline int TalkSprite(int id) { return id <= 6 ? 17 + id : 33 + id; }
// A figure stands this much higher in its room (the cats drawn sitting low).
inline float FigureOffset(int id) { return id <= 6 || id == 16 || id == 17 ? 55.0f : 0.0f; }

// The garret's and the rooms' prices and popularity thresholds.
inline constexpr int kGarretOpenMoney = 50'000;
inline constexpr int kGarretOpenPopularity = 300;
inline constexpr std::array<int, kRooms> kRoomMoney = {10'000, 30'000, 60'000, 100'000, 150'000, 220'000, 300'000};
inline constexpr std::array<int, kRooms> kRoomPopularity = {300, 450, 600, 800, 1'000, 1'300, 1'600};

// Coin landing slots in a room's money box.
inline constexpr std::array<float, 6> kCoinSlotX = {0, 20, 40, -20, -40, 20};
inline constexpr std::array<float, 6> kCoinSlotY = {0, 0, 0, 0, 0, 20};

// The room purchase window: the question and the price suffix.
std::string RoomQuestion(int languageIndex, int n);
// Room n's name, the title over that question.
std::string RoomTitle(int languageIndex, int n);
extern const Five kRoomPriceSuffix;
// The time cut pop-up by index (0 group rooms, 1 comic books, 2 both).
struct CutTexts {
  Five title, lead, tail;
};
extern const std::array<CutTexts, 3> kCutPopUp;

// Our own labels of the garret's windows.
extern const Five kUnknownName;     // "- ??? -"
extern const Five kUnknownDesc;     // "???"
extern const Five kPlaceHint;       // placing mode's hint
extern const Five kInvite;          // the invite button
extern const Five kPlace;           // the place button
extern const Five kDictionaryTitle;
extern const Five kOpenTitle, kOpenDesc, kOpenConfirm;
extern const Five kWarningTitle, kWarningDesc;
extern const Five kCoolDownLead;    // before the cool-down time
extern const Five kGarretTitle;
extern const Five kOk;

// The narrator's name by language.
extern const Five kNarrator;
// The tutorial's steps, and their stage notes (Korean) of the pointer steps.
inline constexpr int kTutorialSteps = 22;
extern const std::array<const char*, kTutorialSteps> kTutorialNotes;
// Why a tap is refused: a cat not met yet, a cat staying elsewhere, a room taken, another cat than the
// tour's while the hand points at the first one.
extern const Five kInviteFirst, kStayingAlready, kRoomTaken, kTheTourCatFirst;

}  // namespace game::garret_tables
