#include "shop/AdFullPageManager.h"

#include "missions/MissionManager.h"
#include "platform/adverts.h"

namespace game {

AdFullPageManager::AdFullPageManager(platform::Scheduler* scheduler) : platform::Behaviour(scheduler) {
  RegisterRoutine("showInterAd", [this](const platform::RoutineArg&) { return showInterAd(); });
}

void AdFullPageManager::show() { StartCoroutine("showInterAd"); }

platform::Routine AdFullPageManager::showInterAd() {
  while (!_interAd || !_interAd->IsLoaded()) co_await platform::NextFrame();
  _interAd->Show();
}

void AdFullPageManager::oac() {
  if (!missionManager) return;
  // Row by row: each claim may change the buttons of the rows after it.
  for (std::size_t k = 0; k < missionManager->missionList.size() && k < missionManager->missionRewardBtn.size();
       ++k) {
    if (missionManager->missionRewardBtn[k].interactable()) missionManager->MissionRewardCharge(static_cast<int>(k));
  }
}

}  // namespace game
