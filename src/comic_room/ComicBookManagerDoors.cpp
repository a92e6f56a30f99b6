// The comic book room's doors: the new-mark on arrival, the catch-ups on resume, what a restored save shows.
#include "comic_room/ComicBookManager.h"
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
  struct Row {
    const std::vector<bool>& flags;
    const std::vector<platform::GameObject>& objects;
    const std::vector<platform::GameObject>& useMarks;
  };
  const Row rows[] = {
      {nOneBookSelfBool, nOneBookSelf, nOneBookSelfUseImg},
      {nTwoBookSelfBool, nTwoBookSelf, nTwoBookSelfUseImg},
      {nThreeBookSelfBool, nThreeBookSelf, nThreeBookSelfUseImg},
      {nFourBookSelfBool, nFourBookSelf, nFourBookSelfUseImg},
      {nFiveBookSelfBool, nFiveBookSelf, nFiveBookSelfUseImg},
      {nSixBookSelfBool, nSixBookSelf, nSixBookSelfUseImg},
      {returnBookBool, returnBook, returnBookUseImg},
      {treeBool, tree, treeUseImg},
      {ladderBool, ladder, ladderUseImg},
      {wallBookBool, wallBook, wallBookUseImg},
      {librarianTableBool, librarianTable, librarianTableUseImg},
  };
  for (size_t t = 0; t < 4; ++t) {
    // A slot the save never listed keeps the room's own look.
    for (const Row& row : rows) {
      if (row.flags.empty()) continue;
      SetActiveAt(row.objects, t, FlagAt(row.flags, t));
      SetActiveAt(row.useMarks, t, FlagAt(row.flags, t));
    }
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

}  // namespace game
