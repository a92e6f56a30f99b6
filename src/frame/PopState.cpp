/*
 * Destroys the animator's owner on state exit, if it is valid and has a world.
 */
#include "frame/PopState.h"

namespace game {

void PopState::OnStateExit(platform::Animator& animator, const std::string&, int) {
  platform::GameObject owner = animator.gameObject();
  if (platform::World* world = owner.world(); world && owner.IsValid()) world->Destroy(owner);
}

}  // namespace game
