/*
 * Keeps a tree of named objects as nodes owned by World and addressed by index; GameObject handles
 * look their node up at use and fall back to defaults when it is gone. Setters write to the node
 * and, where it matters, let World mark cached placements stale or spread activity down the
 * subtree. Placements are worked out when next read, parents first. Detach, Attach and Reorder
 * keep sibling lists, parent links and the tree version in step. A destroyed node's index is
 * reused under a higher generation, so an old handle does not match the new object.
 */
#include "platform/object.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace platform {

namespace {
// Getters that return a reference hand this out for a dead handle, so it has to outlive every
// call.
const std::string kEmpty;
}

// Atomic because two component types may be first used on different threads. Numbers follow the
// order of first use, so they can differ between runs and must not be stored.
uint32_t NextComponentKind() {
  static std::atomic<uint32_t> next{1};
  return next++;
}

// ---- widgets ----

GameObject Component::gameObject() const { return GameObject(world_, index_, generation_); }

void Button::AddListener(std::function<void(int)> handler, int argument) {
  onClick.push_back([h = std::move(handler), argument] { h(argument); });
}

void Button::AddListener(std::function<void(const std::string&)> handler, std::string argument) {
  onClick.push_back([h = std::move(handler), a = std::move(argument)] { h(a); });
}

void Button::Click() {
  // Handlers may replace the listener list (a pop-up rebinding its own button).
  auto handlers = onClick;
  // Walking the copy means a handler added during this click waits for the next one, and a removed
  // one still runs this time.
  for (auto& h : handlers) h();
}

// Goes through SetValue, so listeners hear of a value the new limit pushes. From range 0 to 1 with
// value 0, SetMinValue(5) gives 1 (the limits are crossed for now), and SetMaxValue(10) then gives
// 5: two callbacks.
void Slider::SetMinValue(float v) {
  min_ = v;
  SetValue(value_);
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  SetValue(value_);
}

void Slider::SetValue(float v) {
  // std::clamp needs its low bound first; ordering the limits here keeps it defined while min_ is
  // above max_.
  float clamped = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (clamped == value_) return;
  // Stored before the callback, so a handler that reads the slider sees the new value and one that
  // sets the same value again stops at the test above.
  value_ = clamped;
  if (onValueChanged) onValueChanged(value_);
}

// Equal limits would divide by zero and read as 0 instead. With limits 10 and 30, a value of 15
// gives 0.25.
float Slider::normalizedValue() const { return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_); }

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  if (onValueChanged) onValueChanged(on);
}

// Looks up with find so that reading an unknown parameter gives the default and adds no entry.
bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

int Animator::GetInteger(const std::string& name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}

float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

bool Animator::IsTriggerSet(const std::string& name) const {
  auto it = triggers_.find(name);
  return it != triggers_.end() && it->second;
}

// ---- GameObject ----


const std::string& GameObject::name() const {
  Node* n = node();
  return n ? n->name : kEmpty;
}

void GameObject::SetName(const std::string& name) const {
  if (Node* n = node()) n->name = name;
}

const std::string& GameObject::tag() const {
  Node* n = node();
  return n ? n->tag : kEmpty;
}

void GameObject::SetTag(const std::string& tag) const {
  if (Node* n = node()) n->tag = tag;
}

const std::string& GameObject::layer() const {
  Node* n = node();
  return n ? world_->LayerName(n->layer) : kEmpty;
}

void GameObject::SetLayer(const std::string& layer) const {
  // A layer name not seen before is given a number here.
  if (Node* n = node()) n->layer = static_cast<uint16_t>(world_->LayerNumber(layer));
}

int GameObject::layerNumber() const {
  Node* n = node();
  return n ? n->layer : 0;
}

bool GameObject::activeSelf() const {
  Node* n = node();
  return n && n->active;
}

GameObject GameObject::parent() const {
  Node* n = node();
  return n && n->parent ? world_->Handle(n->parent) : GameObject();
}

