#pragma once
// The comic book room: rentals with timed returns, its furniture tiers, its tutorial and quest chain,
// guests at its tables, dropped books and the tips of its librarian table.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "comic_room/BookVO.h"
#include "missions/QuestVO.h"
#include "scene/Manager.h"
#include "platform/kept_text.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace game {

class ComicBookManager : public Manager {
 public:
  static constexpr std::size_t kBookListSize = 500;  // per-book lists; book index = id - 4001
  static constexpr std::size_t kShelfCount = 6;
  static constexpr std::size_t kTierListSize = 100;
  static constexpr int kBookCount = 45;
  // The longest rental of the rental table; a remaining time above it is not a real rental.
  static constexpr float kLongestRentalTime = 22800.0f;
  static constexpr int kOpenMoney = 150'000;
  static constexpr int kOpenPopularity = 550;

  explicit ComicBookManager(platform::Scheduler* scheduler = nullptr);

  // Scene creation: the series, then the rental table (the comic book catalogue is built by then).
  void Awake() override;
  std::span<const WindowRow> Windows() const override;
  std::span<const PlaceMarkRow> PlaceMarks() const override;
  std::span<const char* const> NewGameKeys() const override;
  std::span<const ItemFamilyRow> ItemFamilies() const override;
  std::span<const UpgradePageRow> UpgradePages() const override;
  void Start() override;

  // Tutorial step and then quest position, over the key "ComicBookQuestIndex" (0 when missing).
  int ComicBookQuestIndex() const;
  void SetComicBookQuestIndex(int value);

  void BookItemGenerate();
  void BookRentalItemGenerate();
  // Start-up: fills the empty rental lists and puts every saved list and index in bounds.
  void ComicBookInit();
  // Remaining times after `secondsAway`: never below 0, never above the longest rental (then ready).
  void RestoreRentalsAtStart(int secondsAway);

  // Catch-ups after time away (the game frame calls them on resume).
  void AutoMoneyCheck();
  void RentalTimePauseCheck();
  // Takes `percent` of each running rental's full table time off its time left (whole seconds); whether
  // any rental was running.
  bool CutRunningRentals(float percent);
  void OnPlaceEnter(const std::string& place) override;
  void OnResumeCatchUp(int32_t secondsAway) override;
  void OnRestored() override;
  bool HoldsOffPopUps() const override;
  bool HoldsOffCheckIn() const override;
  bool IsOpenPlace(std::string_view place) const override;
  void OnLanguageChanged() override;
  void OnDimTapped() override;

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

  // Opening, tutorial and quest chain.
  void ComicBookRoomOpenUICall();
  // The line a tap on the waiting open button shows: the popularity or the fish still short.
  void SayWhyNotOpen();
  void ComicBookRoomOpenStart();
  bool OpenButtonUsable() const;
  void QuestGenerate();
  void QuestProgress();
  void NextQuestIndex();
  // The tutorial steps that wait for a purchase in the shop, and whether that purchase is made already.
  static bool TutorialPurchaseStep(int step);
  bool PurchaseMade(int step) const;
  // The upgrade window opened at a step waiting on a purchase: only that entry takes taps, the hand on it.
  void ShopLessonLocks();
  // The dialogue sprite index of the boss cat's portrait.
  static constexpr int kBossCatPortrait = 54;
  void CatTalk();
  void CatTalkCeo();
  void QuestInIt();
  void QuestComplete();
  void QuestUiInit();
  void QuestCompleteUIInit();
  void QuestMove();
  void QuestReward();
  void DayMissionOpenPopUpUIInit();

  // Rentals and the return box.
  void BookRentalDescPopup(int BookIndex);
  void BookRental();
  void ComicBookRentalReturnUiCall();
  void RefreshReturnBox();  // one pass of the 0.3-s refresh
  void ComicBookReturnRewardGet(int bookId);  // the argument is the shelf slot 0-5
  void ComicBookRentalShopMove(int position);

