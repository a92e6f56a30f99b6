#include "shop/DayCheckManager.h"

#include <string>

#include "items/ItemManager.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/sound.h"

namespace game {

namespace {

const std::array<std::string, 5> kCheckText = {"출석 체크", "Attendance Check", "出席チェック", "点名",
                                               "點名"};
const std::array<std::string, 5> kDoneText = {"출석 완료", "Attendance completed", "出席完了", "出席完毕",
                                              "出席完畢"};

template <class T>
T* At(std::vector<T>& list, std::size_t i) {
  return i < list.size() ? &list[i] : nullptr;
}

}  // namespace

DayCheckManager::DayCheckManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

void DayCheckManager::DayCheck24Init() { toDayCheckBool = false; }

void DayCheckManager::SetButtonFromToday() {
  todayCheckBtn.SetInteractable(!toDayCheckBool);
  const std::string* label = nullptr;
  label = services().localization->Pick(toDayCheckBool ? kDoneText : kCheckText);
  todayCheckBtnTxt.SetText(label ? *label : std::string());
}

void DayCheckManager::DayCheckUIInit() {
  if (dayCheckCount == kDays && !toDayCheckBool) {
    dayCheckBool.assign(dayCheckBool.size(), false);
    for (auto& mark : stampIn) mark.SetActive(false);
    dayCheckCount = 0;
  }
  SetButtonFromToday();
  for (std::size_t i = 0; i < dayCheckList.size(); ++i) {
    const DayCheckVO& cell = dayCheckList[i];
    if (auto* sprite = At(dayCheckRewardSprite, static_cast<std::size_t>(cell.dayCheckSpriteIndex))) {
      if (auto* img = At(dayCheckRewardImg, i)) img->SetSprite(*sprite);
      if (auto* img = At(dayCheckRewardMoveImg, i)) img->SetSprite(*sprite);
    }
    if (auto* txt = At(daycheckRewardTxt, i)) txt->SetText(platform::FormatN0(cell.dayCheckRewardPrice));
    if (auto* mark = At(stampIn, i)) mark->SetActive(i < dayCheckBool.size() && dayCheckBool[i]);
  }
}

void DayCheckManager::DayCheckUICall() {
  SetButtonFromToday();
  services().sound->PostEvent("Click");
  scene().itemManager->fadeBlack.SetActive(true);
  dayCheckSet.SetActive(true);
}

void DayCheckManager::DayCheckUIExit() { dayCheckSet.SetActive(false); }

}  // namespace game
