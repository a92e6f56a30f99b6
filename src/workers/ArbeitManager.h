#pragma once
// The four part-time worker cats (0 serving "Hodu", 1 accounting "Straw", 2 cook "Tori", 3 dish-washing
// "Ratte"): hiring, grades and skills, sleep and wake-up, vitamins, their work and their tutorial.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "scene/Manager.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace platform {
class KeyValueStore;
}  // namespace platform

namespace game {

class ArbeitManager : public Manager {
 public:
  explicit ArbeitManager(platform::Scheduler* scheduler = nullptr);

  // The worker tutorial's line 0-6, kept in the store under "ArrbeitCatTalkIndex" (0 when missing).
  int ArrbeitCatTalkIndex() const;
  void SetArrbeitCatTalkIndex(int value);

  void ArbeitCatQuestGenerate();
  void ArbeitCatTalkStart();
  void QuestProgress();
  void DayMissionOpenPopUpUIInit();
  platform::Routine ArbeitCatEmploymentLevelUpCorutine();

  // Restart a worker's routines after its first talk.
  void InvokeBookCafeArbeitCatMove();
  void InvokeBookCafeArbeitStrawCatMove();
  void InvokeKitchenCafeArbeitToriCatMove();
  void InvokeKitchenCafeArbeitRatteCatMove();
  platform::Routine BookCafeArbeitHoduWorkCorutine();
  platform::Routine BookCafeArbeitStrawWorkCorutine();
  platform::Routine KitchenArbeitRatteCatMoveWorkCorutine();

  // Wake the worker arbeitCatIdPosition: for money, after a rewarded advert, with a vitamin.
  void ArbeitCatSleepWakeUp();
  void ArbeitCatSleepWakeUpAd();
  void ArbeitCatSleepWakeUpVitaNang();

  void ArbeitRecruitPopUpExit();
  void ArbeitCatSleepWakePopUpExit();



  // Worker tutorial lines 0-6 in Korean, English, Japanese, simplified and traditional Chinese.
  std::map<int, std::array<std::string, 5>> ArbeictCatQuest;
  bool arbeitCatTutoBool = false;            // the worker tutorial runs; saved
  bool servArbeitCatFirstVisitBool = false;  // a worker's first talk or tutorial line is up; saved
  int arbeitCatIdPosition = 0;               // worker of the wake-up pop-up

  std::vector<bool> arbeitCatEmployBool = std::vector<bool>(4);  // hired, by worker index
  std::vector<platform::GameObject> bookCafeArbeitCat = std::vector<platform::GameObject>(4);
  platform::GameObject kitchenBlack;
  platform::GameObject arbeitPopUp;
  platform::GameObject arbeitCatWakeUpPopUp;
  platform::GameObject arbeitCatSleepFadeBlack;

  // Serving cat.
  int bookCafeArbeitCatExp = 0;
  int bookCafeArbeitCatLevelExp = 0;
  int bookCafeArbeitCatGrade = 0;
  float bookCafeArbeitCatSpeed = 0.0f;
  int bookCafeArbeitCatWorkCnt = 0;
  float bookCafeArbeitCatBookSpeed = 0.0f;
  float bookCafeArbeitCatCookSpeed = 0.0f;
  std::vector<bool> arbeitCatComicBookSkill = std::vector<bool>(3);
  std::vector<bool> arbeitCatCookSkill = std::vector<bool>(3);
  std::vector<bool> arbeitCatWorkCntSkill = std::vector<bool>(3);
  std::vector<int> arbeitCatHoduBookSkillUpMoney = std::vector<int>(2);
  std::vector<int> arbeitCatHoduCookSkillUpMoney = std::vector<int>(2);
  std::vector<int> arbeitCatHoduWorkSkillUpMoney = std::vector<int>(2);
  int arbeitCatHoduWakeSleepMoney = 0;

  // Accounting cat.
  int bookCafeArbeitCatStrwExp = 0;
  int bookCafeArbeitCatStrwLevelExp = 0;
  int bookCafeArbeitCatStrawGrade = 0;
  int bookCafeArbeitCatStrawWorkCnt = 0;
  float bookCafeArbeitCatMoneySpeed = 0.0f;
  std::vector<bool> arbeitCatMoneySkill = std::vector<bool>(3);
  std::vector<bool> arbeitCatStrawWorkCntSkill = std::vector<bool>(3);
  std::vector<int> arbeitCatStrawMoneySkillUpMoney = std::vector<int>(2);
  std::vector<int> arbeitCatStrawWorkSkillUpMoney = std::vector<int>(2);
  int arbeitCatStrawWakeSleepMoney = 0;

  // Cook cat: its cut of cooking times applies while its work time is above 0.
  int kitchenArbeitCatToriExp = 0;
  int kitchenArbeitCatToriLevelExp = 0;
  int kitchenArbeitCatToriGrade = 0;
  float kitchenArbeitCatToriDecrease = 0.0f;  // percent
  float kitchenArbeitCatToriWorkTime = 0.0f;  // seconds
  std::vector<bool> kitchenArbeitCatToriDecreaseSkill = std::vector<bool>(3);
  std::vector<bool> kitchenArbeitCatToriWorkTimeSkill = std::vector<bool>(3);
  std::vector<int> kitchenArbeitCatToriDecreaseSkillUpMoney = std::vector<int>(2);
  std::vector<int> kitchenArbeitCatToriWorkTimeSkillUpMoney = std::vector<int>(2);
  int arbeitCatToriWakeSleepMoney = 0;

  // Dish-washing cat.
  int kitchenArbeitCatRatteExp = 0;
  int kitchenArbeitCatRatteLevelExp = 0;
  int kitchenArbeitCatRatteGrade = 0;
  int kitchenArbeitCatRatteWorkCnt = 0;
  float kitchenArbeitCatRatteWorkSpeed = 0.0f;
  std::vector<bool> kitchenArbeitCatRatteWashSkill = std::vector<bool>(3);
  std::vector<bool> kitchenArbeitCatRatteWorkCntSkill = std::vector<bool>(3);
  std::vector<int> kitchenArbeitCatRatteWashSkillUpMoney = std::vector<int>(2);
  std::vector<int> kitchenArbeitCatRatteWorkCntSkillUpMoney = std::vector<int>(2);
  int arbeitCatRatteWakeSleepMoney = 0;

  // Vitamins, by worker index; filled with four entries at start when empty.
  std::vector<bool> vitaNangUseBool;
  std::vector<float> vitaNangTime;
};

}  // namespace game
