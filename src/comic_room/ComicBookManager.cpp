/*
 * Sets up the comic book room and keeps its rentals running. Awake builds the series and rental
 * tables; Start mends the saved lists, starts the countdown and takes the time away off the
 * running rentals. A shelf's flag says whether it lends and its index names the book, while the
 * time left is stored by book, so each pass goes from shelf to book to time. The countdown and the
 * start-up restore use that index unchecked, which is why ComicBookInit has to run before them.
 * The countdown routine also drops books once the quest flag is set.
 */
#include "comic_room/ComicBookManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "comic_room/comic_tables.h"
#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "items/ItemManager.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "shop/AdManager.h"
#include "stories/CatStoryManager.h"

namespace game {

namespace {

constexpr const char* kQuestIndexKey = "ComicBookQuestIndex";
constexpr float kDropEverySeconds = 60;

// Only ever grows a list: saved entries keep their values and a longer list is not cut. A list of
// 45 entries asked for 500 gets 455 new ones.
template <class T>
void FillWhenShort(std::vector<T>& list, std::size_t size, T value) {
  if (list.size() < size) list.resize(size, value);
}

// Not 0 when one of the `N` times from `times` on is an infinity or no number (all ones for each).
template <std::size_t N>
std::uint32_t NotFiniteIn(const float* times) {
  std::uint32_t bad = 0;
  for (std::size_t i = 0; i < N; ++i) {
    std::uint32_t bits;
    // The bits are copied out because reading a float through an integer pointer is undefined in
    // C++.
    std::memcpy(&bits, &times[i], sizeof bits);
    // The mask keeps the eight exponent bits. For 1.0 they are 0x3f800000, which passes; an
    // infinity gives 0x7f800000, which equals the mask and is marked bad.
    bad |= (bits & 0x7f800000u) == 0x7f800000u ? ~0u : 0u;
  }
  return bad;
}

}  // namespace

// Ties each routine name to its method. The names must match the strings given to StartCoroutine
// letter for letter, and the guest routines begin with a small c there although their methods do
// not.
ComicBookManager::ComicBookManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  using platform::RoutineArg;
  RegisterRoutine("BuyEffectCorutine", [this](const RoutineArg& a) { return BuyEffectCorutine(a.AsInt()); });
  RegisterRoutine("ComicBookAutoMoneyCorutine", [this](const RoutineArg&) { return ComicBookAutoMoneyCorutine(); });
  RegisterRoutine("WorkImgFadeCorutine", [this](const RoutineArg&) { return WorkImgFadeCorutine(); });
  RegisterRoutine("comicBookGuestCatBookSelf", [this](const RoutineArg& a) {
    // An argument that holds no guest becomes an empty object, which the routine tests before it
    // destroys anything.
    const platform::GameObject* guest = a.AsObject<platform::GameObject>();
    return ComicBookGuestCatBookSelf(guest ? *guest : platform::GameObject{});
  });
  RegisterRoutine("comicBookGuestCatBookSelfTableBool",
                  [this](const RoutineArg& a) { return ComicBookGuestCatBookSelfTableBool(a.AsInt()); });
  RegisterRoutine("comicBookGuestCatDestroy", [this](const RoutineArg& a) {
    const platform::GameObject* guest = a.AsObject<platform::GameObject>();
    return ComicBookGuestCatDestroy(guest ? *guest : platform::GameObject{});
  });
  RegisterRoutine("DumyBookPickUpCorutine", [this](const RoutineArg& a) { return DumyBookPickUpCorutine(a.AsInt()); });
  RegisterRoutine("MoneyGetCorutine", [this](const RoutineArg& a) { return MoneyGetCorutine(a.AsInt()); });
}

int ComicBookManager::ComicBookQuestIndex() const { return services().store->GetInt(kQuestIndexKey, 0); }

void ComicBookManager::SetComicBookQuestIndex(int value) { services().store->SetInt(kQuestIndexKey, value); }

int ComicBookManager::TimeAway() const { return scene().gameManager->timeAfterLastPlay(); }

const std::string& ComicBookManager::Language() const { return services().localization->CurrentLanguage(); }

// May return null when no title is picked, so callers test the result first.
const std::string* ComicBookManager::PickTitle(const BookRenTalVO& row) const {
  return platform::Pick(Language(), row.bookTitle, row.bookEnTitle, row.bookJapTitle, row.bookCh0Title,
                        row.bookCh1Title);
}

void ComicBookManager::CountStory(int quest, int subGoal) {
  scene().catStoryManager->RaiseQuestCounter(quest, subGoal);
}

// ---- Creation ----

void ComicBookManager::Awake() {
  BookItemGenerate();
  BookRentalItemGenerate();
}