  // Hourglasses.
  void SandTimeBagUICall();
  void SandTimeBagUIExit();
  void SandTimeItemUseUIInit(int index);
  void SandTimeBagDescPopupUICall(int index);
  void SandTimeBagDescPopupExit();
  void SandTimeItemUse();
  void WarningSetUIExit();

  // Book dictionary window, book index and reader.
  void BookDictionaryUiCall(int position);
  void TopTabChange(int Position);
  void BookDictionaryLeftTabChange(int index);
  void CatStoryImgUIInit();
  void SelectComicBookIndexPopupCall(int itemIndex);
  void SelectComicBookIndexPopupExit();
  void RefreshBookIndex();  // one pass of the book index routine
  void ComicBookShowUICall(int bookId);
  void ComicBookNext(const std::string& status);

  // Guests, dropped books and coins.
  void ComicBookGuestCatMakeMove(int guestCatNumber);
  // The draw 0-99 of a hand-off; a test may fix it (-1: a real draw).
  int guestDrawOverride = -1;
  void DropBook();
  void DumyBookPickUp(int DumyBookPosition);
  void MoneyGet(int moneyPosition);

  // Tips.
  void StartTipLoop();  // one loop at most
  void ComicBookAutoMoneyUICall();
  void ComicBookAutoMoneyGet(const std::string& type);
  void ComicBookMoneySetInitPosition();
  void SetTipLabel();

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
  bool lastQuestBool = false;           // saved: the last quest's reward is taken
  bool questCompleteBool = false;       // saved
  bool sandItemUseBool = false;         // the hourglass target selection is open
  std::vector<QuestVO> comicBookQuestList;  // the room's quest chain, rebuilt at start
  int selectBookRentalItem = 0;         // book index chosen in the rental pop-up
  int selectBookSelfItem = 0;           // shelf number 1-6 of the open book dictionary window
  int sendTimeItemSelect = 0;           // hourglass kind 0-3
  int selectBook = 0;                   // shelf slot chosen for an hourglass
  int selectBookItem = 0;               // series of the book index pop-up
  int comicBookAniIndex = 0;            // page of the reader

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
  std::vector<platform::GameObject> buyEffect;  // by effect number 0-11
  platform::GameObject ceoCat;  // the room's owner cat behind the librarian table
  platform::GameObject tipBtn;
  platform::GameObject tipBtnTxt;
  platform::RoutineHandle comicBookAutoMoneyCorutine;
  int buyEffectsStarted = 0;  // buy effects started so far (one per shown tier)

  // The room and its opening.
  platform::GameObject comicBookMoveExImg;  // new-mark on the move-to-room button
  platform::GameObject comicBookRoomOpenBtn;
  platform::GameObject comicBookRoomOpenSet;
  platform::GameObject comicBookRoomOpenSetFadeBlack;
  platform::GameObject workImg;  // the closed room's building site
  platform::GameObject comicBookFadeBlack;
  platform::GameObject comicBookFadeWhite;
  platform::GameObject talkBox;  // the dialogue box's tap button
  std::vector<platform::GameObject> bottomMenuSet;  // the room's menu; 0 opens the shop
  platform::GameObject placeMoveBtn;
  std::vector<platform::GameObject> topTablBtn;
  platform::GameObject bookDictionaryPoint;
  platform::GameObject descPoint;
  platform::GameObject returnPoint;
  platform::GameObject questBtn;
  platform::GameObject questCompleteBtn;
  platform::GameObject ceoQuestSet;  // the owner's quest panel
  platform::GameObject questPopUpTitleTxt;
  platform::GameObject questPopUpDescTxt;
  platform::GameObject questMoneyRewardTxt;
  std::vector<platform::GameObject> ceoQuestBtn;  // 0 go to the shop, 1 take the reward
  platform::GameObject sendItemUseBtn;            // opens the hourglass bag
  platform::GameObject scrollRectEx;  // scroll view of the room's shop list
  platform::Vec3 questPointXy;
  platform::Vec2 tutorialWhiteSize;
  platform::Vec3 tutorialWhitePosition;

