#pragma once
// What a room adds to the shell, listed by the room itself: the scene asks every manager for its parts
// once the screens are built, so the shell's tables name no room.
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/object.h"

namespace game {

struct SceneContext;
struct FurnitureSlot;
struct ItemPurchase;

// A window that opens over the places, the dimming shown behind it and the name of the button inside it
// that closes it, for the window stack of the UI shell.
struct WindowRow {
  using Pick = platform::GameObject (*)(const SceneContext&);
  Pick window;
  Pick dim;                // null: none
  std::string_view close;  // empty: the window waits for its answer, and the back key leaves it open
};

// A family of item ids the upgrade shop sells for a room: its id run, the room's furniture slots, where a
// use shows a piece, and what buying one does (`items/item_purchase.h` gives the shop's own steps).
struct ItemFamilyRow {
  int firstId;  // the family's ids run from firstId to lastId (the comic room's with gaps)
  int lastId;
  const FurnitureSlot* (*furnitureSlotOf)(int itemId);  // the room's slot holding the id; null: no furniture
  bool (*owned)(const SceneContext& scene, int itemId);  // the id is bought
  void (*bought)(SceneContext& scene, const ItemPurchase& purchase);  // the room's steps of a purchase, in order
  // The in-use marks of the slot holding the id (one per tier, kept by the room); null: none.
  std::vector<platform::GameObject>* (*inUseMarks)(SceneContext& scene, int itemId);
  std::string_view usePlace;  // the place a use of an owned piece moves to; empty: none
  bool useShowsTier = false;  // a use puts the tier back on show
  bool closesShop = false;    // buying one closes every window (furniture), even past the tutorial
  // Whether the id's tier is the one in use in its slot (the owned pop-up's use button); null: never.
  bool (*tierInUse)(const SceneContext& scene, int itemId) = nullptr;
  // A piece that needs another shown first: the warning to show (1-5) instead of its pop-up, 0 when
  // it may be bought now; null: never.
  int (*waitsFor)(const SceneContext& scene, int itemId) = nullptr;
  // Whether the id's tier stands on show in the room (what a quest for it checks); null: never asked.
  bool (*shown)(const SceneContext& scene, int itemId) = nullptr;

  bool Holds(int itemId) const { return itemId >= firstId && itemId <= lastId; }
};

// A room's page in the upgrade window (its lower tab, by name): what the room's lessons do there and when
// the page opens. A null member is one the room does not need.
struct UpgradePageRow {
  std::string_view page;  // the lower tab it answers ("GroupRoom", ...)
  // The window opens: a lesson waiting on it moves on (before any lock is set).
  void (*opening)(SceneContext& scene) = nullptr;
  // A lesson under way keeps the window's tab locks when the main tutorial's come off.
  bool (*keepsTabLocks)(const SceneContext& scene) = nullptr;
  // A lesson's locks and hand on the page's list, set after the main tutorial's.
  void (*lessonLocks)(SceneContext& scene) = nullptr;
  // A lesson waits on a purchase from the page's list: the hand moves on to the pop-up's buy button.
  bool (*lessonBuys)(const SceneContext& scene) = nullptr;
  // A lesson points into a list: the lists stay scrolled where it put them.
  bool (*holdsScroll)(const SceneContext& scene) = nullptr;
  // Whether the page opens now; when not, the window opens on the book cafe's page.
  bool (*opens)(const SceneContext& scene) = nullptr;
  // The page was shown (the room's own part of it, such as its level's pieces).
  void (*shown)(SceneContext& scene) = nullptr;
  // Whether the room's special background may be bought now; null: always.
  bool (*backgroundReady)(const SceneContext& scene) = nullptr;
  // The room's own buy pop-up, shrunk with the shop's when an item pop-up closes.
  platform::GameObject (*buyPopUp)(const SceneContext& scene) = nullptr;
};

// The serving counts and price levels of the shop's books or recipes (by list row), kept and saved by
// the room that serves them: the shop's serving panel shows them and its price-up raises a level.
struct ServingTrack {
  std::vector<int>* count = nullptr;
  std::vector<int>* level = nullptr;
  const std::array<int, 6>* scope = nullptr;  // by level: the servings that let the price go up
  const std::array<int, 6>* price = nullptr;  // by level: the price the serving adds
};
struct ServingLists {
  ServingTrack books;
  ServingTrack recipes;
};

// A new-mark on one of the cafe floor's move buttons (0 kitchen, 1 group room, 2 comic room): the shell
// makes it on the button and puts it in the room's member.
struct PlaceMarkRow {
  using Slot = platform::GameObject* (*)(SceneContext&);
  Slot mark;
  size_t button;
};

// The moments of the main lesson that the rooms it walks through (the cafe floor, the kitchen, and
// what the lesson holds back) take a part in, each in its own door.
enum class LessonCue {
  Started,           // the lesson's first step: what it holds back is locked
  FirstGuestComes,   // the first guest cat walks in
  FirstDishOrdered,  // its wished dish is ordered from the kitchen
  SinkFilled,        // the kitchen lesson's sink is made full of dishes
  Completed,         // the lesson ended at its last step
  Skipped,           // the player skipped it
};

// The pieces of a room the main lesson's hand points at.
enum class LessonSpot {
  GuestBook,      // the first guest's wished book
  GuestDish,      // its wished dish
  GuestMoneyBox,  // the money box on its table
  Sink,           // the kitchen's sink
};

// What a window or the shell asks of the adverts.
enum class AdvertAsk { BannerShown, BannerHidden, FullPage };

// The dimming every window may share (built with the top bar).
platform::GameObject SharedDim(const SceneContext& scene);
// The window (a child of the canvas) that holds the object.
platform::GameObject WindowOf(platform::GameObject object);

}  // namespace game