// Clears each list before filling it, so a repeated call gives the same result. Both series number
// their parts from 1001, so an id alone does not tell the series.
void ComicBookManager::BookItemGenerate() {
  std::vector<BookVO>* lists[2] = {&bookItemList_0, &bookItemList_1};
  for (int series = 0; series < 2; ++series) {
    std::vector<BookVO>& list = *lists[series];
    list.clear();
    for (int p = 0; p < comic_tables::kSeriesParts; ++p)
      list.push_back({1001 + p, comic_tables::SeriesPartTitle(series, p)[0], comic_tables::SeriesOpenCount(series, p)});
  }
}

// Joins the price and time of each rental row with the names and texts of the catalogue. It adds
// to the list without clearing it, so it is meant to run once, from Awake.
void ComicBookManager::BookRentalItemGenerate() {
  const std::vector<ItemVO>& catalogue = scene().itemManager->comicBookItemList;
  for (const comic_tables::RentalRow& row : comic_tables::RentalRows()) {
    // An id below the first book turns into a huge unsigned number, so the one test below catches
    // both ends.
    const std::size_t i = static_cast<std::size_t>(row.bookId - comic_tables::kFirstBookId);
    if (i >= catalogue.size()) continue;  // the catalogue is built first; a short one leaves its rows out
    const ItemVO& c = catalogue[i];
    bookRentalItemList.emplace_back(row.bookId, c.itemName, c.itemDesc, row.price, row.seconds, c.itemEnName,
                                    c.itemEnDesc, c.itemJapanName, c.itemJapanDesc, c.itemCh0Name, c.itemCh0Desc,
                                    c.itemCh1Name, c.itemCh1Desc);
  }
}

// ---- Start ----

void ComicBookManager::Start() {
  talkBox = scene().talkManager->talkSet;  // the dialogue box is built last, over every screen
  ItemUiInit();
  // Has to come before the countdown and the restore, which index the lists it sizes and mends.
  ComicBookInit();
  QuestGenerate();
  rentalTimeUIInit_ = StartCoroutine(RentalTimeUIInit());
  timeCheck_ = StartCoroutine(ComicBookTimeCheckCorutine());
  RestoreRentalsAtStart(TimeAway());
  scene().itemManager->groupComicBookLeftTabSet[1].SetActive(comicBookQuestClear);
}

void ComicBookManager::ComicBookInit() {
  // The lists are brought to full length first, since the loops below read them without a size
  // check.
  FillWhenShort(bookRentalTime, kBookListSize, 0.0f);
  FillWhenShort(bookRentalBool, kBookListSize, false);
  FillWhenShort(bookRentalBookSelfBool, kShelfCount, false);
  FillWhenShort(bookRentalingIndex, kShelfCount, 0);
  FillWhenShort(bookRentalCnt, kBookListSize, 0);
  // A damaged save may name a book the room does not have: that shelf is freed, never read past a list.
  for (std::size_t s = 0; s < kShelfCount; ++s) {
    const int b = bookRentalingIndex[s];
    if (b >= 0 && b < kBookCount) continue;
    bookRentalingIndex[s] = 0;
    bookRentalBookSelfBool[s] = false;
  }
  // Called with every refresh: the times are looked over first, by their bits (an exponent of all
  // ones is an infinity or no number) without branches, and mended only when one is bad. The list's
  // own 500 go in one fixed-length pass, which the compiler does several at a time; a longer list
  // from an old save has its tail looked over one by one.
  std::uint32_t bad = NotFiniteIn<kBookListSize>(bookRentalTime.data());
  for (std::size_t b = kBookListSize; b < bookRentalTime.size(); ++b) bad |= NotFiniteIn<1>(&bookRentalTime[b]);
  if (bad == 0) return;
  for (float& left : bookRentalTime) {
    // Zero means the rental is over, so a damaged time ends as a finished rental.
    if (!std::isfinite(left)) left = 0;
  }
}

// Takes the time away off every lent shelf's book once at start. With 100 s left, 130 s away gives
// 0 and 40 s away gives 60.
void ComicBookManager::RestoreRentalsAtStart(int secondsAway) {
  const int away = std::max(secondsAway, 0);  // a stamp ahead of the clock never adds time
  for (std::size_t s = 0; s < kShelfCount && s < bookRentalBookSelfBool.size(); ++s) {
    if (!bookRentalBookSelfBool[s]) continue;
    float& left = bookRentalTime[static_cast<std::size_t>(bookRentalingIndex[s])];
    left = left - static_cast<float>(away) > 0 ? left - static_cast<float>(away) : 0.0f;
    const float whole = std::trunc(left);
    // Whole seconds are compared, so 22800.5 still passes, while 30000 is no real rental and
    // becomes 0.
    if (whole < 0 || whole > kLongestRentalTime) left = 0;
  }
}