// Moves the object to the end of the new parent's children, even when the parent is unchanged. An
// invalid newParent makes it top-level; a parent in another world is refused.
void GameObject::SetParent(GameObject newParent, bool worldPositionStays) const {
  Node* n = node();
  if (!n) return;
  if (newParent.IsValid() && newParent.world_ != world_) return;
  // Refuse to hang an object below itself.
  for (GameObject p = newParent; p.IsValid(); p = p.parent())
    if (p == *this) return;
  // Both must be read before Detach and Attach, after which the placement follows the new parent.
  Vec3 world = position();
  Vec3 worldScale = lossyScale();
  world_->Detach(index_);
  world_->Attach(index_, newParent.IsValid() ? newParent.index_ : 0);
  if (worldPositionStays) {
    // Solves for the local values that give the old world ones. Under a parent at x 10 with scale
    // 2, an object at world x 30 with scale 1 gets local scale 0.5 and local x 10. On an axis
    // where the parent's scale is 0, the world scale is used as the local one.
    Vec3 ps = newParent.IsValid() ? newParent.lossyScale() : Vec3{1, 1, 1};
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    SetPosition(world);
  }
}

int GameObject::childCount() const {
  Node* n = node();
  return n ? static_cast<int>(n->children.size()) : 0;
}

GameObject GameObject::GetChild(int index) const {
  Node* n = node();
  if (!n || index < 0 || index >= static_cast<int>(n->children.size())) return {};
  return world_->Handle(n->children[index]);
}

// The part before the first slash is itself searched at every depth, and the rest is looked for
// only below the first match.
GameObject GameObject::Find(const std::string& path) const {
  if (!IsValid()) return {};
  auto slash = path.find('/');
  if (slash != std::string::npos) {
    GameObject first = Find(path.substr(0, slash));
    return first.Find(path.substr(slash + 1));
  }
  // Direct children are compared before any deeper search, so a direct child wins over a
  // grandchild under an earlier sibling.
  int count = childCount();
  for (int i = 0; i < count; ++i)
    if (GetChild(i).name() == path) return GetChild(i);
  for (int i = 0; i < count; ++i)
    if (GameObject deep = GetChild(i).Find(path)) return deep;
  return {};
}

int GameObject::GetSiblingIndex() const {
  Node* n = node();
  if (!n) return 0;
  auto& siblings = world_->SiblingsOf(index_);
  auto it = std::find(siblings.begin(), siblings.end(), index_);
  return static_cast<int>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) const {
  Node* n = node();
  if (!n) return;
  // Already there: the tree is left as it is (no new draw order).
  const auto& siblings = world_->SiblingsOf(index_);
  const int last = static_cast<int>(siblings.size()) - 1;
  // Negative or too large means last, as in Reorder. With four siblings, -1, 3 and 7 all give 3.
  const int wanted = index < 0 || index >= last ? last : index;
  if (wanted < static_cast<int>(siblings.size()) && siblings[static_cast<size_t>(wanted)] == index_) return;
  world_->Reorder(index_, index);
}

// An index past the end means last.
void GameObject::SetAsLastSibling() const { SetSiblingIndex(1 << 30); }

void GameObject::SetAsFirstSibling() const { SetSiblingIndex(0); }

Vec3 GameObject::localPosition() const {
  Node* n = node();
  return n ? n->localPosition : Vec3{};
}

void GameObject::SetLocalPosition(Vec3 p) const {
  Node* n = node();
  if (!n) return;
  // The very same bits (a figure standing still, set where it stands each step) leave every placement as it was.
  if (std::memcmp(&n->localPosition, &p, sizeof p) == 0) return;
  n->localPosition = p;
  // Only marks the subtree stale; the sums wait until a placement is read.
  world_->PlacementChanged(index_);
}

// Reverses the sum in WorkOutPlacement: with the parent at x 10 and scale 2, world x 30 is stored
// as local 10.
void GameObject::SetPosition(Vec3 world) const {
  Node* n = node();
  if (!n) return;
  if (!n->parent) {
    SetLocalPosition(world);
    return;
  }
  const World::Placement& p = world_->PlacementOf(n->parent);
  Vec3 base = p.position;
  Vec3 s = p.scale;
  // Under a zero scale every local value lands on the parent's position, so 0 serves.
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  SetLocalPosition({div(world.x - base.x, s.x), div(world.y - base.y, s.y), div(world.z - base.z, s.z)});
}

Vec3 GameObject::localScale() const {
  Node* n = node();
  return n ? n->localScale : Vec3{1, 1, 1};
}

void GameObject::SetLocalScale(Vec3 s) const {
  Node* n = node();
  if (!n) return;
  n->localScale = s;
  world_->ScaleChanged(index_);
}

Vec3 GameObject::lossyScale() const {
  Node* n = node();
  return n ? world_->PlacementOf(index_).scale : Vec3{1, 1, 1};
}

Vec3 GameObject::localEulerAngles() const {
  Node* n = node();
  return n ? n->localEuler : Vec3{};
}

