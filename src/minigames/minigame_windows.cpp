// The mini games' windows: the hub's unlock dialog, the games' windows, their skill shops and heart refills.
#include <span>

#include "minigames/DdongVoidManager.h"
#include "minigames/FishGameManager.h"
#include "minigames/FlatBirdManager.h"
#include "minigames/MiniGameManager.h"
#include "minigames/MoleGameManager.h"
#include "scene/SceneContext.h"
#include "scene/room_parts.h"

namespace game {

namespace {

using S = const SceneContext&;

// A row gives a way to reach the window, a way to reach its dark backdrop, or nullptr for none,
// and the name of the button that closes it. The lambdas capture nothing, so the table can be
// constexpr; they read the manager's fields when called, and the manager in the context must be
// set by then. The compiler checks the fields but not the button names. The laundry row depends on
// the position of element 3 in launderetteGameSet.
constexpr WindowRow kMiniGameWindows[] = {
    {[](S s) { return s.miniGameManager->miniGameOpenUISet; },
     [](S s) { return s.miniGameManager->miniGameOpenUIFadeBlack; }, "MiniGameOpenUIExitBtn"},
    {[](S s) { return s.miniGameManager->ddongGameSet; }, nullptr, "DdongExitBtn"},
    {[](S s) { return WindowOf(s.miniGameManager->launderetteGameSet[3]); }, nullptr, "LaunderExitBtn"},
    {[](S s) { return s.miniGameManager->skillShipSet; }, [](S s) { return s.miniGameManager->skillShipFadeBlack; },
     "LaunderSkillShopExitBtn"},
    {[](S s) { return s.miniGameManager->launderHeartPlusSet; },
     [](S s) { return s.miniGameManager->launderHeartPlusFadeBlack; }, "LaunderHeartPlusExitBtn"},
};

// The game's own window is reached through its first start/result button with WindowOf, so element
// 0 of that array must stay a part of this window.
constexpr WindowRow kFishGameWindows[] = {
    {[](S s) { return WindowOf(s.fishGameManager->startResultBtn[0]); }, nullptr, "FishGameExitBtn"},
    {[](S s) { return s.fishGameManager->skillShop; }, [](S s) { return s.fishGameManager->skillShopFadeBlack; },
     "FishSkillShopExitBtn"},
    {[](S s) { return s.fishGameManager->heartPlusSet; }, [](S s) { return s.fishGameManager->heartPlusFadeBlack; },
     "FishHeartPlusExitBtn"},
};

constexpr WindowRow kMoleGameWindows[] = {
    {[](S s) { return WindowOf(s.moleGameManager->startResultBtn[0]); }, nullptr, "MoleGameExitBtn"},
    {[](S s) { return s.moleGameManager->heartPlusSet; }, [](S s) { return s.moleGameManager->heartPlusFadeBlack; },
     "MoleHeartPlusExitBtn"},
};

// Just the heart refill is listed: the poop-dodge game's main window, ddongGameSet, is a row of
// kMiniGameWindows because MiniGameManager holds that field.
constexpr WindowRow kDdongVoidWindows[] = {
    {[](S s) { return s.ddongVoidManager->heartPlusSet; }, [](S s) { return s.ddongVoidManager->heartPlusFadeBlack; },
     "DdongHeartPlusExitBtn"},
};

// The submarine's window (its X only between races), its heart refill and its prizes.
constexpr WindowRow kFlatBirdWindows[] = {
    {[](S s) { return s.flatBirdManager->flatBirdBack; }, nullptr, "FlatBirdExitBtn"},
    {[](S s) { return s.flatBirdManager->heartPlusSet; }, [](S s) { return s.flatBirdManager->heartPlusFadeBlackSet; },
     "HeartPlusExitBtn"},
    {[](S s) { return s.flatBirdManager->heartPlusConFirm; },
     [](S s) { return s.flatBirdManager->heartPlusConFirmFadeBlack; }, "HeartPlusConFirmBtn"},
    {[](S s) { return s.flatBirdManager->presentListSet; }, [](S s) { return s.flatBirdManager->presentListFadeBlack; },
     "PresentListExitBtn"},
    {[](S s) { return s.flatBirdManager->presentGetSet; }, [](S s) { return s.flatBirdManager->presentGetFadeBlackSet; },
     "PresentGetExitBtn"},
    {[](S s) { return s.flatBirdManager->presentGetSuccessSet; },
     [](S s) { return s.flatBirdManager->presentGetSuccessFadeBlackSet; }, "PresentGetSucessBtn"},
};

}  // namespace

// The span views a table with static storage, so it stays valid after the call, and its length
// comes from the array: a new row needs no change here. Each manager returns its own table, so a
// window is listed under the manager that holds its fields.
std::span<const WindowRow> MiniGameManager::Windows() const { return kMiniGameWindows; }
std::span<const WindowRow> FishGameManager::Windows() const { return kFishGameWindows; }
std::span<const WindowRow> MoleGameManager::Windows() const { return kMoleGameWindows; }
std::span<const WindowRow> DdongVoidManager::Windows() const { return kDdongVoidWindows; }

std::span<const WindowRow> FlatBirdManager::Windows() const { return kFlatBirdWindows; }

}  // namespace game
