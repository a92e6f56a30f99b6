#pragma once
// One scene's frame machinery: objects, game time and routines, tweens, input, and the
// main-thread queue that background work reports through.
#include <functional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/main_queue.h"
#include "platform/object.h"
#include "platform/path_agent.h"
#include "platform/physics.h"
#include "platform/scheduler.h"
#include "platform/tween.h"

namespace platform {

class Engine {
 public:
  explicit Engine(MainQueue* queue = &DefaultMainQueue());

  World objects;
  Scheduler scheduler;
  Tweens tweens;
  Input input;
  PathAgents agents{objects};
  Physics2D physics{objects};
  MainQueue* mainQueue;

  // Further frame systems (advert timers), run after the routines, the path agents and the collisions.
  void AddFrameSystem(std::function<void(float deltaTime)> system) { systems_.push_back(std::move(system)); }

  // One frame: completions from other threads, input and taps, frame hooks, tweens, routines and
  // invokes, walking figures, collisions (fixed steps), further systems, late hooks, end-of-frame routines. Nothing but the main-thread queue
  // runs while paused.
  void Step(double realDelta);
  // Advances `seconds` of game time in frames of the target rate (headless runs and tests).
  void RunFor(double seconds);
  double FrameInterval() const;

  void Pause() { scheduler.Pause(); }
  void Resume() { scheduler.Resume(); }
  bool Paused() const { return scheduler.Clock().paused; }
  // The game asks to end (a quit button): the frame loops stop after this frame and run the quit.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

 private:
  bool quitRequested_ = false;
  std::vector<std::function<void(float)>> systems_;
};

}  // namespace platform
