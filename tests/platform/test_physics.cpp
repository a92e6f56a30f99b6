// The collision layer, stepped on game time at 60 frames a second.
#include <cmath>
#include <functional>
#include <random>
#include <gtest/gtest.h>

#include "platform/object.h"
#include "platform/physics.h"

namespace {

using namespace platform;

// Frames and physics steps differ in length: steps come 50 to the second, so a frame of this
// length brings one step or none.
constexpr float kFrame = 1.0f / 60.0f;

// Hears its object's contacts, as game components do.
class Probe : public ComponentOf<Probe>, public ContactListener {
 public:
  // Probe does not clear these lists itself, so their sizes count the enters so far, and a test
  // can tell a lasting contact from a repeated one.
  void OnTriggerEnter2D(GameObject other) override { triggers.push_back(other); }
  void OnCollisionEnter2D(const Collision2D& collision) override { collisions.push_back(collision); }
  std::vector<GameObject> triggers;
  std::vector<Collision2D> collisions;
};

class PhysicsTest : public ::testing::Test {
 protected:
  // A collider without a body, so gravity does not move it. size is the full extent: a height of
  // 40 centred on y = 0 puts the top at 20.
  GameObject Solid(const std::string& name, Vec3 at, Vec2 size, const std::string& tag = "") {
    GameObject o = world.Create(name);
    o.SetPosition(at);
    o.SetTag(tag);
    o.Add<Collider2D>() = Collider2D::Box(size);
    return o;
  }
  // A round body that hears its own contacts. A gravityScale of 0 lets it float, so tests can park
  // it on a zone.
  GameObject Ball(Vec3 at, float radius, float gravityScale) {
    GameObject o = world.Create("Ball");
    o.SetPosition(at);
    o.Add<Collider2D>() = Collider2D::Circle(radius);
    o.Add<Rigidbody2D>().gravityScale = gravityScale;
    o.Add<Probe>();
    return o;
  }
  void Run(float seconds) {
    // Rounds to the nearest whole frame: 0.1 s gives 6 frames. Without the 0.5, a quotient that
    // comes out just under 6 would give 5.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) physics.Update(kFrame);
  }

