#pragma once
// Missions: the counters every subsystem raises, their levels, the daily twins and the new-day reset.
// Counters and levels live in the key-value store under their own names (counters 0 and levels 1.0
// when missing); the per-kind visits, the daily twins and the garden waterings are plain fields.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "scene/Manager.h"
#include "missions/GuestCatMissionVO.h"
#include "missions/MissionVO.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace platform {
class KeyValueStore;
}  // namespace platform

namespace game {

class MissionManager : public Manager {
 public:
  explicit MissionManager(platform::Scheduler* scheduler = nullptr);

  // Counters.
  int MoneyRamassageCnt() const;
  void SetMoneyRamassageCnt(int value);
  int NewCatVisitCnt() const;
  void SetNewCatVisitCnt(int value);
  int DishWashingCnt() const;
  void SetDishWashingCnt(int value);
  int TotalCatVisitCnt() const;
  void SetTotalCatVisitCnt(int value);
  int ComicBookShowCnt() const;
  void SetComicBookShowCnt(int value);
  int CookOrderCnt() const;
  void SetCookOrderCnt(int value);
  int NewBookBuyCnt() const;
  void SetNewBookBuyCnt(int value);
  int NewRecipeBuyCnt() const;
  void SetNewRecipeBuyCnt(int value);
  int WakeUpArbeitCatCnt() const;
  void SetWakeUpArbeitCatCnt(int value);
  int AdViewCnt() const;
  void SetAdViewCnt(int value);
  int ComicBookCleanCnt() const;
  void SetComicBookCleanCnt(int value);
  int QuizRightAnswerCnt() const;
  void SetQuizRightAnswerCnt(int value);
  int GroupRoomUseCnt() const;
  void SetGroupRoomUseCnt(int value);
  int ComicBookRentalCnt() const;
  void SetComicBookRentalCnt(int value);

  // Levels.
  float MoneyRamassageLevel() const;
  void SetMoneyRamassageLevel(float value);
  float NewCatVisitLevel() const;
  void SetNewCatVisitLevel(float value);
  float DishWashingLevel() const;
  void SetDishWashingLevel(float value);
  float TotalCatVisitLevel() const;
  void SetTotalCatVisitLevel(float value);
  float ComicBookShowLevel() const;
  void SetComicBookShowLevel(float value);
  float CookOrderLevel() const;
  void SetCookOrderLevel(float value);
  float NewBookBuyLevel() const;
  void SetNewBookBuyLevel(float value);
  float NewRecipeBuyLevel() const;
  void SetNewRecipeBuyLevel(float value);
  float WakeUpArbeitCatLevel() const;
  void SetWakeUpArbeitCatLevel(float value);
  float AdViewCntLevel() const;
  void SetAdViewCntLevel(float value);
  float SilverVineWaterCntLevel() const;
  void SetSilverVineWaterCntLevel(float value);
  float GroupRoomUseLevel() const;
  void SetGroupRoomUseLevel(float value);
  float ComicBookRentalLevel() const;
  void SetComicBookRentalLevel(float value);
  float ComicBookCleanLevel() const;
  void SetComicBookCleanLevel(float value);
  float QuizRightAnswerLevel() const;
  void SetQuizRightAnswerLevel(float value);

  void Start() override;
  std::span<const WindowRow> Windows() const override;
  void OnProgress(const Progress& what) override;
  void OnDimTapped() override;

  // The counter, level, target and reward of cumulative row `row` (0-42), whatever its group.
  int MissionCount(int row) const;
  float MissionLevel(int row) const;
  void SetMissionLevel(int row, float level);
  double MissionTarget(int row) const;
  // A new game forgot the stored counters and levels (QuestManager deletes their keys).
  void StoredCountersForgotten();
  int MissionReward(int row) const;

  // Builds the three mission tables and puts their pictures on the window's rows.
  void Generated();
  void InItMission();

  // The four repeating routines: the cumulative and daily lists (0.1 s), the new-day check (30 s) and the
  // new-cat list (0.3 s). Each runs at once when started.
  void MissionCorutineStart();
  void MissionCorutineStop();
  platform::Routine MissionUIInit();
  platform::Routine DayMissionUIInit();
  platform::Routine DayMission24CheckCorutine();
  platform::Routine NewCatMissionUIInit();

  // The new-day test of the pause hook; the 30 s check is DayMission24CheckCorutine.
  void DayMission24Check();
  // The daily missions' own part of a new day.
  void DayMission24Init();

