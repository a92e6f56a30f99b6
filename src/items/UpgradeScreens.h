#pragma once
// The upgrade window's lower tabs and pages, the special backgrounds' entries and pop-up, and the help
// panel, written into ItemManager's fields. The shop's window (ShopScreens) holds them.
#include "platform/object.h"
#include "scene/SceneContext.h"

namespace game {

class ItemManager;

// The lower tabs (two looks each, and the backgrounds' button) into `tabRow`, their five pages into the
// interior tab's page.
void BuildLowerTabs(platform::World& world, platform::GameObject tabRow, platform::GameObject interiorPage,
                    ItemManager& items);
// Everything else, once the shop's window stands.
void BuildUpgradeScreens(platform::World& world, platform::GameObject canvas, SceneContext& scene);

}  // namespace game
