#pragma once
// The group room: bought and upgraded in four levels, rented to groups of guest cats from a daily list
// of reservations, one timed visit at a time, paying into its money box.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "scene/Manager.h"
#include "group_rooms/ReservationVO.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace game {

class GroupRoomManager : public Manager {
 public:
  static constexpr int kReservationRows = 20;
  static constexpr int kTutorialFinished = 1000;

  explicit GroupRoomManager(platform::Scheduler* scheduler = nullptr);

  // Tutorial step over the key "ReservationTalkIndex" (0 when missing); 1000 = finished.
  int ReservationTalkIndex() const;
  void SetReservationTalkIndex(int value);
  // Date of the last list refresh over the key "ExitDate"; today's network date when missing.
  std::string ExitDate() const;
  void SetExitDate(const std::string& value);
  // The stored date as a number (none when unreadable); a date a far clock answer put ahead reads as today.
  std::optional<int64_t> KeptExitDate() const;

  // Scene start: the room's routines, its tables and the visit left running when the game closed.
  void Start() override;
  std::span<const WindowRow> Windows() const override;
  std::span<const PlaceMarkRow> PlaceMarks() const override;
  std::span<const char* const> NewGameKeys() const override;
  std::span<const ItemFamilyRow> ItemFamilies() const override;
  std::span<const UpgradePageRow> UpgradePages() const override;
  // Catch-up on resume: the running visit loses the time away.
  void GroupRoomPauseTrue();
  void OnPlaceEnter(const std::string& place) override;
  void OnResumeCatchUp(int32_t secondsAway) override;
  void OnRestored() override;
  bool HoldsOffPopUps() const override;
  bool HoldsOffCheckIn() const override;
  bool IsOpenPlace(std::string_view place) const override;
  bool HoldsOffSwipes(bool sideways) const override;
  void OnDimTapped() override;
  void OnLanguageChanged() override;
  // Quit: today's network date becomes the stored day of the list and of the daily missions.
  void OnApplicationQuit() override;

  // The table and the daily list.
  void Generated();
  void ReservationListRandom(int level);
  std::vector<int> getRandomInt(int length, int min, int max);
  void ReservationListRefresh();
  void ReservationAdRefeashPopUpCall();
  void ReservationAdRefeashPopUpExit();

  // Tutorial.
  void ReservationTutorialGenerate();
  void QuestProgress();
  void ReservationTutorialTalkStart();
  void DayMissionOpenPopUpUIInit();

  // Visits.
  void ReservationStart(int reservationId);
  void ReservationRestStart(int reservationId);
  void GroupRoomGuestOut(int reservationId);
  void GroupRoomGuestCatLevelSet(int reservationId);
  // The visit time of a row now: the table's time less the garret's cuts (10 s in the tutorial).
  float VisitSeconds(int reservationId) const;
  // Takes `percent` of each running visit's full table time off its time left (whole seconds); whether
  // any visit was running.
  bool CutRunningVisits(float percent);

  // The list window and the money box.
  void ReservationPopUpCall();
  void ReservationPopUpExit();
  void TopTabChange(int Position);
  void ReservationUIRefresh();  // one pass of the per-frame refresh, rows included
  void GroupRoomMoneyBoxGet();
  void MoneySetInitPosition();
  void ReservationRewardGet(int reservationId);

  // Hourglasses and resale tickets.
  void SandTimeBagUICall();
  void SandTimeBagUIExit();
  void SandTimeBagDescPopupUICall(int index);
  void SandTimeBagDescPopupExit();
  void SandTimeItemUse();
  void WarningSetUIExit();
  void GroupRoomTicketResaleUse();
  void GroupRoomTicketUseCancel();
  void GroupRoomTicketResaleUseInit();
  void GroupRoomTicketResaleUseUIInit();
  void GroupRoomTicketResaleUseExit();

