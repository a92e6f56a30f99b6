#pragma once
// The tree of named screen objects, their handles and their widgets.
// A GameObject is a small value handle; a handle to a destroyed object (or a default one) is a safe
// no-op that reads defaults, so managers may keep references to objects that come and go.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Vec2 {
  float x = 0, y = 0;
  bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vec3&) const = default;
  Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

class World;
class GameObject;
struct Node;

// Each kind of component gets a number on first use; looking a component up by kind compares numbers.
uint32_t NextComponentKind();
template <class T>
uint32_t ComponentKind() {
  static const uint32_t kind = NextComponentKind();
  return kind;
}

// Base of everything attached to an object.
class Component {
 public:
  // A copy belongs to no object until it is put on one; assigning a whole new value
  // (`o.Add<Collider2D>() = Collider2D::Box(size)`) keeps the component on its object.
  Component(const Component& other) : enabled(other.enabled), kind_(other.kind_) {}
  Component& operator=(const Component& other) {
    enabled = other.enabled;
    return *this;
  }
  virtual ~Component() = default;
  virtual std::unique_ptr<Component> Clone() const = 0;
  GameObject gameObject() const;
  // The kind it was made as (`ComponentKind<T>()` of its `ComponentOf<T>`).
  uint32_t kind() const { return kind_; }
  bool enabled = true;

 protected:
  explicit Component(uint32_t kind) : kind_(kind) {}

 private:
  friend class World;
  friend class GameObject;
  uint32_t kind_;
  World* world_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

// Every component derives from ComponentOf<itself>: `Get<T>()` finds the component made as a T.
template <class T>
class ComponentOf : public Component {
 public:
  ComponentOf() : Component(ComponentKind<T>()) {}
  std::unique_ptr<Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A label. Rich text may carry <color=#rrggbb>..</color> tags.
class Text : public ComponentOf<Text> {
 public:
  std::string text;
  Color color{0.2f, 0.15f, 0.1f, 1};
  int fontSize = 40;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool richText = true;
  // Drawn smaller, down to a third of fontSize, until it fits the label on one line: a name that must
  // stay on its plate.
  bool bestFit = false;
  // Never drawn past its box: with bestFit the wrapped lines are drawn smaller until they fit its height;
  // lines that still do not fit are left out, whole. For a long text in a card.
  bool keepInBox = false;
};

enum class ImageType { Simple, Filled };

class Image : public ComponentOf<Image> {
 public:
  std::string sprite;  // resource path; empty draws a plain box of `color`
  Color color;
  ImageType type = ImageType::Simple;
  float fillAmount = 1;  // 0-1, used by Filled images
  bool raycastTarget = true;
  bool preserveAspect = false;
};

class Button : public ComponentOf<Button> {
 public:
  bool interactable = true;
  void AddListener(std::function<void()> handler) { onClick.push_back(std::move(handler)); }
  void AddListener(std::function<void(int)> handler, int argument);
  void AddListener(std::function<void(const std::string&)> handler, std::string argument);
  void RemoveAllListeners() { onClick.clear(); }
  // Runs the click handlers (a tap that reached this button).
  void Click();
  std::vector<std::function<void()>> onClick;
  // A tap that reached the button while it is not interactable: says why (unset: the world's default).
  std::function<void()> onRefused;
};

class Slider : public ComponentOf<Slider> {
 public:
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  float value() const { return value_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);  // re-clamps the value
  void SetValue(float v);     // clamped to [min, max]
  float normalizedValue() const;
  bool wholeNumbers = false;
  bool interactable = true;
  std::function<void(float)> onValueChanged;

 private:
  float min_ = 0, max_ = 1, value_ = 0;
};

class Toggle : public ComponentOf<Toggle> {
 public:
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  bool interactable = true;
  std::function<void(bool)> onValueChanged;

 private:
  bool isOn_ = false;
};

class ScrollRect;

// Parameters and state of an animation state machine; clips themselves are not ours.
class Animator : public ComponentOf<Animator> {
 public:
  void SetBool(const std::string& name, bool v) { bools_[name] = v; }
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int v) { ints_[name] = v; }
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float v) { floats_[name] = v; }
  float GetFloat(const std::string& name) const;
  void SetTrigger(const std::string& name) { triggers_[name] = true; }
  void ResetTrigger(const std::string& name) { triggers_[name] = false; }
  bool IsTriggerSet(const std::string& name) const;
  void Play(const std::string& stateName) { state = stateName; }
  std::string controller;  // the runtime controller's name; swapping replaces the look, keeps parameters
  std::string state;       // the state the game asked for last, readable by tests

 private:
  std::map<std::string, bool> bools_;
  std::map<std::string, int> ints_;
  std::map<std::string, float> floats_;
  std::map<std::string, bool> triggers_;
};

class GameObject {
 public:
  GameObject() = default;
  GameObject(World* world, uint32_t index, uint32_t generation) : world_(world), index_(index), generation_(generation) {}

