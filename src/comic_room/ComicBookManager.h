#pragma once
// The comic book room: rentals with timed returns, its furniture tiers, its tutorial and quest chain,
// guests at its tables and the tips of its librarian table.
#include <cstdint>
#include <string>
#include <vector>

#include "comic_room/BookVO.h"
#include "missions/QuestVO.h"
#include "scene/Manager.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace platform {
class KeyValueStore;
class Localization;
class Sound;
}

namespace game {

class ComicBookManager : public Manager {
 public:
  static constexpr std::size_t kBookListSize = 500;  // per-book lists; book index = id - 4001
  static constexpr std::size_t kShelfCount = 6;
  static constexpr std::size_t kTierListSize = 100;
  // The longest rental of the rental table; a remaining time above it is not a real rental.
  static constexpr float kLongestRentalTime = 22800.0f;

  explicit ComicBookManager(platform::Scheduler* scheduler = nullptr);

  // Tutorial step and then quest position, over the key "ComicBookQuestIndex" (0 when missing).
  int ComicBookQuestIndex() const;
  void SetComicBookQuestIndex(int value);

  // Catch-ups after time away.
  void AutoMoneyCheck();
  void RentalTimePauseCheck();
  void OnPlaceEnter(const std::string& place) override;
  void OnResumeCatchUp(int32_t secondsAway) override;
  void OnRestored() override;

  // Show-tier operations: each shows the given tier of its slot; an id of another slot does nothing.
  void NOneBookSelfBuyUpgrade(int positionId);
  void NTwoBookSelfBuyUpgrade(int positionId);
  void NThreeBookSelfBuyUpgrade(int positionId);
  void NFourBookSelfBuyUpgrade(int positionId);
  void NFiveBookSelfBuyUpgrade(int positionId);
  void NSixBookSelfBuyUpgrade(int positionId);
  void LibrarianTableBuyUpgrade(int positionId);
  void ReturnBookBuyUpgrade(int positionId);
  void GateBuyUpgrade(int positionId);
  void TreeBuyUpgrade(int positionId);
  void LadderBuyUpgrade(int positionId);
  void WallBookBuyUpgrade(int positionId);

  // Tutorial and quest chain.
  void QuestProgress();
  void QuestUiInit();
  void QuestCompleteUIInit();
  void QuestMove();
  void ComicBookRentalShopMove(int position);
  void DayMissionOpenPopUpUIInit();

  // Rentals, guests, pick-ups and tips.
  void BookRental();
  void SandTimeItemUse();
  void ComicBookGuestCatMakeMove(int guestCatNumber);
  void MoneyGet(int moneyPosition);
  void DumyBookPickUp(int DumyBookPosition);
  void ComicBookReturnRewardGet(int bookId);
  void ComicBookAutoMoneyGet(const std::string& type);
  // Writes the rental list's titles in the current language; fills the rental counts when empty.
  void ItemUiInit();

  // Closing operations used by the close-all behind the dim panel.
  void BookDictionaryUiExit();
  void ComicBookRentalReturnUiExit();
  void ComicBookShowExit();
  void ComicBookRoomUIExit();
  void ComicBookAutoMoneyUIExit();

  // Set by the scene.

  // Tables.
  std::vector<BookRenTalVO> bookRentalItemList;  // by book index
  std::vector<BookVO> bookItemList_0;
  std::vector<BookVO> bookItemList_1;

  // Rentals (saved).
  std::vector<float> bookRentalTime;           // seconds left, by book index
  std::vector<bool> bookRentalBool;            // lent out, by book index
  std::vector<bool> bookRentalBookSelfBool;    // by shelf slot
  std::vector<std::int32_t> bookRentalingIndex;  // book index lent from each shelf slot
  std::vector<std::int32_t> bookRentalCnt;     // collected returns, by book index
  float dumyTime = 0;                          // seconds since the last dropped book