  World world;
  Physics2D physics{world};
};

TEST_F(PhysicsTest, FallingBodyLandsOnTheGroundAndStays) {
  Solid("Ground", {0, 0, 0}, {1000, 40}, "Ground");
  GameObject ball = Ball({0, 300, 0}, 10, 60);
  // At 9.81 * 60, about 589 units per second squared, the drop of 270 from y = 300 to 30 takes
  // just under a second, so the ball has landed well before this ends.
  Run(2.0f);
  EXPECT_NEAR(ball.position().y, 30, 0.05f) << "resting on the ground's top at 20";
  Run(3.0f);
  EXPECT_NEAR(ball.position().y, 30, 0.05f) << "and stays there";
  EXPECT_NEAR(ball.position().x, 0, 1e-4f);
  // One step's pull, about 589 * 0.02 = 11.8 units a second, may remain on a resting body. More
  // would mean that gravity piles up while the ground holds it.
  EXPECT_LT(std::fabs(ball.Get<Rigidbody2D>()->velocity.y), 9.81f * 60 * Physics2D::kFixedStep + 1e-3f);
  auto& hits = ball.Get<Probe>()->collisions;
  ASSERT_EQ(hits.size(), 1u) << "one enter for the whole resting contact";
  EXPECT_EQ(hits[0].gameObject.tag(), "Ground");
  EXPECT_NEAR(hits[0].normal.y, 1, 1e-4f);
  EXPECT_EQ(physics.ContactCount(), 1u);
}

TEST_F(PhysicsTest, StackedBodiesRestWithoutSinking) {
  Solid("Ground", {0, 0, 0}, {1000, 20});
  std::vector<GameObject> stack;
  // Starts at 30, 55, 80 and 105, with gaps of 5 between balls 20 across. At rest the centres are
  // 20 apart from 20 upwards, the lowest one a radius above the ground's top at 10.
  for (int i = 0; i < 4; ++i) stack.push_back(Ball({0, 30.0f + 25 * i, 0}, 10, 60));
  Run(5.0f);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(stack[i].position().y, 20.0f + 20 * i, 0.5f) << "ball " << i;
}

TEST_F(PhysicsTest, FastBodyDoesNotTunnelThroughThinGround) {
  Solid("Ground", {0, 0, 0}, {1000, 10});
  GameObject ball = Ball({0, 200, 0}, 8, 1);
  ball.Get<Rigidbody2D>()->velocity = {0, -4000};  // 80 units per step, ground 10 thick
  Run(1.0f);
  // The ground's top at 5 plus the radius of 8. A step of 80 could take the ball from clear above
  // the ground to clear below it, with no overlap at either end.
  EXPECT_NEAR(ball.position().y, 13, 0.05f);
}

TEST_F(PhysicsTest, WallsStopSidewaysMovement) {
  Solid("Ground", {0, -20, 0}, {2000, 40});
  Solid("Wall", {300, 100, 0}, {40, 400});
  GameObject box = world.Create("Cat");
  box.SetPosition({0, 25, 0});
  box.Add<Collider2D>() = Collider2D::Box({50, 50});
  box.Add<Rigidbody2D>().gravityScale = 60;
  for (int i = 0; i < 120; ++i) {
    // Just x is written; y stays with the physics, which must hold the box on the ground while it
    // pushes at the wall. Unhindered it would be 1400 units along after these two seconds.
    box.Get<Rigidbody2D>()->velocity.x = 700;  // steered every frame, as the player cat is
    physics.Update(kFrame);
  }
  EXPECT_NEAR(box.position().x, 300 - 20 - 25, 0.05f);
  EXPECT_NEAR(box.position().y, 25, 0.05f);
}

TEST_F(PhysicsTest, TriggerMadeSolidAtRunTimeStartsReportingContacts) {
  // A shielded submarine passes through a block; once the shield drops it collides.
  GameObject block = Solid("Block", {100, 0, 0}, {100, 400}, "Block");
  GameObject sub = Ball({-100, 0, 0}, 20, 0);
  sub.Get<Collider2D>()->isTrigger = true;
  sub.Get<Rigidbody2D>()->velocity = {100, 0};
  // 160 units from x = -100 bring the centre to 60; the block's near face is at 50.
  Run(1.6f);  // its centre is now inside the block
  Probe& probe = *sub.Get<Probe>();
  ASSERT_EQ(probe.triggers.size(), 1u);
  EXPECT_EQ(probe.triggers[0], block);
  EXPECT_TRUE(probe.collisions.empty()) << "a trigger never collides";
  EXPECT_GT(sub.position().x, 50.0f) << "passed into the block";

  // The pair already overlaps, and still the change of kind has to bring a collision enter. The
  // trigger list must not grow with it.
  sub.Get<Collider2D>()->isTrigger = false;
  Run(0.1f);
  ASSERT_EQ(probe.collisions.size(), 1u);
  EXPECT_EQ(probe.collisions[0].gameObject.tag(), "Block");
  EXPECT_EQ(probe.triggers.size(), 1u);
  Run(1.0f);
  EXPECT_EQ(probe.collisions.size(), 1u) << "still one contact";
}

TEST_F(PhysicsTest, StaticTriggerMadeSolidCatchesAFallingBody) {
  GameObject shelf = Solid("Shelf", {0, 0, 0}, {400, 20});
  shelf.Get<Collider2D>()->isTrigger = true;
  Solid("Floor", {0, -500, 0}, {1000, 20});
  GameObject ball = Ball({0, 40, 0}, 10, 20);
  Run(1.0f);
  EXPECT_EQ(ball.Get<Probe>()->triggers.size(), 1u);
  EXPECT_LT(ball.position().y, -20.0f) << "fell through the trigger";
  // By now the first ball is below the shelf, near y = -60, so making the shelf solid does not
  // touch it. The new ball rests at the shelf's top, 10, plus its radius.
  shelf.Get<Collider2D>()->isTrigger = false;
  GameObject again = Ball({0, 100, 0}, 10, 20);
  Run(2.0f);
  EXPECT_NEAR(again.position().y, 20, 0.05f) << "lands on the now solid shelf";
  EXPECT_NEAR(ball.position().y, -480, 0.05f) << "the first ball had fallen through to the floor";
}

TEST_F(PhysicsTest, OneEnterPerContactForAFigureWalkingThroughATrigger) {
  GameObject counter = Solid("CounterZone", {200, 0, 0}, {100, 100});
  counter.SetLayer("Counter");
  counter.Get<Collider2D>()->isTrigger = true;
  GameObject cat = world.Create("GuestCat");
  cat.Add<Collider2D>() = Collider2D::Box({40, 40});
  cat.Add<Rigidbody2D>().bodyType = BodyType::Kinematic;
  Probe& probe = cat.Add<Probe>();
  std::vector<ContactEvent> seen;
  physics.AddContactCallback([&](const ContactEvent& e) { seen.push_back(e); });

  // Walked by its transform (as a path agent does), there and back again.
  for (int i = 0; i <= 400; ++i) {
    // The cat overlaps the zone while its x is between 130 and 270, so both passes start and end
    // clear of it.
    cat.SetPosition({static_cast<float>(i), 0, 0});
    physics.Update(kFrame);
  }
  ASSERT_EQ(probe.triggers.size(), 1u);
  EXPECT_EQ(probe.triggers[0].layer(), "Counter");
  for (int i = 400; i >= 0; --i) {
    cat.SetPosition({static_cast<float>(i), 0, 0});
    physics.Update(kFrame);
  }
  EXPECT_EQ(probe.triggers.size(), 2u) << "leaving and coming back is a new contact";
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].trigger);
}

