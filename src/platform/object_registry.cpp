#include "platform/object_registry.h"

#include <algorithm>
#include <numeric>

namespace platform {

ObjectRegistry::ObjectRegistry(World& world, Match match) : world_(world), match_(match) {
  world_.ForEachInDrawOrder([&](GameObject object, bool) {
    if (Carries(object)) objects_.push_back(object);
  });
  sortedAt_ = world_.TreeVersion();
  world_.AddComponentListener([this](GameObject object, const Component& component) {
    if (match_(&component)) Note(object);
  });
}

void ObjectRegistry::Note(GameObject object) {
  // A second component of the kind on the same object changes nothing: the object walks once.
  if (std::find(objects_.begin(), objects_.end(), object) != objects_.end()) return;
  objects_.push_back(object);
  sorted_ = false;
}

bool ObjectRegistry::Carries(GameObject object) const {
  Node* node = object.node();
  if (!node) return false;
  return std::any_of(node->components.begin(), node->components.end(), [&](auto& c) { return match_(c.get()); });
}

std::vector<uint32_t> ObjectRegistry::DrawKey(GameObject object) const {
  std::vector<uint32_t> key;
  for (GameObject o = object; o.IsValid(); o = o.parent()) {
    const std::vector<uint32_t>& siblings = world_.SiblingsOf(o.id());
    key.push_back(static_cast<uint32_t>(std::find(siblings.begin(), siblings.end(), o.id()) - siblings.begin()));
  }
  std::reverse(key.begin(), key.end());
  return key;
}

const std::vector<GameObject>& ObjectRegistry::InDrawOrder() {
  if (sorted_ && sortedAt_ == world_.TreeVersion()) return objects_;
  std::erase_if(objects_, [](GameObject o) { return !o.IsValid(); });
  std::vector<std::vector<uint32_t>> keys;
  keys.reserve(objects_.size());
  for (GameObject o : objects_) keys.push_back(DrawKey(o));
  std::vector<size_t> order(objects_.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
  std::vector<GameObject> sorted;
  sorted.reserve(objects_.size());
  for (size_t i : order) sorted.push_back(objects_[i]);
  objects_ = std::move(sorted);
  sorted_ = true;
  sortedAt_ = world_.TreeVersion();
  return objects_;
}

}  // namespace platform
