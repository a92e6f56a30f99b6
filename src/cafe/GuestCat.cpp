#include "cafe/GuestCat.h"

#include "cafe/BookCafeManager.h"

namespace game {

void GuestCat::OnTriggerEnter2D(platform::GameObject other) {
  if (!cafe) return;
  if (!guestCatTransform.IsValid()) guestCatTransform = gameObject();
  // The three layers are tested one by one; any other layer does nothing.
  const std::string& layer = other.layer();
  if (layer == "Counter") cafe->StartCoroutine(cafe->GuestCatTriggerCorutine(guestCatTransform, Counter, counterParent));
  if (layer == "SnackBar") cafe->StartCoroutine(cafe->GuestCatTriggerCorutine(guestCatTransform, SnackBar, snackbarParent));
  if (layer == "Table") cafe->StartCoroutine(cafe->GuestCatTriggerCorutine(guestCatTransform, Table, tableParent));
}

// One contact's steps. Of the contacts of one kind on one figure, the first to finish its wait ends the
// others (their first steps have run): the earliest contact sets the timing.
platform::Routine BookCafeManager::GuestCatTriggerCorutine(platform::GameObject figure, int trigger,
                                                          platform::GameObject group) {
  const uint64_t key = static_cast<uint64_t>(figure.id()) * 3 + static_cast<uint64_t>(trigger);
  const uint64_t epoch = guestCatTriggerEpoch[key];
  float wait = 0;
  switch (trigger) {
    case GuestCat::Counter:
      wait = width == 1440 ? 2.0f : 1.5f;
      break;
    case GuestCat::SnackBar:
      figure.SetParent(group);
      figure.SetAsLastSibling();  // in front of the snack bar
      wait = width == 1440 ? 2.5f : 2.0f;
      break;
    default:
      figure.SetParent(group);
      figure.SetAsLastSibling();  // in front of the tables
      wait = width == 1440 ? 0.5f : width == 1080 ? 1.5f : 0.0f;
      break;
  }
  if (wait > 0) co_await platform::Wait(wait);
  if (!figure.IsValid() || guestCatTriggerEpoch[key] != epoch) co_return;
  ++guestCatTriggerEpoch[key];
  if (trigger == GuestCat::Counter) figure.SetParent(group);
  // Behind the rest of the group; at the tables our guests are drawn whole (a face on its cushion), so
  // there a seated guest stays in front of the cushions, tables and dishes instead.
  if (trigger == GuestCat::Table) figure.SetAsLastSibling();
  else figure.SetAsFirstSibling();
}

}  // namespace game
