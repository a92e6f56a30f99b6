#pragma once
// The four part-time worker cats (0 serving "Hodu", 1 accounting "Straw", 2 cook "Tori", 3 dish-washing
// "Ratte"): hiring, grades and skills, sleep and wake-up, vitamins, their work and their tutorial.
// A worker is hired exactly when its figure is active.
#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "scene/Manager.h"
#include "platform/object.h"
#include "platform/scheduler.h"
#include "workers/ArbeitCatVO.h"

namespace platform {
class Animator;
}  // namespace platform

namespace game {

class ArbeitManager : public Manager {
 public:
  explicit ArbeitManager(platform::Scheduler* scheduler = nullptr);

  void Awake() override;
  std::span<const WindowRow> Windows() const override;
  std::span<const char* const> NewGameKeys() const override;
  void Start() override;
  void OnRestored() override;
  bool HoldsOffPopUps() const override;
  bool HoldsOffCheckIn() const override;
  void OnDimTapped() override;

  // The worker tutorial's line 0-6, kept in the store under "ArrbeitCatTalkIndex" (0 when missing).
  int ArrbeitCatTalkIndex() const;
  void SetArrbeitCatTalkIndex(int value);

  // The roster, then the recruit window's unhired look.
  void ArbeitCatGenerate();
  void ArbeitCatUIInit();

  // Worker tutorial: its lines, speaking the current one, the step machine on each tap, the reward.
  void ArbeitCatQuestGenerate();
  void ArbeitCatTalkStart();
  void QuestProgress();
  // A window of the lesson opened or closed another way than the step asked: the hand goes to what leads on.
  void PointTheWayOn();
  void DayMissionOpenPopUpUIInit();

  // Hiring: the recruit window, a worker's description window, the employ button and its routine.
  void ArbeitRecruitPopUpCall();
  void ArbeitRecruitPopUpExit();
  void ArbeitShopDescPopUp(int arbeitDescPoint);
  void ArbeitShopDescPopUpExit();
  void ArbeitCatEmploymentLevelUp();
  platform::Routine ArbeitCatEmploymentLevelUpCorutine();
  // Keeps the workers' "!" marks current, every 0.5 s.
  platform::Routine ArbeitCatExclamationCheckCorutine();

  // The description window's texts and its every-frame refresh of the bar and the skill buttons.
  void ArbeitCatDescCommonUI(int arbeitDescPoint);
  void SkillUITxt(int arbeitCatId);
  platform::Routine ArbeitDescUIInit();

  // Promotion of the worker in the description window, and the purchase of a skill tier.
  void ArbeitCatLevelUp();
  void ArbeitCatSkllLevelUp(int skillIndex);
  void ArbeitCatSleepWakeUpSkillUp(int arbeitId);

  // Every hired worker goes to work or to sleep by its allowance; once, at start.
  void ArbietCatMoveSleep();
  // Restart a worker's routines (after its first talk, a wake-up, a work turn).
  void InvokeBookCafeArbeitCatMove();
  void InvokeBookCafeArbeitStrawCatMove();
  void InvokeKitchenCafeArbeitToriCatMove();
  void InvokeKitchenCafeArbeitRatteCatMove();

  // Serving cat: patrol, check, work turn.
  platform::Routine BookCafeArbeitHoduCatMoveCorutine();
  platform::Routine BookCafeArbeitHoduWorkTotalCorutine();
  platform::Routine BookCafeArbeitHoduWorkCorutine();
  // Accounting cat.
  platform::Routine BookCafeArbeitStrCatMoveCorutine();
  platform::Routine BookCafeArbeitStrawWorkTotalCorutine();
  platform::Routine BookCafeArbeitStrawWorkCorutine();
  // Cook cat: its work time falls every frame; patrol step and check every 5 s.
  platform::Routine ToriWorkTimeCorutine();
  void KitchenArbeitToriCatMove();
  void KitchenArbeitToriCatMoveWork();
  // Dish-washing cat: patrol with its check, and the washing turn.
  platform::Routine KitchenArbeitRatteCatMoveCorutine();
  platform::Routine KitchenArbeitRatteCatMoveWorkCorutine();
  // Walk to the sleep point and fall asleep 4.5 s later; or asleep on it at once (at start).
  platform::Routine SleepMoveCorutine(int worker);
  platform::Routine FirstSleepCorutine(int worker);