  // Pays cumulative row `missionKind` at its level and raises the level; a row short of its target
  // pays nothing.
  void MissionRewardCharge(int missionKind);

  // The mission window: opening on the cumulative tab, the three tabs, closing.
  void MissionUIPopUpCall();
  void TopTabChange(int Position);
  void MissionUIPopUpExit();

  // Daily missions: a row's claim, the all-complete reward and its four flights, the locks of rows 6
  // and 7, the additional-reward pop-up and the shared unlock-reward pop-up.
  void DayMissionRewardCharge(int missionKind);
  void DayMissionCompleteRewardCash();
  platform::Routine CashRewardMove();
  platform::Routine CashRewardMove2();
  platform::Routine CashMoneyRewardMove();
  platform::Routine CashMoneyRewardMove2();
  void DayMissionLockOpen(int index);
  platform::Routine DayMissionLockOpenCorutine(int index);
  void AddReward();
  void DayMissionOpenPopUpExit();
  platform::Routine SandItemRewardMove();

  // A new-cat mission's claim: one fish can.
  void NewCatMissionReward(int index);

  // Visits by guest kind (story-cat index 0-31) and the level of each kind's row.
  std::vector<int> CatKindVisitCnt = std::vector<int>(32);
  std::vector<float> CatKindVisitLevel = std::vector<float>(32, 1.0f);
  int silverVineWaterCnt = 0;

  // Daily twins: each counts only while its row is unclaimed today (the last two while unlocked).
  int DayMoneyRamassageCnt = 0;
  int DayDishWashingCnt = 0;
  int DayComicBookShowCnt = 0;
  int DayCookOrderCnt = 0;
  int DayTotalCatVisitCnt = 0;
  int DayAdViewCnt = 0;
  int DayGroupRoomUseCnt = 0;
  int DayComicBookRentalCnt = 0;
  bool DayMoneyRamassageBool = false;
  bool DayDishWashingBool = false;
  bool DayComicBookShowBool = false;
  bool DayCookOrderBool = false;
  bool DayTotalCatVisitBool = false;
  bool DayAdViewBool = false;
  bool DayGroupRoomUseBool = false;
  bool DayComicBookRentalBool = false;
  bool DayMissionCompleteBool = false;
  std::string DayMissionExitDate;  // yyyymmdd of the last new-day reset
  bool dayMissionGroupRoomOpenBool = false;
  bool dayMissionComicBookRoomOpenBool = false;
  std::vector<bool> newCatMissionRewardBool;

  std::vector<MissionVO> missionList;     // cumulative rows; row index = missionKind
  std::vector<MissionVO> dayMissionList;  // daily rows
  std::vector<GuestCatMissionVO> catVisitMissionList;  // by story-cat index
  // A new day came while a greeting, a tutorial or a story was on screen (or the app was leaving):
  // the check-in pop-up opens at the next check that finds the screen free.
  bool dayCheckPopUpWaitBool = false;
  void CheckInPopUpOpen();  // opens the waiting pop-up when the screen is free

  // The window: three list panels (0 cumulative, 1 daily, 2 new-cat), the tabs (entry 0 the selected
  // look, entry 1 the unselected one) and the one scroll view whose content the tabs switch.
  std::vector<platform::GameObject> missionContents = std::vector<platform::GameObject>(3);
  std::vector<platform::GameObject> missionTab = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> dayMissionTab = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> newCatMissionTab = std::vector<platform::GameObject>(2);
  platform::GameObject missionScrollView;
  platform::GameObject missionContent;
  platform::GameObject dayMissionContent;
  platform::GameObject newCatMissionContent;
  std::vector<platform::GameObject> missionScrollViewContent = std::vector<platform::GameObject>(3);
  platform::GameObject dayMissionCompleteSet;
  // The claim button labels of the current language, kept from the last refresh that matched one.
  std::string missionReward;
  std::string missionRewarding;

  // Cumulative rows, one entry per row.
  std::vector<platform::GameObject> missionSet;
  std::vector<platform::GameObject> missionTitleTxt;
  std::vector<platform::GameObject> missionSlider;
  std::vector<platform::GameObject> missionSliderTxt;
  std::vector<platform::GameObject> missionRewardTxt;
  std::vector<platform::GameObject> missionRewardBtnTxt;
  std::vector<platform::GameObject> missionImg;
  std::vector<platform::GameObject> missionRewardBtn;
  std::vector<platform::GameObject> catkindVisitBWImg;  // by story-cat index; black until the cat came
  platform::GameObject missionAllAdCompleteBtn;  // claims every claimable row
  platform::GameObject newCatMissionTabExImg;    // badge of the new-cat tab

