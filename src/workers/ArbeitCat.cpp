#include "workers/ArbeitCat.h"

namespace game {

void ArbeitCat::OnTriggerEnter2D(platform::GameObject other) {
  if (other.layer() != "RiceCooker" || !runner || !riceCookerParent.IsValid()) return;
  runner->StartCoroutine(GuestCatRiceCookerTrigger());
}

platform::Routine ArbeitCat::GuestCatRiceCookerTrigger() {
  // Handles stay safe to use if the figure goes away meanwhile.
  const platform::GameObject figure = arbeitCatTransform;
  const platform::GameObject over = riceCookerParent;
  const platform::GameObject back = toriInitParent;
  figure.SetParent(over);
  figure.SetAsLastSibling();
  co_await platform::Wait(riceCookerStay);
  figure.SetParent(back);
  figure.SetAsFirstSibling();
}

}  // namespace game