TEST_F(PhysicsTest, DisabledIgnoredAndUnsimulatedTakeNoPart) {
  GameObject zone = Solid("Water", {0, 0, 0}, {100, 100});
  zone.SetLayer("Water");
  zone.Get<Collider2D>()->isTrigger = true;
  GameObject ball = Ball({0, 0, 0}, 10, 0);
  Probe& probe = *ball.Get<Probe>();

  zone.Get<Collider2D>()->enabled = false;
  Run(0.1f);
  EXPECT_TRUE(probe.triggers.empty());
  zone.Get<Collider2D>()->enabled = true;
  Run(0.1f);
  EXPECT_EQ(probe.triggers.size(), 1u) << "enabled while overlapping: a new contact";

  ball.Get<Rigidbody2D>()->simulated = false;
  Run(0.1f);
  ball.Get<Rigidbody2D>()->simulated = true;
  Run(0.1f);
  EXPECT_EQ(probe.triggers.size(), 2u);

  // Ball sets no layer, so the count staying at 2 needs new objects to be on the UI layer from the
  // start.
  physics.IgnoreLayerCollision("Water", "UI");
  // Switching the zone off and on ends the old contact. Without that, no new enter would be due
  // and the count would stay at 2 with or without the ignored pair.
  zone.Get<Collider2D>()->enabled = false;
  Run(0.1f);
  zone.Get<Collider2D>()->enabled = true;
  Run(0.1f);
  EXPECT_EQ(probe.triggers.size(), 2u) << "ignored layers never touch";
  EXPECT_FALSE(physics.LayersCollide("UI", "Water"));
}

TEST_F(PhysicsTest, ContactHandlerMayDestroyObjects) {
  Solid("Ground", {0, 0, 0}, {1000, 40}, "Ground");
  GameObject poop = Ball({0, 100, 0}, 10, 60);
  int hits = 0;
  physics.AddContactCallback([&](const ContactEvent& e) {
    ++hits;
    // The handler does not rely on the pair's order and removes whichever is not the ground. This
    // happens inside a step, which must go on with one of its objects gone.
    world.Destroy(e.a.tag() == "Ground" ? e.b : e.a);
  });
  Run(2.0f);
  EXPECT_EQ(hits, 1);
  EXPECT_FALSE(poop.IsValid());
}

TEST_F(PhysicsTest, PointQueriesFindTheTopMostFirst) {
  GameObject back = Solid("Back", {0, 0, 0}, {200, 200});
  GameObject front = world.Create("Front");
  front.Add<Collider2D>() = Collider2D::Circle(30);
  EXPECT_EQ(physics.OverlapPoint({0, 0}), front);
  EXPECT_EQ(physics.OverlapPointAll({0, 0}), (std::vector<GameObject>{front, back}));
  EXPECT_EQ(physics.OverlapPoint({80, 80}), back);
  EXPECT_FALSE(physics.OverlapPoint({500, 0}).IsValid());
  front.Get<Collider2D>()->enabled = false;
  EXPECT_EQ(physics.OverlapPoint({0, 0}), back);
  back.SetActive(false);
  EXPECT_FALSE(physics.OverlapPoint({0, 0}).IsValid());
}