  // Daily rows, one entry per row, and the all-complete reward.
  std::vector<platform::GameObject> dayMissionTitleTxt;
  std::vector<platform::GameObject> dayMissionSlider;
  std::vector<platform::GameObject> dayMissionSliderTxt;
  std::vector<platform::GameObject> dayMissionRewardTxt;
  std::vector<platform::GameObject> dayMissionRewardBtn;
  std::vector<platform::GameObject> dayMissionRewardBtnTxt;
  std::vector<platform::GameObject> dayMissionCompleteImg;
  platform::GameObject dayMissionCompleteRewardBtn;           // pays cash only
  platform::GameObject dayMissionCompleteTxt;
  platform::GameObject dayMissionCompleteRewardMoneyPlusBtn;  // pays cash and money
  // 0 the cash line, 1 the money line, 2 the label shown once the reward is taken.
  std::vector<platform::GameObject> dayMissionRewardPlusCompleteTxt = std::vector<platform::GameObject>(3);
  platform::GameObject dayMissionCashImg;
  std::vector<platform::GameObject> dayMissionPlusRewadImg = std::vector<platform::GameObject>(2);

  platform::GameObject cashResourcePosition;  // the cash counter of the top bar
  platform::GameObject missionPopUpSet;
  platform::GameObject missionExclamationMark;
  std::vector<platform::GameObject> missionCheckMark = std::vector<platform::GameObject>(2);
  // Locks of daily rows 6 and 7.
  std::vector<platform::GameObject> dayMissionLockBack = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> dayMissionOpenPopUpLockHand = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> dayMissionOpenPopUpEx = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> dayMissionGroupRoomOpenTxt;   // hints on row 6's cover
  std::vector<platform::GameObject> dayMissionComicBookOpenTxt;  // hints on row 7's cover
  // The all-complete reward's flights.
  platform::GameObject dayMissionRewardCashMove;
  std::vector<platform::GameObject> dayMissionRewardCashMove2 = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> dayMissionRewardMoneyMove;
  std::vector<platform::GameObject> plusTxt = std::vector<platform::GameObject>(3);
  // The additional-reward pop-up: 0 pays 10,000 money (row 6), 1 one fish can (row 7).
  platform::GameObject addRewardSet;
  platform::GameObject addRewardFadeBlack;
  std::vector<platform::GameObject> addRewardDescTxt = std::vector<platform::GameObject>(2);
  platform::GameObject addRewardBtnTxt;
  platform::GameObject addRewardImg;
  std::vector<std::string> addRewardSprite = std::vector<std::string>(2);
  int addRewardIndex = 0;
  // The pop-up that announces an unlockable daily row; reward kind 1 is one of each hourglass.
  platform::GameObject dayMissionOpenPopup;
  platform::GameObject dayMissionOpenPopUpTitleTxt;
  platform::GameObject dayMissionOpenPopUpDescTxt;
  platform::GameObject dayMissionOpenPopUpImg;
  std::vector<std::string> dayMissionOpenPopUpSprite = std::vector<std::string>(2);
  std::vector<platform::GameObject> dayMissionOpenRewardImg = std::vector<platform::GameObject>(3);
  std::vector<std::string> dayMissionOpenRewardSprite = std::vector<std::string>(4);
  platform::GameObject dayMissionOpenConfirmBtn;
  int dayMissionOpenRewardKind = 0;

  // New-cat missions, one entry per story cat.
  std::vector<platform::GameObject> newCatMissionSet;
  std::vector<platform::GameObject> newCatMissionImg;
  std::vector<std::string> newCatMissionImgSprite;
  std::vector<platform::GameObject> newCatMissionBwImg;
  std::vector<platform::GameObject> newCatMissionNameTxt;
  std::vector<platform::GameObject> newCatMissionConditionTxt;
  std::vector<platform::GameObject> newCatMissionRewardBtn;
  std::vector<platform::GameObject> newCatMissionRewardBtnTxt;
  std::vector<platform::GameObject> newCatMissionRewardImg;
  std::vector<std::string> newCatMissionRewardSprite = std::vector<std::string>(1);
  std::vector<platform::GameObject> newCatMissionExImg;