void GameObject::SetLocalEulerAngles(Vec3 e) const {
  // Rotation takes no part in placements, so nothing goes stale.
  if (Node* n = node()) n->localEuler = e;
}

Vec2 GameObject::sizeDelta() const {
  Node* n = node();
  return n ? n->size : Vec2{};
}

void GameObject::SetSizeDelta(Vec2 size) const {
  if (Node* n = node()) n->size = size;
}

void GameObject::SetText(const std::string& text) const {
  if (Text* t = GetText()) t->text = text;
}

std::string GameObject::text() const {
  Text* t = GetText();
  return t ? t->text : std::string();
}

void GameObject::SetSprite(const std::string& resourcePath) const {
  if (Image* i = GetImage()) i->sprite = resourcePath;
}

// An object with both an image and a label has both coloured.
void GameObject::SetColor(Color c) const {
  if (Image* i = GetImage()) i->color = c;
  if (Text* t = GetText()) t->color = c;
}

void GameObject::SetInteractable(bool on) const {
  if (Button* b = GetButton()) b->interactable = on;
}

bool GameObject::interactable() const {
  Button* b = GetButton();
  return b && b->interactable;
}

// With two components of one kind, the one added first is found. The kind number stands in for a
// type check before Get casts the result.
Component* GameObject::FindComponent(uint32_t kind) const {
  Node* n = node();
  if (!n) return nullptr;
  for (auto& c : n->components)
    if (c->kind_ == kind) return c.get();
  return nullptr;
}

// On a dead object the component is dropped and null returned, which Add turns into its throw-away
// widget.
Component* GameObject::AddComponent(std::unique_ptr<Component> c) const {
  Node* n = node();
  if (!n) return nullptr;
  // The owner is filled in before the listeners run, so gameObject() already works for them.
  c->world_ = world_;
  c->index_ = index_;
  c->generation_ = generation_;
  // Most objects carry one or two widgets: room for both at once.
  if (n->components.empty()) n->components.reserve(2);
  n->components.push_back(std::move(c));
  // The component lives on the heap, so this pointer stays good when the vector grows.
  Component* added = n->components.back().get();
  world_->ComponentAdded(*this, *added);
  return added;
}

// ---- World ----

int World::LayerNumber(const std::string& name) {
  auto it = std::find(layers_.begin(), layers_.end(), name);
  if (it != layers_.end()) return static_cast<int>(it - layers_.begin());
  layers_.push_back(name);
  return static_cast<int>(layers_.size() - 1);
}

const std::string& World::LayerName(int number) const {
  return number >= 0 && number < static_cast<int>(layers_.size()) ? layers_[static_cast<size_t>(number)] : kEmpty;
}

// Climbs through PlacementOf until it meets a fresh ancestor, refreshing the stale ones on the
// way. With the parent at x 10 and scale 2, a child at local x 5 with scale 3 lands at x 20 with
// scale 6.
const World::Placement& World::WorkOutPlacement(uint32_t index) const {
  Placement& p = placements_[index];
  const Node& n = *nodes_[index];
  if (n.parent == 0) {
    p.position = n.localPosition;
    p.scale = n.localScale;
  } else {
    const Placement& up = PlacementOf(n.parent);
    p.position = {up.position.x + n.localPosition.x * up.scale.x, up.position.y + n.localPosition.y * up.scale.y,
                  up.position.z + n.localPosition.z * up.scale.z};
    p.scale = {n.localScale.x * up.scale.x, n.localScale.y * up.scale.y, n.localScale.z * up.scale.z};
  }
  p.stale = false;
  // Incremented first, so the first stamp is 1 and 0 marks a placement never worked out.
  p.stamp = ++placementStamps_;
  return p;
}

// Stopping at a stale node is sound because a child is worked out only after its parents: a fresh
// placement never sits below a stale one.
void World::PlacementChanged(uint32_t index) {
  Placement& p = placements_[index];
  if (p.stale) return;  // and so is its subtree
  p.stale = true;
  for (uint32_t child : nodes_[index]->children) PlacementChanged(child);
}

void World::ScaleChanged(uint32_t index) {
  ++scaleVersion_;
  PlacementChanged(index);
}

void World::SetActive(uint32_t index, bool active) {
  Node& n = *nodes_[index];
  if (n.active == active) return;
  n.active = active;
  ++activityVersion_;
  SpreadActivity(index);
}

