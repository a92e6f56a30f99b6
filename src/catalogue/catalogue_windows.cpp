// The guest cat dictionary's windows (the first: the window that holds its grid).
#include <span>

#include "catalogue/GuestCatManager.h"
#include "scene/SceneContext.h"
#include "scene/room_parts.h"

namespace game {

namespace {

using S = const SceneContext&;

// Each row gives a way to find a window, a way to find its dim, and an exit button name. The
// lambdas look the objects up from the scene passed in, so the table can be constant. The first
// window is reached through its scroll content and uses the shared dim.
constexpr WindowRow kGuestCatWindows[] = {
    {[](S s) { return WindowOf(s.guestCatManager->scrollViewContent); }, SharedDim, "CatDictionaryExitBtn"},
    {[](S s) { return s.guestCatManager->descPopUpSet; }, [](S s) { return s.guestCatManager->descPopupFadeBlack; },
     "DescPopUpExitBtn"},
    {[](S s) { return s.guestCatManager->medalDescSet; }, [](S s) { return s.guestCatManager->medalDescFadeBlack; },
     "MedalDescExitBtn"},
    {[](S s) { return s.guestCatManager->catStoryQuestList; },
     [](S s) { return s.guestCatManager->catStoryQuestListFadeBlack; }, "CatStoryQuestListExitBtn"},
    {[](S s) { return s.guestCatManager->pictureDiarySet; },
     [](S s) { return s.guestCatManager->pictureDiarySetFadeBlack; }, "PictureDiaryExitBtn"},
};

}  // namespace

// The span only views the static table, so it stays valid after the call.
std::span<const WindowRow> GuestCatManager::Windows() const { return kGuestCatWindows; }

}  // namespace game