TEST_F(PhysicsTest, FixedStepRunsAtFiftyHertz) {
  int steps = 0;
  physics.AddFixedStepCallback([&] { ++steps; });
  Run(1.0f);
  EXPECT_EQ(steps, 50);
  physics.Update(5.0f);  // a very long frame catches up only so far
  EXPECT_EQ(steps, 50 + Physics2D::kMaxStepsPerFrame);

  // A mini-game starting from within a step adds its own: it runs from the next step on.
  int late = 0;
  bool added = false;
  // Grows the set of callbacks while it is being run, 40 at once. The flag keeps the adding to a
  // single time, so a count of 40 after the next step means one run for each.
  physics.AddFixedStepCallback([&] {
    if (added) return;
    added = true;
    for (int i = 0; i < 40; ++i) physics.AddFixedStepCallback([&] { ++late; });
  });
  physics.Step();
  EXPECT_EQ(late, 0);
  physics.Step();
  EXPECT_EQ(late, 40);
}

// A figure's collider meets the zones only while its object has a body that moves or is moved. The body is
// looked up once while the colliders taking part stay the same, so each way a body comes into play counts.
TEST_F(PhysicsTest, ABodyComingIntoPlayMeetsTheZoneAtTheNextStep) {
  struct Case {
    const char* how;
    std::function<void(GameObject cat)> before, change;
  };
  auto body = [](GameObject cat) { return cat.Get<Rigidbody2D>(); };
  const Case cases[] = {
      {"body put on", [](GameObject) {}, [](GameObject cat) { cat.Add<Rigidbody2D>().bodyType = BodyType::Kinematic; }},
      {"static body made kinematic", [](GameObject cat) { cat.Add<Rigidbody2D>().bodyType = BodyType::Static; },
       [&](GameObject cat) { body(cat)->bodyType = BodyType::Kinematic; }},
      {"body switched on", [&](GameObject cat) { cat.Add<Rigidbody2D>().enabled = false; },
       [&](GameObject cat) { body(cat)->enabled = true; }},
      {"body simulated again", [&](GameObject cat) { cat.Add<Rigidbody2D>().simulated = false; },
       [&](GameObject cat) { body(cat)->simulated = true; }},
      {"collider switched on", [&](GameObject cat) {
         cat.Add<Rigidbody2D>();
         cat.Get<Collider2D>()->enabled = false;
       },
       [](GameObject cat) { cat.Get<Collider2D>()->enabled = true; }},
      {"shown", [&](GameObject cat) {
         cat.Add<Rigidbody2D>();
         cat.SetActive(false);
       },
       [](GameObject cat) { cat.SetActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    World w;
    Physics2D p{w};
    GameObject zone = w.Create("CounterZone");
    zone.Add<Collider2D>() = Collider2D::Box({100, 100}, true);
    GameObject cat = w.Create("GuestCat");
    cat.Add<Collider2D>() = Collider2D::Box({40, 40});
    Probe& probe = cat.Add<Probe>();
    c.before(cat);
    // Several steps pass with no body in play, which gives a remembered lookup time to go stale.
    // The change must then be noticed within the single Step that follows it.
    for (int i = 0; i < 5; ++i) p.Update(kFrame);
    EXPECT_TRUE(probe.triggers.empty());
    EXPECT_EQ(p.ContactCount(), 0u);
    c.change(cat);
    p.Step();
    ASSERT_EQ(probe.triggers.size(), 1u);
    EXPECT_EQ(probe.triggers[0], zone);
    EXPECT_EQ(p.ContactCount(), 1u);
    if (Rigidbody2D* b = body(cat)) b->bodyType = BodyType::Static;  // and out of play again
    p.Step();
    EXPECT_EQ(p.ContactCount(), 0u);

    GameObject copy = w.Clone(cat);  // a copy brings its own (static) body
    body(copy)->bodyType = BodyType::Kinematic;
    // The copy's list is emptied first, so that the one entry expected stems from the next step
    // and not from the original's earlier contact.
    copy.Get<Probe>()->triggers.clear();
    p.Step();
    EXPECT_EQ(copy.Get<Probe>()->triggers.size(), 1u);
  }
}

// Enter events come pair by pair in draw order (the earlier drawn first in each pair), whatever is skipped:
// pairs without a body, two kinematic figures, and shapes far apart.
TEST_F(PhysicsTest, EnterEventsComeInTheDrawOrderOfThePairs) {
  auto zone = [&](const std::string& name, Vec3 at) {
    GameObject z = world.Create(name);
    z.SetPosition(at);
    z.Add<Collider2D>() = Collider2D::Box({100, 100}, true);
    return z;
  };
  auto cat = [&](const std::string& name, Vec3 at) {
    GameObject c = world.Create(name);
    c.SetPosition(at);
    c.Add<Collider2D>() = Collider2D::Circle(20);
    c.Add<Rigidbody2D>().bodyType = BodyType::Kinematic;
    return c;
  };
  // Made without parents, these draw in the order they are created. Z0 spans x from -50 to 50 and
  // Z2 from 10 to 110: they overlap, but neither has a body, so that pair is absent below. C1
  // reaches from 10 to 50 and meets both.
  GameObject z0 = zone("Z0", {0, 0, 0});
  GameObject c1 = cat("C1", {30, 0, 0});
  GameObject z2 = zone("Z2", {60, 0, 0});
  zone("Far", {5000, 0, 0});
  GameObject c3 = cat("C3", {-30, 10, 0});  // 20 short of Z2
  GameObject z4 = zone("Z4", {-90, 0, 0});
  GameObject edge = zone("Edge", {300, 0, 0});
  GameObject c5 = cat("C5", {300, 70.005f, 0});  // off Edge's top by half the slop: touching
  cat("C6", {300, -70.5f, 0});                  // off its bottom by half a unit: not
  std::vector<std::pair<GameObject, GameObject>> seen;
  physics.AddContactCallback([&](const ContactEvent& e) { seen.push_back({e.a, e.b}); });
  physics.Step();
  const std::vector<std::pair<GameObject, GameObject>> expected{{z0, c1}, {z0, c3}, {c1, z2}, {c3, z4}, {edge, c5}};
  // Comparing whole lists checks order as well as membership: pairs sort by their earlier member,
  // then by the later one, so Z0 with C3 comes before C1 with Z2.
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(physics.ContactCount(), expected.size());
}

TEST_F(PhysicsTest, ScaledCollidersAndOffsets) {
  GameObject parent = world.Create("Pattern");
  parent.SetLocalScale(2.0f);
  GameObject block = world.Create("Block", parent);
  block.SetLocalPosition({50, 0, 0});  // world x 100
  block.Add<Collider2D>() = Collider2D::Box({10, 10});  // world 20 x 20
  block.Get<Collider2D>()->offset = {0, 5};               // world y +10
  // The box spans y from 0 to 20. With the offset left unscaled it would span -5 to 15, and both
  // checks would fail.
  EXPECT_EQ(physics.OverlapPoint({100, 19}), block);
  EXPECT_FALSE(physics.OverlapPoint({100, -1}).IsValid());
}

TEST_F(PhysicsTest, ColliderMovedUnderAHiddenParentTakesNoPartUntilShown) {
  GameObject zone = Solid("Water", {0, 0, 0}, {100, 100});
  zone.Get<Collider2D>()->isTrigger = true;
  GameObject ball = Ball({0, 0, 0}, 10, 0);
  GameObject hidden = world.Create("ClosedWindow");
  hidden.SetActive(false);
  Run(0.1f);
  ASSERT_EQ(ball.Get<Probe>()->triggers.size(), 1u);

  zone.SetParent(hidden);
  Run(0.1f);
  EXPECT_EQ(physics.ContactCount(), 0u);
  // The zone's collider is still enabled and its object was not switched off itself; the hidden
  // parent alone must take it out of queries as well as contacts.
  EXPECT_EQ(physics.OverlapPointAll({0, 0}), (std::vector<GameObject>{ball}));
  hidden.SetActive(true);
  Run(0.1f);
  EXPECT_EQ(ball.Get<Probe>()->triggers.size(), 2u) << "shown again while overlapping: a new contact";
}

TEST_F(PhysicsTest, ContactsAndQueriesFollowDrawOrderNotTheOrderCollidersCameIn) {
  GameObject floor = world.Create("Floor");
  GameObject counter = world.Create("Counter");
  GameObject zone = world.Create("CounterZone", counter);
  zone.Add<Collider2D>() = Collider2D::Box({100, 100}, true);
  GameObject cat = world.Create("GuestCat", floor);  // collider comes later, but draws first
  cat.SetPosition({500, 0, 0});
  cat.Add<Collider2D>() = Collider2D::Box({40, 40});
  cat.Add<Rigidbody2D>().bodyType = BodyType::Kinematic;
  std::vector<ContactEvent> seen;
  physics.AddContactCallback([&](const ContactEvent& e) { seen.push_back(e); });

  cat.SetPosition({0, 0, 0});
  Run(0.1f);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].a, cat);
  EXPECT_EQ(seen[0].b, zone);
  EXPECT_EQ(physics.OverlapPointAll({0, 0}), (std::vector<GameObject>{zone, cat})) << "the zone draws on top";

  floor.SetAsLastSibling();  // now the cat draws on top
  // Moved away and stepped, the cat loses its old contact, so coming back makes a new enter that
  // shows the new order.
  cat.SetPosition({500, 0, 0});
  Run(0.1f);
  cat.SetPosition({0, 0, 0});
  Run(0.1f);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].a, zone);
  EXPECT_EQ(seen[1].b, cat);
  EXPECT_EQ(physics.OverlapPointAll({0, 0}), (std::vector<GameObject>{cat, zone}));

  GameObject copy = world.Clone(cat, counter);  // the copy draws above the zone, below the cat
  // No step has run since the copy was made, so the query itself must notice the changed tree.
  EXPECT_EQ(physics.OverlapPointAll({0, 0}), (std::vector<GameObject>{cat, copy, zone}));
}

