#include "frame/place_tables.h"

#include <utility>

namespace game::place_tables {

namespace {

using P = Place;

constexpr std::array<std::pair<Place, std::string_view>, kPlaceCount> kNames = {{
    {P::Kitchen, "Kitchen"},
    {P::BookCafe, "BookCafe"},
    {P::GroupRoom, "GroupRoom"},
    {P::ComicBook, "ComicBook"},
    {P::Launderette, "Launderette"},
    {P::Garret, "Garret"},
    {P::SilverVine, "SilverVine"},
}};

struct Order {
  Place top;
  std::array<Place, kPlaceCount> siblings;
};

// The others keep a fixed order among themselves, except that the cafe floor sits behind the group room
// and the kitchen when the cafe is on top.
constexpr std::array<Order, kPlaceCount> kOrders = {{
    {P::Kitchen, {P::BookCafe, P::GroupRoom, P::ComicBook, P::Launderette, P::Garret, P::SilverVine, P::Kitchen}},
    {P::BookCafe, {P::GroupRoom, P::Kitchen, P::ComicBook, P::Launderette, P::Garret, P::SilverVine, P::BookCafe}},
    {P::GroupRoom, {P::BookCafe, P::Kitchen, P::ComicBook, P::Launderette, P::Garret, P::SilverVine, P::GroupRoom}},
    {P::ComicBook, {P::BookCafe, P::Kitchen, P::GroupRoom, P::Launderette, P::Garret, P::SilverVine, P::ComicBook}},
    {P::Garret, {P::BookCafe, P::Kitchen, P::GroupRoom, P::ComicBook, P::Launderette, P::SilverVine, P::Garret}},
    {P::Launderette, {P::BookCafe, P::Kitchen, P::GroupRoom, P::ComicBook, P::Garret, P::SilverVine, P::Launderette}},
    {P::SilverVine, {P::BookCafe, P::Kitchen, P::GroupRoom, P::ComicBook, P::Launderette, P::Garret, P::SilverVine}},
}};

struct Moves {
  std::string_view from;
  std::string_view left, right, up, down;  // empty: that swipe stays
};

constexpr std::array<Moves, 8> kMoves = {{
    {"", "GroupRoom", "Kitchen", "ComicBook", ""},
    {"Kitchen", "BookCafe", "", "", ""},
    {"BookCafe", "GroupRoom", "Kitchen", "ComicBook", ""},
    {"GroupRoom", "SilverVine", "BookCafe", "", ""},
    {"SilverVine", "", "GroupRoom", "", ""},
    {"Launderette", "Kitchen", "", "", ""},
    {"ComicBook", "", "", "", "BookCafe"},
    {"Garret", "", "", "BookCafe", ""},
}};

// Each way back is the place's own back button: the kitchen's, the comic room's, the group room's and the
// garret's lead to the cafe floor, the garden's to the group room, the launderette's to the kitchen.
constexpr std::array<std::pair<std::string_view, Swipe>, 6> kWaysBack = {{
    {"Kitchen", Swipe::Left},
    {"GroupRoom", Swipe::Right},
    {"SilverVine", Swipe::Right},
    {"Launderette", Swipe::Left},
    {"ComicBook", Swipe::Down},
    {"Garret", Swipe::Up},
}};

}  // namespace

std::string_view PlaceName(Place place) {
  for (const auto& [p, name] : kNames) {
    if (p == place) return name;
  }
  return {};
}

std::optional<Place> PlaceOf(std::string_view name) {
  for (const auto& [p, n] : kNames) {
    if (n == name) return p;
  }
  return std::nullopt;
}

const std::array<Place, kPlaceCount>& SiblingOrder(Place place) {
  for (const Order& order : kOrders) {
    if (order.top == place) return order.siblings;
  }
  return kOrders[1].siblings;  // unreachable: every place has its row
}

std::optional<std::string_view> SwipeTarget(std::string_view nowPlace, Swipe swipe) {
  for (const Moves& m : kMoves) {
    if (m.from != nowPlace) continue;
    std::string_view to;
    switch (swipe) {
      case Swipe::Left: to = m.left; break;
      case Swipe::Right: to = m.right; break;
      case Swipe::Up: to = m.up; break;
      case Swipe::Down: to = m.down; break;
    }
    if (to.empty()) return std::nullopt;
    return to;
  }
  return std::nullopt;
}

std::optional<Swipe> WayBack(std::string_view nowPlace) {
  for (const auto& [place, swipe] : kWaysBack) {
    if (place == nowPlace) return swipe;
  }
  return std::nullopt;
}

}  // namespace game::place_tables