  // The wake-up pop-up of a sleeping worker, and waking the worker arbeitCatIdPosition: for money,
  // after a rewarded advert, with a vitamin.
  void ArbeitCatSleepWakePopUp(int arbeitCatId);
  void ArbeitCatSleepWakePopUpExit();
  void ArbeitCatSleepWakeUp();
  void ArbeitCatSleepWakeUpAd();
  void ArbeitCatSleepWakeUpVitaNang();
  // A vitamin's seconds run down every frame of play; running vitamins resume at start.
  platform::Routine VitaNangTimeCheckCorutine(int arbeitCatId);
  void ArbietCatVitaNangUseCheckStart();

  // Work count (or the cook's seconds) at the highest tier owned of the worker's count skill.
  float FullAllowance(int worker) const;
  int Grade(int worker) const;
  int& Exp(int worker);
  int& LevelExp(int worker);
  int& WakeCost(int worker);

  // The widgets and state of one of the nine skills.
  struct Skill {
    std::vector<platform::GameObject>* desc;
    platform::GameObject* level;
    platform::GameObject* price;
    platform::GameObject* button;
    std::vector<bool>* tiers;
    std::vector<int>* prices;
  };
  Skill SkillOf(int skillIndex);

  bool Hired(int worker) const;
  // Sets the figure's destination target and walks it there.
  void SendTo(int worker, platform::GameObject point);
  void SetFigureBool(int worker, const char* name, bool value);

  static constexpr float wait = 0.5f;
  static constexpr float vitaNangWait = 0.0f;
  static constexpr float bookCafeArbeitHoduCatMoveWait = 8.0f;  // both cafe patrols
  static constexpr float toriCatMoveInterval = 5.0f;
  static constexpr float sleepWalkSeconds = 4.5f;
  float bookCafeArbeitHoduWorkCorutineWait = 1.0f;
  // Check intervals, made from the speeds at start, at hire and by the skills.
  float bookCafeArbeitCatBookSpeedWait = 0.0f;
  float bookCafeArbeitCatMoneySpeedWait = 0.0f;
  float ratteCatMoveWait = 0.0f;

  std::vector<ArbeitCatVO> ArbeitCatList;
  // Worker tutorial lines 0-6 in Korean, English, Japanese, simplified and traditional Chinese.
  std::map<int, std::array<std::string, 5>> ArbeictCatQuest;
  bool arbeitCatTutoBool = false;            // the worker tutorial runs; saved
  bool servArbeitCatFirstVisitBool = false;  // a worker's first talk or tutorial line is up; saved
  int selectArbeitCatItemPosition = 0;       // worker of the description window opened last
  int arbeitCatIdPosition = 0;               // worker of the wake-up pop-up
  int width = 1080;                          // screen width in pixels

  // Patrol cursors: the next patrol point of each worker.
  int hoduMovePosition = 0;
  int straMovePosition = 0;
  int toriMovePosition = 0;
  int ratteMovePosition = 0;

  std::vector<bool> arbeitCatEmployBool = std::vector<bool>(4);  // hired, by worker index
  // Figures (each with a path agent and an animator) and their way points.
  std::vector<platform::GameObject> bookCafeArbeitCat = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> bookCafeArebeitMovePoint = std::vector<platform::GameObject>(10);
  std::vector<platform::GameObject> bookCafeArebeitStrawMovePoint = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> kitchenArebeitToriMovePoint = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> kitchenArebeitRatteMovePoint = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> arbeitCatSleepAnimator = std::vector<platform::GameObject>(4);
  platform::GameObject kitchenBlack;
  platform::GameObject riceCookerParent;
  platform::GameObject toriInitParent;

