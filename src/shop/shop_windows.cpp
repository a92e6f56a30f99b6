// The cash shop and the check-in board, which the top bar opens in any place.
#include <span>

#include "scene/SceneContext.h"
#include "scene/room_parts.h"
#include "shop/CashShopManager.h"
#include "shop/DayCheckManager.h"

namespace game {

namespace {

using S = const SceneContext&;

// Each row names a window, the dim behind it and its exit button. The objects are fetched by
// functions when asked for, because this constant table exists before any scene does.
constexpr WindowRow kCashShopWindows[] = {
    {[](S s) { return s.cashShopManager->cashShopSet; }, SharedDim, "CashShopExitBtn"},
    {[](S s) { return s.cashShopManager->itemDescPopup; }, [](S s) { return s.cashShopManager->itemDescPopupFadeBlack; },
     "CashItemDescExitBtn"},
    {[](S s) { return s.cashShopManager->itemBuySucessPopup; },
     [](S s) { return s.cashShopManager->itemBuySucessFadeBlack; }, "ItemBuySucessBtn"},
};

constexpr WindowRow kDayCheckWindows[] = {
    {[](S s) { return s.dayCheckManager->dayCheckSet; }, SharedDim, "DayCheckExitBtn"},
};

}  // namespace

// The span points at a table with static storage, so it stays valid after the call returns.
std::span<const WindowRow> CashShopManager::Windows() const { return kCashShopWindows; }
std::span<const WindowRow> DayCheckManager::Windows() const { return kDayCheckWindows; }

}  // namespace game
