// The book dictionary window (what to lend from each shelf, and the reading tab), the book index
// pop-up of the two picture-comic series, and the page reader.
#include <cstddef>
#include <string>

#include "comic_room/ComicBookManager.h"
#include "comic_room/comic_tables.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/list_at.h"
#include "platform/localization.h"
#include "platform/scheduler.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "shop/AdManager.h"
#include "stories/CatStoryManager.h"

namespace game {

using platform::At;
using platform::FlagAt;

namespace {

using platform::GameObject;

// A book that cannot be chosen is drawn greyed, so the list says which ones can.
void Tint(const std::vector<GameObject>& buttons) {
  // The colour is read from the button's current state, so this must run after the SetInteractable
  // calls it is meant to reflect.
  for (GameObject b : buttons) b.SetColor(b.interactable() ? platform::Color{0.96f, 0.90f, 0.78f, 1} : platform::Color{0.62f, 0.60f, 0.58f, 1});
}

bool AnySet(const std::vector<bool>& flags) {
  for (bool on : flags) {
    if (on) return true;
  }
  return false;
}

// The book marks: (book index, cat quest index, sub-goal) a returned rental still counts for.
struct Mark {
  // subGoal counts from 1 and selects both the progress counter and the target it is compared
  // with.
  int book, quest, subGoal;
};
// A book may have several rows, and a quest may spread over several books: quest 39 uses books 5,
// 6 and 7 for its sub-goals 1, 2 and 3. Row order does not matter, because the scan goes through
// the whole table.
constexpr Mark kMarks[] = {
    {5, 39, 1},  {6, 38, 1},  {6, 39, 2},  {7, 39, 3},  {11, 17, 1}, {21, 86, 2}, {23, 48, 2}, {26, 49, 1}, {27, 25, 1},
    {27, 28, 2}, {28, 50, 2}, {34, 22, 1}, {34, 25, 3}, {35, 28, 3}, {38, 25, 2}, {40, 59, 3}, {41, 28, 1},
};

}  // namespace

// Opens the window on the lending tab at shelf position, counted from 1. The order matters:
// ownership is written to the buttons before BookDictionaryLeftTabChange, which skips books not
// owned and then tints the buttons by their state.
void ComicBookManager::BookDictionaryUiCall(int position) {
  services().sound->PostEvent("Click");
  TopTabChange(0);
  if (ComicBookQuestIndex() == 11) {
    At(topTablBtn, 3).SetInteractable(false);
    QuestManager& quest = *scene().questManager;
    quest.pointer.Point(bookDictionaryPoint, At(bookRentalItemBtn, 0), quest.questPointSprite[2]);
  }
  const std::vector<bool>* shelves[kShelfCount] = {&nOneBookSelfBool,  &nTwoBookSelfBool,  &nThreeBookSelfBool,
                                                   &nFourBookSelfBool, &nFiveBookSelfBool, &nSixBookSelfBool};
  // Hiding all the tabs first also covers any beyond kShelfCount, which the next loop does not
  // reach.
  for (GameObject tab : rentalBookSelfLeftTab) tab.SetActive(false);
  for (std::size_t k = 0; k < kShelfCount; ++k) At(rentalBookSelfLeftTab, k).SetActive(AnySet(*shelves[k]));
  const std::vector<bool>& owned = scene().itemManager->bookBuyBool;
  // While the tutorial flag is set, the book buttons keep the states they already have.
  if (!comicbookQuestTutoBool) {
    for (std::size_t j = 0; j < bookRentalItemBtn.size(); ++j) bookRentalItemBtn[j].SetInteractable(FlagAt(owned, j));
  }
  CatStoryImgUIInit();
  BookDictionaryLeftTabChange(position);
  scene().fadeBlack.SetActive(true);
  bookDictionarySet.SetActive(true);
  ComicBookRentalReturnUiExit();
}

void ComicBookManager::TopTabChange(int Position) {
  if (!comicbookQuestTutoBool) services().tweens->DOLocalMoveY(scrollViewContent, 0, 0.1f);
  services().sound->PostEvent("Click");
  // Other positions still scroll the list to the top and play the click, but leave the tabs as
  // they are.
  if (Position != 0 && Position != 1) return;
  const bool reading = Position == 1;
  // In these pairs, entry 0 is the look of the chosen tab and entry 1 the look of the other.
  At(comicBookRentalTab, 0).SetActive(!reading);
  At(comicBookRentalTab, 1).SetActive(reading);
  At(comicBookViewTab, 0).SetActive(reading);
  At(comicBookViewTab, 1).SetActive(!reading);
  bookDictionaryRentalSet.SetActive(!reading);
  bookDictionaryViewSet.SetActive(reading);
  // For lending, both looks of every shelf tab come on; BookDictionaryLeftTabChange then leaves
  // one of the two showing, as happens when the window opens.
  for (std::vector<GameObject>& looks : bookshelfRentalLeftTab) {
    At(looks, 0).SetActive(!reading);
    At(looks, 1).SetActive(!reading);
  }
  if (reading) {
    const std::vector<bool>& owned = scene().itemManager->bookBuyBool;
    // Only ownership decides what can be read; whether the book is lent out is not asked.
    for (std::size_t i = 0; i < bookShowItemBtn.size(); ++i) bookShowItemBtn[i].SetInteractable(FlagAt(owned, i));
    Tint(bookShowItemBtn);
  }
}

void ComicBookManager::BookDictionaryLeftTabChange(int index) {
  if (!comicbookQuestTutoBool) services().tweens->DOLocalMoveY(scrollViewContent, 0, 0.1f);
  // Shelves count from 1 while the arrays count from 0, so shelf 3 uses slot 2. An index outside
  // the range returns before the selected shelf changes.
  if (index < 1 || index > static_cast<int>(kShelfCount)) return;
  ComicBookInit();
  selectBookSelfItem = index;
  const std::size_t slot = static_cast<std::size_t>(index - 1);
  const bool lending = bookRentalBookSelfBool[slot];
  // A shelf with a rental running shows that rental in place of its list of books.
  bookRentalingScrollSet.SetActive(!lending);
  bookRentalingSet.SetActive(lending);
  if (!comicbookQuestTutoBool) {
    const std::vector<bool>& owned = scene().itemManager->bookBuyBool;
    for (std::size_t i = 0; i < bookRentalItemBtn.size(); ++i) {
      // Books not owned are skipped, so they stay disabled from when the window was opened; owned
      // ones are disabled while lent.
      if (FlagAt(owned, i)) bookRentalItemBtn[i].SetInteractable(!FlagAt(bookRentalBool, i));
    }
  }
  // A negative index turns into a huge unsigned value and fails the range test, so the picture and
  // title are left alone.
  const std::size_t b = static_cast<std::size_t>(bookRentalingIndex[slot]);
  if (b < bookRentalItemList.size()) {
    bookRentalingImg.SetSprite(bookRentalItemList[b].itemIcon);
    if (const std::string* title = PickTitle(bookRentalItemList[b])) bookRentalingTxt.SetText(*title);
  }
  for (std::size_t k = 0; k < bookshelfRentalLeftTab.size(); ++k) {
    At(bookshelfRentalLeftTab[k], 0).SetActive(k == slot);
    At(bookshelfRentalLeftTab[k], 1).SetActive(k != slot);
  }
  Tint(bookRentalItemBtn);
}

// Shows a book's quest mark when at least one of its rows is open: the quest is accepted and that
// sub-goal's counter is still below its target. Book 6, for example, keeps its mark for quest 39
// even after its quest 38 goal is met.
void ComicBookManager::CatStoryImgUIInit() {
  const CatStoryManager& stories = *scene().catStoryManager;
  auto open = [&stories](const Mark& m) {
    const std::size_t q = static_cast<std::size_t>(m.quest);
    if (!FlagAt(stories.catQuestAcceptBool, q) || q >= stories.questCatList.size()) return false;
    const std::vector<std::int32_t>& targets = stories.questCatList[q].catQuestCompleteCnt;
    const std::vector<std::int32_t>& counters = m.subGoal == 1   ? stories.catQuestProgressOneCnt
                                                : m.subGoal == 2 ? stories.catQuestProgressTwoCnt
                                                                 : stories.catQuestProgressThreeCnt;
    // Sub-goal 2 reads the second counter list and targets[1]. Missing counters or targets count
    // as closed.
    const std::size_t g = static_cast<std::size_t>(m.subGoal - 1);
    return q < counters.size() && g < targets.size() && counters[q] < targets[g];
  };
  for (int book = 0; book < kBookCount; ++book) {
    bool listed = false, shown = false;
    for (const Mark& m : kMarks) {
      if (m.book != book) continue;
      listed = true;
      shown = shown || open(m);
    }
    // Books without a row in the table are not touched.
    if (listed) At(catSotryQuestImg, static_cast<std::size_t>(book)).SetActive(shown);
  }
}

void ComicBookManager::BookDictionaryUiExit() {
  ForgetReturnBox();
  if (!comicbookQuestTutoBool) services().tweens->DOLocalMoveY(scrollViewContent, 0, 0.1f);
  // Closing also ends sand use: its buttons are hidden and the return buttons become clickable
  // again, so the next opening starts in the normal state.
  for (std::size_t i = 0; i < sandUseBtn.size(); ++i) {
    sandUseBtn[i].SetActive(false);
    At(ComicBookReturnBtn, i).SetInteractable(true);
    At(ComicBookReturnRewardBtn, i).SetInteractable(true);
  }
  sandItemUseBool = false;
  sandUseMsgBtn.SetActive(false);
  bookDictionarySet.SetActive(false);
}

// ---- The book index ----

void ComicBookManager::SelectComicBookIndexPopupCall(int itemIndex) {
  if (itemIndex < 0 || itemIndex > 1) return;
  // Must be set before RefreshBookIndex, which reads it to choose the series.
  selectBookItem = itemIndex;
  for (std::size_t s = 0; s < bookIndexContent.size(); ++s) bookIndexContent[s].SetActive(s == static_cast<std::size_t>(itemIndex));
  scene().adManager->ToggleAd(true);
  services().tweens->DOScale(comicBookIndexSet, 1.0f, 0.2f);
  comicBookIndexFadeBlack.SetActive(true);
  // The counts stay current while the pop-up is open.
  RefreshBookIndex();
  // Starts the loop only when none is running, so a repeated call does not leave two loops
  // refreshing the same pop-up.
  if (!comicBookReadUiInit.Valid() || comicBookReadUiInit.Finished()) comicBookReadUiInit = StartCoroutine(ComicBookReadUiInit());
}

void ComicBookManager::SelectComicBookIndexPopupExit() {
  At(bookIndexContent, static_cast<std::size_t>(selectBookItem)).SetActive(false);
  scene().adManager->ToggleAd(false);
  services().tweens->DOScale(comicBookIndexSet, 0.0f, 0.2f);
  services().tweens->DOScale(bookRentalDescPopup, 0.0f, 0.2f);
  comicBookIndexFadeBlack.SetActive(false);
  // The refresh loop has no end of its own and must be stopped here. Clearing the handle lets the
  // next opening start a new one.
  if (comicBookReadUiInit.Valid()) StopCoroutine(comicBookReadUiInit);
  comicBookReadUiInit = {};
}

void ComicBookManager::RefreshBookIndex() {
  ComicBookInit();
  for (std::size_t i = 0; i < comicBookReadSlider.size(); ++i) {
    if (platform::Slider* bar = comicBookReadSlider[i].GetSlider())
      bar->SetValue(static_cast<float>(i < bookRentalCnt.size() ? bookRentalCnt[i] : 0));
  }
  const int s = selectBookItem;
  if (s != 0 && s != 1) return;
  const std::vector<BookVO>& parts = s == 0 ? bookItemList_0 : bookItemList_1;
  const std::vector<GameObject>& counts = s == 0 ? comicBookReadCntTxt_0 : comicBookReadCntTxt_1;
  const std::vector<GameObject>& titles = s == 0 ? comicBookIndexDesc_0 : comicBookIndexDesc_1;
  const std::vector<GameObject>& buttons = s == 0 ? comicBookShowBtn_0 : comicBookShowBtn_1;
  // One count per series opens its parts in turn. With 4 returned and a part needing 5, the text
  // reads "(4 / 5)" and the button is disabled; the fifth return enables it.
  const int returned = bookRentalCnt[static_cast<std::size_t>(s)];
  for (std::size_t p = 0; p < counts.size() && p < parts.size(); ++p) {
    counts[p].SetText("(" + std::to_string(returned) + " / " + std::to_string(parts[p].bookOpenCnt) + ")");
    const std::string* title = platform::Pick(comic_tables::SeriesPartTitle(s, static_cast<int>(p)), Language());
    // Without a title for the current language, the part's own description is used.
    At(titles, p).SetText(title ? *title : parts[p].bookDesc);
    At(buttons, p).SetInteractable(returned >= parts[p].bookOpenCnt);
  }
}

platform::Routine ComicBookManager::ComicBookReadUiInit() {
  while (true) {
    RefreshBookIndex();
    // Hands control back to the scheduler on each pass; without it this endless loop would never
    // return.
    co_await platform::Wait(0);
  }
}

// ---- The reader ----

void ComicBookManager::ComicBookShowUICall(int bookId) {
  services().sound->PostEvent("Click");
  BookDictionaryUiExit();
  SelectComicBookIndexPopupExit();
  scene().fadeBlack.SetActive(true);
  ComicBookReadSet.SetActive(true);
  comicBookAniIndex = 0;
  priusBtn.SetActive(false);
  plusBtn.SetActive(true);
  // The reader is already open at this point, so an id that fails the test leaves the page list
  // from before in place.
  if (bookId < 0 || bookId > 3 || static_cast<std::size_t>(bookId) >= readerPages.size()) return;
  for (std::size_t k = 0; k < RedCapePartSet.size(); ++k) RedCapePartSet[k].SetActive(k == static_cast<std::size_t>(bookId));
  comicBookShow = readerPages[static_cast<std::size_t>(bookId)];
  for (std::size_t p = 0; p < comicBookShow.size(); ++p) comicBookShow[p].SetActive(p == 0);
}

// Turns one page forward for "plus" and one back for any other status. The index runs from 0 to
// the page count inclusive, where the top value means the reader has gone past the last page.
void ComicBookManager::ComicBookNext(const std::string& status) {
  services().sound->PostEvent("BookRead");
  const int pages = static_cast<int>(comicBookShow.size());
  if (pages == 0) return;  // no part opened yet: nothing to turn
  if (status == "plus") {
    if (comicBookAniIndex < pages) ++comicBookAniIndex;
  } else if (comicBookAniIndex > 0) {
    --comicBookAniIndex;
  }
  if (comicBookAniIndex >= 1) priusBtn.SetActive(true);
  if (comicBookAniIndex == 0) {
    priusBtn.SetActive(false);
    plusBtn.SetActive(true);
  }
  // With 4 pages, turning on from index 3 gives 4, which matches no page, so all are hidden and
  // the check below runs the closing call.
  for (int p = 0; p < pages; ++p) comicBookShow[static_cast<std::size_t>(p)].SetActive(p == comicBookAniIndex);
  if (comicBookAniIndex == pages) scene().itemManager->FadeBlickExit();
}

// Only hides the reader; the page index is reset when a part is next opened.
void ComicBookManager::ComicBookShowExit() { ComicBookReadSet.SetActive(false); }

}  // namespace game
