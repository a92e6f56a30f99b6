#include "platform/path_agent.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <limits>
#include <queue>

namespace platform {

namespace {

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

// Someone else moved the object when it is off our last step by more than this.
constexpr float kMovedElsewhere = 0.01f;

struct Cell {
  int x = 0, y = 0;
  bool operator==(const Cell&) const = default;
};

Cell CellOf(const NavigationGrid& grid, Vec2 p) {
  return {static_cast<int>(std::floor((p.x - grid.origin.x) / grid.cellSize)),
          static_cast<int>(std::floor((p.y - grid.origin.y) / grid.cellSize))};
}

Vec2 CentreOf(const NavigationGrid& grid, Cell c) {
  return {grid.origin.x + (c.x + 0.5f) * grid.cellSize, grid.origin.y + (c.y + 0.5f) * grid.cellSize};
}

std::optional<Cell> NearestWalkable(const NavigationGrid& grid, Vec2 p) {
  std::optional<Cell> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) {
      if (!grid.Walkable(x, y)) continue;
      float d = Distance(CentreOf(grid, {x, y}), p);
      if (d < bestDistance) {
        bestDistance = d;
        best = Cell{x, y};
      }
    }
  }
  return best;
}

// A straight walk from a to b stays on walkable cells.
bool LineOfSight(const NavigationGrid& grid, Vec2 a, Vec2 b) {
  float length = Distance(a, b);
  int samples = std::max(1, static_cast<int>(std::ceil(length / (grid.cellSize * 0.25f))));
  for (int i = 0; i <= samples; ++i) {
    float t = static_cast<float>(i) / samples;
    Cell c = CellOf(grid, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    if (!grid.Walkable(c.x, c.y)) return false;
  }
  return true;
}

// A* over 8 neighbours without cutting blocked corners. Returns start..goal, or start..the
// reached cell nearest the goal when the goal cannot be reached.
std::vector<Cell> SearchCells(const NavigationGrid& grid, Cell start, Cell goal) {
  const int count = grid.width * grid.height;
  auto index = [&](Cell c) { return c.y * grid.width + c.x; };
  auto heuristic = [&](Cell c) {
    float dx = static_cast<float>(std::abs(c.x - goal.x)), dy = static_cast<float>(std::abs(c.y - goal.y));
    return std::max(dx, dy) + (std::sqrt(2.0f) - 1.0f) * std::min(dx, dy);
  };
  std::vector<float> cost(count, std::numeric_limits<float>::max());
  std::vector<int> from(count, -1);
  std::vector<bool> closed(count, false);
  using Entry = std::pair<float, int>;  // estimated total, cell index
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  cost[index(start)] = 0;
  open.push({heuristic(start), index(start)});
  int nearest = index(start);
  float nearestH = heuristic(start);
  while (!open.empty()) {
    int current = open.top().second;
    open.pop();
    if (closed[current]) continue;
    closed[current] = true;
    Cell c{current % grid.width, current / grid.width};
    float h = heuristic(c);
    if (h < nearestH) {
      nearestH = h;
      nearest = current;
    }
    if (c == goal) break;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (dx == 0 && dy == 0) continue;
        Cell n{c.x + dx, c.y + dy};
        if (!grid.Walkable(n.x, n.y)) continue;
        if (dx != 0 && dy != 0 && (!grid.Walkable(c.x + dx, c.y) || !grid.Walkable(c.x, c.y + dy))) continue;
        float step = (dx != 0 && dy != 0) ? std::sqrt(2.0f) : 1.0f;
        int ni = index(n);
        if (cost[current] + step < cost[ni]) {
          cost[ni] = cost[current] + step;
          from[ni] = current;
          open.push({cost[ni] + heuristic(n), ni});
        }
      }
    }
  }
  std::vector<Cell> cells;
  for (int at = nearest; at != -1; at = from[at]) cells.push_back({at % grid.width, at / grid.width});
  std::reverse(cells.begin(), cells.end());
  return cells;
}

}  // namespace

// ---- grid ----

NavigationGrid::NavigationGrid(Vec2 origin_, float cellSize_, int width_, int height_)
    : origin(origin_), cellSize(cellSize_), width(width_), height(height_),
      walkable(static_cast<size_t>(std::max(0, width_ * height_)), true) {}

bool NavigationGrid::Walkable(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return false;
  size_t i = static_cast<size_t>(y * width + x);
  return i < walkable.size() && walkable[i];
}

void NavigationGrid::SetWalkable(int x, int y, bool on) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  size_t i = static_cast<size_t>(y * width + x);
  if (i < walkable.size()) walkable[i] = on;
}

void NavigationGrid::BlockBox(Vec2 min, Vec2 max) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Vec2 c = CentreOf(*this, {x, y});
      if (c.x >= min.x && c.x <= max.x && c.y >= min.y && c.y <= max.y) SetWalkable(x, y, false);
    }
  }
}

// ---- agent ----

void PathAgent::SetDestination(Vec3 point) {
  destination_ = point;
  hasDestination_ = true;
  needsPath_ = true;
}

void PathAgent::ResetPath() {
  hasDestination_ = false;
  needsPath_ = false;
  corners_.clear();
}

float PathAgent::remainingDistance() const {
  if (!hasDestination_) return 0;
  Vec3 p = gameObject().position();
  Vec2 at{p.x, p.y};
  if (needsPath_) return Distance(at, {destination_.x, destination_.y});
  float total = 0;
  for (Vec2 corner : corners_) {
    total += Distance(at, corner);
    at = corner;
  }
  return total;
}

