#include "comic_room/ComicBookManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "comic_room/comic_room_slots.h"
#include "frame/GameManager.h"
#include "garret/GarretManager.h"
#include "items/ItemManager.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "shop/AdManager.h"
#include "stories/CatStoryManager.h"

namespace game {

namespace {

constexpr const char* kQuestIndexKey = "ComicBookQuestIndex";

template <class T>
void FillWhenShort(std::vector<T>& list, std::size_t size, T value) {
  if (list.size() < size) list.resize(size, value);
}

using platform::SetActiveAt;

bool InRange(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

}  // namespace

ComicBookManager::ComicBookManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  RegisterRoutine("ComicBookAutoMoneyMoveCorutine",
                  [this](const platform::RoutineArg& a) { return ComicBookAutoMoneyMoveCorutine(a.AsInt()); });
}

int ComicBookManager::ComicBookQuestIndex() const { return services().store->GetInt(kQuestIndexKey, 0); }

void ComicBookManager::SetComicBookQuestIndex(int value) {
  services().store->SetInt(kQuestIndexKey, value);
}

int ComicBookManager::TimeAway() const { return scene().gameManager->timeAfterLastPlay(); }

void ComicBookManager::AutoMoneyCheck() {
  if (comicBookAutoMoney < 0) comicBookAutoMoney = 0;
  for (const auto& table : librarianTable) {
    if (table.activeSelf()) {
      tipBtn.SetActive(true);
      break;
    }
  }
  // Wide product: a long absence must not wrap the tips around to a negative amount.
  std::int64_t income = static_cast<std::int64_t>(comicBookMoneyPerSec) * TimeAway() / 60;
  std::int64_t total = static_cast<std::int64_t>(comicBookAutoMoney) + income;
  if (total > comicBookMoneyPerSecMax) total = comicBookMoneyPerSecMax;
  comicBookAutoMoney = static_cast<int>(total);
}

void ComicBookManager::RentalTimePauseCheck() {
  float longest = bookRentalItemList.empty() ? kLongestRentalTime : bookRentalItemList.back().bookRentalTime;
  int away = TimeAway();
  std::size_t slots = std::min(bookRentalBookSelfBool.size(), bookRentalingIndex.size());
  for (std::size_t s = 0; s < slots && s < kShelfCount; ++s) {
    if (!bookRentalBookSelfBool[s]) continue;
    int b = bookRentalingIndex[s];
    if (!InRange(b, bookRentalTime.size())) continue;
    float& left = bookRentalTime[b];
    if (left > 0) left -= static_cast<float>(away);
    float whole = std::trunc(left);
    if (whole < 0 || whole > longest) left = 0;
  }
}

void ComicBookManager::ShowTier(std::vector<bool> ComicBookManager::*inUse, int positionId) {
  const RoomSlot<ComicBookManager>* slot = SlotOf(ComicRoomSlots(), inUse, positionId);
  if (!slot) return;  // another slot's item
  const int tier = slot->TierOf(positionId);
  std::vector<bool>& flags = this->*inUse;
  std::vector<platform::GameObject>& objects = this->*(slot->tiers);
  std::vector<platform::GameObject>& marks = this->*(slot->useMarks);
  if (flags.empty()) flags.assign(kTierListSize, false);
  FillWhenShort(flags, std::size_t{4}, false);
  for (auto& object : objects) object.SetActive(false);
  for (int k = 0; k < 4; ++k) flags[k] = false;
  for (auto& mark : marks) mark.SetActive(false);
  StartCoroutine("BuyEffectCorutine", slot->effect[static_cast<std::size_t>(tier)]);
  const bool librarian = inUse == &ComicBookManager::librarianTableBool;
  if (librarian && !ceoCat.activeSelf()) ceoCat.SetActive(true);

  if (inUse == &ComicBookManager::gateBool) {
    static constexpr std::array<std::array<int, 2>, 4> kGateObjects = {{{0, -1}, {1, 2}, {3, 4}, {5, -1}}};
    for (int i : kGateObjects[tier]) {
      if (i >= 0) SetActiveAt(objects, static_cast<std::size_t>(i), true);
    }
  } else {
    SetActiveAt(objects, static_cast<std::size_t>(tier), true);
  }
  flags[tier] = true;
  SetActiveAt(marks, static_cast<std::size_t>(tier), true);
  if (librarian && tier == 0) {
    comicBookAutoMoneyCorutine = StartCoroutine("ComicBookAutoMoneyCorutine");
    tipBtn.SetActive(true);
  }
}

void ComicBookManager::NOneBookSelfBuyUpgrade(int id) { ShowTier(&ComicBookManager::nOneBookSelfBool, id); }
void ComicBookManager::NTwoBookSelfBuyUpgrade(int id) { ShowTier(&ComicBookManager::nTwoBookSelfBool, id); }
void ComicBookManager::NThreeBookSelfBuyUpgrade(int id) { ShowTier(&ComicBookManager::nThreeBookSelfBool, id); }
void ComicBookManager::NFourBookSelfBuyUpgrade(int id) { ShowTier(&ComicBookManager::nFourBookSelfBool, id); }
void ComicBookManager::NFiveBookSelfBuyUpgrade(int id) { ShowTier(&ComicBookManager::nFiveBookSelfBool, id); }
void ComicBookManager::NSixBookSelfBuyUpgrade(int id) { ShowTier(&ComicBookManager::nSixBookSelfBool, id); }
void ComicBookManager::LibrarianTableBuyUpgrade(int id) { ShowTier(&ComicBookManager::librarianTableBool, id); }
void ComicBookManager::ReturnBookBuyUpgrade(int id) { ShowTier(&ComicBookManager::returnBookBool, id); }
void ComicBookManager::GateBuyUpgrade(int id) { ShowTier(&ComicBookManager::gateBool, id); }
void ComicBookManager::TreeBuyUpgrade(int id) { ShowTier(&ComicBookManager::treeBool, id); }
void ComicBookManager::LadderBuyUpgrade(int id) { ShowTier(&ComicBookManager::ladderBool, id); }
void ComicBookManager::WallBookBuyUpgrade(int id) { ShowTier(&ComicBookManager::wallBookBool, id); }

void ComicBookManager::QuestProgress() {}

void ComicBookManager::QuestUiInit() { questBtn.SetActive(true); }

void ComicBookManager::QuestCompleteUIInit() {
  questBtn.SetActive(false);
  questCompleteBtn.SetActive(true);
  questCompleteBool = true;
}

void ComicBookManager::QuestMove() {}

void ComicBookManager::ComicBookRentalShopMove(int position) { (void)position; }

void ComicBookManager::DayMissionOpenPopUpUIInit() {}

void ComicBookManager::BookRental() {
  int b = selectBookRentalItem;
  int s = selectBookSelfItem - 1;
  FillWhenShort(bookRentalTime, kBookListSize, 0.0f);
  FillWhenShort(bookRentalBool, kBookListSize, false);
  FillWhenShort(bookRentalBookSelfBool, kShelfCount, false);
  FillWhenShort(bookRentalingIndex, kShelfCount, 0);
  if (!InRange(b, bookRentalItemList.size()) || !InRange(s, kShelfCount)) return;
  float cut = 0;
  for (float c : {scene().itemManager->comicBookTimeDecrease,
                  scene().garretManager->comicBookRentalTimeDecrease,
                  scene().garretManager->allTimeDecrease}) {
    if (c > 0) cut += c;
  }
  float full = bookRentalItemList[b].bookRentalTime;
  bookRentalTime[b] = cut > 0 ? full * (100.0f - cut) / 100.0f : full;
  bookRentalBool[b] = true;
  bookRentalBookSelfBool[s] = true;
  bookRentalingIndex[s] = b;
}

void ComicBookManager::SandTimeItemUse() {}

void ComicBookManager::ComicBookGuestCatMakeMove(int guestCatNumber) { (void)guestCatNumber; }

void ComicBookManager::MoneyGet(int moneyPosition) { (void)moneyPosition; }

void ComicBookManager::DumyBookPickUp(int DumyBookPosition) { (void)DumyBookPosition; }

void ComicBookManager::ComicBookReturnRewardGet(int bookId) { (void)bookId; }

void ComicBookManager::ComicBookAutoMoneyGet(const std::string& type) {
  services().sound->PostEvent("CatOne");
  comicBookAutoMoneyType = type;
  // The box is emptied as the coins take off, so a second tap during the flight pays nothing more;
  // each flight pays what it took.
  int amount = std::max(comicBookAutoMoney, 0);
  comicBookAutoMoney = 0;
  StartCoroutine("ComicBookAutoMoneyMoveCorutine", amount);
  ComicBookAutoMoneyUIExit();
}

platform::Routine ComicBookManager::ComicBookAutoMoneyMoveCorutine(int amount) {
  co_await platform::Wait(1.0f);
  services().sound->PostEvent("MoneyGet");
  std::int64_t paid = comicBookAutoMoneyType == "Ad" ? 2 * static_cast<std::int64_t>(amount) : amount;
  scene().gameManager->EarnMoney(paid);
  // Quest 35 counts collected tips, past its target too, until it is completed.
  constexpr int kTipQuest = 35;
  scene().catStoryManager->RaiseQuestCounter(kTipQuest, 1, paid);
}

void ComicBookManager::ItemUiInit() {
  for (std::size_t i = 0; i < bookRentalItemList.size() && i < bookRentalName.size(); ++i) {
    const BookRenTalVO& row = bookRentalItemList[i];
    const std::string* title = services().localization->Pick(
        {row.bookTitle, row.bookEnTitle, row.bookJapTitle, row.bookCh0Title, row.bookCh1Title});
    if (title) bookRentalName[i].SetText(*title);
  }
  FillWhenShort(bookRentalCnt, kBookListSize, 0);
}

void ComicBookManager::BookDictionaryUiExit() {
  for (std::size_t i = 0; i < sandUseBtn.size(); ++i) {
    sandUseBtn[i].SetActive(false);
    if (i < ComicBookReturnBtn.size()) ComicBookReturnBtn[i].SetInteractable(true);
    if (i < ComicBookReturnRewardBtn.size()) ComicBookReturnRewardBtn[i].SetInteractable(true);
  }
  sandItemUseBool = false;
  sandUseMsgBtn.SetActive(false);
  bookDictionarySet.SetActive(false);
}

void ComicBookManager::ComicBookRentalReturnUiExit() {
  comicBookRentalReturnSet.SetActive(false);
  scene().adManager->ToggleAd(false);
}

void ComicBookManager::ComicBookShowExit() { ComicBookReadSet.SetActive(false); }

void ComicBookManager::ComicBookRoomUIExit() {
  comicBookRoomOpenSet.SetActive(false);
  comicBookRoomOpenSetFadeBlack.SetActive(false);
}

void ComicBookManager::ComicBookAutoMoneyUIExit() {
  scene().adManager->ToggleAd(false);
  comicBookTipSet.SetActive(false);
  scene().itemManager->fadeBlack.SetActive(false);
}

}  // namespace game
