/*
 * Finds the shared dim of a scene and the window that an object sits in.
 */
#include "scene/room_parts.h"

#include "scene/SceneContext.h"

namespace game {

platform::GameObject SharedDim(const SceneContext& scene) { return scene.fadeBlack; }

// Climbs until the parent is a root: in canvas > shop > page > button, the button gives shop. A
// root is returned as it is.
platform::GameObject WindowOf(platform::GameObject object) {
  while (object.parent().IsValid() && object.parent().parent().IsValid()) object = object.parent();
  return object;
}

}  // namespace game