// ---- system ----

PathAgents::PathAgents(World& world)
    : walkers_(world, ComponentKind<PathAgent>()) {}

std::vector<Vec2> PathAgents::FindPath(Vec2 from, Vec2 to) const {
  if (!grid_ || grid_->width <= 0 || grid_->height <= 0) return {to};
  const NavigationGrid& grid = *grid_;

  std::vector<Vec2> points;
  Cell start = CellOf(grid, from);
  Vec2 anchor = from;
  if (!grid.Walkable(start.x, start.y)) {
    auto nearest = NearestWalkable(grid, from);
    if (!nearest) return {to};  // nothing walkable at all
    start = *nearest;
    anchor = CentreOf(grid, start);
    points.push_back(anchor);  // step onto the floor first
  }
  Cell goal = CellOf(grid, to);
  Vec2 end = to;
  if (!grid.Walkable(goal.x, goal.y)) {
    goal = *NearestWalkable(grid, to);
    end = CentreOf(grid, goal);
  }

  std::vector<Cell> cells = SearchCells(grid, start, goal);
  if (cells.back() != goal) end = CentreOf(grid, cells.back());  // partial: as near as it gets
  std::vector<Vec2> route;
  for (size_t i = 1; i < cells.size(); ++i) route.push_back(CentreOf(grid, cells[i]));
  if (route.empty()) {
    route.push_back(end);
  } else {
    route.back() = end;
  }

  // Cut every corner that a straight walk can skip.
  size_t i = 0;
  while (i < route.size()) {
    size_t furthest = i;
    for (size_t j = route.size(); j-- > i + 1;) {
      if (LineOfSight(grid, anchor, route[j])) {
        furthest = j;
        break;
      }
    }
    points.push_back(route[furthest]);
    anchor = route[furthest];
    i = furthest + 1;
  }
  return points;
}

void PathAgents::Walk(GameObject object, PathAgent& agent, float dt) {
  if (agent.target.IsValid()) {
    Vec3 p = agent.target.position();
    if (!agent.hasDestination_ || p.x != agent.destination_.x || p.y != agent.destination_.y) agent.SetDestination(p);
  }
  if (!agent.hasDestination_ || agent.isStopped) return;

  World& world = *object.world();
  const uint32_t id = object.id();
  // Arrived and standing where it was set last frame, nobody having moved it or its parents since: the walk
  // below would set it to the very same place again.
  if (agent.standingStamp_ != 0 && !agent.needsPath_ && agent.corners_.empty() &&
      world.PlacementOf(id).stamp == agent.standingStamp_)
    return;
  agent.standingStamp_ = 0;

  const World::Placement& placed = world.PlacementOf(id);
  const uint64_t stamp = placed.stamp;
  Vec3 position = placed.position;
  Vec2 at{position.x, position.y};
  // Standing exactly where it stopped last frame (a seated guest) it was not moved.
  if (!(at == agent.lastPosition_) && Distance(at, agent.lastPosition_) > kMovedElsewhere) agent.needsPath_ = true;
  if (agent.needsPath_) {
    agent.corners_ = FindPath(at, {agent.destination_.x, agent.destination_.y});
    agent.needsPath_ = false;
  }
  float step = std::max(0.0f, agent.speed) * dt;
  while (step > 0 && !agent.corners_.empty()) {
    Vec2 corner = agent.corners_.front();
    float d = Distance(at, corner);
    if (d <= step) {
      at = corner;
      step -= d;
      agent.corners_.erase(agent.corners_.begin());
    } else {
      at = {at.x + (corner.x - at.x) / d * step, at.y + (corner.y - at.y) / d * step};
      step = 0;
    }
  }
  object.SetPosition({at.x, at.y, position.z});
  agent.lastPosition_ = at;
  // Set where it stood, to the bits it had (the placement kept): standing, it will be again while nothing
  // moves it.
  const World::Placement& after = world.PlacementOf(id);
  if (agent.corners_.empty() && !agent.needsPath_ && after.stamp == stamp && SameBits(at.x, position.x) &&
      SameBits(at.y, position.y))
    agent.standingStamp_ = stamp;
}

void PathAgents::Update(float dt) {
  // Most figures stand in closed rooms: only the active ones are visited, in draw order. (A walk moves its
  // figure and nothing else: the list stays as it is while it is walked.)
  // Most of them stand where they were set, nothing having moved since: those are passed over here, with
  // the very tests the walk starts with.
  auto standsStill = [](GameObject object, const PathAgent& agent) {
    if (agent.target.IsValid()) {
      const Vec3 p = agent.target.position();
      if (!agent.hasDestination_ || p.x != agent.destination_.x || p.y != agent.destination_.y) return false;
    }
    if (!agent.hasDestination_ || agent.isStopped) return true;
    return agent.standingStamp_ != 0 && !agent.needsPath_ && agent.corners_.empty() &&
           object.world()->PlacementOf(object.id()).stamp == agent.standingStamp_;
  };
  for (const ObjectRegistry::Member& m : walkers_.ActiveInDrawOrder()) {
    if (!m.component->enabled || !m.object.IsValid()) continue;
    PathAgent& agent = static_cast<PathAgent&>(*m.component);
    if (!standsStill(m.object, agent)) Walk(m.object, agent, dt);
  }
}

}  // namespace platform
