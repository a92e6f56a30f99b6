#pragma once
// The garret: seven rooms that host garret cats for timed stays; the staying cats' bonuses are read by
// the cafe, the kitchen, the comic book room and the group room.
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "scene/Manager.h"
#include "garret/GarretCatVO.h"
#include "garret/LanguageTexts.h"
#include "platform/kept_text.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace game {

class GarretManager : public Manager {
 public:
  static constexpr int kGarretCats = 21;
  static constexpr int kRooms = 7;

  explicit GarretManager(platform::Scheduler* scheduler = nullptr);

  void Awake() override;
  std::span<const WindowRow> Windows() const override;
  void Start() override;
  void OnPlaceEnter(const std::string& place) override;
  void OnResumeCatchUp(int32_t secondsAway) override;
  bool HoldsOffPopUps() const override;
  bool HoldsOffSwipes(bool sideways) const override;
  void OnDimTapped() override;

  // ---- Opening and rooms ----
  void GarretOpen();
  void GarretOpenConFirm();
  void GarretWarningUIExit();
  void GarretRoomOpenUICall(int index);
  void GarretRoomOpenUIExit();
  void GarretRoomOpen();
  void GarretRoomStartInit();

  // ---- Stays, abilities and bonuses ----
  void GarretCatBatchUICall(int index);
  void GarretCatBatch();
  // Why the place button refuses the chosen cat.
  void SayWhyNoPlace();
  void GarretRoomCatAblityInit();
  void GarretRoomCatAblityStartInit(int index);
  void GarretRoomCatTimeOut(int index);
  void ReservationPopUpUiCall(int index);
  void ReservationPopUpUiExit();
  // Catch-up after time away: the return cool-downs of the garret cats lose the time away.
  void GarretRoomCatReturnVisitTimeStartCheck();
  // "m : s" of a stay or cool-down, no padding and no hours (3,725 s reads 62 : 5).
  static std::string TimeText(float seconds);

  // ---- Room coins ----
  void GarretRoomMoneyBoxGet(int boxPosition);

  // ---- Invitations and the dictionary ----
  void GarretCatDictionaryUICall();
  void GarretCatDictionaryUIExit();
  void GarretCatDictionaryDescUICall(int index);
  void GarretCatDictionaryDescUIExit();
  void GarretRoomCatCome();
  void GarretRoomUIInit();
  void GarretRoomCatFirstVisit();

  // ---- Tutorial ----
  // Performs step garretTutoTalkIndex and moves to the next one.
  void QuestProgress();
  void CatNipTutorialTalkStart();
  // A restart in the middle of the tour: the locks again, and the step it left (in the garret once the
  // tour went up).
  void ResumeTutorial();
  static int ResumeStep(int index);
  bool TutorialUnderWay() const;

  // The bonus of an ability kind 1-6.
  float& Bonus(int kind);

  // Saved state.
  bool garretOpenBool = false;
  std::vector<bool> lockGarretRoomOpenBool;      // by room 0-6
  std::vector<bool> lockGarretRoomCatBool;       // by garret cat id: visited
  std::vector<bool> lockGarretRoomCatBatchBool;  // by garret cat id: staying now
  std::vector<bool> lockGarretRoomBatchBool;     // by room: occupied
  std::vector<float> garretRoomUseTime;          // by room: seconds left of the stay
  std::vector<std::int32_t> garretRoomCatBatchIndex;  // by room: the cat in it
  std::vector<float> returnVisitTime;            // by garret cat id: seconds left of the cool-down

  // Bonuses of the staying cats, in percentage points (saved). Readers apply one when it is above 0.
  float comicBookPriceUp = 0;
  float cookPriceUp = 0;
  float cookMakeTimeDecrease = 0;
  float comicBookRentalTimeDecrease = 0;
  float groupRoomTimeDecrease = 0;
  float allTimeDecrease = 0;
  // The cuts a new rental's and a new visit's time take, in the order they add up: the room's own cat, then
  // the all-rooms cat.
  std::array<float, 2> RentalCuts() const { return {comicBookRentalTimeDecrease, allTimeDecrease}; }
  std::array<float, 2> VisitCuts() const { return {groupRoomTimeDecrease, allTimeDecrease}; }
  // The cut a new dish's cooking time takes from the cook staying upstairs.
  float CookCut() const { return cookMakeTimeDecrease; }

