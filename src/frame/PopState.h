#pragma once
// Put on an animation state that ends an object's life (a coin pop, a burst): when the state machine
// leaves that state, the whole object that owns the state machine is destroyed.
#include <string>

#include "platform/object.h"

namespace game {

class PopState {
 public:
  // Called by the state machine as it leaves the state. The animator is gone when this returns.
  void OnStateExit(platform::Animator& animator, const std::string& stateName, int layerIndex);
};

}  // namespace game