// The step walks only the colliders that are switched on with all their parents; that list is kept
// between steps, so it must follow every switch, move, copy and removal in the tree at once.
TEST_F(PhysicsTest, CollidersTakingPartFollowEverySwitchAndChangeOfTheTree) {
  std::mt19937 random(33);
  // Plain modulo on a fixed seed gives the same sequence with different standard libraries; the
  // results of the library's distributions may differ between them.
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
  std::vector<GameObject> objects;
  auto make = [&](GameObject parent) {
    GameObject o = world.Create("o", parent);
    if (pick(2)) o.Add<Collider2D>() = Collider2D::Box({100, 100}, true);
    objects.push_back(o);
  };
  // The first object is a root; later ones hang about two times in three under an earlier one,
  // which makes trees of some depth.
  for (int i = 0; i < 12; ++i) make(i && pick(3) ? objects[static_cast<size_t>(pick(i))] : GameObject());
  for (int step = 0; step < 3000; ++step) {
    std::erase_if(objects, [](GameObject o) { return !o.IsValid(); });
    // Keeps the list from being empty, which would make pick divide by zero.
    if (objects.size() < 6) make(GameObject());
    GameObject o = objects[static_cast<size_t>(pick(static_cast<int>(objects.size())))];
    GameObject other = objects[static_cast<size_t>(pick(static_cast<int>(objects.size())))];
    bool inside = false;  // a copy or a move into its own subtree is not something the game does
    for (GameObject p = other; p.IsValid(); p = p.parent()) inside = inside || p == o;
    switch (pick(8)) {
      case 0: case 1: o.SetActive(!o.activeSelf()); break;
      case 2: if (!inside) o.SetParent(pick(4) ? other : GameObject()); break;
      case 3: o.SetSiblingIndex(pick(4)); break;
      // Cloning copies a whole subtree, so without the cap on live objects the tree could double
      // again and again.
      case 4: if (world.LiveCount() < 200) make(o); break;
      case 5: if (world.LiveCount() < 200) objects.push_back(world.Clone(o, inside || pick(2) ? GameObject() : other)); break;
      case 6: if (pick(3) == 0) world.Destroy(o); break;
      case 7: if (Collider2D* c = o.Get<Collider2D>()) c->enabled = !c->enabled; break;
    }
    // In about half of the rounds no frame runs, so changes pile up between steps and the query
    // has to be right without one.
    if (pick(2)) Run(kFrame);
    std::vector<GameObject> expected;  // every enabled collider covers the origin: top-most first
    // Works the answer out afresh from the tree. Drawing runs from bottom to top, so inserting at
    // the front puts the last drawn first.
    world.ForEachInDrawOrder([&](GameObject x, bool active) {
      const Collider2D* c = x.Get<Collider2D>();
      if (active && c && c->enabled) expected.insert(expected.begin(), x);
    });
    ASSERT_EQ(physics.OverlapPointAll({0, 0}), expected) << "step " << step;
  }
}

}  // namespace
