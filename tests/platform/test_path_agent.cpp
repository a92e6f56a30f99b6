// Path agents walking on game time, frame by frame.
#include <cmath>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

#include "platform/object.h"
#include "platform/path_agent.h"

namespace {

using platform::GameObject;
using platform::NavigationGrid;
using platform::PathAgent;
using platform::PathAgents;
using platform::Vec2;
using platform::Vec3;
using platform::World;

// The step fed to Update by hand, and also the tolerance on walking times: an arrival shows at the
// end of a frame, so a measured time can be off by up to one.
constexpr float kFrame = 1.0f / 60.0f;

float Distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Tests place figures in a fresh world, give their agents a destination or a target, and then call
// Update themselves. Time passes through those calls alone, so a walk of many seconds runs without
// waiting.
class PathAgentTest : public ::testing::Test {
 protected:
  GameObject Walker(Vec3 at, float speed) {
    GameObject walker = world.Create("GuestCat");
    walker.SetPosition(at);
    walker.Add<PathAgent>().speed = speed;
    return walker;
  }
  // Frames until the agent arrives; the game time it took.
  float WalkUntilArrived(GameObject walker, float limit = 60) {
    float elapsed = 0;
    // Arrived is asked before the first Update, so a figure already there returns 0. The limit
    // ends the loop for one that does not arrive; the caller then gets roughly the limit back, not
    // an error.
    while (!walker.Get<PathAgent>()->Arrived() && elapsed < limit) {
      agents.Update(kFrame);
      elapsed += kFrame;
    }
    return elapsed;
  }

