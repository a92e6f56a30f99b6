#include "shop/AdFullPageManager.h"

#include "missions/MissionManager.h"
#include "platform/adverts.h"

namespace game {

AdFullPageManager::AdFullPageManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  RegisterRoutine("showInterAd", [this](const platform::RoutineArg&) { return showInterAd(); });
}

void AdFullPageManager::Start() {
  InterstitialID = services().adverts->Settings().interstitialUnitId;
  _interAd = services().adverts->CreateInterstitialAd(InterstitialID);
  _interAd->OnAdClosed = [this] { oac(); };
  load();
}

void AdFullPageManager::load() {
  if (_interAd) _interAd->LoadAd();
}

void AdFullPageManager::show() { StartCoroutine("showInterAd"); }

platform::Routine AdFullPageManager::showInterAd() {
  while (!_interAd || !_interAd->IsLoaded()) co_await platform::NextFrame();
  _interAd->Show();
}

void AdFullPageManager::oac() {
  // An interstitial shows once: the next one is asked for at once.
  load();
  // Row by row: each claim may change the buttons of the rows after it.
  for (std::size_t k = 0; k < scene().missionManager->missionList.size() && k < scene().missionManager->missionRewardBtn.size();
       ++k) {
    if (scene().missionManager->missionRewardBtn[k].interactable()) scene().missionManager->MissionRewardCharge(static_cast<int>(k));
  }
}

void AdFullPageManager::OnAdvert(AdvertAsk ask) {
  if (ask == AdvertAsk::FullPage) show();
}

}  // namespace game