  // Set with the scene: the prices and thresholds of the garret and its rooms.
  int garretOpenMoney = 0;
  int GarretOpenPopulty = 0;
  std::array<int, kRooms> garretLockOpenNeedMoney{};
  std::array<int, kRooms> garretLockOpenNeedPopulty{};

  int garretTutoTalkIndex = 0;  // the tour's next step; 22 when it is over

  // Not saved.
  std::vector<GarretCatVO> garretCatList;  // by garret cat id
  std::map<int, std::array<std::string, 5>> garretTutorial;  // 22 steps, five languages each
  bool garretTutorialBool = false;  // the garret tutorial runs
  int selectGarretRoom = 0;
  int selectBatchPosition = 0;
  int selectBatchCat = 0;
  bool selectBatchBool = false;  // the dictionary was opened from a room, to place a cat
  std::array<int, kRooms> roomBoxMoney{};
  std::array<int, kRooms> roomMoneyItemPositionCnt{};

  // Screen objects, set by the scene.
  platform::GameObject garretMoveBtn;   // on the cafe floor: up to the garret
  platform::GameObject openGarretBtn;   // on the cafe floor: open the garret
  platform::GameObject garretOpenMoneyTxt;
  platform::GameObject garretOpenPopultyTxt;
  platform::GameObject garretOpenSet;
  platform::GameObject garretWarningSet;
  platform::GameObject garretOpenEffect;
  std::vector<platform::GameObject> lockGarretRoom = std::vector<platform::GameObject>(kRooms);
  std::vector<platform::GameObject> lockGarretMoneyTxt = std::vector<platform::GameObject>(kRooms);
  std::vector<platform::GameObject> lockGarretPopultyTxt = std::vector<platform::GameObject>(kRooms);
  platform::GameObject garretLockOpenSet;
  platform::GameObject garretLockOpenSetFadeBlack;
  platform::GameObject lockOpenUITitleText;
  platform::GameObject lockOpenUIDescText;
  platform::GameObject lockOpenUIMoneyText;

  std::vector<platform::GameObject> garretRoom = std::vector<platform::GameObject>(kRooms);
  std::vector<platform::GameObject> garretRoomCat = std::vector<platform::GameObject>(kGarretCats);
  std::vector<platform::GameObject> garretRoomUseTimeTxt = std::vector<platform::GameObject>(kRooms);
  std::vector<platform::GameObject> garretRoomCatAblityImg = std::vector<platform::GameObject>(kRooms);
  std::vector<std::string> garretRoomCatAblitySprite = std::vector<std::string>(7);
  std::vector<platform::GameObject> garretUseExImg = std::vector<platform::GameObject>(kRooms);
  std::vector<platform::GameObject> batchCheckImg = std::vector<platform::GameObject>(kGarretCats);
  std::vector<platform::GameObject> gCatDictionaryCatImgBack = std::vector<platform::GameObject>(kGarretCats);
  platform::GameObject warningTxt;
  platform::GameObject batchBtn;
  platform::GameObject returnVisitTimeImg;
  platform::GameObject returnVisitTimeText;
  platform::GameObject reservationPopUpSet;
  platform::GameObject reservationPopUpSetFadeBlack;
  platform::GameObject reservationPopUpTitleTxt;
  platform::GameObject reservationPopUpDescTxt;

  platform::GameObject garretRoomMoneyClone;
  std::vector<platform::GameObject> garretRoomMoneyPosition = std::vector<platform::GameObject>(kRooms);
  std::vector<platform::GameObject> garretRoomMoneyBox = std::vector<platform::GameObject>(kRooms);
  std::vector<platform::GameObject> roomMoneyPlusTxt = std::vector<platform::GameObject>(kRooms);

