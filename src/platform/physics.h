#pragma once
// A small 2D collision layer of our own. Colliders (circles and axis-aligned boxes) sit on
// objects and take their place from the object's world position every step, so static and
// kinematic colliders simply follow their transforms. Dynamic bodies fall under gravity times
// their gravity scale, move by their velocity and are pushed out of solid colliders (ground,
// walls). The world steps at a fixed 50 Hz, whatever the frame rate.
//
// Contacts: a trigger on either side makes a trigger contact (no push), otherwise a solid one.
// A pair is considered only when one side has a simulated body; a solid contact also needs a
// dynamic side. Each contact raises one enter event when it begins, on both objects: to every
// component of the object that is a ContactListener, and to the world's contact callbacks.
// Switching a collider between trigger and solid starts a new contact.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/object.h"
#include "platform/object_registry.h"

namespace platform {

enum class ColliderShape { Circle, Box };

class Collider2D : public ComponentOf<Collider2D> {
 public:
  ColliderShape shape = ColliderShape::Box;
  Vec2 size{100, 100};  // box, in local units (scaled by the object's scale)
  float radius = 50;    // circle, in local units
  Vec2 offset;          // from the object's position
  bool isTrigger = false;

  static Collider2D Box(Vec2 size, bool trigger = false);
  static Collider2D Circle(float radius, bool trigger = false);
};

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody2D : public ComponentOf<Rigidbody2D> {
 public:
  BodyType bodyType = BodyType::Dynamic;
  bool simulated = true;   // off: the body and its collider take no part at all
  float gravityScale = 1;
  Vec2 velocity;           // world units per second
  float angularVelocity = 0;  // degrees per second about z
};

struct Collision2D {
  GameObject gameObject;  // the other object
  Vec2 normal;            // from the other object towards this one
};

// Mix into a component to hear about its object's contacts.
class ContactListener {
 public:
  virtual ~ContactListener() = default;
  virtual void OnTriggerEnter2D(GameObject /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
};

struct ContactEvent {
  GameObject a, b;
  bool trigger = false;
  Vec2 normal;  // from b towards a
};

class Physics2D {
 public:
  static constexpr float kFixedStep = 0.02f;  // 50 Hz
  static constexpr int kMaxStepsPerFrame = 8;  // a long frame drops the rest rather than lag behind

  explicit Physics2D(World& world);
  ~Physics2D();

  Vec2 gravity{0, -9.81f};

  // The frame system: runs as many fixed steps as the frame's time covers.
  void Update(float dt);
  // One fixed step: the fixed-step callbacks, then movement and contacts, then the events.
  void Step();

  // Runs at the start of every fixed step (per-step movement of players and the like); one added during a
  // step first runs at the next.
  void AddFixedStepCallback(std::function<void()> callback) { fixedStep_.push_back(std::move(callback)); }
  void AddContactCallback(std::function<void(const ContactEvent&)> callback) {
    contactCallbacks_.push_back(std::move(callback));
  }

  // Layers that never touch each other (by the objects' layer names).
  void IgnoreLayerCollision(const std::string& a, const std::string& b, bool ignore = true);
  bool LayersCollide(const std::string& a, const std::string& b) const;
  bool LayersCollide(int a, int b) const;  // by the world's layer numbers

  // Objects whose enabled collider contains the point, the one drawn on top first.
  std::vector<GameObject> OverlapPointAll(Vec2 point) const;
  GameObject OverlapPoint(Vec2 point) const;

  // Contacts touching at the end of the last step.
  size_t ContactCount() const { return contacts_.size(); }

 private:
  struct Shape;
  struct Contact {
    GameObject a, b;
    bool trigger = false;
  };
  struct Touch {
    size_t a, b;  // shapes of the step, a drawn before b
    bool trigger;
    Vec2 normal;
  };
  // An active collider with its object's node and body (null: none), found once while the active list holds.
  struct Part {
    GameObject object;
    const Node* node;
    const Collider2D* collider;
    Rigidbody2D* body;
  };
  const std::vector<Part>& Parts() const;
  // A part with a body that moves or is moved (not static), switched on: only such pairs are tested.
  static bool Moves(const Part& part);
  // The colliders taking part, in draw order, into `shapes` (emptied first).
  void Gather(std::vector<Shape>& shapes) const;
  // Tests one pair (i drawn before j) and notes the touch; true when it pushed them apart.
  bool Meet(std::vector<Shape>& shapes, size_t i, size_t j, bool trigger);
  // The step's touches become the contacts, with an enter event for each that is new.
  void Contacts(const std::vector<Shape>& shapes);
  void Dispatch(const std::vector<ContactEvent>& events);

  World& world_;
  mutable ObjectRegistry colliders_;  // the objects that carry a collider
  mutable std::vector<Part> parts_;
  mutable uint64_t partsVersion_ = 0;  // the registry's active list version `parts_` was made from
  mutable bool partsKnown_ = false;     // false also once a body was put on any object
  float accumulator_ = 0;
  // A deque, so that a callback adding another while the step runs them leaves the running one in place.
  std::deque<std::function<void()>> fixedStep_;
  std::vector<std::function<void(const ContactEvent&)>> contactCallbacks_;
  std::vector<uint8_t> ignored_;  // layer pairs that never touch: [a * ignoredLayers_ + b], both ways
  size_t ignoredLayers_ = 0;
  std::vector<Contact> contacts_;
  // A step's working lists, kept to spare the allocations.
  std::vector<Shape> stepShapes_;
  // What a part's shape and its movement are made of, bit for bit; the placement by its stamp.
  struct PartInput {
    uint64_t placement = 0;
    uint32_t size[2] = {}, radius = 0, offset[2] = {}, velocity[2] = {}, angularVelocity = 0;
    uint16_t layer = 0;
    uint8_t colliderEnabled = 0, shape = 0, trigger = 0, body = 0, bodyEnabled = 0, simulated = 0, bodyType = 0;
    bool operator==(const PartInput&) const = default;
  };
  PartInput InputOf(const Part& part) const;
  // When nothing is dynamic no pair pushes and the touches follow from the shapes alone. A step whose parts
  // are the last step's, made of the same inputs, would gather and move the same shapes, meet the same
  // touches, and set its figures back where they were set then (the placements kept their stamps, so that
  // set changed no bit): it keeps the last step's shapes, touches and contacts.
  bool StandsAsLastStep(const std::vector<Part>& parts) const;
  bool Matches(const Part& part, const PartInput& input) const;
  std::vector<PartInput> lastInputs_;
  bool lastTouchesStill_ = false;  // the last step's touches came from `lastInputs_` with nothing dynamic
  mutable uint64_t partsBuilds_ = 0;  // changes whenever `parts_` is made again
  uint64_t lastPartsBuild_ = 0;
  uint64_t layersVersion_ = 0;     // changes with every layer pair switched
  uint64_t lastLayersVersion_ = 0;
  std::vector<size_t> stepMoving_;  // the step's shapes with a body, in order
  std::vector<Touch> stepTouches_;
  std::vector<Contact> stepContacts_;
};

}  // namespace platform
