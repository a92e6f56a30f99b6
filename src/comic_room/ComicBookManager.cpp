#include "comic_room/ComicBookManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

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

void SetActiveAt(std::vector<platform::GameObject>& objects, std::size_t i, bool on) {
  if (i < objects.size()) objects[i].SetActive(on);
}

bool InRange(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

}  // namespace

struct ComicBookManager::TierSlot {
  int firstId;
  int effectNumber;
  std::vector<bool>* flags;
  std::vector<platform::GameObject>* objects;
  std::vector<platform::GameObject>* marks;
  bool gate;
};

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

void ComicBookManager::ShowTier(const TierSlot& slot, int positionId) {
  int tier = positionId - slot.firstId;
  if (tier < 0 || tier > 3) return;  // another slot's item
  if (slot.flags->empty()) slot.flags->assign(kTierListSize, false);
  FillWhenShort(*slot.flags, std::size_t{4}, false);
  for (auto& object : *slot.objects) object.SetActive(false);
  for (int k = 0; k < 4; ++k) (*slot.flags)[k] = false;
  for (auto& mark : *slot.marks) mark.SetActive(false);
  StartCoroutine("BuyEffectCorutine", slot.effectNumber);
  bool librarian = slot.firstId == 6601;
  if (librarian && !ceoCat.activeSelf()) ceoCat.SetActive(true);

  if (slot.gate) {
    static constexpr std::array<std::array<int, 2>, 4> kGateObjects = {{{0, -1}, {1, 2}, {3, 4}, {5, -1}}};
    for (int i : kGateObjects[tier]) {
      if (i >= 0) SetActiveAt(*slot.objects, static_cast<std::size_t>(i), true);
    }
  } else {
    SetActiveAt(*slot.objects, static_cast<std::size_t>(tier), true);
  }
  (*slot.flags)[tier] = true;
  SetActiveAt(*slot.marks, static_cast<std::size_t>(tier), true);
  if (librarian && tier == 0) {
    comicBookAutoMoneyCorutine = StartCoroutine("ComicBookAutoMoneyCorutine");
    tipBtn.SetActive(true);
  }
}

void ComicBookManager::NOneBookSelfBuyUpgrade(int id) {
  ShowTier({6001, 0, &nOneBookSelfBool, &nOneBookSelf, &nOneBookSelfUseImg, false}, id);
}
void ComicBookManager::NTwoBookSelfBuyUpgrade(int id) {
  ShowTier({6101, 1, &nTwoBookSelfBool, &nTwoBookSelf, &nTwoBookSelfUseImg, false}, id);
}
void ComicBookManager::NThreeBookSelfBuyUpgrade(int id) {
  ShowTier({6201, 2, &nThreeBookSelfBool, &nThreeBookSelf, &nThreeBookSelfUseImg, false}, id);
}
void ComicBookManager::NFourBookSelfBuyUpgrade(int id) {
  ShowTier({6301, 3, &nFourBookSelfBool, &nFourBookSelf, &nFourBookSelfUseImg, false}, id);
}
void ComicBookManager::NFiveBookSelfBuyUpgrade(int id) {
  ShowTier({6401, 4, &nFiveBookSelfBool, &nFiveBookSelf, &nFiveBookSelfUseImg, false}, id);
}
void ComicBookManager::NSixBookSelfBuyUpgrade(int id) {
  ShowTier({6501, 5, &nSixBookSelfBool, &nSixBookSelf, &nSixBookSelfUseImg, false}, id);
}
void ComicBookManager::LibrarianTableBuyUpgrade(int id) {
  ShowTier({6601, 6, &librarianTableBool, &librarianTable, &librarianTableUseImg, false}, id);
}
void ComicBookManager::ReturnBookBuyUpgrade(int id) {
  ShowTier({6701, 7, &returnBookBool, &returnBook, &returnBookUseImg, false}, id);
}
void ComicBookManager::GateBuyUpgrade(int id) { ShowTier({6801, 8, &gateBool, &gate, &gateUseImg, true}, id); }
void ComicBookManager::TreeBuyUpgrade(int id) { ShowTier({6901, 9, &treeBool, &tree, &treeUseImg, false}, id); }
void ComicBookManager::LadderBuyUpgrade(int id) {
  ShowTier({6051, 10, &ladderBool, &ladder, &ladderUseImg, false}, id);
}
void ComicBookManager::WallBookBuyUpgrade(int id) {
  ShowTier({6151, 11, &wallBookBool, &wallBook, &wallBookUseImg, false}, id);
}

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
