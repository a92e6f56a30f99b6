// Lending owned books from the bought shelves, the return box with its 0.3-s refresh, collecting a
// returned book, and the hourglasses that shorten a running rental.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "comic_room/ComicBookManager.h"
#include "comic_room/comic_tables.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "garret/GarretManager.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/format.h"
#include "platform/list_at.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "shop/AdManager.h"
#include "scene/progress.h"

namespace game {

using platform::At;

namespace {

using platform::GameObject;

// Carries a book through its rental, from the pop-up and the lending shelf to the return box and
// the payment on collection. The state sits in two pairs of lists: bookRentalBool and
// bookRentalTime go by book, bookRentalBookSelfBool and bookRentalingIndex go by shelf slot, and
// lending and collecting must change both sides together. RefreshReturnBox draws the slots from
// these lists and skips passes that would change nothing, so code that writes the same widgets
// calls ForgetReturnBox first. Hourglasses and percentage cuts work by lowering bookRentalTime
// directly.
void SetSlider(GameObject bar, float max, float value) {
  if (platform::Slider* slider = bar.GetSlider()) {
    slider->SetMaxValue(max);
    slider->SetValue(value);
  }
}

// The text of the language numbered `language` (unknown, below 0: the label is left as it is).
void SetPicked(GameObject label, const comic_tables::Texts& texts, int language) {
  // Only a negative number is caught here; a known language must lie inside the text table.
  if (language >= 0) label.SetText(texts[static_cast<std::size_t>(language)]);
}

const std::string kUnknownLabel = "???";  // a free shelf's title and price, written every refresh

}  // namespace

// Returns a bit mask in which bit s is set when at least one of shelf slot s's four rows is owned.
// Owning rows 5 and 9 sets bits 1 and 2, which gives 6.
unsigned ComicBookManager::BoughtShelves() const {
  // The room's item rows go four tiers to a shelf: rows 4s .. 4s+3 are shelf slot s.
  const std::vector<bool>& owned = scene().itemManager->comicBookRoomItemBuyBool;
  // A short list is read only to its end, and rows past the last shelf are ignored.
  const std::size_t rows = std::min(owned.size(), 4 * kShelfCount);
  unsigned bought = 0;
  for (std::size_t r = 0; r < rows; ++r) {
    if (owned[r]) bought |= 1u << (r / 4);
  }
  return bought;
}

// Tells whether the slot's book is lent and still has time left; a book that is back but not
// collected gives false.
bool ComicBookManager::RentalRunning(int slot) const {
  // A negative slot turns into a huge unsigned number here, so the size test below rejects it too.
  const std::size_t s = static_cast<std::size_t>(slot);
  if (s >= bookRentalBookSelfBool.size() || !bookRentalBookSelfBool[s]) return false;
  // The lent flag has to be tested first: a collected slot holds index 0, which is also a real
  // book.
  return bookRentalTime[static_cast<std::size_t>(bookRentalingIndex[s])] > 0;
}

// ---- The rental pop-up and lending ----

void ComicBookManager::BookRentalDescPopup(int BookIndex) {
  services().sound->PostEvent("Click");
  // The row list must cover every book before the pop-up may open, since the rows are indexed
  // without another check.
  if (BookIndex < 0 || BookIndex >= kBookCount || bookRentalItemList.size() < static_cast<std::size_t>(kBookCount)) return;
  // At quest step 11 the guide pointer moves from the dictionary to the rent button; pressing that
  // button moves the quest on to step 12.
  if (ComicBookQuestIndex() == 11) {
    QuestManager& quest = *scene().questManager;
    quest.pointer.Hide(bookDictionaryPoint);
    quest.pointer.Point(descPoint, bookRentalBtn, quest.questPointSprite[2]);
    if (platform::Animator* animator = descPoint.GetAnimator()) animator->SetBool("isMove", true);
  }
  // BookRental lends whatever is stored here, so the selection must be set before the pop-up can
  // be confirmed.
  selectBookRentalItem = BookIndex;
  scene().adManager->ToggleAd(true);
  const BookRenTalVO& row = bookRentalItemList[static_cast<std::size_t>(BookIndex)];
  const std::string& language = Language();
  const comic_tables::RentalTexts& t = comic_tables::Rental();
  // When there is no title for the language, the label keeps its previous text.
  if (const std::string* title = PickTitle(row)) bookRentalTitleTxt.SetText(*title);
  if (const std::string* desc =
          platform::Pick(language, row.bookDesc, row.bookEnDesc, row.bookJapDesc, row.bookCh0Desc, row.bookCh1Desc))
    bookRentalDescTxt.SetText(*desc);
  if (const std::string* label = platform::Pick(t.priceLabel, language))
    bookRentalPriceTxt.SetText(*label + platform::FormatN0(row.bookRentalPrice) + *platform::Pick(t.currency, language));
  if (const std::string* label = platform::Pick(t.timeLabel, language))
    bookRentalTimeTxt.SetText(*label + comic_tables::TimeText(row.bookRentalTime, language));
  bookRentalItemImg.SetSprite(row.itemIcon);
  ComicBookInit();
  const bool lent = bookRentalBool[static_cast<std::size_t>(BookIndex)];
  // A lent book can still be opened to read about it, but its button is disabled and carries the
  // lent caption.
  bookRentalBtn.SetInteractable(!lent);
  const std::string* caption = platform::Pick(lent ? t.lent : t.rent, language);
  bookRentalBtnTxt.SetText(caption ? *caption : std::string());
  services().tweens->DOScale(bookRentalDescPopup, 1.0f, 0.2f);
  comicBookIndexFadeBlack.SetActive(true);
}

// Lends the book chosen in the pop-up from the shelf whose tab is open, then shows that shelf as
// renting and closes the pop-up.
void ComicBookManager::BookRental() {
  ForgetReturnBox();
  services().sound->PostEvent("Click");
  if (ComicBookQuestIndex() == 11) {
    SetComicBookQuestIndex(12);
    QuestProgress();
  }
  ComicBookInit();
  const int b = selectBookRentalItem;
  // Shelf tabs count from 1 and slots from 0, so shelf 3 is slot 2. A selection of 0 gives -1 and
  // is turned away below.
  const int s = selectBookSelfItem - 1;
  if (b < 0 || b >= kBookCount || s < 0 || s >= static_cast<int>(kShelfCount)) return;
  const std::size_t book = static_cast<std::size_t>(b);
  const std::size_t slot = static_cast<std::size_t>(s);
  // A shelf lends one book at a time, and a lent book is not lent twice.
  if (bookRentalBookSelfBool[slot] || bookRentalBool[book]) return;
  float cut = 0;
  const std::array<float, 2> garret = scene().garretManager->RentalCuts();
  // The cuts are percentages that add up rather than multiply; zero or negative ones are ignored.
  for (float c : {scene().itemManager->RentalCut(), garret[0], garret[1]}) {
    if (c > 0) cut += c;
  }
  const float full = bookRentalItemList[book].bookRentalTime;
  // With cuts of 10, 5 and 15 the sum is 30, so a 3600 s rental runs for 3600 * 70 / 100 = 2520 s.
  const float seconds = cut > 0 ? full * (100.0f - cut) / 100.0f : full;
  bookRentalTime[book] = seconds > 0 ? seconds : 0.0f;  // cuts of 100 % or more: ready at once
  bookRentalBool[book] = true;
  bookRentalBookSelfBool[slot] = true;
  // The slot remembers its book by index, and the return box, the hourglasses and the collection
  // all find the remaining time through it.
  bookRentalingIndex[slot] = b;
  bookRentalingScrollSet.SetActive(false);
  bookRentalingSet.SetActive(true);
  At(watingImg, slot).SetActive(false);
  At(rentingImg, slot).SetActive(false);
  // The tab change takes the shelf number counted from 1, hence the added 1.
  BookDictionaryLeftTabChange(s + 1);
  SelectComicBookIndexPopupExit();
}

// ---- The return box ----

void ComicBookManager::ComicBookRentalReturnUiCall() {
  ForgetReturnBox();
  scene().adManager->ToggleAd(true);
  ComicBookInit();
  // Quest step 15 shortens the wait and moves on to step 16, where RefreshReturnBox watches for
  // the book's return.
  if (ComicBookQuestIndex() == 15) {
    for (GameObject button : returnBookSelfBuyBtn) button.SetInteractable(false);
    // The tutorial's book comes back in 5 s.
    const std::size_t b = static_cast<std::size_t>(bookRentalingIndex[0]);
    if (bookRentalBookSelfBool[0]) bookRentalTime[b] = 5;
    SetSlider(At(ComicBookReturnSlider, 0), bookRentalItemList[b].bookRentalTime, 5);
    SetComicBookQuestIndex(16);
  }
  services().sound->PostEvent("Click");
  // Every shelf first gets its piece 1, and the loop further down swaps in piece 0 for shelves
  // with something placed. Without this reset a shelf would keep the look of an earlier opening.
  for (std::size_t k = 0; k < returnBookSelfBuySet.size(); ++k) {
    At(returnBookSelfBuySet[k], 1).SetActive(true);
    At(returnBookSelfBuySet[k], 0).SetActive(false);
  }
  for (std::size_t s = 0; s < kShelfCount; ++s) {
    // Free slots are skipped because their index 0 would put the first book's icon on them.
    if (bookRentalBookSelfBool[s])
      At(ComicBookRentalImg, s).SetSprite(bookRentalItemList[static_cast<std::size_t>(bookRentalingIndex[s])].itemIcon);
  }
  // The order of this table is the slot order, so nOneBookSelfBool must stay first to match slot
  // 0.
  const std::vector<bool>* shelves[kShelfCount] = {&nOneBookSelfBool,  &nTwoBookSelfBool,  &nThreeBookSelfBool,
                                                   &nFourBookSelfBool, &nFiveBookSelfBool, &nSixBookSelfBool};
  for (std::size_t k = 0; k < kShelfCount && k < returnBookSelfBuySet.size(); ++k) {
    bool placed = false;
    for (bool on : *shelves[k]) placed = placed || on;
    if (!placed) continue;
    At(returnBookSelfBuySet[k], 0).SetActive(true);
    At(returnBookSelfBuySet[k], 1).SetActive(false);
  }
  comicBookRentalReturnSet.SetActive(true);
  scene().fadeBlack.SetActive(true);
}

// Loops without an end of its own; the first refresh comes before the first wait, so the box is
// drawn as soon as the routine starts.
platform::Routine ComicBookManager::RentalTimeUIInit() {
  while (true) {
    RefreshReturnBox();
    co_await platform::Wait(0.3f);
  }
}

// Draws each slot in one of three states: lent with time left, lent and back, or free. It also
// settles state on the way, by setting an expired time to 0 and moving the quest on at step 16.
void ComicBookManager::RefreshReturnBox() {
  ComicBookInit();
  const std::string& language = Language();
  const int index = platform::LanguageIndex(language);
  // With every shelf free, what this pass writes follows from the language, the hourglass selection,
  // the room's quest chain being done and which shelves are bought, nothing else. When those are what
  // the last pass wrote from, and no other function has written the slots since (each one that does
  // calls ForgetReturnBox), every write below would put back the value already there: only the
  // room's new-mark, which arriving at a place turns off, is put back.
  bool anyLent = false;
  for (std::size_t s = 0; s < kShelfCount; ++s) anyLent = anyLent || bookRentalBookSelfBool[s];
  const unsigned bought = BoughtShelves();
  const FreeBoxInputs inputs{!anyLent, index, sandItemUseBool, comicBookQuestClear, bought};
  if (!anyLent && inputs == freeBoxWritten_) {
    if (bought != 0 && comicBookQuestClear) comicBookMoveExImg.SetActive(true);
    return;
  }
  // A pass with a lent book is stored with its first field false. The first pass after the last
  // book is collected therefore cannot match and draws the free slots in full.
  freeBoxWritten_ = inputs;
  const comic_tables::RentalTexts& t = comic_tables::Rental();
  for (std::size_t s = 0; s < kShelfCount; ++s) {
    const std::size_t b = static_cast<std::size_t>(bookRentalingIndex[s]);
    // An index past the loaded rows gives null, and showBook then leaves the slot's icon, title
    // and price as they are.
    const BookRenTalVO* row = b < bookRentalItemList.size() ? &bookRentalItemList[b] : nullptr;
    auto showBook = [&] {
      if (!row) return;
      At(ComicBookRentalImg, s).SetSprite(row->itemIcon);
      if (const std::string* title = PickTitle(*row)) At(ComicBookRentalTitle, s).SetText(*title);
      const int price = row->bookRentalPrice;
      priceTexts_[s].Write(At(moneytxt, s), price, [price] { return platform::FormatN0(price); });
    };
    if (bookRentalBookSelfBool[s] && bookRentalTime[b] > 0) {
      showBook();
      At(ComicBookRentalReady, s).SetActive(false);
      At(ComicBookReturnBtn, s).SetInteractable(false);
      SetPicked(At(ComicBookReturnTxt, s), t.lent, index);
      const float left = bookRentalTime[b];
      // Halves round to the even second, so 2.5 becomes 2 and 3.5 becomes 4.
      const int64_t whole = static_cast<int64_t>(platform::RoundHalfEven(static_cast<double>(left)));
      // The language is part of the key because it changes the text even when the second does not.
      // Times of 59.4 and 59.3 s share the key 59.
      returnTimeTexts_[s].Write(At(ReturnSliderTxt, s), {index, whole},
                                [&] { return comic_tables::TimeText(left, language); });
      // The bar's maximum is the book's full time, not the time after cuts, so a 3600 s rental cut
      // to 2520 s starts at 2520 of 3600.
      SetSlider(At(ComicBookReturnSlider, s), row ? row->bookRentalTime : 0,
                platform::RoundHalfEven(bookRentalTime[b]));
      At(rentingImg, s).SetActive(true);
      At(watingImg, s).SetActive(false);
    } else if (bookRentalBookSelfBool[s]) {
      // At step 16 the pointer goes to the reward button and the talk box stops taking taps;
      // collecting the book at step 17 makes it tappable again.
      if (ComicBookQuestIndex() == 16) {
        QuestManager& quest = *scene().questManager;
        At(ComicBookReturnRewardBtn, s).SetActive(true);
        quest.pointer.Point(returnPoint, At(ComicBookReturnRewardBtn, s), quest.questPointSprite[2]);
        if (platform::Animator* animator = returnPoint.GetAnimator()) animator->SetBool("isMove", true);
        SetTalkBoxTappable(false);
        QuestProgress();
      }
      showBook();
      // An hourglass can push the time below zero: 400 s left less 600 s gives -200, which becomes
      // 0 here.
      bookRentalTime[b] = 0;
      At(ComicBookRentalReady, s).SetActive(false);
      // The return button gives way to the reward button until ComicBookReturnRewardGet swaps them
      // back.
      At(ComicBookReturnBtn, s).SetActive(false);
      At(ComicBookReturnRewardBtn, s).SetActive(true);
      At(sandUseBtn, s).SetActive(false);
      SetSlider(At(ComicBookReturnSlider, s), 0, 0);
      SetPicked(At(ReturnSliderTxt, s), t.zeroTime, index);
      returnBookCheckImg.SetActive(true);
      At(rentingImg, s).SetActive(true);
      At(watingImg, s).SetActive(false);
      comicBookMoveExImg.SetActive(true);
    } else {
      At(ComicBookRentalReady, s).SetActive(true);
      At(ComicBookRentalTitle, s).SetText(kUnknownLabel);
      // While an hourglass is being placed the button must stay disabled, or this pass would undo
      // what SandTimeItemUseUIInit set within 0.3 s.
      if (!sandItemUseBool) At(ComicBookReturnBtn, s).SetInteractable(true);
      SetSlider(At(ComicBookReturnSlider, s), 0, 0);
      SetPicked(At(ReturnSliderTxt, s), t.zeroTime, index);
      SetPicked(At(ComicBookReturnTxt, s), t.freeSlot, index);
      At(moneytxt, s).SetText(kUnknownLabel);
      // The waiting picture and the new-mark need a shelf with an owned row, so an unbought slot
      // does not call the player over.
      if (bought & (1u << s)) {
        At(watingImg, s).SetActive(true);
        if (comicBookQuestClear) comicBookMoveExImg.SetActive(true);
      }
    }
  }
}

// Collects the returned book of one slot: pays its price, frees the book and the slot, and puts
// the buttons back. Despite its name, the argument is a slot number, and the book is looked up
// from it.
void ComicBookManager::ComicBookReturnRewardGet(int bookId) {
  ForgetReturnBox();
  const int s = bookId;
  ComicBookInit();
  if (s < 0 || s >= static_cast<int>(kShelfCount)) return;
  const std::size_t slot = static_cast<std::size_t>(s);
  const int b = bookRentalingIndex[slot];
  const std::size_t book = static_cast<std::size_t>(b);
  // Only a book that has come back pays, and it pays once.
  if (!bookRentalBookSelfBool[slot] || bookRentalTime[book] > 0) return;
  bookRentalBool[book] = false;
  // The mark goes out even if another slot has a book waiting; the next refresh lights it again in
  // that case. The same holds for returnBookCheckImg below.
  comicBookMoveExImg.SetActive(false);
  // Reports use the book's id, which is its index counted on from kFirstBookId.
  const int id = comic_tables::kFirstBookId + b;
  scene().Report({Happened::RentalReturned, id});
  if (ComicBookQuestIndex() == 17) {
    scene().itemManager->FadeBlickExit();
    QuestProgress();
    SetTalkBoxTappable(true);
  }
  services().sound->PostEvent("Reward");
  scene().gameManager->EarnMoney(bookRentalItemList[book].bookRentalPrice);
  bookRentalBookSelfBool[slot] = false;
  // The 0 is only a valid resting value; the cleared flag above is what marks the slot free.
  bookRentalingIndex[slot] = 0;
  At(ComicBookReturnBtn, slot).SetActive(true);
  At(ComicBookReturnRewardBtn, slot).SetActive(false);
  At(rentingImg, slot).SetActive(false);
  returnBookCheckImg.SetActive(false);
  // A rental is counted when it is collected, not when it is lent.
  ++bookRentalCnt[book];
}

// Leaves the return box for the item shop, opened on this room's items with the one at `position`
// selected.
void ComicBookManager::ComicBookRentalShopMove(int position) {
  services().sound->PostEvent("Click");
  ItemManager& items = *scene().itemManager;
  items.scene().fadeBlack.SetActive(true);
  ComicBookRentalReturnUiExit();
  scene().itemManager->TopTabChange(0);
  items.InteriorBottomTabChange("ComicBook");
  items.CommonUpgradePopUpCall("ComicBook");
  items.SelectComicBookRoomItemPopUp(position);
}

// ---- Hourglasses ----

void ComicBookManager::SandTimeBagUICall() {
  // Offers only the glasses the bag holds; all tiles are turned off first because nothing below
  // turns tile 0 off.
  BagManager& bag = *scene().bagManager;
  for (GameObject tile : sandItem) tile.SetActive(false);
  // The 5-minute glass is never offered here.
  At(sandItem, 1).SetActive(bag.sandWatch10Min > 0);
  At(sandItem, 2).SetActive(bag.sandWatch30Min > 0);
  At(sandItem, 3).SetActive(bag.sandWatch1Hour > 0);
  sendTimeBagSet.SetActive(true);
  sendTimeBagFadeBlack.SetActive(true);
}

void ComicBookManager::SandTimeBagUIExit() {
  sendTimeBagSet.SetActive(false);
  sendTimeBagFadeBlack.SetActive(false);
  scene().fadeBlack.SetInteractable(true);
}

// Starts the choice of a shelf for the glass of kind `index`, or shows the warning when no rental
// is running.
void ComicBookManager::SandTimeItemUseUIInit(int index) {
  ForgetReturnBox();
  ComicBookInit();
  // Set before the check below, so the warning path leaves it on until WarningSetUIExit clears it.
  sandItemUseBool = true;
  bool running = false;
  for (float left : bookRentalTime) running = running || left > 0;
  if (!running) {
    sendTimeBagFadeBlack.SetInteractable(false);
    warningSet.SetActive(true);
    return;
  }
  sendTimeItemSelect = index;
  scene().fadeBlack.SetInteractable(false);
  sandUseMsgBtn.SetActive(true);
  // Running slots get a use button, and the others have their return and reward buttons disabled,
  // so a tap meant for the glass cannot collect a book. SandTimeItemUse enables them again.
  for (std::size_t j = 0; j < kShelfCount; ++j) {
    if (RentalRunning(static_cast<int>(j))) {
      At(sandUseBtn, j).SetActive(true);
    } else {
      At(ComicBookReturnBtn, j).SetInteractable(false);
      At(ComicBookReturnRewardBtn, j).SetInteractable(false);
    }
  }
  SandTimeBagDescPopupExit();
  SandTimeBagUIExit();
}

void ComicBookManager::WarningSetUIExit() {
  sendTimeBagFadeBlack.SetInteractable(true);
  warningSet.SetActive(false);
  // The warning only comes when nothing runs: no selection is open, so the other rooms go on.
  sandItemUseBool = false;
}

// Kinds 0 to 3 run from the shortest glass to the longest, in the same order as the counts in
// SandTimeItemUse. An unknown kind counts as none, which keeps the use button disabled.
static int SandCount(const BagManager& bag, int kind) {
  switch (kind) {
    case 0: return bag.sandWatch5Min;
    case 1: return bag.sandWatch10Min;
    case 2: return bag.sandWatch30Min;
    case 3: return bag.sandWatch1Hour;
    default: return 0;
  }
}

// Asks for confirmation before the chosen glass is spent on shelf slot `index`, and remembers the
// slot in selectBook for SandTimeItemUse.
void ComicBookManager::SandTimeBagDescPopupUICall(int index) {
  ComicBookInit();
  if (index < 0 || index >= static_cast<int>(kShelfCount)) return;
  selectBook = index;
  sendTimeDescWarningTxt.SetActive(false);
  sendTimeDescUseBtn.SetInteractable(false);
  const std::string& language = Language();
  const int count = SandCount(*scene().bagManager, sendTimeItemSelect);
  const std::string* title = platform::Pick(comic_tables::SandTitle(sendTimeItemSelect), language);
  sendTimeDescTitleTxt.SetText(title ? *title : std::string());
  const std::string* label = platform::Pick(comic_tables::SandCountLabel(), language);
  sendTimeDescCntTxt.SetText((label ? *label : std::string()) + std::to_string(count));
  if (count > 0) {
    sendTimeDescUseBtn.SetInteractable(true);
    const float left = bookRentalTime[static_cast<std::size_t>(bookRentalingIndex[static_cast<std::size_t>(index)])];
    // Warns when part of the glass would be wasted, such as a cut of 600 s against 400 s left. The
    // glass can still be used.
    if (comic_tables::SandCutSeconds(sendTimeItemSelect) > left) sendTimeDescWarningTxt.SetActive(true);
  }
  sendTimeBagDescSet.SetActive(true);
  sendTimeBagDescFadeBlack.SetActive(true);
}

void ComicBookManager::SandTimeBagDescPopupExit() {
  sendTimeBagDescSet.SetActive(false);
  sendTimeBagDescFadeBlack.SetActive(false);
}

// Spends one glass on the chosen shelf and ends the selection. The clean-up below runs even when
// no glass was spent, so the buttons do not stay disabled.
void ComicBookManager::SandTimeItemUse() {
  ForgetReturnBox();
  services().sound->PostEvent("MoneyGet");
  ComicBookInit();
  BagManager& bag = *scene().bagManager;
  int* counts[comic_tables::kSandKinds] = {&bag.sandWatch5Min, &bag.sandWatch10Min, &bag.sandWatch30Min,
                                           &bag.sandWatch1Hour};
  const int k = sendTimeItemSelect;
  const bool validShelf = selectBook >= 0 && selectBook < static_cast<int>(kShelfCount);
  // The rental is tested again because it may have run out while the pop-up was open; the glass
  // then stays in the bag.
  if (k >= 0 && k < comic_tables::kSandKinds && validShelf && *counts[k] > 0 && RentalRunning(selectBook)) {
    *counts[k] -= 1;
    // The result may fall below zero, which counts as finished, and RefreshReturnBox sets it to 0.
    bookRentalTime[static_cast<std::size_t>(bookRentalingIndex[static_cast<std::size_t>(selectBook)])] -=
        comic_tables::SandCutSeconds(k);
  }
  for (std::size_t j = 0; j < sandUseBtn.size(); ++j) At(sandUseBtn, j).SetActive(false);
  for (GameObject button : ComicBookReturnBtn) button.SetInteractable(true);
  for (GameObject button : ComicBookReturnRewardBtn) button.SetInteractable(true);
  SandTimeBagDescPopupExit();
  sandUseMsgBtn.SetActive(false);
  sandItemUseBool = false;
}

// Takes `percent` of each running book's full time off what it has left, and returns whether any
// rental was running to be cut.
bool ComicBookManager::CutRunningRentals(float percent) {
  bool cut = false;
  const std::size_t rows = std::min(bookRentalItemList.size(), bookRentalTime.size());
  for (std::size_t i = 0; i < rows; ++i) {
    // Books that are not running are passed over, so they neither go below zero nor make the
    // result true.
    if (bookRentalTime[i] <= 0) continue;
    // The cut is measured on the full time and drops fractions: 20 % of 3600 s takes off 720 s
    // however little is left, and 15 % of 50 s takes off 7 s, not 7.5.
    bookRentalTime[i] -=
        static_cast<float>(std::trunc(static_cast<double>(percent) * bookRentalItemList[i].bookRentalTime / 100.0));
    cut = true;
  }
  return cut;
}

}  // namespace game
