// The comic book room's doors: the new-mark on arrival, the catch-ups on resume, what a restored save shows.
#include "comic_room/ComicBookManager.h"
#include "comic_room/comic_room_slots.h"
#include "frame/place_tables.h"
#include "platform/list_at.h"

namespace game {

using platform::FlagAt;
using platform::SetActiveAt;

void ComicBookManager::OnPlaceEnter(const std::string& place) {
  using P = place_tables::Place;
  const auto at = place_tables::PlaceOf(place);
  if (at == P::BookCafe || at == P::ComicBook) comicBookMoveExImg.SetActive(false);
}

void ComicBookManager::OnResumeCatchUp(int32_t /*secondsAway*/) {
  AutoMoneyCheck();
  RentalTimePauseCheck();
}

void ComicBookManager::OnRestored() {
  ForgetReturnBox();
  for (size_t t = 0; t < kSlotTiers; ++t) {
    // A slot the save never listed keeps the room's own look.
    ShowSavedTier(*this, ComicRoomSlots(), t, true);
    if (FlagAt(librarianTableBool, t)) ceoCat.SetActive(true);
    if (FlagAt(gateBool, t)) {
      // Each gate tier has its own pattern over the six gate pieces.
      static constexpr int kHideBelow[4] = {0, 1, 3, 5};
      static constexpr int kShow[4][2] = {{0, -1}, {1, 2}, {3, 4}, {5, -1}};
      for (int i = 0; i < kHideBelow[t]; ++i) SetActiveAt(gate, static_cast<size_t>(i), false);
      for (int i : kShow[t]) {
        if (i >= 0) SetActiveAt(gate, static_cast<size_t>(i), true);
      }
      SetActiveAt(gateUseImg, t, true);
    }
  }
  if (!librarianTableBool.empty()) {
    bool anyLibrarian = false;
    for (size_t t = 0; t < 4; ++t) anyLibrarian = anyLibrarian || FlagAt(librarianTableBool, t);
    tipBtn.SetActive(anyLibrarian);
  }
}

// The room's quest lesson and a sand item in use hold the screen.
bool ComicBookManager::HoldsOffPopUps() const { return comicbookQuestTutoBool || sandItemUseBool; }

// The quest lesson keeps the day's check-in board back.
bool ComicBookManager::HoldsOffCheckIn() const { return comicbookQuestTutoBool; }

// The room is open once its quest lesson is cleared.
bool ComicBookManager::IsOpenPlace(std::string_view place) const { return place == "ComicBook" && comicBookQuestClear; }

void ComicBookManager::OnLanguageChanged() { ItemUiInit(); }

// A tap on the shared dim closes this room's windows.
void ComicBookManager::OnDimTapped() {
  BookDictionaryUiExit();
  ComicBookRentalReturnUiExit();
  ComicBookShowExit();
  ceoQuestSet.SetActive(false);
  ComicBookRoomUIExit();
  ComicBookAutoMoneyUIExit();
}

}  // namespace game
