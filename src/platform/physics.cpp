#include "platform/physics.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform {

namespace {

// Shapes this close still touch, so a body resting on the ground keeps its contact.
constexpr float kContactSlop = 0.01f;
// Passes over the solid contacts in each sub-step.
constexpr int kSolverPasses = 8;
// How far past a shape's edge its reach box goes, beyond the slop: far more than a step's rounding.
constexpr float kReachMargin = kContactSlop + 1.0f;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Length(Vec2 v) { return std::hypot(v.x, v.y); }

struct Overlap {
  bool touching = false;
  float penetration = 0;  // > 0: pushed apart by this much
  Vec2 normal{0, 1};      // from the second shape towards the first
};

}  // namespace

Collider2D Collider2D::Box(Vec2 size, bool trigger) {
  Collider2D c;
  c.shape = ColliderShape::Box;
  c.size = size;
  c.isTrigger = trigger;
  return c;
}

Collider2D Collider2D::Circle(float radius, bool trigger) {
  Collider2D c;
  c.shape = ColliderShape::Circle;
  c.radius = radius;
  c.isTrigger = trigger;
  return c;
}

struct Physics2D::Shape {
  GameObject object;
  Rigidbody2D* body = nullptr;  // simulated and enabled, or null
  bool dynamic = false;
  bool trigger = false;
  bool circle = false;
  Vec2 position;      // the object's world position
  Vec2 offset;        // scaled collider offset
  Vec2 halfExtents;   // box
  float radius = 0;   // circle
  float z = 0;
  int layer = 0;

  // A box around the shape wider than any touch reaches (the slop and then some, for rounding): two shapes
  // whose boxes miss each other cannot touch, and the exact test is spared.
  Vec2 reachMin, reachMax;

  Vec2 Centre() const { return {position.x + offset.x, position.y + offset.y}; }
  float SmallestExtent() const { return circle ? radius : std::min(halfExtents.x, halfExtents.y); }
  void Reach() {
    const Vec2 c = Centre();
    const float ex = std::fabs(circle ? radius : halfExtents.x), ey = std::fabs(circle ? radius : halfExtents.y);
    const float mx = kReachMargin + 1e-4f * (std::fabs(c.x) + ex), my = kReachMargin + 1e-4f * (std::fabs(c.y) + ey);
    reachMin = {c.x - ex - mx, c.y - ey - my};
    reachMax = {c.x + ex + mx, c.y + ey + my};
  }
  // False whenever either box is not a number, so such shapes still meet the exact test.
  bool Misses(const Shape& o) const {
    return reachMax.x < o.reachMin.x || o.reachMax.x < reachMin.x || reachMax.y < o.reachMin.y ||
           o.reachMax.y < reachMin.y;
  }
};

namespace {

Overlap CircleCircle(Vec2 a, float ra, Vec2 b, float rb) {
  Overlap o;
  Vec2 d{a.x - b.x, a.y - b.y};
  float distance = Length(d);
  o.penetration = ra + rb - distance;
  o.touching = o.penetration > -kContactSlop;
  if (distance > 1e-6f) o.normal = {d.x / distance, d.y / distance};
  return o;
}

Overlap BoxBox(Vec2 a, Vec2 ha, Vec2 b, Vec2 hb) {
  Overlap o;
  float dx = ha.x + hb.x - std::fabs(a.x - b.x);
  float dy = ha.y + hb.y - std::fabs(a.y - b.y);
  o.touching = dx > -kContactSlop && dy > -kContactSlop;
  if (dx < dy) {
    o.penetration = dx;
    o.normal = {a.x >= b.x ? 1.0f : -1.0f, 0};
  } else {
    o.penetration = dy;
    o.normal = {0, a.y >= b.y ? 1.0f : -1.0f};
  }
  return o;
}

Overlap CircleBox(Vec2 c, float r, Vec2 b, Vec2 hb) {
  Overlap o;
  Vec2 closest{std::clamp(c.x, b.x - hb.x, b.x + hb.x), std::clamp(c.y, b.y - hb.y, b.y + hb.y)};
  Vec2 d{c.x - closest.x, c.y - closest.y};
  float distance = Length(d);
  if (distance > 1e-6f) {
    o.penetration = r - distance;
    o.normal = {d.x / distance, d.y / distance};
  } else {
    // The centre is inside the box: out through the nearest side.
    float left = c.x - (b.x - hb.x), right = (b.x + hb.x) - c.x;
    float bottom = c.y - (b.y - hb.y), top = (b.y + hb.y) - c.y;
    float nearest = std::min({left, right, bottom, top});
    o.penetration = r + nearest;
    if (nearest == top) o.normal = {0, 1};
    else if (nearest == bottom) o.normal = {0, -1};
    else if (nearest == right) o.normal = {1, 0};
    else o.normal = {-1, 0};
  }
  o.touching = o.penetration > -kContactSlop;
  return o;
}

}  // namespace