  // Opening and levels.
  void GroupRoomOpenUICall();
  void GroupRoomOpenUIExit();
  void GroupRoomOpenStart();
  bool OpeningAllowed() const;
  // The line a tap on the waiting open button shows: the popularity or the fish still short.
  void SayWhyNotOpen();
  void GroupRoomBuyItemPopUp();
  void GroupRoomBuyUpgradePopUp(int level);
  void GroupRoomBuyUpgrade();
  // The line a tap on the refused "Buy" of a level shows: a group inside, the fish or the popularity short.
  void SayWhyNoLevel();
  // The room's look at a level (the level purchase and the restore); `fade` fades the marked pieces in.
  void ShowLevelLook(int level, bool fade);
  // The pieces of the shop's group room list that are owned (after a restore).
  void ShowBoughtPieces();

  // Show-tier operations, called by the shop with the bought item id; an id of another slot does nothing.
  void GroupRoomExTendBuyUpgrade(int itemId);
  void GroupRoomTableBuyUpgrade(int itemId);
  void GroupRoomSittingCushionBuyUpgrade(int itemId);
  void GroupRoomFlowerPotBuyUpgrade(int itemId);
  void MassageChairBuyUpgrade(int itemId);
  void GroupRoomFootHoldBuyUpgrade(int itemId);

  // Group story scenes.
  void CatStoryClearInit();
  void CatQuestShotCutAlramUICall();
  void CatQuestShotCutUICall();
  void CatQuestShotCutUIBtnCall(int catIndex);
  void CatQuestShotCutNext();
  void CatQuestShotCutExit();

  // Set by the scene.

  // State; all but the table and the flags marked otherwise is saved.
  int buyPopUpLevel = 0;      // never saved
  int groupRoomBuyLevel = 0;  // 0 = not bought, then 1-4
  std::vector<ReservationVO> reservationList;  // not saved, rebuilt at start
  std::vector<float> reservationTime = std::vector<float>(kReservationRows, 0.0f);  // seconds left
  int reservationIdSave = 0;
  float reservationRewardTime = 0;
  std::vector<std::int32_t> groupRoomBoxMoney = std::vector<std::int32_t>(kReservationRows, 0);
  bool talkBool = false;  // a group's arrival line is on screen
  bool reservationTutorialBool = false;
  bool reservationListLevel1Bool = false;
  std::vector<bool> reservationSetBool = std::vector<bool>(kReservationRows, false);
  std::vector<bool> reservationOrgSetBool;
  std::vector<bool> groupCatFirstTalkBool;
  bool ticketResaleUseBool = false;
  std::vector<bool> catQuestShotCutBool;
  int sendTimeItemSelect = 0;     // not saved
  int reservationBoolCnt = 0;     // not saved
  bool sandItemUseBool = false;   // the hourglass bag is open (not saved)
  bool ticketResaleUseingBool = false;  // a ticket is armed (not saved)

  // The open story scene (not saved).
  std::vector<std::array<std::string, 5>> catQuestShotCutTalkTxt;
  int shotCutIndex = 0;
  int shotCutMaxIndex = 0;
  bool shotCutReViewBool = false;

  // The tutorial's lines, five languages per step.
  std::map<int, std::array<std::string, 5>> reservationTutorial;