  platform::GameObject garretCatDictionary;  // the dictionary button
  platform::GameObject garretCatDictionarySet;
  platform::GameObject garretCatDictionaryContent;
  std::vector<platform::GameObject> gCatDictionaryCatImg = std::vector<platform::GameObject>(kGarretCats);
  std::vector<platform::GameObject> garretCatDictionaryNmTxt = std::vector<platform::GameObject>(kGarretCats);
  std::vector<platform::GameObject> garretCatDiaryExclamImg = std::vector<platform::GameObject>(kGarretCats);
  std::vector<std::string> gCatDictionaryDescCatSprite = std::vector<std::string>(kGarretCats);
  platform::GameObject GarretCatDictionaryDesc;
  platform::GameObject GarretCatDictionaryDescFadeBlack;
  platform::GameObject gCatDictionaryDescCatImg;
  platform::GameObject gCatDictionaryDescCatNmTxt;
  platform::GameObject gCatDictionaryDescCatDescTxt;
  platform::GameObject gCatDictionaryDescCatAblityTxt;
  platform::GameObject gCatDictionaryDescCatVisitTxt;
  platform::GameObject garretCatComeBtn;
  platform::GameObject garretCatSilverVineFruitComeBtn;
  platform::GameObject silverVineFruitImg;
  platform::GameObject silverVineFruitCntTxt;
  platform::GameObject catExclamationMarkImg;  // on the dictionary button
  platform::GameObject garretMoveExImg;        // on the move-to-garret button
  platform::GameObject garretFirstCatVisitFadeBlack;

  // Tutorial objects.
  platform::GameObject garretTutorialQuestPoint;
  platform::GameObject garretDescQuestPoint;
  platform::GameObject garretTutorialWhite;
  platform::GameObject garretFadeBlack;
  platform::GameObject garretTutoFadeBlack;
  platform::GameObject bookCafePlaceMoveBtn;  // the garret's way back to the cafe floor
  platform::GameObject missionBtn;
  LanguageTexts languageTexts;  // the screens' fixed labels

 private:
  void ObjectInit();
  void GarretCatGenerate();
  void GarretTutorialGenerate();
  void CorutineGenerate();
  void StartRoomPolls();
  platform::Routine GarretOpenCheckCorutine();
  platform::Routine GarretRoomOpenCheckCorutine();
  platform::Routine RoomCatOpen();
  platform::Routine OpenEffectCorutine();
  platform::Routine GarretRoomCatTimeCheck(int room);
  platform::Routine GarretRoomCatMoneyMake(int room);
  platform::Routine GarretRoomCatReturnVisitTimeCheck();
  platform::Routine GarretRoomCatReturnVisitTimeText(int id);
  platform::Routine RoomMoneyBoxGetEvent(int room);
  platform::Routine LanguageWatchCorutine();

  void PlaceFigure(int id, int room);
  void ShowRoomStay(int room);
  bool Visited(int id) const;
  bool CanInvite(int id) const;
  int& Fruits(int colour);
  const std::string* CatName(const GarretCatVO& cat) const;
  void PointAt(platform::GameObject pointer, platform::GameObject target, int sprite);
  void FrameAround(platform::GameObject target);
  void HidePointer(platform::GameObject handOrFrame);
  void SetTutorialLocks(bool usable);
  // Runs that step of the tour again (its window shut another way, a restart).
  void StepBackTo(int step);
  void PointAgainIfLost();
  platform::Routine TutorialWatch();
  friend struct GarretTutorialSteps;

  platform::RoutineHandle garretOpenCheckCoroutine;
  platform::RoutineHandle garretRoomOpenCheckCorutine;
  platform::RoutineHandle roomCatCoroutine;
  std::array<platform::RoutineHandle, kRooms> garretRoomCatTimeCheck;
  std::array<platform::RoutineHandle, kRooms> garretRoomCatMoneyMake;
  platform::RoutineHandle garretRoomCatReturnVisitTimeCheck;
  bool roomPollsStarted_ = false;
  // The locked rooms' prices and the stays' countdowns (in whole seconds), written again only when they change.
  std::array<platform::KeptText<int>, kRooms> lockMoneyTexts_, lockPopularityTexts_;
  std::array<platform::KeptText<int64_t>, kRooms> stayTexts_;
};

}  // namespace game
