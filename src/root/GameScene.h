#pragma once
// The game scene: one of every manager (reachable through the scene context it is), their screens,
// and the lifecycle of creation, start, frames, pause, resume and quit.
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/scheduler.h"
#include "scene/GameServices.h"
#include "scene/SceneContext.h"

namespace game {

class GameScene : public SceneContext {
 public:
  GameScene(const GameServices& services, TimeServer& timeServer);
  ~GameScene();
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

  // Checks that every reference of the context is set (throws std::logic_error naming the unset
  // ones), then builds every subsystem's screens.
  void Build();
  // Every creation step. `order` (indices into Managers()) lets tests shuffle them; empty: scene order.
  void Awake(const std::vector<size_t>& order = {});
  // The start steps, once the network time is known (first answer or the device-clock fallback).
  // Returns whether the scene has started; call it every frame until it has.
  bool StartWhenReady();
  bool Started() const { return started_; }
  // Every creation step has run.
  bool Awoken() const { return awoken_; }
  // The app going to the background and coming back, and quitting.
  void Pause();
  void Resume();
  void Quit();

  struct Entry {
    const char* name;
    platform::Behaviour* manager;
  };
  std::vector<Entry> Managers() const;
  // "Awake <name>", "Start <name>", "Pause", "Resume", "Quit" in the order they ran.
  const std::vector<std::string>& LifecycleLog() const { return lifecycleLog_; }

  const GameServices& Services() const { return services_; }
  platform::GameObject canvas;

 private:
  template <class M, class... Args>
  void Register(M*& slot, const char* name, Args&&... args);

  struct Owned {
    const char* name;
    std::unique_ptr<platform::Behaviour> manager;
  };
  GameServices services_;
  std::vector<Owned> owned_;
  bool awoken_ = false;
  bool started_ = false;
  bool quit_ = false;
  std::vector<std::string> lifecycleLog_;
};

}  // namespace game
