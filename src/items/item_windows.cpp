// The bag with its garden water and catnip windows, and the shop with its buy windows and its question.
#include <span>

#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "scene/SceneContext.h"
#include "scene/room_parts.h"

namespace game {

namespace {

using S = const SceneContext&;

// Each row finds its objects through the scene when its function is called, so the table can be
// constant and hold no object itself. The bag manager must be set in the scene by then, as the
// functions dereference it.
constexpr WindowRow kBagWindows[] = {
    {[](S s) { return s.bagManager->bagSet; }, SharedDim, "BagSetExitBtn"},
    {[](S s) { return s.bagManager->silverVineWaterPlusSet; },
     [](S s) { return s.bagManager->silverVineWaterPlusFadeBlackSet; }, "SilverVineWaterPlusExitBtn"},
    {[](S s) { return s.bagManager->catNipUsePopup; }, [](S s) { return s.bagManager->catNipUseFadeBlack; },
     "CatNipUsePopupExitBtn"},
};

// Both buy windows return the same buyPopupFadeBlack, so a change to that object affects the two
// of them.
constexpr WindowRow kItemWindows[] = {
    {[](S s) { return s.itemManager->commonUpgradePopUp; }, SharedDim, "CommonUpgradePopUpExitBtn"},
    {[](S s) { return s.itemManager->buyPopUpSet; }, [](S s) { return s.itemManager->buyPopupFadeBlack; },
     "BuyPopUpExitBtn"},
    {[](S s) { return s.itemManager->specialBuyPopUpSet; }, [](S s) { return s.itemManager->buyPopupFadeBlack; },
     "SpecialBuyPopUpExitBtn"},
    {[](S s) { return s.itemManager->questionSet; }, [](S s) { return s.itemManager->questionSetFadeBlack; },
     "QuestionSetExitBtn"},
};

}  // namespace

// The span views a static table, so it stays valid and is the same for every instance.
std::span<const WindowRow> BagManager::Windows() const { return kBagWindows; }
std::span<const WindowRow> ItemManager::Windows() const { return kItemWindows; }

}  // namespace game
