#pragma once
// The mini-game hub in the launderette with its unlock dialog and the way there from the kitchen, and the
// pieces every arcade game's window shares: the free heart refill panel and the three reward boxes.
#include <string>

#include "platform/object.h"
#include "scene/SceneContext.h"

namespace game {

class ArcadeGameManager;

void BuildMiniGameScreens(platform::World& world, platform::GameObject canvas, SceneContext& scene);

// The refill panel of a game (over the whole canvas) and its box panel (in the game's window).
void BuildArcadeHeartPlus(platform::World& w, platform::GameObject canvas, ArcadeGameManager& game,
                          const std::string& prefix, const std::string& language);
void BuildArcadeRewardBoxes(platform::World& w, platform::GameObject parent, platform::GameObject canvas,
                            ArcadeGameManager& game, const std::string& prefix, const std::string& language);
// The window's own money, bag and fish-can counters along its top, where the top bar is, and the layer the
// prizes fly in over them; build it last in the window. Returns the bar (the window's resource bar).
platform::GameObject BuildArcadeCounterBar(platform::World& w, platform::GameObject window, ArcadeGameManager& game,
                                           const std::string& prefix);

}  // namespace game
