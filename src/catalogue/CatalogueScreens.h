#pragma once
// The catalogue's screens: the dictionary grid with its badges, the cat description pop-up and medal help,
// the cat story window with its entries and locks, and the picture diary window, written into
// GuestCatManager's fields (and the story marks and tutorial aids the cat stories share).
#include "platform/object.h"
#include "scene/SceneContext.h"

namespace game {

void BuildCatalogueScreens(platform::World& world, platform::GameObject canvas, SceneContext& scene);

}  // namespace game
