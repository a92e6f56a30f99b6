#include "platform/engine.h"

#include <algorithm>
#include <cmath>

namespace platform {

Engine::Engine(MainQueue* queue) : mainQueue(queue) {}

double Engine::FrameInterval() const { return 1.0 / std::max(1, scheduler.Clock().targetFrameRate); }

void Engine::Step(double realDelta) {
  if (mainQueue) mainQueue->RunPending();
  if (scheduler.Clock().paused) return;
  scheduler.BeginFrame(realDelta);
  input.BeginFrame(objects);
  scheduler.RunUpdates();
  float dt = scheduler.DeltaTime();
  // Tweens advance before routines resume, so a routine that waited out a tween finds it ended.
  tweens.Update(dt);
  scheduler.RunRoutines();
  // Figures walk before the collision step, so colliders see where they stand.
  agents.Update(dt);
  physics.Update(dt);
  for (auto& system : systems_) system(dt);
  scheduler.RunLateUpdates();
  scheduler.EndFrame();
  input.EndFrame();
}

void Engine::RunFor(double seconds) {
  double interval = FrameInterval();
  int64_t frames = static_cast<int64_t>(std::llround(seconds / interval));
  for (int64_t i = 0; i < frames && !quitRequested_; ++i) Step(interval);
}

}  // namespace platform