  World world;
  // Built from world, so world must stay declared above it: members are constructed in this order
  // and destroyed in reverse.
  PathAgents agents{world};
};

TEST_F(PathAgentTest, StraightWalkTakesDistanceOverSpeed) {
  GameObject walker = Walker({0, 0, 5}, 190);
  // 380 units at 190 a second make 2 s. The destination's z of 0 must not pull the walker off its
  // own z of 5.
  walker.Get<PathAgent>()->SetDestination({380, 0, 0});
  float took = WalkUntilArrived(walker);
  EXPECT_NEAR(took, 2.0f, kFrame);
  EXPECT_EQ(walker.position(), (Vec3{380, 0, 5})) << "exactly there, z kept";
}

TEST_F(PathAgentTest, RetargetedMidWalkReachesTheNewTargetAtItsSpeed) {
  GameObject walker = Walker({0, 0, 0}, 200);
  GameObject seat = world.Create("Seat");
  seat.SetPosition({1000, 0, 0});
  GameObject door = world.Create("Door");
  door.SetPosition({200, 600, 0});

  walker.Get<PathAgent>()->target = seat;
  for (int i = 0; i < 60; ++i) agents.Update(kFrame);  // one second towards the seat
  Vec3 midway = walker.position();
  EXPECT_NEAR(midway.x, 200, 0.5f);

  walker.Get<PathAgent>()->target = door;
  float expected = Distance(midway, door.position()) / 200;  // 3 s
  float took = WalkUntilArrived(walker);
  EXPECT_NEAR(took, expected, kFrame);
  EXPECT_NEAR(Distance(walker.position(), door.position()), 0, 1e-3f);
}

TEST_F(PathAgentTest, DestinationFollowsAMovingTarget) {
  GameObject walker = Walker({0, 0, 0}, 100);
  GameObject mark = world.Create("Mark");
  mark.SetPosition({50, 0, 0});
  walker.Get<PathAgent>()->target = mark;
  for (int i = 0; i < 30; ++i) agents.Update(kFrame);
  EXPECT_NEAR(walker.position().x, 50, 1e-3f);
  // The walker stands on the mark by now, since 30 frames at 100 a second make 50 units. Moving
  // the mark must set it going again without another call on the agent.
  mark.SetPosition({50, 100, 0});
  for (int i = 0; i < 61; ++i) agents.Update(kFrame);
  EXPECT_NEAR(walker.position().y, 100, 1e-3f);
}

TEST_F(PathAgentTest, GridPathGoesAroundAWallAndNeverCrossesIt) {
  NavigationGrid grid({0, 0}, 10, 30, 30);
  grid.BlockBox({100, 0}, {110, 200});  // a wall with a gap above y = 200
  agents.SetGrid(grid);
  GameObject walker = Walker({50, 50, 0}, 300);
  walker.Get<PathAgent>()->SetDestination({160, 50, 0});

  float elapsed = 0;
  float walked = 0;
  Vec3 last = walker.position();
  while (!walker.Get<PathAgent>()->Arrived() && elapsed < 10) {
    agents.Update(kFrame);
    elapsed += kFrame;
    Vec3 p = walker.position();
    walked += Distance(last, p);
    last = p;
    // floor, not a bare cast: at x = -5 a cast would give cell 0 and hide a step off the grid's
    // edge, while floor gives -1.
    int cx = static_cast<int>(std::floor(p.x / 10)), cy = static_cast<int>(std::floor(p.y / 10));
    ASSERT_TRUE(grid.Walkable(cx, cy)) << "stood on a wall cell at " << p.x << ", " << p.y;
  }
  EXPECT_TRUE(walker.Get<PathAgent>()->Arrived());
  EXPECT_NEAR(walker.position().x, 160, 1e-3f);
  EXPECT_NEAR(walker.position().y, 50, 1e-3f);
  // To pass the wall's end at y = 200 the walker climbs 150 from y = 50 and comes down 150 again,
  // which is 300 before counting sideways movement.
  EXPECT_GT(walked, 300.0f) << "went round, not through (straight would be 110)";
  EXPECT_NEAR(elapsed, walked / 300, kFrame) << "at its speed along the path";
}

TEST_F(PathAgentTest, UnreachableDestinationEndsAsNearAsItGets) {
  NavigationGrid grid({0, 0}, 10, 20, 20);
  grid.BlockBox({95, 95}, {200, 200});  // the destination is inside blocked floor
  agents.SetGrid(grid);
  GameObject walker = Walker({15, 15, 0}, 500);
  walker.Get<PathAgent>()->SetDestination({150, 150, 0});
  WalkUntilArrived(walker);
  Vec3 p = walker.position();
  EXPECT_TRUE(grid.Walkable(static_cast<int>(p.x / 10), static_cast<int>(p.y / 10)));
  // The blocked box begins 55 units short of the destination on both axes, so its corner at (95,
  // 95) is about 78 away. The bound of 90 leaves some room for whole cells being blocked.
  EXPECT_LT(Distance(p, {150, 150, 0}), 90.0f);
}

TEST_F(PathAgentTest, StoppedInactiveOrMovedAgents) {
  GameObject walker = Walker({0, 0, 0}, 100);
  PathAgent* agent = walker.Get<PathAgent>();
  agent->SetDestination({100, 0, 0});
  agent->isStopped = true;
  agents.Update(0.5f);
  EXPECT_EQ(walker.position().x, 0);
  agent->isStopped = false;
  walker.SetActive(false);
  agents.Update(0.5f);
  EXPECT_EQ(walker.position().x, 0) << "an inactive figure stands still";
  // Neither halted Update may be made up for later: the next half second at speed 100 gives 50,
  // not 150. The destination survives both halts, as it is not set again.
  walker.SetActive(true);
  agents.Update(0.5f);
  EXPECT_NEAR(walker.position().x, 50, 1e-3f);
  EXPECT_NEAR(agent->remainingDistance(), 50, 1e-3f);

  GameObject room = world.Create("ClosedRoom");  // a figure in a room that is switched off stands still too
  walker.SetParent(room);
  room.SetActive(false);
  agents.Update(0.5f);
  EXPECT_NEAR(walker.position().x, 50, 1e-3f);
  room.SetActive(true);
  agents.Update(0.25f);
  EXPECT_NEAR(walker.position().x, 75, 1e-3f);
  walker.SetParent({});
  agent->SetDestination({50, 0, 0});  // back where the rest of this walk expects it
  // 25 units at speed 100 need a quarter second; the rest of the full second must not carry the
  // walker past 50.
  agents.Update(1.0f);
  EXPECT_NEAR(walker.position().x, 50, 1e-3f);
  agent->SetDestination({100, 0, 0});

  // An agent that kept its own idea of its position would go on from (50, 0) and end at (100, 0).
  // Starting at the new place, it comes down from y = 100 to 50.
  walker.SetPosition({100, 100, 0});  // put elsewhere by the game: walks on from there
  agents.Update(0.5f);
  EXPECT_NEAR(walker.position().x, 100, 1e-3f);
  EXPECT_NEAR(walker.position().y, 50, 1e-3f);
}

TEST_F(PathAgentTest, ClonedFigureWalksOnItsOwn) {
  GameObject original = Walker({0, 0, 0}, 100);
  GameObject copy = world.Clone(original);
  copy.Get<PathAgent>()->SetDestination({0, 100, 0});
  // The copy is given no speed here, so 50 units in half a second show that Clone brought the
  // speed of 100 along.
  agents.Update(0.5f);
  EXPECT_EQ(original.position(), (Vec3{0, 0, 0}));
  EXPECT_NEAR(copy.position().y, 50, 1e-3f);
}

TEST_F(PathAgentTest, FiguresThatComeAndGoWalkOncePerFrame) {
  GameObject table = world.Create("Table");
  GameObject seated = world.Create("SeatedCat", table);
  seated.Add<PathAgent>().SetDestination({0, 1000, 0});
  GameObject gone = Walker({0, 0, 0}, 100);
  gone.Get<PathAgent>()->SetDestination({1000, 0, 0});
  GameObject stays = Walker({0, 0, 0}, 100);
  stays.Get<PathAgent>()->SetDestination({0, -1000, 0});
  agents.Update(0.5f);

  world.Destroy(table);  // takes its seated cat along, mid-walk
  world.Destroy(gone);
  GameObject reused = world.Create("Reused");
  // Without the same id the next checks would prove little: a system that remembers figures by id
  // alone would walk the new object towards the old destination.
  ASSERT_EQ(reused.id(), gone.id()) << "the new object takes a destroyed figure's slot";
  agents.Update(0.5f);
  EXPECT_EQ(reused.position(), (Vec3{0, 0, 0})) << "no agent of the old figure walks it";
  EXPECT_NEAR(stays.position().y, -100, 1e-3f);

  PathAgent& first = reused.Add<PathAgent>();
  first.speed = 100;
  first.SetDestination({1000, 0, 0});
  reused.Add<PathAgent>().speed = 1000;
  // Walking the object twice with its first agent would give x = 100 here. The other figure has
  // now had three half seconds, hence y = -150.
  agents.Update(0.5f);
  EXPECT_NEAR(reused.position().x, 50, 1e-3f) << "once a frame, with its first agent";
  EXPECT_NEAR(stays.position().y, -150, 1e-3f);
}

TEST_F(PathAgentTest, SystemSetUpAfterTheFiguresStillWalksThem) {
  GameObject walker = Walker({0, 0, 0}, 100);
  walker.Get<PathAgent>()->SetDestination({100, 0, 0});
  PathAgents later{world};
  later.Update(0.5f);
  EXPECT_NEAR(walker.position().x, 50, 1e-3f);
}

}  // namespace