  // Screen objects, set by the scene.
  platform::GameObject workImg;  // the construction cover
  platform::GameObject silverNotice;
  platform::GameObject groupRoomMoveExImg;
  platform::GameObject reservationBtnExImg;
  platform::GameObject reservationTableBtn;
  platform::GameObject sandglassSet;
  platform::GameObject sandglassImg;
  platform::GameObject AlarmSet;
  platform::GameObject reservationListRefreshBtn;
  platform::GameObject reservationRefeashSet;
  platform::GameObject reservationRefeashFadeBlack;
  platform::GameObject ticketUseImg;
  platform::GameObject ticketCancelBtn;
  platform::GameObject ticketResaleCntTxt;
  platform::GameObject ticketResaleDescTxt;
  std::vector<platform::GameObject> reservationDescTxtSet = std::vector<platform::GameObject>(2);
  platform::GameObject ReservationImg;
  platform::GameObject reservationScrollView;
  // The list window.
  platform::GameObject reservationPopUp;
  platform::GameObject reservationContent;
  std::vector<platform::GameObject> reservationSet;  // by list row
  std::vector<platform::GameObject> reservationDescTxt;
  std::vector<platform::GameObject> reservationSlider;
  std::vector<platform::GameObject> reservationSliderTxt;
  std::vector<platform::GameObject> reservationRewardTxt;
  std::vector<platform::GameObject> reservationBtn;
  std::vector<platform::GameObject> reservationTxt;
  std::vector<platform::GameObject> reservationRewardBtn;
  std::vector<platform::GameObject> reservationBwList;
  std::vector<platform::GameObject> reservationTabSet = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> reservationListTabSet = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> reservationViewSet = std::vector<platform::GameObject>(2);
  platform::GameObject sendTimeBtn;
  std::vector<platform::GameObject> reservationItemUseBtn = std::vector<platform::GameObject>(1);
  std::vector<platform::GameObject> catQuestViewBtn;
  std::vector<platform::GameObject> catQuestViewImg;
  // The money box: its coins are its children.
  std::vector<platform::GameObject> groupRoomMoneyBox = std::vector<platform::GameObject>(1);
  platform::GameObject moneyPlusTxt;
  // Guests and their table sets by level (1-4) and row.
  std::array<std::vector<platform::GameObject>, 4> groupRoomGuestCat;
  std::array<std::vector<platform::GameObject>, 4> groupRoomCookSet;
  std::vector<platform::GameObject> catQuestClearPero;  // one per level
  // Opening and levels.
  platform::GameObject groupRoomOpenBtn;
  platform::GameObject groupRoomOpenSet;
  platform::GameObject groupRoomOpenSetFadeBlack;
  platform::GameObject groupRoomBuyPopUp;
  platform::GameObject groupRoomBuyBack;
  platform::GameObject itemImg;
  platform::GameObject ItemNameTxt;
  platform::GameObject ItemNameDesc;
  platform::GameObject ItemAbility0Txt;
  platform::GameObject ItemAbility1Txt;
  platform::GameObject itemLiftConditionTxt;
  platform::GameObject itemPriceTxt;
  platform::GameObject itemPopUpBuyBtn;
  platform::GameObject warningTxt;
  std::vector<std::string> itemSprite = std::vector<std::string>(4);
  std::vector<platform::GameObject> groupRoomInteriorItemSet;  // shop page per level
  std::vector<platform::GameObject> groupRoomExTend;
  std::vector<platform::GameObject> groupRoomTable;
  std::vector<platform::GameObject> groupRoomSittingCushion;
  std::vector<platform::GameObject> groupRoomFlowerPot;
  std::vector<platform::GameObject> groupRoomMassageChair;
  std::vector<platform::GameObject> groupRoomFootHold;
  std::vector<platform::GameObject> groupRoomWatch;
  // Hourglasses.
  platform::GameObject sendTimeBagSet;
  platform::GameObject sendTimeBagFadeBlack;
  std::vector<platform::GameObject> sandItem = std::vector<platform::GameObject>(4);
  platform::GameObject sendTimeBagDescSet;
  platform::GameObject sendTimeBagDescFadeBlack;
  platform::GameObject sendTimeDescTitleTxt;
  platform::GameObject sendTimeDescCntTxt;
  platform::GameObject sendTimeDescUseBtn;
  platform::GameObject sendTimeDescWarningTxt;
  platform::GameObject warningSet;
  // The room's own menu: 0 the shop, 1 the bag, 2 the missions, 3 the dictionary; and its way back.
  std::vector<platform::GameObject> groupRoomBottomBtn = std::vector<platform::GameObject>(4);
  platform::GameObject groupRoomPlaceMoveBtn;
  platform::GameObject silverVinePlaceMoveBtn;  // the way into the garden
  // Tutorial.
  platform::GameObject groupRoomFadeBlack;
  platform::GameObject groupRoomFadeWhite;
  platform::GameObject reservationWhite;
  platform::GameObject reservationQuestPoint;
  platform::GameObject groupRoomPopUpPoint;
  // Story scenes.
  platform::GameObject catQuestShotCutAlram;
  platform::GameObject catQuestShotCutAlramTxt;
  platform::GameObject catQuestShotCutFadeBlack;  // shown = a group story scene is on screen
  platform::GameObject catQuestShotCut;
  platform::GameObject catQuestShotCutIn;
  platform::GameObject catQuestShotCutDescTxt;
  platform::GameObject catQuestShotCutExitBtn;
  std::vector<platform::GameObject> catExImg;
  platform::GameObject catTabExImg;
  platform::GameObject sandExImg;

