/*
 * Keeps the objects carrying one component kind and orders them lazily. World listeners only
 * append members or clear `sorted_`; the next InDrawOrder drops the destroyed, sorts the rest and
 * marks in `onPath_` the objects whose later moves matter. ActiveInDrawOrder filters that list and
 * reuses its result while the saved counters match. The listeners hold `this`, so the registry
 * must stay alive as long as the world can call them.
 */
#include "platform/object_registry.h"

#include <algorithm>
#include <numeric>

namespace platform {

ObjectRegistry::ObjectRegistry(World& world, uint32_t kind) : world_(world), kind_(kind) {
  world_.ForEachInDrawOrder([&](GameObject object, bool) {
    for (auto& c : object.node()->components) {
      if (c->kind() != kind_) continue;
      members_.push_back({object, c.get()});
      break;
    }
  });
  world_.AddComponentListener([this](GameObject object, const Component& component) {
    if (component.kind() == kind_) Note(object, const_cast<Component*>(&component));
  });
  world_.AddMoveListener([this](uint32_t index) { Moved(index); });
}

void ObjectRegistry::Note(GameObject object, Component* component) {
  // A second component of the kind on the same object changes nothing: the object walks once.
  if (std::any_of(members_.begin(), members_.end(), [&](const Member& m) { return m.object == object; })) return;
  members_.push_back({object, component});
  sorted_ = false;
}

void ObjectRegistry::Moved(uint32_t index) {
  // A move off the marked paths shifts sibling numbers but not how two members compare. An index
  // past the end was on no path at the last sort.
  if (index < onPath_.size() && onPath_[index]) sorted_ = false;
}

std::vector<uint32_t> ObjectRegistry::DrawKey(GameObject object) const {
  std::vector<uint32_t> key;
  for (GameObject o = object; o.IsValid(); o = o.parent()) {
    const std::vector<uint32_t>& siblings = world_.SiblingsOf(o.id());
    key.push_back(static_cast<uint32_t>(std::find(siblings.begin(), siblings.end(), o.id()) - siblings.begin()));
  }
  // Collected from the object upwards, so turned round: the third child of the first root gives 2,
  // 0, then {0, 2}. That sorts after its parent {0}, being longer, and before {1}.
  std::reverse(key.begin(), key.end());
  return key;
}

const std::vector<ObjectRegistry::Member>& ObjectRegistry::InDrawOrder() {
  if (sorted_) return members_;
  // Done before the keys are made: a destroyed object would get an empty key and sort to the
  // front.
  std::erase_if(members_, [](const Member& m) { return !m.object.IsValid(); });
  std::vector<std::vector<uint32_t>> keys;
  keys.reserve(members_.size());
  for (const Member& m : members_) keys.push_back(DrawKey(m.object));
  std::vector<size_t> order(members_.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
  std::vector<Member> sorted;
  sorted.reserve(members_.size());
  for (size_t i : order) sorted.push_back(members_[i]);
  members_ = std::move(sorted);
  onPath_.assign(onPath_.size(), false);
  for (const Member& m : members_) {
    for (GameObject o = m.object; o.IsValid(); o = o.parent()) {
      if (o.id() >= onPath_.size()) onPath_.resize(o.id() + 1, false);
      onPath_[o.id()] = true;
    }
  }
  sorted_ = true;
  ++sorts_;
  return members_;
}

const std::vector<ObjectRegistry::Member>& ObjectRegistry::ActiveInDrawOrder() {
  // Has to run before the test below, since a sort here raises `sorts_` and so outdates `active_`.
  const std::vector<Member>& members = InDrawOrder();
  // Activity in the tree changes only by a switch (ActivityVersion) or by the tree itself (created,
  // attached, destroyed: TreeVersion), so while neither moved the last list still holds.
  if (activeKnown_ && activeSorts_ == sorts_ && activeTreeVersion_ == world_.TreeVersion() &&
      activeActivityVersion_ == world_.ActivityVersion())
    return active_;
  active_.clear();
  for (const Member& m : members) {
    const Node* node = m.object.node();
    if (node && node->activeInTree) active_.push_back(m);
  }
  activeKnown_ = true;
  activeSorts_ = sorts_;
  activeTreeVersion_ = world_.TreeVersion();
  activeActivityVersion_ = world_.ActivityVersion();
  ++activeBuilds_;
  return active_;
}

}  // namespace platform
