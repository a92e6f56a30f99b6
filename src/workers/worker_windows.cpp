// The worker cats' windows.
#include <span>

#include "scene/SceneContext.h"
#include "scene/room_parts.h"
#include "workers/ArbeitManager.h"

namespace game {

namespace {

using S = const SceneContext&;

// Each row finds its pop-up and dim through the scene passed in, so this constant table holds no
// scene pointers; the first row uses the shared dim, the other two their own fades.
constexpr WindowRow kArbeitWindows[] = {
    {[](S s) { return s.arbeitManager->arbeitPopUp; }, SharedDim, "ArbeitPopUpExitBtn"},
    {[](S s) { return s.arbeitManager->arbeitCatShopDescPopUp; }, [](S s) { return s.arbeitManager->arbeitCatFadeBlack; },
     "ArbeitCatDescExitBtn"},
    {[](S s) { return s.arbeitManager->arbeitCatWakeUpPopUp; },
     [](S s) { return s.arbeitManager->arbeitCatSleepFadeBlack; }, "WakeUpExitBtn"},
};

}  // namespace

// The span views a static array, so it stays valid after the call and doesn't depend on this
// manager's state.
std::span<const WindowRow> ArbeitManager::Windows() const { return kArbeitWindows; }

}  // namespace game