Physics2D::Physics2D(World& world)
    : world_(world), colliders_(world, ComponentKind<Collider2D>()) {
  // A body put on an object (added or cloned) may join a collider already taking part.
  world_.AddComponentListener([this](GameObject, const Component& component) {
    if (component.kind() == ComponentKind<Rigidbody2D>()) partsKnown_ = false;
  });
}

Physics2D::~Physics2D() = default;

void Physics2D::IgnoreLayerCollision(const std::string& a, const std::string& b, bool ignore) {
  const size_t x = static_cast<size_t>(world_.LayerNumber(a)), y = static_cast<size_t>(world_.LayerNumber(b));
  const size_t size = std::max(x, y) + 1;
  if (ignoredLayers_ < size) {
    std::vector<uint8_t> grown(size * size, 0);
    for (size_t row = 0; row < ignoredLayers_; ++row)
      std::copy_n(ignored_.begin() + static_cast<std::ptrdiff_t>(row * ignoredLayers_), ignoredLayers_,
                  grown.begin() + static_cast<std::ptrdiff_t>(row * size));
    ignored_ = std::move(grown);
    ignoredLayers_ = size;
  }
  ignored_[x * ignoredLayers_ + y] = ignore;
  ignored_[y * ignoredLayers_ + x] = ignore;
  ++layersVersion_;
}

bool Physics2D::LayersCollide(const std::string& a, const std::string& b) const {
  return LayersCollide(world_.LayerNumber(a), world_.LayerNumber(b));
}

bool Physics2D::LayersCollide(int a, int b) const {
  const size_t x = static_cast<size_t>(a), y = static_cast<size_t>(b);
  return x >= ignoredLayers_ || y >= ignoredLayers_ || !ignored_[x * ignoredLayers_ + y];
}

const std::vector<Physics2D::Part>& Physics2D::Parts() const {
  const std::vector<ObjectRegistry::Member>& active = colliders_.ActiveInDrawOrder();
  // Components are never taken off a live object and a node stays where it is while it lives, so while the
  // active list holds (no object destroyed or switched) and no body was put on an object, each member's node
  // and body are the ones found last time.
  if (partsKnown_ && partsVersion_ == colliders_.ActiveListVersion()) return parts_;
  parts_.clear();
  for (const ObjectRegistry::Member& m : active)
    parts_.push_back({m.object, m.object.node(), static_cast<const Collider2D*>(m.component), m.object.Get<Rigidbody2D>()});
  partsVersion_ = colliders_.ActiveListVersion();
  partsKnown_ = true;
  ++partsBuilds_;
  return parts_;
}

Physics2D::PartInput Physics2D::InputOf(const Part& part) const {
  auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
  PartInput in;
  const Collider2D& c = *part.collider;
  in.placement = world_.PlacementOf(part.object.id()).stamp;
  in.size[0] = bits(c.size.x);
  in.size[1] = bits(c.size.y);
  in.radius = bits(c.radius);
  in.offset[0] = bits(c.offset.x);
  in.offset[1] = bits(c.offset.y);
  in.layer = part.node->layer;
  in.colliderEnabled = c.enabled;
  in.shape = static_cast<uint8_t>(c.shape);
  in.trigger = c.isTrigger;
  if (const Rigidbody2D* b = part.body) {
    in.body = 1;
    in.bodyEnabled = b->enabled;
    in.simulated = b->simulated;
    in.bodyType = static_cast<uint8_t>(b->bodyType);
    in.velocity[0] = bits(b->velocity.x);
    in.velocity[1] = bits(b->velocity.y);
    in.angularVelocity = bits(b->angularVelocity);
  }
  return in;
}