 private:
  friend struct GroupTourSteps;
  // Shows the tier of `itemId` in its slot (`fade`: as the slot's table says; false: at once).
  void ShowTier(std::vector<platform::GameObject> GroupRoomManager::*pieces, int itemId, bool fade = true);
  int TimeAway() const;
  void PadState();
  bool RowInTable(int row) const { return row >= 0 && row < kReservationRows; }
  bool AnyVisitRunning() const;
  void SetReserveButtons(bool usable);
  // The reserve buttons' word: "book" while a visit may start, "in use" while one runs.
  void WriteReserveLabels(bool usable);
  void ShowOfferOnly();
  void PutRowsInTableOrder();
  void LayoutRows();
  // The marks outside the list window follow the visits; `rows`: the window's rows too.
  void ReservationUIPass(bool rows);
  void ReservationRowRefresh(int row, const std::string& language, int index);
  void FadeIn(platform::GameObject o, float seconds);
  void FadeInChildren(platform::GameObject o, float seconds);
  void SandglassFill();
  void ShotCutShowLine();
  void ShotCutUnlock();
  void TutorialEnd();
  void SpeakLine(int key);
  void HoldTheRoom();
  // The tour's steps 1-10 run with the flag set; from step 10 its visit counts down.
  static bool TourRunsAt(int step);
  static bool TourCountsDown(int step);
  void ResumeTour();
  void ShowTourRows();
  void WatchTheTour();
  void PointAgainIfLost();
  // A visit's look and its row taken, without its countdown (the tour's visit before its hourglass step).
  void RestoreVisitLook(int row);
  // The tutorial's hand on an object (a questPointSprite picture, or its own with -1) and its frame.
  void PointAt(platform::GameObject hand, platform::GameObject target, int sprite);
  void FrameRound(platform::GameObject frame, platform::GameObject target);
  void HideTutorialAids();
  void SetTutorialLocks(bool usable);

  platform::Routine ReservationUIInit();
  platform::Routine ReservationList24Check();
  platform::Routine ReservationTutorialCheck();
  platform::Routine ReservationTimeCheck(int reservationId);
  platform::Routine ReservationWatchMove(int mode);
  platform::Routine GroupRoomMoneyBoxShow(int reservationId);
  platform::Routine GroupRoomMoneyBoxGetEvent(int boxPosition);
  platform::Routine AlarmAlertCorutine();
  platform::Routine WorkImgFadeCorutine();
  platform::Routine TourWatchCorutine();
  platform::Routine CatQuestShotCutNextCorutine();
  platform::Routine CatQuestShotCutExitCorutine();

  platform::RoutineHandle reservationUICoroutine_;
  platform::RoutineHandle reservationList24CheckCoroutine_;
  platform::RoutineHandle reservationTutorialCheck_;
  platform::RoutineHandle tourWatch_;
  void ShowVisitGuests(int row);
  bool visitOpen_ = false;    // a visit was started or restored and has not paid yet
  float sandglassLength_ = 0; // the running visit's real length, which the hourglass fills to
};

}  // namespace game
