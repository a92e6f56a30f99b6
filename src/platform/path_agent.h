#pragma once
// Walking characters to a point over a grid of walkable cells (A*), or in a straight line
// where the scene sets no grid. A PathAgent component sits on the walking object; the
// PathAgents system moves every active agent's object each frame at its speed.
// Nothing waits for arrival: callers read Arrived() if they care.
#include <optional>
#include <vector>

#include "platform/object.h"
#include "platform/object_registry.h"

namespace platform {

// Walkable cells over the floor, in world units. Cell (0, 0) has its lower-left corner at `origin`.
struct NavigationGrid {
  Vec2 origin;
  float cellSize = 10;
  int width = 0;
  int height = 0;
  std::vector<bool> walkable;  // width * height, row by row from the bottom

  NavigationGrid() = default;
  NavigationGrid(Vec2 origin, float cellSize, int width, int height);  // every cell walkable
  bool Walkable(int x, int y) const;
  void SetWalkable(int x, int y, bool on);
  // Marks the cells whose centres lie inside the box (world units) as blocked.
  void BlockBox(Vec2 min, Vec2 max);
};

class PathAgent : public ComponentOf<PathAgent> {
 public:
  float speed = 100;  // world units per second
  // When set, the destination follows this object's position every frame.
  GameObject target;
  bool isStopped = false;

  // Walk from where the object stands to `point` (x and y; the object keeps its z).
  void SetDestination(Vec3 point);
  Vec3 destination() const { return destination_; }
  bool hasPath() const { return hasDestination_; }
  void ResetPath();
  bool Arrived() const { return hasDestination_ && !needsPath_ && corners_.empty(); }
  // Length still to walk along the path.
  float remainingDistance() const;
  const std::vector<Vec2>& Corners() const { return corners_; }

 private:
  friend class PathAgents;
  Vec3 destination_;
  bool hasDestination_ = false;
  bool needsPath_ = false;
  Vec2 lastPosition_;
  // Standing at its destination, set where it stood without moving a bit: its placement's stamp then
  // (0: none). While the stamp holds, the next set would leave it as it is too.
  uint64_t standingStamp_ = 0;
  std::vector<Vec2> corners_;  // still to reach, in order; the last is the destination
};

class PathAgents {
 public:
  explicit PathAgents(World& world);

  // The walkable floor; none means straight lines.
  void SetGrid(std::optional<NavigationGrid> grid) { grid_ = std::move(grid); }
  const std::optional<NavigationGrid>& Grid() const { return grid_; }

  // One frame: every active, enabled agent follows its target and walks speed * dt.
  void Update(float dt);

  // Corners from `from` to `to`: the grid path with needless corners cut, ending exactly at `to`
  // (or at the nearest walkable point when `to` cannot be reached).
  std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

 private:
  void Walk(GameObject object, PathAgent& agent, float dt);
  std::optional<NavigationGrid> grid_;
  ObjectRegistry walkers_;  // the objects that carry an agent
  std::vector<ObjectRegistry::Member> walking_;  // a frame's walkers, kept to spare the allocation
};

}  // namespace platform
