#pragma once
// On every guest figure: which drawing group the figure belongs to as it walks past the counter, the
// snack bar and the tables. A trigger contact on one of their layers moves the figure into that
// group and, after a wait that depends on the screen width, to the back of it.
#include "platform/object.h"
#include "platform/physics.h"

namespace game {

class BookCafeManager;

class GuestCat : public platform::ComponentOf<GuestCat>, public platform::ContactListener {
 public:
  enum Trigger { Counter = 0, SnackBar = 1, Table = 2 };

  void OnTriggerEnter2D(platform::GameObject other) override;

  BookCafeManager* cafe = nullptr;  // runs the timed steps
  platform::GameObject counterParent;
  platform::GameObject snackbarParent;
  platform::GameObject tableParent;
  platform::GameObject guestCatTransform;  // the figure itself, taken at its first contact
};

}  // namespace game