  // Tutorial and quest chain.
  bool comicbookQuestTutoBool = false;  // the room's tutorial runs
  bool comicBookQuestClear = false;     // saved
  bool lastQuestBool = false;           // saved
  bool questCompleteBool = false;       // saved
  bool sandItemUseBool = false;         // the hourglass target selection is open
  std::vector<QuestVO> comicBookQuestList;  // the room's quest chain, rebuilt at start
  int selectBookRentalItem = 0;         // book index chosen in the rental pop-up
  int selectBookSelfItem = 0;           // shelf number 1-6 of the open book dictionary window

  // Tips (saved).
  int comicBookMoneyPerSec = 0;     // added to the tip box every 60 s
  int comicBookMoneyPerSecMax = 0;  // cap of the tip box
  int comicBookAutoMoney = 0;       // the tip box
  std::string comicBookAutoMoneyType;

  // Tier-in-use lists (saved): entry k true exactly when tier k is shown; empty until first bought.
  std::vector<bool> nOneBookSelfBool;
  std::vector<bool> nTwoBookSelfBool;
  std::vector<bool> nThreeBookSelfBool;
  std::vector<bool> nFourBookSelfBool;
  std::vector<bool> nFiveBookSelfBool;
  std::vector<bool> nSixBookSelfBool;
  std::vector<bool> librarianTableBool;
  std::vector<bool> returnBookBool;
  std::vector<bool> gateBool;
  std::vector<bool> treeBool;
  std::vector<bool> ladderBool;
  std::vector<bool> wallBookBool;

  // Tier objects and in-use marks, index = tier (the gate has six objects, two per middle tier).
  std::vector<platform::GameObject> nOneBookSelf, nOneBookSelfUseImg;
  std::vector<platform::GameObject> nTwoBookSelf, nTwoBookSelfUseImg;
  std::vector<platform::GameObject> nThreeBookSelf, nThreeBookSelfUseImg;
  std::vector<platform::GameObject> nFourBookSelf, nFourBookSelfUseImg;
  std::vector<platform::GameObject> nFiveBookSelf, nFiveBookSelfUseImg;
  std::vector<platform::GameObject> nSixBookSelf, nSixBookSelfUseImg;
  std::vector<platform::GameObject> librarianTable, librarianTableUseImg;
  std::vector<platform::GameObject> returnBook, returnBookUseImg;
  std::vector<platform::GameObject> gate, gateUseImg;
  std::vector<platform::GameObject> tree, treeUseImg;
  std::vector<platform::GameObject> ladder, ladderUseImg;
  std::vector<platform::GameObject> wallBook, wallBookUseImg;
  platform::GameObject ceoCat;  // the room's owner cat behind the librarian table
  platform::GameObject tipBtn;
  platform::RoutineHandle comicBookAutoMoneyCorutine;

  // Other screen objects.
  platform::GameObject comicBookMoveExImg;  // new-mark on the move-to-room button
  platform::GameObject ceoQuestSet;         // the owner's quest panel
  platform::GameObject questBtn;
  platform::GameObject questCompleteBtn;
  platform::GameObject scrollRectEx;  // scroll view of the room's shop list
  platform::GameObject bookDictionarySet;
  platform::GameObject sandUseMsgBtn;
  std::vector<platform::GameObject> sandUseBtn;  // by shelf slot
  std::vector<platform::GameObject> ComicBookReturnBtn;
  std::vector<platform::GameObject> ComicBookReturnRewardBtn;
  std::vector<platform::GameObject> bookRentalName;  // by book index
  platform::GameObject comicBookRentalReturnSet;
  platform::GameObject ComicBookReadSet;
  platform::GameObject comicBookRoomOpenSet;
  platform::GameObject comicBookRoomOpenSetFadeBlack;
  platform::GameObject comicBookTipSet;

 private:
  void ShowTier(std::vector<bool> ComicBookManager::*inUse, int positionId);
  int TimeAway() const;
  platform::Routine ComicBookAutoMoneyMoveCorutine(int amount);
};

}  // namespace game