  // Return box, per shelf slot.
  platform::GameObject comicBookRentalReturnSet;
  std::vector<platform::GameObject> ComicBookRentalImg, ComicBookRentalTitle, ComicBookReturnBtn, ComicBookReturnTxt;
  std::vector<platform::GameObject> ComicBookReturnRewardBtn, ComicBookReturnSlider, ReturnSliderTxt, moneytxt;
  std::vector<platform::GameObject> ComicBookRentalReady, rentingImg, watingImg, sandUseBtn;
  std::vector<std::vector<platform::GameObject>> returnBookSelfBuySet;  // per shelf: 0 slot view, 1 buy view
  std::vector<platform::GameObject> returnBookSelfBuyBtn;
  platform::GameObject returnBookCheckImg;

  // Rental pop-up.
  platform::GameObject bookRentalDescPopup, bookRentalTitleTxt, bookRentalDescTxt, bookRentalPriceTxt;
  platform::GameObject bookRentalTimeTxt, bookRentalItemImg, bookRentalBtn, bookRentalBtnTxt;

  // Hourglass bag.
  platform::GameObject sendTimeBagSet, sendTimeBagFadeBlack;
  std::vector<platform::GameObject> sandItem;  // kinds 0-3
  platform::GameObject sandUseMsgBtn;
  platform::GameObject sendTimeBagDescSet, sendTimeBagDescFadeBlack, sendTimeDescTitleTxt, sendTimeDescCntTxt;
  platform::GameObject sendTimeDescUseBtn, sendTimeDescWarningTxt;
  platform::GameObject warningSet;

  // Book dictionary window.
  platform::GameObject bookDictionarySet;
  std::vector<platform::GameObject> comicBookRentalTab, comicBookViewTab;  // 0 selected, 1 unselected look
  platform::GameObject bookDictionaryRentalSet, bookDictionaryViewSet;
  std::vector<platform::GameObject> rentalBookSelfLeftTab;                 // by shelf slot
  std::vector<std::vector<platform::GameObject>> bookshelfRentalLeftTab;   // per shelf: 0 selected, 1 not
  platform::GameObject scrollViewContent;
  std::vector<platform::GameObject> bookRentalItemBtn;  // by book index
  std::vector<platform::GameObject> bookRentalName;     // by book index
  platform::GameObject bookRentalingScrollSet, bookRentalingSet, bookRentalingImg, bookRentalingTxt;
  std::vector<platform::GameObject> catSotryQuestImg;  // by book index
  std::vector<platform::GameObject> bookShowItemBtn;   // by book index

  // Book index pop-up and reader.
  platform::GameObject comicBookIndexSet, comicBookIndexFadeBlack;
  std::vector<platform::GameObject> bookIndexContent;  // by series
  std::vector<platform::GameObject> comicBookReadSlider;  // by series
  std::vector<platform::GameObject> comicBookReadCntTxt_0, comicBookIndexDesc_0, comicBookShowBtn_0;
  std::vector<platform::GameObject> comicBookReadCntTxt_1, comicBookIndexDesc_1, comicBookShowBtn_1;
  platform::GameObject ComicBookReadSet, priusBtn, plusBtn;
  std::vector<platform::GameObject> RedCapePartSet;          // by reader part 0-3
  std::vector<std::vector<platform::GameObject>> readerPages;  // pages of reader parts 0-3
  std::vector<platform::GameObject> comicBookShow;           // the pages of the part being read
  platform::RoutineHandle comicBookReadUiInit;

