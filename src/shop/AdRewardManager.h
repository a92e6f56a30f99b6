#pragma once
// Rewarded adverts: a button starts one with a type; an earned reward grants what the type stands for.
// One request runs at a time, and its reward goes to the type that asked for it.
#include <array>
#include <memory>
#include <string>
#include <vector>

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

  void Start() override;

  // Handler of every rewarded-advert button: remembers the type and disables that type's buttons.
  // While an earlier request is still open, a second one does nothing.
  void Show(const std::string& _type);
  void Load();
  std::shared_ptr<platform::RewardedAd> ReloadAd();
  void Handle(platform::RewardedAd& advert);
  // Enables every advert button again (the shop's offers only below their daily caps).
  void AdBtnInit();
  // The advert service reports that the player earned the reward of the advert last shown.
  void HandleOnUserEarnedReward();
  void HandleOnAdClosed();
  // Shows an advert's reward in the cash shop's success pop-up: 0 money, 1 cash, 2 the item set.
  void AdSucessPopUpCall(int index);

  bool RequestPending() const { return pending_; }

  platform::GameObject bookCafeTipBtn;
  platform::GameObject comicBookTipBtn;
  platform::GameObject arbeitWakeUpBtn;
  platform::GameObject reservationListRefreshBtn;
  std::array<std::string, 3> adRewardSprite = {"Goods/Money", "Goods/Cash", "Goods/ItemSet"};
  platform::GameObject flatBirdCashRestartBtn;

  std::shared_ptr<platform::RewardedAd> videoAd;  // the current rewarded advert
  std::string videoID;                            // the rewarded unit (from the advert settings)
  std::string type;  // the type of the open request

 private:
  platform::Routine ShowRewardAd();
  // The buttons a type disables while its advert is asked for.
  std::vector<platform::GameObject> ButtonsOf(const std::string& advertType) const;
  void EndRequest();
  // After a failed load: one load asked again once the wait is over.
  void RetryLoadLater();
  platform::Routine RetryLoad(float seconds);
  bool pending_ = false;
  bool loading_ = false;  // a load asked for has not answered yet
  platform::RoutineHandle retry_;
  float retrySeconds_ = 0;  // the wait before the next retry
};

}  // namespace game
