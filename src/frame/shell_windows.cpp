// The shell's windows: the start's notice, the options, the cloud save dialog, its waiting text and its result (a restore's
// result waits for its OK, which ends the game), the languages and the tip jar.
#include <span>

#include "frame/CloudSaveManager.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "scene/SceneContext.h"
#include "scene/room_parts.h"

namespace game {

namespace {

using S = const SceneContext&;

constexpr WindowRow kUIWindows[] = {
    // The start's notice: a tour's hand under it is not drawn.
    {[](S s) { return s.uIManager->noticeSet; }, [](S s) { return s.uIManager->noticeSetFadeBlack; }, "NoticeExitBtn"},
    {[](S s) { return s.uIManager->optionSet; }, SharedDim, "OptionExitBtn"},
    {[](S s) { return s.uIManager->cloudUISet; }, SharedDim, "CloudExitBtn"},
    {[](S s) { return s.uIManager->localizationSet; }, [](S s) { return s.uIManager->localizationSetFadeBlack; },
     "LocalizationExitBtn"},
};

constexpr WindowRow kCloudSaveWindows[] = {
    {[](S s) { return s.cloudSaveManager->saveIngTxt; }, nullptr, ""},
    {[](S s) { return s.cloudSaveManager->cloudCompleteSet; },
     [](S s) { return s.cloudSaveManager->cloudCompleteFadeBlack; }, "CloudCompleteSaveBtn"},
};

constexpr WindowRow kGameWindows[] = {
    {[](S s) { return s.gameManager->autoMoneySet; }, SharedDim, "AutoMoneyExitBtn"},
};

}  // namespace

std::span<const WindowRow> UIManager::Windows() const { return kUIWindows; }
std::span<const WindowRow> CloudSaveManager::Windows() const { return kCloudSaveWindows; }
std::span<const WindowRow> GameManager::Windows() const { return kGameWindows; }

}  // namespace game