  // Recruit window.
  platform::GameObject arbeitPopUp;
  std::vector<platform::GameObject> arbeitCatImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> arbeitCatNameTxt = std::vector<platform::GameObject>(4);

  // Description window.
  platform::GameObject arbeitCatShopDescPopUp;
  platform::GameObject arbeitCatFadeBlack;
  platform::GameObject arbeitCatDescImg;
  platform::GameObject arbeitCatNameDescTxt;
  platform::GameObject arbeitCatDescTxt;
  platform::GameObject arbeitCatAbility_0Txt;
  platform::GameObject arbeitCatAbility_1Txt;
  platform::GameObject arbeitCatLifeConditionTxt;
  platform::GameObject arbeitCatDescPriceTxt;
  platform::GameObject arbeitCatEmployBtn;
  platform::GameObject arbeitCatExpSlider;
  platform::GameObject arbeitCatExpSliderTxt;
  platform::GameObject arbeitCatPayUpButton;
  platform::GameObject maxLevelObj;
  platform::GameObject arbeitCatHoduSkillSet;
  platform::GameObject arbeitCatStrwSkillSet;
  platform::GameObject arbeitCatToriSkillSet;
  platform::GameObject arbeitCatRatteSkillSet;
  std::vector<platform::GameObject> servArbeitCatSkillBtn = std::vector<platform::GameObject>(3);
  std::vector<platform::GameObject> moneyArbeitCatSkillBtn = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> CookArbeitCatSkillBtn = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> WashArbeitCatSkillBtn = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> skillUpEximg = std::vector<platform::GameObject>(4);
  // Each skill's current and next texts, its level text and its price text.
  std::vector<platform::GameObject> arbeitCatBookSkillDescTxt = std::vector<platform::GameObject>(2);
  platform::GameObject arbeitCatBookSkillLvTxt, arbeitCatBookSkillPriceTxt;
  std::vector<platform::GameObject> arbeitCatCookSkillDescTxt = std::vector<platform::GameObject>(2);
  platform::GameObject arbeitCatCookSkillLvTxt, arbeitCatCookSkillPriceTxt;
  std::vector<platform::GameObject> arbeitCatWorkSkillDescTxt = std::vector<platform::GameObject>(2);
  platform::GameObject arbeitCatWorkSkillLvTxt, arbeitCatWorkSkillPriceTxt;
  std::vector<platform::GameObject> arbeitCatMoneySkillDescTxt = std::vector<platform::GameObject>(2);
  platform::GameObject arbeitCatMoneySkillLvTxt, arbeitCatMoneySkillPriceTxt;
  std::vector<platform::GameObject> arbeitCatSrawWorkSkillDescTxt = std::vector<platform::GameObject>(2);
  platform::GameObject arbeitCatStrawWorkSkillLvTxt, arbeitCatStrawWorkSkillPriceTxt;
  std::vector<platform::GameObject> kitchenArbeitCatToriDecreaseSkillDescTxt = std::vector<platform::GameObject>(2);
  platform::GameObject kitchenArbeitCatToriDecreaseSkillLvTxt, kitchenArbeitCatToriDecreaseSkillPriceTxt;
  std::vector<platform::GameObject> kitchenArbeitCatToriWorkTimeSkillDescTxt = std::vector<platform::GameObject>(2);
  platform::GameObject kitchenArbeitCatToriWorkTimeLvTxt, kitchenArbeitCatToriWorkTimeSkillPriceTxt;
  std::vector<platform::GameObject> kitchenArbeitCatRatteWashSkillDescTxt = std::vector<platform::GameObject>(2);
  platform::GameObject kitchenArbeitCatRatteWashSkillLvTxt, kitchenArbeitCatRatteWashSkillPriceTxt;
  std::vector<platform::GameObject> kitchenArbeitCatRatteWorkCntSkillDescTxt = std::vector<platform::GameObject>(2);
  platform::GameObject kitchenArbeitCatRatteWorkCntLvTxt, kitchenArbeitCatRatteWorkCntSkillPriceTxt;