 private:
  // Daily row `row`'s counter and claimed flag.
  int& DayCount(int row);
  bool& DayClaimed(int row);
  bool AllCompleteAvailable();
  bool NewCatOwned(const GuestCatMissionVO& mission) const;
  void MissionListPass();
  void DayMissionListPass();
  void AllCompleteRewardPass();
  void NewCatMissionPass();
  // Gives the list on show to the scroll view, sized to its rows.
  void ScrollWithList(const platform::GameObject& shown);
  std::string NewCatConditionText(const GuestCatMissionVO& mission, bool marked) const;
  // What a new-cat row's labels were last written from: the pass writes them again only when this
  // changes (its labels follow from it alone). `branch` 0: not written since the labels were last set.
  struct NewCatLabels {
    int branch = 0;
    int language = -1;
    std::uint64_t owned = 0;  // each liked book, then each liked dish
    bool operator==(const NewCatLabels&) const = default;
  };
  // Each cumulative row's target as last worked out, by the level and count it was worked out from
  // (the list pass asks for every row ten times a second; levels change only on a claim).
  struct TargetMemo {
    bool known = false;
    float level = 0;
    int funcCnt = 0;
    double target = 0;
  };
  mutable std::vector<TargetMemo> targetMemo_;
  double TargetAt(int row, float level) const;
  // A row's counter and level as the list pass reads them: the stored rows' values are kept from the
  // last read until one of them is written.
  struct RowInputs {
    int count = 0;
    float level = 1.0f;
  };
  RowInputs PassInputs(int row);
  std::uint64_t storedWrites_ = 0;  // counts the writes of stored counters and levels
  std::uint64_t storedRowsRead_ = 0;
  const platform::KeyValueStore* storedRowsStore_ = nullptr;
  std::vector<RowInputs> storedRows_;
  std::vector<bool> storedRowKnown_;
  // What each cumulative row's reward button was last set to (interactable 1 or 0; unknown before the
  // first pass): the list pass sets it again only when it is to change.
  static constexpr signed char kButtonUnknown = -1;
  std::vector<signed char> missionButtonOn_;
  // What the cumulative rows' buttons and marks follow from, as the last full list pass saw it: with
  // the window closed and none of it changed, the pass only puts the marks back.
  struct ListPassInputs {
    bool known = false;
    std::uint64_t storedWrites = 0;
    const platform::KeyValueStore* store = nullptr;
    int gardenCount = 0;
    std::vector<int> catCounts;
    std::vector<float> catLevels;
    std::vector<int> funcCnts;
  };
  ListPassInputs listPassInputs_;
  bool listPassClaimable_ = false;
  bool ListPassInputsUnchanged() const;
  void RememberListPassInputs(bool anyClaimable);
  int missionRewardLanguage_ = -1;  // the language of missionReward and missionRewarding
  // Each daily row's state as its button and done mark were last set from (2 claimed + 1 claimable).
  std::vector<signed char> dayRowOn_;
  std::vector<NewCatLabels> newCatLabels_;
  // Each new-cat row's branch as the last pass found it (-1 before the first), and whether a claim
  // re-placed a row since.
  std::vector<int> newCatBranch_;
  bool newCatRowMoved_ = false;
  // Every flag the new-cat rows are read from (the language, the bought books and dishes, the first
  // visits, the rows' claims), packed 64 to a word with each list's length: two packs are equal only when
  // a pass would read the same flags. The rows also follow from the mission list and the labels memo,
  // which only InItMission changes (it forgets the last pass's pack).
  void PackNewCatInputs(int language, std::vector<std::uint64_t>& words) const;
  std::vector<std::uint64_t> newCatInputsNow_;
  std::vector<std::uint64_t> newCatInputsSeen_;  // as the last full pass read them
  bool newCatInputsKnown_ = false;
  // The "+1" or "+2" label of the all-complete buttons, by how many cash the reward pays.
  void AllCompleteCashLabel(int cash);
  void AllCompleteMoneyPlusLabel(int cash);
  platform::Routine RewardFlight(std::vector<platform::GameObject> cashIcons,
                                 std::vector<platform::GameObject> moneyIcons, int cash, int money);
  void NewDayReset(std::int32_t today);
  bool CheckInPopUpMayOpen() const;
  int ReadCount(const char* key) const;
  void WriteCount(const char* key, int value);
  float ReadLevel(const char* key) const;
  void WriteLevel(const char* key, float value);
};

}  // namespace game