// ---- Catch-ups ----

void ComicBookManager::RentalTimePauseCheck() {
  // A clock set back gives a negative time away, which counts as none.
  const int away = std::max(TimeAway(), 0);
  for (std::size_t s = 0; s < kShelfCount && s < bookRentalBookSelfBool.size() && s < bookRentalingIndex.size(); ++s) {
    if (!bookRentalBookSelfBool[s]) continue;
    const int b = bookRentalingIndex[s];
    // The index is checked here, unlike in the start-up restore, and a shelf with a bad one is
    // skipped.
    if (b < 0 || static_cast<std::size_t>(b) >= bookRentalTime.size()) continue;
    float& left = bookRentalTime[static_cast<std::size_t>(b)];
    // A rental that is already over is not reduced further. With 50 s left and 80 s away the
    // result is -30, which the test below turns into 0.
    if (left > 0) left -= static_cast<float>(away);
    const float whole = std::trunc(left);
    if (whole < 0 || whole > kLongestRentalTime) left = 0;
  }
}

// ---- Every frame: rental countdowns and dropped books ----

platform::Routine ComicBookManager::ComicBookTimeCheckCorutine() {
  while (true) {
    // Without a scheduler no time passes, so nothing counts down.
    const float dt = GetScheduler() ? GetScheduler()->Clock().deltaTime : 0.0f;
    // Every frame: the shelves are counted once (the countdown lends nothing).
    const std::size_t shelves = std::min(kShelfCount, bookRentalBookSelfBool.size());
    for (std::size_t s = 0; s < shelves; ++s) {
      if (!bookRentalBookSelfBool[s]) continue;
      float& left = bookRentalTime[static_cast<std::size_t>(bookRentalingIndex[s])];
      // The last frame may leave the time slightly below zero, where it stays, so a finished
      // rental is one that is not above 0 rather than exactly 0.
      if (left > 0) left -= dt;
    }
    if (comicBookQuestClear) {
      // The time adds up to 60 s and the drop comes on the following frame. It starts again from 0
      // even when every spot was full, so the next try is a full minute later.
      if (dumyTime < kDropEverySeconds) {
        dumyTime += dt;
      } else {
        DropBook();
        dumyTime = 0;
      }
    }
    // Hands control back until the next frame; without it the endless loop would never return.
    co_await platform::Wait(0);
  }
}

// Tries a random spot first and falls back to the lowest free one. With spots 0 and 3 taken, a
// draw of 3 puts the book at spot 1.
void ComicBookManager::DropBook() {
  // With fewer objects than spots the index drawn below could run past the list, so nothing is
  // dropped.
  if (dumyBooks.size() < static_cast<std::size_t>(comic_tables::kDropSpots)) return;
  int k = services().random->Range(0, comic_tables::kDropSpots);
  if (dumyBooks[static_cast<std::size_t>(k)].activeSelf()) {
    k = -1;
    for (int i = 0; i < comic_tables::kDropSpots && k < 0; ++i) {
      if (!dumyBooks[static_cast<std::size_t>(i)].activeSelf()) k = i;
    }
    if (k < 0) return;  // every spot has a book
  }
  platform::GameObject book = dumyBooks[static_cast<std::size_t>(k)];
  services().tweens->DOLocalJump(book, comic_tables::DropSpot(k), 130, 1, 0.8f);
  book.SetActive(true);
}

// ---- Labels ----

void ComicBookManager::ItemUiInit() {
  // Stops at the shorter of the two lists, so rows without a label and labels without a row are
  // left alone.
  for (std::size_t i = 0; i < bookRentalItemList.size() && i < bookRentalName.size(); ++i) {
    if (const std::string* title = PickTitle(bookRentalItemList[i])) bookRentalName[i].SetText(*title);
  }
  for (const auto& [label, texts] : roomLabels) {
    if (const std::string* text = services().localization->Pick(texts)) label.SetText(*text);
  }
  // Start calls this before ComicBookInit, so the counts are given their length here as well.
  FillWhenShort(bookRentalCnt, kBookListSize, 0);
}

// ---- Closing ----

void ComicBookManager::ComicBookRentalReturnUiExit() {
  comicBookRentalReturnSet.SetActive(false);
  scene().adManager->ToggleAd(false);
}

void ComicBookManager::ComicBookRoomUIExit() {
  comicBookRoomOpenSet.SetActive(false);
  comicBookRoomOpenSetFadeBlack.SetActive(false);
}


// The room's tutorial and quest position.
std::span<const char* const> ComicBookManager::NewGameKeys() const {
  // The array is static because the returned span only points at it; a local array would be gone
  // when the caller reads it.
  static constexpr const char* kKeys[] = {kQuestIndexKey};
  return kKeys;
}

}  // namespace game
