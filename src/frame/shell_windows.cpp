// The shell's windows: the options and the cloud save dialog.
#include <span>

#include "frame/UIManager.h"
#include "scene/SceneContext.h"
#include "scene/room_parts.h"

namespace game {

namespace {

using S = const SceneContext&;

constexpr WindowRow kUIWindows[] = {
    {[](S s) { return s.uIManager->optionSet; }, SharedDim, "OptionExitBtn"},
    {[](S s) { return s.uIManager->cloudUISet; }, SharedDim, "CloudExitBtn"},
};

}  // namespace

std::span<const WindowRow> UIManager::Windows() const { return kUIWindows; }

}  // namespace game
