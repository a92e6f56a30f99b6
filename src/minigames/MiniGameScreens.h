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

}  // namespace game
