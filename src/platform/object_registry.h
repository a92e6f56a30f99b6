#pragma once
// The objects that carry one kind of component (walking figures, colliders), so that a frame system
// visits those few instead of the whole tree. An object joins when the component is put on it (added
// or cloned) and drops out once destroyed. The walk meets them in draw order, as a walk of the whole
// tree would, so a frame's results do not depend on how the screen was built.
#include <cstdint>
#include <vector>

#include "platform/object.h"

namespace platform {

class ObjectRegistry {
 public:
  using Match = bool (*)(const Component*);
  // Takes in the world's objects that already carry the component, then listens for new ones.
  ObjectRegistry(World& world, Match match);
  ObjectRegistry(const ObjectRegistry&) = delete;
  ObjectRegistry& operator=(const ObjectRegistry&) = delete;

  // Live objects that carry the component, active or not: parents before children, earlier siblings
  // first. Sorted again only after the tree or the registry changed; valid until the next change.
  const std::vector<GameObject>& InDrawOrder();

 private:
  void Note(GameObject object);
  bool Carries(GameObject object) const;
  // Sibling positions from the top of the tree down to the object: compared in order, they give draw order.
  std::vector<uint32_t> DrawKey(GameObject object) const;

  World& world_;
  Match match_;
  std::vector<GameObject> objects_;
  bool sorted_ = true;
  uint64_t sortedAt_ = 0;  // the tree version objects_ was sorted at
};

}  // namespace platform