  bool IsValid() const;
  explicit operator bool() const { return IsValid(); }
  bool operator==(const GameObject& o) const {
    return world_ == o.world_ && index_ == o.index_ && generation_ == o.generation_;
  }
  World* world() const { return world_; }
  uint32_t id() const { return index_; }

  const std::string& name() const;
  void SetName(const std::string& name) const;
  const std::string& tag() const;
  void SetTag(const std::string& tag) const;
  const std::string& layer() const;
  void SetLayer(const std::string& layer) const;
  int layerNumber() const;  // the world's number for the layer's name (0: "UI")

  bool activeSelf() const;
  bool activeInHierarchy() const;
  void SetActive(bool active) const;

  GameObject parent() const;
  // Keeps the world position by default, as re-parenting on screen does.
  void SetParent(GameObject parent, bool worldPositionStays = true) const;
  int childCount() const;
  GameObject GetChild(int index) const;
  // A descendant by name path ("Panel/OkButton"); a plain name also searches every depth.
  GameObject Find(const std::string& path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index) const;
  void SetAsLastSibling() const;
  void SetAsFirstSibling() const;

  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 p) const;
  Vec3 position() const;  // world: parents' translations and scales applied
  void SetPosition(Vec3 p) const;
  Vec3 localScale() const;
  void SetLocalScale(Vec3 s) const;
  void SetLocalScale(float s) const { SetLocalScale(Vec3{s, s, s}); }
  Vec3 lossyScale() const;
  Vec3 localEulerAngles() const;
  void SetLocalEulerAngles(Vec3 e) const;
  Vec2 sizeDelta() const;
  void SetSizeDelta(Vec2 size) const;

  template <class T>
  T* Get() const;
  template <class T>
  T& Add() const;
  template <class T>
  T& GetOrAdd() const {
    T* c = Get<T>();
    return c ? *c : Add<T>();
  }

  Text* GetText() const { return Get<Text>(); }
  Image* GetImage() const { return Get<Image>(); }
  Button* GetButton() const { return Get<Button>(); }
  Slider* GetSlider() const { return Get<Slider>(); }
  Toggle* GetToggle() const { return Get<Toggle>(); }
  Animator* GetAnimator() const { return Get<Animator>(); }
  ScrollRect* GetScrollRect() const;

  // Shortcuts for the common widget calls; no-ops without the widget.
  void SetText(const std::string& text) const;
  std::string text() const;
  void SetSprite(const std::string& resourcePath) const;
  void SetColor(Color c) const;
  void SetInteractable(bool on) const;
  bool interactable() const;

  Node* node() const;

 private:
  Component* FindComponent(uint32_t kind) const;
  Component* AddComponent(std::unique_ptr<Component> c) const;
  World* world_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

struct Node {
  std::string name;
  std::string tag;
  uint16_t layer = 0;  // the world's layer number: 0 is "UI"
  bool active = true;
  // Active here and in every parent: kept by the world as objects are switched and moved in the tree.
  bool activeInTree = true;
  bool alive = false;
  uint32_t generation = 0;
  uint32_t parent = 0;  // 0: no parent (index 0 is never used)
  std::vector<uint32_t> children;
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  Vec3 localEuler;
  Vec2 size{100, 100};
  std::vector<std::unique_ptr<Component>> components;
};