void World::SpreadActivity(uint32_t index) {
  Node& n = *nodes_[index];
  // The parent's flag must be settled first, hence the walk from the top down. Switching an object
  // under an inactive parent changes its own flag but not this result, so the walk ends at once.
  const bool inTree = n.active && (n.parent == 0 || nodes_[n.parent]->activeInTree);
  if (inTree == n.activeInTree) return;  // its subtree already follows it
  n.activeInTree = inTree;
  for (uint32_t child : n.children) SpreadActivity(child);
}

World::World() {
  // Index 0 stands for "no parent".
  Allocate();
}

// Clearing here runs the component destructors while the world's other members still exist.
World::~World() {
  // Widgets go in the order their objects were made, as they always have.
  for (Node* n : nodes_) n->components.clear();
}

// Hands back the index freed last, or a new one. A reused node still holds old data, so the caller
// resets it and raises its generation.
uint32_t World::Allocate() {
  if (!free_.empty()) {
    uint32_t index = free_.back();
    free_.pop_back();
    return index;
  }
  // The count starts out full, so the first call makes a block too. With 256 nodes a block, index
  // 256 opens the second.
  if (nodesInLastBlock_ == kNodeBlock) {
    nodeBlocks_.push_back(std::make_unique<Node[]>(kNodeBlock));
    nodesInLastBlock_ = 0;
  }
  nodes_.push_back(&nodeBlocks_.back()[nodesInLastBlock_++]);
  // Grows in step with nodes_ so that one index serves both. This may move the placements, so a
  // reference from PlacementOf must not be held while objects are made.
  placements_.emplace_back();
  return static_cast<uint32_t>(nodes_.size() - 1);
}

// Checks no generation: it gives whichever object lives at the index now.
Node* World::LiveNode(uint32_t index) const {
  if (index == 0 || index >= nodes_.size() || !nodes_[index]->alive) return nullptr;
  return nodes_[index];
}

GameObject World::Handle(uint32_t index) const {
  if (index == 0 || index >= nodes_.size() || !nodes_[index]->alive) return {};
  return GameObject(const_cast<World*>(this), index, nodes_[index]->generation);
}

GameObject World::Create(std::string name, GameObject parent) {
  uint32_t index = Allocate();
  Node& n = *nodes_[index];
  // If index 5 was first used with generation 1, its next object gets 2, and Lookup rejects a
  // handle that still says 1.
  uint32_t generation = n.generation + 1;
  if (generation != 1) n = Node();  // a used node starts over; a new one is as made
  n.generation = generation;
  // Alive and named before Attach, because move listeners run in there and may look the object up.
  n.alive = true;
  n.name = std::move(name);
  Attach(index, parent.IsValid() && parent.world() == this ? parent.id() : 0);
  return Handle(index);
}

// Reads the node's current parent, which is why Attach sets the parent before calling this and
// Detach clears it afterwards.
std::vector<uint32_t>& World::SiblingsOf(uint32_t index) {
  uint32_t parent = nodes_[index]->parent;
  return parent ? nodes_[parent]->children : roots_;
}

// The object must not be in a sibling list already, or it would be listed twice.
void World::Attach(uint32_t index, uint32_t parent, int siblingIndex) {
  ++treeVersion_;
  nodes_[index]->parent = parent;
  auto& siblings = SiblingsOf(index);
  // A screen's rows and parts come in handfuls: room for a few at the first.
  if (siblings.capacity() == 0) siblings.reserve(4);
  if (siblingIndex < 0 || siblingIndex >= static_cast<int>(siblings.size()))
    siblings.push_back(index);
  else
    siblings.insert(siblings.begin() + siblingIndex, index);
  PlacementChanged(index);
  SpreadActivity(index);
  // Listeners come last, when links, placement marks and activity are all up to date.
  for (auto& listener : moveListeners_) listener(index);
}

void World::Reorder(uint32_t index, int siblingIndex) {
  // Same parent: placements and activity stay as they are.
  ++treeVersion_;
  auto& siblings = SiblingsOf(index);
  // Taken out first, so the index counts the other siblings. Moving A to 2 in A B C D leaves B C
  // D, then gives B C A D.
  std::erase(siblings, index);
  if (siblingIndex < 0 || siblingIndex >= static_cast<int>(siblings.size()))
    siblings.push_back(index);
  else
    siblings.insert(siblings.begin() + siblingIndex, index);
  for (auto& listener : moveListeners_) listener(index);
}

