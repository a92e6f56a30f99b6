#pragma once
// Rewarded adverts: a button starts one with a type; an earned reward grants what the type stands for.
#include <memory>
#include <string>

#include "scene/Manager.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace platform {
class RewardedAd;
}

namespace game {

class AdRewardManager : public Manager {
 public:
  explicit AdRewardManager(platform::Scheduler* scheduler = nullptr);

  // Handler of every rewarded-advert button: remembers the type and disables that type's button.
  void Show(const std::string& _type);
  // The advert service reports that the player earned the reward of the advert last shown.
  void HandleOnUserEarnedReward();


  platform::GameObject bookCafeTipBtn;
  platform::GameObject comicBookTipBtn;
  platform::GameObject arbeitWakeUpBtn;
  platform::GameObject reservationListRefreshBtn;
  platform::GameObject flatBirdCashRestartBtn;

  std::shared_ptr<platform::RewardedAd> videoAd;  // the current rewarded advert
  std::string type;  // the type of the most recent Show

 private:
  platform::Routine ShowRewardAd();
};

}  // namespace game
