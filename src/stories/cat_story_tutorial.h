#pragma once
// The cat-story tutorial's script: Ruzu's lines (five languages) and the Korean stage notes of the steps
// that wait for a tap.
#include <array>
#include <map>
#include <string>

namespace game::story_tutorial {

std::map<int, std::array<std::string, 5>> Script();

}  // namespace game::story_tutorial
