#pragma once
// What every manager of the game scene is: a behaviour on the scene's scheduler that reaches the other
// managers through `scene()` and the platform services through `services()`.
#include "platform/scheduler.h"
#include "scene/GameServices.h"
#include "scene/SceneContext.h"

namespace game {

class Manager : public platform::Behaviour {
 public:
  explicit Manager(platform::Scheduler* scheduler = nullptr) : platform::Behaviour(scheduler) {}

  // The scene attaches every manager it creates; a manager used outside a scene stops the program
  // with its name instead of skipping a rule.
  SceneContext& scene() const;
  const GameServices& services() const;
  void AttachScene(SceneContext* scene, const GameServices* services, const char* name);

 private:
  [[noreturn]] void Unattached(const char* what) const;

  SceneContext* scene_ = nullptr;
  const GameServices* services_ = nullptr;
  const char* name_ = "a manager";
};

}  // namespace game
