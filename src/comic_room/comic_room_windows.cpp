// The comic room's windows.
#include <span>

#include "comic_room/ComicBookManager.h"
#include "scene/SceneContext.h"
#include "scene/room_parts.h"

namespace game {

namespace {

using S = const SceneContext&;

// Each row gives the window, its dimming layer and the name of its exit button. The getters are
// handed the scene at call time, so the table holds no object itself. A window either has its own
// fade, uses SharedDim, or has nullptr there, as the rental description and the warning do; test
// for null before calling that getter.
constexpr WindowRow kComicBookWindows[] = {
    {[](S s) { return s.comicBookManager->comicBookRoomOpenSet; },
     [](S s) { return s.comicBookManager->comicBookRoomOpenSetFadeBlack; }, "ComicBookRoomOpenExitBtn"},
    {[](S s) { return s.comicBookManager->comicBookRentalReturnSet; }, SharedDim, "ComicBookRentalReturnExitBtn"},
    {[](S s) { return s.comicBookManager->bookRentalDescPopup; }, nullptr, "BookRentalDescExitBtn"},
    {[](S s) { return s.comicBookManager->bookDictionarySet; }, SharedDim, "BookDictionaryExitBtn"},
    {[](S s) { return s.comicBookManager->comicBookIndexSet; },
     [](S s) { return s.comicBookManager->comicBookIndexFadeBlack; }, "ComicBookIndexExitBtn"},
    {[](S s) { return s.comicBookManager->sendTimeBagSet; }, [](S s) { return s.comicBookManager->sendTimeBagFadeBlack; },
     "SendTimeBagExitBtn"},
    {[](S s) { return s.comicBookManager->sendTimeBagDescSet; },
     [](S s) { return s.comicBookManager->sendTimeBagDescFadeBlack; }, "SendTimeDescExitBtn"},
    {[](S s) { return s.comicBookManager->warningSet; }, nullptr, "ComicRoomWarningOkBtn"},
    {[](S s) { return s.comicBookManager->comicBookTipSet; }, SharedDim, "ComicBookTipExitBtn"},
    {[](S s) { return s.comicBookManager->ceoQuestSet; }, SharedDim, "CeoQuestExitBtn"},
};

}  // namespace

std::span<const WindowRow> ComicBookManager::Windows() const { return kComicBookWindows; }

// The new-mark on the cafe's move button to the comic room.
std::span<const PlaceMarkRow> ComicBookManager::PlaceMarks() const {
  // The array must be static because the returned span only points at it; a plain local would be
  // gone once the function returns. The getter gives the address of the manager's own member, not
  // a copy, so a change made through it reaches the manager.
  static constexpr PlaceMarkRow kMarks[] = {{[](SceneContext& s) { return &s.comicBookManager->comicBookMoveExImg; }, 2}};
  return kMarks;
}

}  // namespace game
