#pragma once
// On a worker figure: while it passes the rice cooker it is drawn over the cooker's parts, then goes
// back under everything in its own place. Sibling order is drawing order.
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/scheduler.h"

namespace game {

class ArbeitCat : public platform::ComponentOf<ArbeitCat>, public platform::ContactListener {
 public:
  platform::GameObject arbeitCatTransform;  // the figure itself
  platform::GameObject riceCookerParent;
  platform::GameObject toriInitParent;
  // The behaviour whose clock runs the 3 s stay (the worker manager).
  platform::Behaviour* runner = nullptr;

  void OnTriggerEnter2D(platform::GameObject other) override;
  platform::Routine GuestCatRiceCookerTrigger();

  static constexpr float riceCookerStay = 3.0f;
};

}  // namespace game