// Owner of every object of a scene.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // What a tap on a shown button that is not interactable and has no reason of its own answers.
  std::function<void(GameObject)> onRefusedTap;

  GameObject Create(std::string name, GameObject parent = {});
  // Deep copy with components and children, placed under `parent` (or beside the original).
  GameObject Clone(GameObject original, GameObject parent = {});
  void Destroy(GameObject object);
  // Top-level objects in creation order (they draw in this order).
  const std::vector<uint32_t>& Roots() const { return roots_; }
  GameObject Handle(uint32_t index) const;
  // The first live object with this name, searched in draw order.
  GameObject FindByName(const std::string& name) const;
  // Asked for by every handle call: kept inline.
  Node* Lookup(uint32_t index, uint32_t generation) const {
    if (index == 0 || index >= nodes_.size()) return nullptr;
    Node* n = nodes_[index];
    return n->alive && n->generation == generation ? n : nullptr;
  }
  Node* LiveNode(uint32_t index) const;  // null when no object lives there
  size_t LiveCount() const;

  // Called with every object about to be destroyed (tweens and bodies forget it).
  void AddDestroyListener(std::function<void(GameObject)> listener) { destroyListeners_.push_back(std::move(listener)); }
  // Called with every component put on an object, added or cloned; frame systems note their objects here
  // (a listener only takes note: it adds no components or listeners).
  void AddComponentListener(std::function<void(GameObject, const Component&)> listener) {
    componentListeners_.push_back(std::move(listener));
  }
  // Changes whenever an object is created, destroyed or moved in the tree (a new draw order).
  uint64_t TreeVersion() const { return treeVersion_; }
  // Called with an object put in the tree or taken out of it (created, re-parented, re-placed among its
  // siblings); registries hear here whether their own members' order may have changed.
  void AddMoveListener(std::function<void(uint32_t index)> listener) { moveListeners_.push_back(std::move(listener)); }

  // Layer names by number, numbered as first seen; 0 is "UI".
  int LayerNumber(const std::string& name);
  const std::string& LayerName(int number) const;

  // World position and scale of a live object: parents' translations and scales applied. Worked out once
  // per object until its own or a parent's position or scale changes, or it moves in the tree.
  struct Placement {
    bool stale = true;  // a stale placement's whole subtree is stale too
    Vec3 position;
    Vec3 scale{1, 1, 1};
    // A new number each time it is worked out: while it holds, neither the object's nor a parent's
    // position or scale was set to other bits since.
    uint64_t stamp = 0;
  };
  const Placement& PlacementOf(uint32_t index) const {
    const Placement& p = placements_[index];
    return p.stale ? WorkOutPlacement(index) : p;
  }
  // The object's (and so its subtree's) placement must be worked out again.
  void PlacementChanged(uint32_t index);
  // Changes whenever an object is switched on or off (its own flag, not its parents').
  uint64_t ActivityVersion() const { return activityVersion_; }
  // Changes whenever an object's own scale is set.
  uint64_t ScaleVersion() const { return scaleVersion_; }

  // Walks live objects in draw order (parents before children, earlier siblings first).
  void ForEachInDrawOrder(const std::function<void(GameObject, bool activeInHierarchy)>& visit) const;

  // Internal helpers for GameObject.
  std::vector<uint32_t>& SiblingsOf(uint32_t index);
  void Attach(uint32_t index, uint32_t parent, int siblingIndex = -1);
  void Detach(uint32_t index);
  void Reorder(uint32_t index, int siblingIndex);  // among its siblings, as Attach places it
  void SetActive(uint32_t index, bool active);
  void ScaleChanged(uint32_t index);
  void ComponentAdded(GameObject object, const Component& component);

 private:
  uint32_t Allocate();
  void DestroyRecursive(uint32_t index);
  // Works out the object's activity in the tree from its parent's, and its subtree's where that changed.
  void SpreadActivity(uint32_t index);
  uint32_t CloneRecursive(uint32_t index, uint32_t parent);
  // Nodes live in blocks made a batch at a time (a screen makes thousands at the start), and stay where
  // they are made: a Node* stays good while the tree grows.
  static constexpr size_t kNodeBlock = 256;
  std::vector<std::unique_ptr<Node[]>> nodeBlocks_;
  size_t nodesInLastBlock_ = kNodeBlock;
  std::vector<Node*> nodes_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> roots_;
  std::vector<std::function<void(GameObject)>> destroyListeners_;
  std::vector<std::function<void(GameObject, const Component&)>> componentListeners_;
  std::vector<std::function<void(uint32_t)>> moveListeners_;
  std::vector<std::string> layers_{"UI"};
  uint64_t treeVersion_ = 0;
  uint64_t activityVersion_ = 0;
  uint64_t scaleVersion_ = 0;
  mutable std::vector<Placement> placements_;  // by object index, beside nodes_
  mutable uint64_t placementStamps_ = 0;       // the last stamp given
  const Placement& WorkOutPlacement(uint32_t index) const;
};

inline Node* GameObject::node() const { return world_ ? world_->Lookup(index_, generation_) : nullptr; }

inline bool GameObject::IsValid() const { return node() != nullptr; }

// Most sets leave the flag as it is: those cost a look, not a call.
inline void GameObject::SetActive(bool active) const {
  const Node* n = node();
  if (n && n->active != active) world_->SetActive(index_, active);
}

inline Vec3 GameObject::position() const {
  return node() ? world_->PlacementOf(index_).position : Vec3{};
}

inline bool GameObject::activeInHierarchy() const {
  const Node* n = node();
  return n && n->activeInTree;
}

template <class T>
T* GameObject::Get() const {
  return static_cast<T*>(FindComponent(ComponentKind<T>()));
}

template <class T>
T& GameObject::Add() const {
  Component* c = AddComponent(std::make_unique<T>());
  if (!c) {
    // Adding to a dead object: hand back a throw-away widget so the caller's writes are harmless.
    static thread_local T sink;
    sink = T();
    return sink;
  }
  return static_cast<T&>(*c);
}

class ScrollRect : public ComponentOf<ScrollRect> {
 public:
  Vec2 contentPosition;
  Vec2 contentSize;
  bool horizontal = false, vertical = true;
  // The object a drag or the wheel moves: at local y `contentTop` its top shows at the viewport's top
  // edge, and it moves up from there by its own height less the viewport's. Unset: the view scrolls
  // nothing itself.
  GameObject content;
  float contentTop = 0;
};

inline ScrollRect* GameObject::GetScrollRect() const { return Get<ScrollRect>(); }

}  // namespace platform
