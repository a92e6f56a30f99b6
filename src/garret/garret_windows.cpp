// The garret's and the silver-vine garden's windows. The garden's harvest waits to be taken.
#include <span>

#include "garret/GarretManager.h"
#include "garret/SilverVineManager.h"
#include "scene/SceneContext.h"
#include "scene/room_parts.h"

namespace game {

namespace {

using S = const SceneContext&;

// Each row gives the window object, the dim behind it and the name of its exit button. The getters
// capture nothing and take every object from the SceneContext they are handed, so the table can be
// constant while the manager pointers are read afresh at each call. Rows with SharedDim have no
// dim of their own here; the others must name the dim that belongs to their own window.
constexpr WindowRow kGarretWindows[] = {
    {[](S s) { return s.garretManager->garretOpenSet; }, SharedDim, "GarretOpenExitBtn"},
    {[](S s) { return s.garretManager->garretWarningSet; }, SharedDim, "GarretWarningOkBtn"},
    {[](S s) { return s.garretManager->garretLockOpenSet; }, [](S s) { return s.garretManager->garretLockOpenSetFadeBlack; },
     "GarretLockOpenExitBtn"},
    {[](S s) { return s.garretManager->garretCatDictionarySet; }, SharedDim, "GarretCatDictionaryExitBtn"},
    {[](S s) { return s.garretManager->GarretCatDictionaryDesc; },
     [](S s) { return s.garretManager->GarretCatDictionaryDescFadeBlack; }, "GarretCatDictionaryDescExitBtn"},
    {[](S s) { return s.garretManager->reservationPopUpSet; },
     [](S s) { return s.garretManager->reservationPopUpSetFadeBlack; }, "ReservationPopUpOkBtn"},
};

// Same row layout as the garret's, but each garden window brings its own dim. Two of those fields
// end in FadeBlackSet instead of SetFadeBlack, so copy the names with care.
constexpr WindowRow kSilverVineWindows[] = {
    {[](S s) { return s.silverVineManager->silverVineOpenSet; },
     [](S s) { return s.silverVineManager->silverVineOpenSetFadeBlack; }, "SilverVineOpenExitBtn"},
    {[](S s) { return s.silverVineManager->silverVineLockOpenSet; },
     [](S s) { return s.silverVineManager->silverVineLockOpenSetFadeBlack; }, "SilverVineBuyExitBtn"},
    {[](S s) { return s.silverVineManager->silverVineWaterSet; },
     [](S s) { return s.silverVineManager->silverVineWaterFadeBlackSet; }, "SilverVineWaterExitBtn"},
    {[](S s) { return s.silverVineManager->silverVineGet; }, [](S s) { return s.silverVineManager->silverVineGetFadeBlack; },
     ""},
    {[](S s) { return s.silverVineManager->silverVineRestTimeSet; },
     [](S s) { return s.silverVineManager->silverVineRestTimeFadeBlackSet; }, "SilverVineRestTimeExitBtn"},
    {[](S s) { return s.silverVineManager->arbeitWakeUpSet; },
     [](S s) { return s.silverVineManager->arbeitWakeUpSetFadeBlack; }, "SilverVineSubmarinePromptExitBtn"},
};

}  // namespace

// The span points at the table in static storage, so it stays valid for the whole run and its
// length follows the array when a row is added.
std::span<const WindowRow> GarretManager::Windows() const { return kGarretWindows; }
std::span<const WindowRow> SilverVineManager::Windows() const { return kSilverVineWindows; }

}  // namespace game