// Leaves placement and activity as they were; SetParent follows with Attach, and Destroy refreshes
// both itself.
void World::Detach(uint32_t index) {
  ++treeVersion_;
  auto& siblings = SiblingsOf(index);
  std::erase(siblings, index);
  nodes_[index]->parent = 0;
}

void World::ComponentAdded(GameObject object, const Component& component) {
  for (auto& listener : componentListeners_) listener(object, component);
}

void World::Destroy(GameObject object) {
  // A second Destroy through the same handle ends here.
  if (!object.IsValid() || object.world() != this) return;
  uint32_t index = object.id();
  Detach(index);
  // Out of the tree it stands on its own while its destroy listeners hear of it.
  PlacementChanged(index);
  SpreadActivity(index);
  DestroyRecursive(index);
}

void World::DestroyRecursive(uint32_t index) {
  Node& n = *nodes_[index];
  // Listeners hear of a parent before its children, while the object is still alive and has its
  // components.
  for (auto& listener : destroyListeners_) listener(Handle(index));
  ++treeVersion_;
  std::vector<uint32_t> children = n.children;
  for (uint32_t child : children) DestroyRecursive(child);
  // Marked dead before its components go, so a component destructor finds its owner's handle
  // invalid. The generation stays, as the next user of the index counts on from it.
  n.alive = false;
  n.children.clear();
  n.components.clear();
  // Offered for reuse only after everything on the node is cleared.
  free_.push_back(index);
}

GameObject World::Clone(GameObject original, GameObject parent) {
  if (!original.IsValid() || original.world() != this) return {};
  // Without a valid parent the copy joins the original's siblings, at the end.
  uint32_t parentIndex = parent.IsValid() ? parent.id() : original.node()->parent;
  return Handle(CloneRecursive(original.id(), parentIndex));
}

uint32_t World::CloneRecursive(uint32_t index, uint32_t parent) {
  uint32_t copy = Allocate();
  const Node& from = *nodes_[index];
  Node& to = *nodes_[copy];
  uint32_t generation = to.generation + 1;
  to = Node();
  to.generation = generation;
  to.alive = true;
  to.name = from.name;
  to.tag = from.tag;
  to.layer = from.layer;
  to.active = from.active;
  to.localPosition = from.localPosition;
  to.localScale = from.localScale;
  to.localEuler = from.localEuler;
  to.size = from.size;
  // In the tree before components are added, so component listeners see the copy in its place with
  // its activity settled.
  Attach(copy, parent);
  GameObject handle = Handle(copy);
  for (auto& c : from.components) {
    auto cloned = c->Clone();
    // A copied component has no owner yet; it gets one before the listeners hear of it. Callbacks
    // are copied too, so a cloned button runs the same handlers as the original.
    cloned->world_ = this;
    cloned->index_ = copy;
    cloned->generation_ = generation;
    nodes_[copy]->components.push_back(std::move(cloned));
    ComponentAdded(handle, *nodes_[copy]->components.back());
  }
  std::vector<uint32_t> children = nodes_[index]->children;
  for (uint32_t child : children) CloneRecursive(child, copy);
  return copy;
}

// Inactive objects count as well. The walk has no early stop, so each call visits the whole tree.
GameObject World::FindByName(const std::string& name) const {
  GameObject found;
  ForEachInDrawOrder([&](GameObject o, bool) {
    if (!found.IsValid() && o.name() == name) found = o;
  });
  return found;
}

// Looks at each node ever made, so the cost follows the peak number of objects. Node 0 is never
// alive and is not counted.
size_t World::LiveCount() const {
  return static_cast<size_t>(std::count_if(nodes_.begin(), nodes_.end(), [](auto& n) { return n->alive; }));
}

void World::ForEachInDrawOrder(const std::function<void(GameObject, bool)>& visit) const {
  std::function<void(uint32_t, bool)> walk = [&](uint32_t index, bool parentActive) {
    const Node& n = *nodes_[index];
    bool active = parentActive && n.active;
    visit(Handle(index), active);
    // Goes by index and reads the size afresh, so a visitor may append children here; they are
    // visited too.
    for (size_t i = 0; i < n.children.size(); ++i)
      if (nodes_[n.children[i]]->alive) walk(n.children[i], active);
  };
  // A copy, so a visitor may make or destroy top-level objects; new ones are not visited in this
  // walk.
  std::vector<uint32_t> roots = roots_;
  for (uint32_t r : roots)
    if (nodes_[r]->alive) walk(r, true);
}

}  // namespace platform
