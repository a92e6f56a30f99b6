#pragma once
// What every manager of the game scene is: a behaviour on the scene's scheduler that reaches the other
// managers through `scene()` and the platform services through `services()`.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scheduler.h"
#include "scene/GameServices.h"
#include "scene/SceneContext.h"
#include "scene/progress.h"
#include "scene/room_parts.h"

namespace game {

class Manager : public platform::Behaviour {
 public:
  explicit Manager(platform::Scheduler* scheduler = nullptr) : platform::Behaviour(scheduler) {}

  // The scene attaches every manager it creates; a manager used outside a scene stops the program
  // with its name instead of skipping a rule.
  SceneContext& scene() const;
  const GameServices& services() const;
  void AttachScene(SceneContext* scene, const GameServices* services, const char* name);

  // A room's own doors. The scene calls each on every manager, in the scene's order, so a new room
  // adds its steps here instead of editing the place switch, the resume step or the restore.
  // The player arrives at `place` (its name, "ComicBook", "Garret", ...), after the places are re-stacked.
  virtual void OnPlaceEnter(const std::string& /*place*/) {}
  // The game comes back from the background after `secondsAway` (never negative).
  virtual void OnResumeCatchUp(int32_t /*secondsAway*/) {}
  // A saved game (the local file or the cloud copy) was put into the managers: show tiers and objects.
  virtual void OnRestored() {}
  // A lesson or a game of this room holds the screen: the store's review request waits for it to end.
  virtual bool HoldsOffPopUps() const { return false; }
  // The player picked another language in the options: rewrite the texts this room built in the old one.
  virtual void OnLanguageChanged() {}
  // The player tapped the dimming every window shares: close this room's windows under it.
  virtual void OnDimTapped() {}
  // The server's day turned (the missions' day roll sees it first): reset this room's daily allowances.
  virtual void OnNewDay() {}
  // A lesson or a story of this room is under way: the day's check-in board waits for it to end.
  virtual bool HoldsOffCheckIn() const { return false; }
  // The tip jar: whether this room holds what its button stands on (the cafe's counter), and whether an
  // ability of this room raises its cap by 30 %.
  virtual bool HoldsTipJar() const { return false; }
  virtual bool RaisesTipJarCap() const { return false; }
  // Whether this room is the place of that name and open to the player (bought, or its opening lesson done).
  virtual bool IsOpenPlace(std::string_view /*place*/) const { return false; }

  // What a room adds to the shell, from its own folder. Its windows, for the window stack (asked once
  // every screen is built).
  virtual std::span<const WindowRow> Windows() const { return {}; }
  // The new-marks it lights on the cafe floor's move buttons (made by the shell with the buttons).
  virtual std::span<const PlaceMarkRow> PlaceMarks() const { return {}; }
  // The store keys it keeps that a new game on a fresh install forgets.
  virtual std::span<const char* const> NewGameKeys() const { return {}; }
  // The item families the upgrade shop sells for this room.
  virtual std::span<const ItemFamilyRow> ItemFamilies() const { return {}; }
  // Its page in the upgrade window, if it has one.
  virtual std::span<const UpgradePageRow> UpgradePages() const { return {}; }
  // The serving counts of the shop's books and recipes, for the room that serves them (empty: none).
  virtual ServingLists Serving() { return {}; }
  // The special background of `place` was bought, or its preview ended on the picture in use
  // (`special`): the room's own pieces take its look.
  virtual void OnBackgroundLook(std::string_view /*place*/, bool /*special*/) {}
  // A lesson, a game or a window of this room holds the place swipes now (`sideways`: a left or right one).
  virtual bool HoldsOffSwipes(bool /*sideways*/) const { return false; }
  // The main lesson walks the player through the rooms: a room does its part of a moment of it, and
  // gives the piece of its own the lesson's hand points at (a null object: not one of this room's).
  virtual void OnMainLesson(LessonCue /*cue*/) {}
  virtual platform::GameObject MainLessonSpot(LessonSpot /*spot*/) const { return {}; }
  // The day's check-in board: whether this room's board was checked in today, and opening it when the
  // missions find it due and the screen free.
  virtual bool CheckedInToday() const { return false; }
  virtual void OnCheckInDue() {}
  // An advert a window or the shell asks for.
  virtual void OnAdvert(AdvertAsk /*ask*/) {}
  // The guest cats that have come for the first time, by guest index, when this room keeps them.
  virtual const std::vector<bool>* GuestCatsCome() const { return nullptr; }
  // Something a room reports happened (`SceneContext::Report`): the counting subsystems move their counters.
  virtual void OnProgress(const Progress& /*what*/) {}

 private:
  [[noreturn]] void Unattached(const char* what) const;

  SceneContext* scene_ = nullptr;
  const GameServices* services_ = nullptr;
  const char* name_ = "a manager";
};

}  // namespace game
