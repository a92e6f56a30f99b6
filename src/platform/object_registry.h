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
  struct Member {
    GameObject object;
    Component* component;  // the object's first component of the kind; valid while the object lives
  };
  // Takes in the world's objects that already carry the component kind, then listens for new ones.
  ObjectRegistry(World& world, uint32_t kind);
  ObjectRegistry(const ObjectRegistry&) = delete;
  ObjectRegistry& operator=(const ObjectRegistry&) = delete;

  // Members, active or not, parents before children, earlier siblings first; a member destroyed since
  // the last sort stays in the list until the next one (check `object.IsValid()`). Sorted again only
  // after a member joined or a member or one of its parents moved in the tree; valid until then.
  const std::vector<Member>& InDrawOrder();
  // The live members whose object is active in the tree (its own switch and every parent's), in draw
  // order. Most colliders sit on closed windows and off-screen rooms, so a step walks only these; the
  // list is made again only after a sort, a change in the tree or an object switched on or off.
  const std::vector<Member>& ActiveInDrawOrder();
  // Moves each time ActiveInDrawOrder makes its list again, so a system can keep what it worked out per member.
  uint64_t ActiveListVersion() const { return activeBuilds_; }

 private:
  void Note(GameObject object, Component* component);
  void Moved(uint32_t index);
  // Sibling positions from the top of the tree down to the object: compared in order, they give draw order.
  std::vector<uint32_t> DrawKey(GameObject object) const;

  World& world_;
  uint32_t kind_;
  std::vector<Member> members_;
  std::vector<bool> onPath_;  // by object index: a member or a parent of one, as of the last sort
  bool sorted_ = false;
  uint64_t sorts_ = 0;  // sorts so far: a new sort means a new list of members
  std::vector<Member> active_;
  bool activeKnown_ = false;
  uint64_t activeSorts_ = 0, activeTreeVersion_ = 0, activeActivityVersion_ = 0;  // as of `active_`
  uint64_t activeBuilds_ = 0;
};

}  // namespace platform