namespace {

// An arrived figure is set where it stands every frame; under a parent whose placement does not undo
// exactly, that set moves it by a rounding each time, and standing still must not change that.
TEST_F(PathAgentTest, AStandingFigureIsSetWhereItStandsEveryFrameAsBefore) {
  GameObject room = world.Create("Room");
  room.SetPosition({0.1f, 1000.7f, 0});
  room.SetLocalScale(3);
  GameObject walker = Walker({}, 100);
  walker.SetParent(room, false);
  walker.SetLocalPosition({1234.567f, -0.3f, 0});
  PathAgent& agent = *walker.Get<PathAgent>();
  agent.SetDestination(walker.position());
  Vec3 local = walker.localPosition();
  for (int frame = 0; frame < 200; ++frame) {
    agents.Update(kFrame);
    const Vec3 base = room.position(), scale = room.lossyScale();
    // Repeats the trip from local to world and back in floats. Near 1000 a float moves in steps of
    // about 0.00006, so adding -0.9 to 1000.7 drops digits that the division by 3 cannot restore.
    // The comparison below is exact, so the order of operations matters.
    const Vec3 at{base.x + local.x * scale.x, base.y + local.y * scale.y, base.z + local.z * scale.z};
    local = {(at.x - base.x) / scale.x, (at.y - base.y) / scale.y, (at.z - base.z) / scale.z};
    ASSERT_EQ(walker.localPosition(), local) << "frame " << frame;
  }
}

// Standing at its destination, a figure still follows every change made around it.
TEST_F(PathAgentTest, AStandingFigureFollowsWhateverMovesIt) {
  GameObject room = world.Create("Room");
  GameObject walker = Walker({100, 0, 0}, 100);
  walker.SetParent(room);
  PathAgent& agent = *walker.Get<PathAgent>();
  agent.SetDestination({100, 0, 0});
  GameObject bowl = world.Create("Bowl");
  struct Case {
    const char* change;
    std::function<void()> apply;
    Vec3 expected;  // where it stands a second later
  };
  // The cases run on one figure in this order, each from where the last one ended. With the room
  // at x = 30 the walker's local x is 70 once it has walked back; scaling by 2 then puts it at 30
  // + 140 = 170, so it has 70 units to go, less than the 100 a second allows.
  const std::vector<Case> cases = {
      {"standing", [] {}, {100, 0, 0}},
      {"its room moved: walks back", [&] { room.SetPosition({30, 0, 0}); }, {100, 0, 0}},
      {"its room scaled: walks back", [&] { room.SetLocalScale(2); }, {100, 0, 0}},
      {"put elsewhere: walks back", [&] { walker.SetPosition({100, 40, 0}); }, {100, 0, 0}},
      {"a new destination", [&] { agent.SetDestination({150, 0, 0}); }, {150, 0, 0}},
      {"a target", [&] {
         bowl.SetPosition({150, 60, 0});
         agent.target = bowl;
       }, {150, 60, 0}},
      {"the target moved", [&] { bowl.SetPosition({150, 10, 0}); }, {150, 10, 0}},
  };
  for (const Case& c : cases) {
    c.apply();
    for (int frame = 0; frame < 60; ++frame) agents.Update(kFrame);
    EXPECT_LT(Distance(walker.position(), c.expected), 1e-3f) << c.change;
    EXPECT_TRUE(agent.Arrived()) << c.change;
  }
}

}  // namespace