bool Physics2D::Matches(const Part& part, const PartInput& in) const {
  auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
  const Collider2D& c = *part.collider;
  if (in.placement != world_.PlacementOf(part.object.id()).stamp || in.layer != part.node->layer ||
      in.colliderEnabled != c.enabled || in.shape != static_cast<uint8_t>(c.shape) || in.trigger != c.isTrigger ||
      in.size[0] != bits(c.size.x) || in.size[1] != bits(c.size.y) || in.radius != bits(c.radius) ||
      in.offset[0] != bits(c.offset.x) || in.offset[1] != bits(c.offset.y))
    return false;
  const Rigidbody2D* b = part.body;
  if (!b) return !in.body;
  // A turning body is turned by every step.
  return in.body && in.bodyEnabled == b->enabled && in.simulated == b->simulated &&
         in.bodyType == static_cast<uint8_t>(b->bodyType) && in.velocity[0] == bits(b->velocity.x) &&
         in.velocity[1] == bits(b->velocity.y) && in.angularVelocity == bits(b->angularVelocity) &&
         !(b->angularVelocity != 0 && b->enabled && b->simulated);
}

bool Physics2D::StandsAsLastStep(const std::vector<Part>& parts) const {
  if (!lastTouchesStill_ || lastPartsBuild_ != partsBuilds_ || lastLayersVersion_ != layersVersion_ ||
      lastInputs_.size() != parts.size())
    return false;
  for (size_t i = 0; i < parts.size(); ++i)
    if (!Matches(parts[i], lastInputs_[i])) return false;
  return true;
}

bool Physics2D::Moves(const Part& part) {
  const Rigidbody2D* body = part.body;
  return body && part.collider->enabled && body->enabled && body->simulated && body->bodyType != BodyType::Static;
}

void Physics2D::Gather(std::vector<Shape>& shapes) const {
  shapes.clear();
  for (const Part& part : Parts()) {
    const Collider2D* collider = part.collider;
    if (!collider->enabled) continue;
    Rigidbody2D* body = part.body;
    if (body && (!body->enabled || !body->simulated)) continue;  // switched off: takes no part
    Shape& shape = shapes.emplace_back();
    shape.object = part.object;
    shape.body = body && body->bodyType != BodyType::Static ? body : nullptr;
    shape.dynamic = shape.body && body->bodyType == BodyType::Dynamic;
    shape.trigger = collider->isTrigger;
    shape.circle = collider->shape == ColliderShape::Circle;
    const World::Placement& placement = world_.PlacementOf(part.object.id());
    Vec3 p = placement.position;
    Vec3 s = placement.scale;
    float sx = std::fabs(s.x), sy = std::fabs(s.y);
    shape.position = {p.x, p.y};
    shape.z = p.z;
    shape.offset = {collider->offset.x * sx, collider->offset.y * sy};
    shape.halfExtents = {collider->size.x * sx * 0.5f, collider->size.y * sy * 0.5f};
    shape.radius = collider->radius * std::max(sx, sy);
    shape.layer = part.node->layer;
    shape.Reach();
  }
}

