#pragma once
// Missions: the counters every subsystem raises, their levels, the daily twins and the new-day reset.
// Counters and levels live in the key-value store under their own names (counters 0 and levels 1.0
// when missing); the per-kind visits, the daily twins and the garden waterings are plain fields.
#include <string>
#include <vector>

#include "scene/Manager.h"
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

  // The new-day test of the pause hook; the 30 s check is DayMission24CheckCorutine.
  void DayMission24Check();
  platform::Routine DayMission24CheckCorutine();
  // Stop and start the four polling routines (mission lists and the new-day check).
  void MissionCorutineStop();
  void MissionCorutineStart();
  void MissionUIPopUpExit();
  void DayMissionLockOpen(int index);
  // The unlock-reward pop-up's confirm: pays its reward kind a second later and closes it.
  void DayMissionOpenPopUpExit();
  platform::Routine SandItemRewardMove();
  void MissionRewardCharge(int missionKind);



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

  std::vector<MissionVO> missionList;  // cumulative rows; row index = missionKind
  std::vector<platform::GameObject> missionRewardBtn;

  platform::GameObject cashResourcePosition;  // the cash counter of the top bar
  platform::GameObject missionPopUpSet;
  platform::GameObject missionExclamationMark;
  std::vector<platform::GameObject> missionCheckMark = std::vector<platform::GameObject>(2);
  // Locks of daily rows 6 and 7.
  std::vector<platform::GameObject> dayMissionLockBack = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> dayMissionOpenPopUpLockHand = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> dayMissionOpenPopUpEx = std::vector<platform::GameObject>(2);
  // The pop-up that announces an unlockable daily row; reward kind 1 is one of each hourglass.
  platform::GameObject dayMissionOpenPopup;
  platform::GameObject dayMissionOpenPopUpTitleTxt;
  platform::GameObject dayMissionOpenPopUpDescTxt;
  platform::GameObject dayMissionOpenPopUpImg;
  std::vector<std::string> dayMissionOpenPopUpSprite = std::vector<std::string>(2);
  std::vector<platform::GameObject> dayMissionOpenRewardImg = std::vector<platform::GameObject>(3);
  std::vector<std::string> dayMissionOpenRewardSprite = std::vector<std::string>(4);
  int dayMissionOpenRewardKind = 0;

 private:
  int ReadCount(const char* key) const;
  void WriteCount(const char* key, int value);
  float ReadLevel(const char* key) const;
  void WriteLevel(const char* key, float value);
};

}  // namespace game