  // Guests.
  std::vector<platform::GameObject> guestCat;  // templates by guest kind 0-31
  platform::GameObject guestCatParent;
  std::vector<platform::GameObject> guestCatClone = std::vector<platform::GameObject>(3);
  std::vector<platform::GameObject> guestCatMoveAiTarget;  // seats 0-2
  std::vector<platform::GameObject> guestCatExitTarget;    // 0 inside the gate, 1 outside the room
  std::vector<bool> tableSetBool = std::vector<bool>(3, false);
  std::vector<platform::GameObject> tableSet;
  std::vector<platform::GameObject> LadderSet;
  std::vector<platform::GameObject> bookRead;  // reading icons by seat
  std::vector<platform::GameObject> gateOpen_1;
  platform::GameObject gateOpen_2;
  int width = 1080;

  // Dropped books and their coins, by spot 0-4.
  std::vector<platform::GameObject> dumyBooks, dumyBooksMoneyEffect, dumyRewardMoney, dumyRewardMoneyTxt;

  // The room's captions in five languages, written again when the language changes.
  std::vector<std::pair<platform::GameObject, std::array<std::string, 5>>> roomLabels;

  // Tips.
  platform::GameObject comicBookTipSet;
  platform::GameObject comicBookAutoMoneyUITxt;
  platform::GameObject comicBookAutoMoneyMoveBox;

 private:
  friend struct ComicTutorialSteps;
  void PointAgainIfLost();
  void EndTutorial();
  platform::GameObject ShelfOne() const;
  platform::GameObject ReturnBox() const;
  static platform::GameObject ShownTier(const std::vector<platform::GameObject>& tiers);
  void ShowTier(std::vector<bool> ComicBookManager::*inUse, int positionId);
  int TimeAway() const;
  const std::string& Language() const;
  const std::string* PickTitle(const BookRenTalVO& row) const;
  unsigned BoughtShelves() const;  // bit s: shelf slot s has a tier bought
  bool RentalRunning(int slot) const;
  // Every function that writes the return box's slots (other than the refresh) calls this, so that
  // the next refresh writes them all again.
  void ForgetReturnBox() { freeBoxWritten_.known = false; }
  void PointerAt(char which);
  // The dialogue box stays on screen; while it is locked a tap goes through it to the room below.
  void SetTalkBoxTappable(bool on);
  void ShowGate(bool open);

  platform::Routine BuyEffectCorutine(int itemNum);
  platform::Routine ComicBookTimeCheckCorutine();
  platform::Routine RentalTimeUIInit();
  platform::Routine ComicBookAutoMoneyCorutine();
  platform::Routine ComicBookAutoMoneyUiInit();
  platform::Routine ComicBookAutoMoneyMoveCorutine(int amount, bool doubled);
  platform::Routine ComicBookTutorialCheck();
  platform::Routine WorkImgFadeCorutine();
  platform::Routine ComicBookReadUiInit();
  platform::Routine ComicBookGuestCatBookSelf(platform::GameObject guest);
  platform::Routine ComicBookGuestCatBookSelfTableBool(int seat);
  platform::Routine ComicBookGuestCatDestroy(platform::GameObject guest);
  platform::Routine DumyBookPickUpCorutine(int spot);
  platform::Routine MoneyGetCorutine(int spot);

  // What the last refresh wrote a box with every shelf free from: the box's labels follow from these
  // alone, so a refresh from the same ones writes nothing new (see RefreshReturnBox).
  struct FreeBoxInputs {
    bool known = false;
    int language = -1;
    bool sandInUse = false;
    bool questClear = false;
    unsigned bought = 0;
    bool operator==(const FreeBoxInputs&) const = default;
  };
  FreeBoxInputs freeBoxWritten_;
  // The return box's lent slots: the price and the time left (language, whole seconds), made again only
  // when they change.
  std::array<platform::KeptText<int>, kShelfCount> priceTexts_;
  std::array<platform::KeptText<std::array<int64_t, 2>>, kShelfCount> returnTimeTexts_;

  platform::RoutineHandle rentalTimeUIInit_;
  platform::RoutineHandle timeCheck_;
  platform::RoutineHandle tipLabel_;
  platform::RoutineHandle openCheck_;
};

}  // namespace game