  // Wake-up pop-up.
  platform::GameObject arbeitCatWakeUpPopUp;
  platform::GameObject arbeitCatSleepFadeBlack;
  platform::GameObject wakeUpPriceTxt;
  platform::GameObject wakeUpTitleTxt;
  platform::GameObject wakeUpDescTxt;
  std::vector<platform::GameObject> wakeUpImg = std::vector<platform::GameObject>(2);
  std::vector<std::string> wakeUpSprite = std::vector<std::string>(8);
  platform::GameObject wakeUpMoneyBtn;
  platform::GameObject vitaNangUseBtn;
  std::vector<platform::GameObject> vitaNangUseImg = std::vector<platform::GameObject>(4);

  // "!" marks by worker index: on the cafe floor, in the kitchen, in the group room, in the recruit window.
  std::vector<platform::GameObject> arbeitCatExclamationImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> kitchenArbeitCatExclamationImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> GroupArbeitCatExclamationImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> arbeitCatPopUpExclamationImg = std::vector<platform::GameObject>(4);

  // Worker tutorial aids.
  platform::GameObject arbeitTutorialBlack;
  platform::GameObject arbeitTutorialWhite;
  platform::GameObject arbeitPopUpPoint;
  platform::GameObject arbeitDescPopUpPoint;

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

  // Routines kept in handles: the serving cat's patrol (made once, resumed by each restart), its latest
  // check and work turn, and the cook's countdown.
  platform::RoutineHandle bookCafeArbeitHoduCatMoveCorutine;
  platform::RoutineHandle bookCafeArbeitHoduWorkTotalCorutine;
  platform::RoutineHandle bookCafeArbeitHoduWorkCorutine;
  platform::RoutineHandle toriWorkTimeCorutine;
  platform::RoutineHandle arbeitCatExImgCoroutine;
  platform::RoutineHandle vitaNangTimeCheckCorutine_0;
  platform::RoutineHandle vitaNangTimeCheckCorutine_1;
  platform::RoutineHandle vitaNangTimeCheckCorutine_2;
  platform::RoutineHandle vitaNangTimeCheckCorutine_3;

  void SayWhyNoHire();  // a tap on the locked hire button: the table, popularity or fish missing

 private:
  // The menu and, from the recruit step on, the recruit entries locked but for the lesson's own.
  void LockForTheLesson(bool entries);
  void RegisterWindowRoutines();
  void PadLoadedLists();
  platform::Animator* FigureAnimator(int worker) const;
  void ShowSleepBubble(int worker, bool shown);
  platform::GameObject SleepPoint(int worker) const;
  // Raises the worker-turn sub-goal (`one`: first, else second) of story quest 53 while it is accepted.
  void RaiseTurnStoryCounter(bool one);
  // One experience point while below the level experience and not at grade A.
  static void EarnExp(int& exp, int levelExp, int grade);
  // One unit of the work count unless the worker's vitamin runs.
  void SpendWorkCount(int worker, int& count);

  void SetSkillValue(int skillIndex, float value);
  static int HighestTier(const std::vector<bool>& tiers);  // -1 none, 0 C, 1 B, 2 A
  const std::string& Language() const;
  // The employ button's condition for a worker that is not hired.
  bool CanEmploy(int worker) const;
  // Steps every wake shares; `before` runs after the mission count, before the sleep ends.
  void WakeUp(int worker, const std::function<void()>& before = {});
  void StopSleep(int worker);
  void RestartWorker(int worker);
  void StartVitaminTimer(int worker);
  void StartNoticeCheck();
  void SetMarks(int worker, bool shown);
};

}  // namespace game