bool Physics2D::Meet(std::vector<Shape>& shapes, size_t i, size_t j, bool trigger) {
  Shape& a = shapes[i];
  Shape& b = shapes[j];
  Overlap o;
  if (a.circle && b.circle) {
    o = CircleCircle(a.Centre(), a.radius, b.Centre(), b.radius);
  } else if (!a.circle && !b.circle) {
    o = BoxBox(a.Centre(), a.halfExtents, b.Centre(), b.halfExtents);
  } else if (a.circle) {
    o = CircleBox(a.Centre(), a.radius, b.Centre(), b.halfExtents);
  } else {
    o = CircleBox(b.Centre(), b.radius, a.Centre(), a.halfExtents);
    o.normal = {-o.normal.x, -o.normal.y};
  }
  if (!o.touching) return false;
  // One touch per pair and kind a step, with the normal it first had.
  bool known = std::any_of(stepTouches_.begin(), stepTouches_.end(),
                           [&](const Touch& t) { return t.a == i && t.b == j && t.trigger == trigger; });
  if (!known) stepTouches_.push_back({i, j, trigger, o.normal});
  if (trigger || o.penetration <= 0) return false;
  // Push apart and stop the approach along the normal.
  Vec2 n = o.normal;
  float shareA = a.dynamic && b.dynamic ? 0.5f : (a.dynamic ? 1.0f : 0.0f);
  float shareB = 1.0f - shareA;
  a.position.x += n.x * o.penetration * shareA;
  a.position.y += n.y * o.penetration * shareA;
  b.position.x -= n.x * o.penetration * shareB;
  b.position.y -= n.y * o.penetration * shareB;
  a.Reach();
  b.Reach();
  Vec2 va = a.dynamic ? a.body->velocity : Vec2{};
  Vec2 vb = b.dynamic ? b.body->velocity : Vec2{};
  float approach = Dot({va.x - vb.x, va.y - vb.y}, n);
  if (approach < 0) {
    if (a.dynamic) {
      a.body->velocity.x -= n.x * approach * shareA;
      a.body->velocity.y -= n.y * approach * shareA;
    }
    if (b.dynamic) {
      b.body->velocity.x += n.x * approach * shareB;
      b.body->velocity.y += n.y * approach * shareB;
    }
  }
  return true;
}

void Physics2D::Update(float dt) {
  if (dt <= 0) return;
  accumulator_ += dt;
  int steps = 0;
  while (accumulator_ >= kFixedStep - 1e-6f && steps < kMaxStepsPerFrame) {
    Step();
    accumulator_ -= kFixedStep;
    ++steps;
  }
  accumulator_ = std::clamp(accumulator_, 0.0f, kFixedStep);
}

void Physics2D::Step() {
  // Those added while these run wait for the next step.
  for (size_t i = 0, count = fixedStep_.size(); i < count; ++i) fixedStep_[i]();

  // A pair is tested only when one side has a body that moves: with none (the cafe between guests, every
  // closed mini-game) nothing moves, nothing touches and the contacts are over.
  const std::vector<Part>& parts = Parts();
  if (std::none_of(parts.begin(), parts.end(), Moves)) {
    contacts_.clear();
    lastTouchesStill_ = false;
    return;
  }

  std::vector<Shape>& shapes = stepShapes_;
  std::vector<size_t>& moving = stepMoving_;
  // Standing as it stood, the step would also make the contacts it made, with no new one.
  if (StandsAsLastStep(parts)) return;
  lastInputs_.clear();
  for (const Part& part : parts) lastInputs_.push_back(InputOf(part));
  lastPartsBuild_ = partsBuilds_;
  lastLayersVersion_ = layersVersion_;
  Gather(shapes);
  moving.clear();
  for (size_t i = 0; i < shapes.size(); ++i)
    if (shapes[i].body) moving.push_back(i);
  const float dt = kFixedStep;

  // Gravity first, then the step is cut so that no dynamic body moves more than half its size at once.
  int substeps = 1;
  for (size_t i : moving) {
    Shape& s = shapes[i];
    if (!s.dynamic) continue;
    s.body->velocity.x += gravity.x * s.body->gravityScale * dt;
    s.body->velocity.y += gravity.y * s.body->gravityScale * dt;
    float travel = Length(s.body->velocity) * dt;
    float extent = std::max(s.SmallestExtent(), 0.01f);
    substeps = std::max(substeps, static_cast<int>(std::ceil(travel / (extent * 0.5f))));
  }
  substeps = std::min(substeps, 16);
  const float h = dt / substeps;

  lastTouchesStill_ = std::none_of(moving.begin(), moving.end(), [&](size_t i) { return shapes[i].dynamic; });
  for (int sub = 0; sub < substeps; ++sub) {
    for (size_t i : moving) {
      Shape& s = shapes[i];
      s.position.x += s.body->velocity.x * h;
      s.position.y += s.body->velocity.y * h;
      s.Reach();
    }
    if (sub == 0) stepTouches_.clear();
    // A few passes settle stacks (a body resting on a body resting on the ground).
    for (int pass = 0; pass < kSolverPasses; ++pass) {
      bool pushed = false;
      // Every pair in draw order (i before j), skipping those where neither side has a body: a shape
      // with a body meets every later one, a shape without only the later ones with a body.
      const size_t count = shapes.size(), movingCount = moving.size();  // a pair's test adds no shape
      size_t nextMoving = 0;
      for (size_t i = 0; i < count; ++i) {
        while (nextMoving < movingCount && moving[nextMoving] <= i) ++nextMoving;
        const Shape& a = shapes[i];
        auto consider = [&](size_t j) {
          const Shape& b = shapes[j];
          const bool trigger = a.trigger || b.trigger;
          // Without a dynamic side only triggers meet; the passes after the first only push.
          if (trigger ? pass > 0 : !a.dynamic && !b.dynamic) return;
          if (a.Misses(b) || !LayersCollide(a.layer, b.layer)) return;
          if (Meet(shapes, i, j, trigger)) pushed = true;
        };
        if (a.body) {
          for (size_t j = i + 1; j < count; ++j) consider(j);
        } else {
          for (size_t k = nextMoving; k < movingCount; ++k) consider(moving[k]);
        }
      }
      if (!pushed) break;
    }
  }

  for (size_t i : moving) {
    Shape& s = shapes[i];
    s.object.SetPosition({s.position.x, s.position.y, s.z});
    if (s.body->angularVelocity != 0) {
      Vec3 e = s.object.localEulerAngles();
      e.z += s.body->angularVelocity * dt;
      s.object.SetLocalEulerAngles(e);
    }
  }

  Contacts(shapes);
}

