// The bag, and the shop with its buy window.
#include <span>

#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "scene/SceneContext.h"
#include "scene/room_parts.h"

namespace game {

namespace {

using S = const SceneContext&;

constexpr WindowRow kBagWindows[] = {
    {[](S s) { return s.bagManager->bagSet; }, SharedDim, "BagSetExitBtn"},
};

constexpr WindowRow kItemWindows[] = {
    {[](S s) { return s.itemManager->commonUpgradePopUp; }, SharedDim, "CommonUpgradePopUpExitBtn"},
    {[](S s) { return s.itemManager->buyPopUpSet; }, [](S s) { return s.itemManager->buyPopupFadeBlack; },
     "BuyPopUpExitBtn"},
};

}  // namespace

std::span<const WindowRow> BagManager::Windows() const { return kBagWindows; }
std::span<const WindowRow> ItemManager::Windows() const { return kItemWindows; }

}  // namespace game
