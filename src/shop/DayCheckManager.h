#pragma once
#include <span>
// The ten-day check-in: one stamp a day, each cell paying money or cash.
#include <array>
#include <vector>

#include "scene/Manager.h"
#include "platform/object.h"
#include "platform/scheduler.h"
#include "shop/DayCheckVO.h"

namespace platform {
class Localization;
class Sound;
}  // namespace platform

namespace game {

class DayCheckManager : public Manager {
 public:
  static constexpr int kDays = 10;

  explicit DayCheckManager(platform::Scheduler* scheduler = nullptr);

  void Awake() override;
  std::span<const WindowRow> Windows() const override;
  void Start() override;
  void OnDimTapped() override;
  void OnNewDay() override;
  bool CheckedInToday() const override;
  void OnCheckInDue() override;
  void OnMainLesson(LessonCue cue) override;
  void DayCheckGenerate();
  // The check-in button: stamps today's cell; its reward lands two seconds later.
  void DayCheck();
  void DayCheckReward(int day);

  // Today's check-in is open again (the new day).
  void DayCheck24Init();
  // Clears a finished cycle, then redraws the button and the board.
  void DayCheckUIInit();
  // Opens the check-in window.
  void DayCheckUICall();
  void DayCheckUIExit();


  int dayCheckCount = 0;          // stamps of the current cycle (saved)
  std::vector<bool> dayCheckBool;  // cell i stamped (saved)
  bool toDayCheckBool = false;     // today's check-in done (saved)
  std::vector<DayCheckVO> dayCheckList;

  platform::GameObject dayCheckSet;
  platform::GameObject todayCheckBtn;
  platform::GameObject todayCheckBtnTxt;
  std::vector<platform::GameObject> stamp;      // by cell: the stamp that falls onto it
  std::vector<platform::GameObject> stampIn;    // by cell: the stamp resting on it
  std::vector<platform::GameObject> stampWind;  // by cell: the gust as it lands
  std::vector<platform::GameObject> dayCheckRewardImg;
  std::vector<platform::GameObject> daycheckRewardTxt;
  std::vector<platform::GameObject> dayCheckRewardMoveImg;
  std::vector<std::string> dayCheckRewardSprite = {"Goods/Money", "Goods/Cash"};  // by sprite index
  platform::GameObject moneyResourcePosition;
  platform::GameObject cashResourcePosition;
  platform::GameObject itemResourcePosition;  // target of item reward flights
  platform::GameObject dayCheckExImg;         // badge on the check-in button

 private:
  void SetButtonFromToday();
  platform::Routine StampCheck(int position);
  platform::Routine DayCheckRewardGetCorutine(int day);
};

}  // namespace game