void Physics2D::Contacts(const std::vector<Shape>& shapes) {
  // Enter events for contacts that were not there at the end of the last step.
  std::vector<Contact>& now = stepContacts_;
  now.clear();
  std::vector<ContactEvent> events;
  for (const Touch& t : stepTouches_) {
    Contact contact{shapes[t.a].object, shapes[t.b].object, t.trigger};
    bool known = std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) {
      return c.trigger == contact.trigger &&
             ((c.a == contact.a && c.b == contact.b) || (c.a == contact.b && c.b == contact.a));
    });
    if (!known) events.push_back({contact.a, contact.b, contact.trigger, t.normal});
    now.push_back(contact);
  }
  contacts_.swap(now);
  Dispatch(events);
}

void Physics2D::Dispatch(const std::vector<ContactEvent>& events) {
  auto tell = [](GameObject self, GameObject other, bool trigger, Vec2 normal) {
    for (size_t k = 0; self.IsValid() && k < self.node()->components.size(); ++k) {
      auto* listener = dynamic_cast<ContactListener*>(self.node()->components[k].get());
      if (!listener) continue;
      if (trigger) {
        listener->OnTriggerEnter2D(other);
      } else {
        listener->OnCollisionEnter2D(Collision2D{other, normal});
      }
    }
  };
  for (const ContactEvent& event : events) {
    if (!event.a.IsValid() || !event.b.IsValid()) continue;
    for (auto& callback : contactCallbacks_) callback(event);
    tell(event.a, event.b, event.trigger, event.normal);
    tell(event.b, event.a, event.trigger, {-event.normal.x, -event.normal.y});
  }
}

std::vector<GameObject> Physics2D::OverlapPointAll(Vec2 point) const {
  std::vector<GameObject> found;
  std::vector<Shape> shapes;
  Gather(shapes);
  for (auto it = shapes.rbegin(); it != shapes.rend(); ++it) {
    Vec2 c = it->Centre();
    bool inside = it->circle ? Length({point.x - c.x, point.y - c.y}) <= it->radius
                             : std::fabs(point.x - c.x) <= it->halfExtents.x && std::fabs(point.y - c.y) <= it->halfExtents.y;
    if (inside) found.push_back(it->object);
  }
  return found;
}

GameObject Physics2D::OverlapPoint(Vec2 point) const {
  auto all = OverlapPointAll(point);
  return all.empty() ? GameObject{} : all.front();
}

}  // namespace platform
