#pragma once
// The seven places of the game world: their names, the draw order that puts each one on top, and where
// a swipe leads from each.
#include <array>
#include <optional>
#include <string_view>

namespace game::place_tables {

enum class Place { BookCafe, Kitchen, GroupRoom, ComicBook, Launderette, Garret, SilverVine };
inline constexpr int kPlaceCount = 7;

// "Kitchen", "BookCafe", "GroupRoom", "ComicBook", "Launderette", "Garret", "SilverVine".
std::string_view PlaceName(Place place);
std::optional<Place> PlaceOf(std::string_view name);

// The seven roots from first drawn (index 0) to last drawn (index 6, on screen) after moving to `place`.
const std::array<Place, kPlaceCount>& SiblingOrder(Place place);

enum class Swipe { Left, Right, Up, Down };

// Where a swipe leads from the current place (an empty name: before the first move); nothing when that
// swipe does not move.
std::optional<std::string_view> SwipeTarget(std::string_view nowPlace, Swipe swipe);

// The swipe that leads from a place back towards the cafe floor, which the phone's back key makes; nothing
// on the cafe floor itself (there the back key offers to save and quit).
std::optional<Swipe> WayBack(std::string_view nowPlace);

}  // namespace game::place_tables
