/*
 * Takes a rewarded advert from a button tap to its grant. Show opens a request and starts a
 * routine that waits for the advert to load; the advert's callbacks then grant the reward, end the
 * request and set the buttons again. The fields pending_ and type tie these steps together:
 * pending_ blocks a second request, and type picks both the buttons to disable and the reward. A
 * closed advert is replaced by a newly loading one, while a failed load is retried after a growing
 * wait.
 */
#include "shop/AdRewardManager.h"

#include <algorithm>

#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "garret/SilverVineManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "items/BagManager.h"
#include "minigames/FlatBirdManager.h"
#include "missions/MissionManager.h"
#include "platform/adverts.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "shop/CashShopManager.h"
#include "shop/cash_shop_tables.h"
#include "workers/ArbeitManager.h"
#include "scene/progress.h"

namespace game {

namespace t = cash_shop_tables;

namespace {

// A load the service could not fill is asked again after a wait that doubles up to a minute.
constexpr float kFirstRetrySeconds = 5;
// Successive failures wait 5, 10, 20, 40 and then 60 seconds; doubling 40 would give 80, which is
// cut to this limit. A successful load sets the wait back to 5.
constexpr float kLongestRetrySeconds = 60;

}  // namespace

// The routine is registered by name so that EndRequest can stop it by the same name.
AdRewardManager::AdRewardManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  RegisterRoutine("ShowRewardAd", [this](const platform::RoutineArg&) { return ShowRewardAd(); });
}

void AdRewardManager::Start() {
  retrySeconds_ = kFirstRetrySeconds;
  videoID = services().adverts->Settings().rewardedUnitId;
  videoAd = services().adverts->CreateRewardedAd(videoID);
  Load();
  Handle(*videoAd);
}

void AdRewardManager::Load() {
  if (!videoAd) return;
  loading_ = true;
  videoAd->LoadAd();
}

// The handlers go on before the load is asked for, so its answer finds them in place. The caller
// must store the returned advert in videoAd, since nothing here does.
std::shared_ptr<platform::RewardedAd> AdRewardManager::ReloadAd() {
  std::shared_ptr<platform::RewardedAd> advert = services().adverts->CreateRewardedAd(videoID);
  Handle(*advert);
  loading_ = true;
  advert->LoadAd();
  return advert;
}

void AdRewardManager::Handle(platform::RewardedAd& advert) {
  advert.OnAdLoaded = [this] {
    loading_ = false;
    retrySeconds_ = kFirstRetrySeconds;
    AdBtnInit();
  };
  // A request the service cannot serve ends here: its buttons work again and nothing is granted. The
  // load is asked again later, so a later tap finds an advert.
  advert.OnAdFailedToLoad = [this](const platform::AdError&) {
    loading_ = false;
    // pending_ has to be read before EndRequest clears it: the message is meant for a player who
    // is waiting, not for a background load that failed.
    if (pending_) scene().uIManager->SayWhy(t::kNoAdvertYet);
    EndRequest();
    AdBtnInit();
    RetryLoadLater();
  };
  advert.OnAdFailedToShow = [this](const platform::AdError&) {
    // The request ends before the buttons are set, because AdBtnInit keeps the buttons of a
    // pending type disabled.
    EndRequest();
    AdBtnInit();
    if (videoAd && !videoAd->IsLoaded()) videoAd = ReloadAd();  // a failed show spends the advert
  };
  advert.OnAdOpening = [this] { AdBtnInit(); };
  advert.OnAdClosed = [this] { HandleOnAdClosed(); };
  advert.OnUserEarnedReward = [this](const platform::Reward&) { HandleOnUserEarnedReward(); };
}

// The one mapping from a type to its buttons, used for disabling and enabling alike. Several types
// have more than one button, and all of them must change together. An unknown type gives an empty
// list, so the callers' loops do nothing. The parameter t hides the namespace alias t inside this
// method.
std::vector<platform::GameObject> AdRewardManager::ButtonsOf(const std::string& t) const {
  SceneContext& s = scene();
  const FlatBirdManager& bird = *s.flatBirdManager;
  const CashShopManager& shop = *s.cashShopManager;
  if (t == "Tip") return {bookCafeTipBtn};
  if (t == "ComicBookTip") return {comicBookTipBtn};
  if (t == "Cash") return {shop.cashAdViewCntBtn};
  if (t == "Money") return {shop.moneyAdViewCntBtn};
  if (t == "ItemAll") return {shop.itemAllAdViewCntBtn};
  if (t == "ArbeitWakeUp") return {arbeitWakeUpBtn};
  if (t == "ReservationListRefresh") return {reservationListRefreshBtn};
  if (t == "Present") return {bird.presentGetAdBtn[0], bird.presentGetAdBtn[1]};
  if (t == "FruitGet") return {s.silverVineManager->fruitGetBtn[0], s.silverVineManager->fruitGetBtn[1]};
  if (t == "FlatbirdRestart") return {bird.gameRestartBtn[0], bird.gameRestartBtn[1], bird.gameRestartBtn[2]};
  if (t == "FlatbirdScorePlus") return {bird.gameScoreBtn[0], bird.gameScoreBtn[1]};
  if (t == "FlatbirdHeart") return {bird.heartPlusAdBtn[0], bird.heartPlusAdBtn[1]};
  return {};
}

void AdRewardManager::RetryLoadLater() {
  // One wait runs at a time; a failure reported during it neither starts another nor doubles the
  // delay.
  if (retry_.Running()) return;
  // The routine takes its delay by value, so doubling retrySeconds_ on the next line affects the
  // following retry and not this one.
  retry_ = StartCoroutine(RetryLoad(retrySeconds_));
  retrySeconds_ = std::min(retrySeconds_ * 2, kLongestRetrySeconds);
}

platform::Routine AdRewardManager::RetryLoad(float seconds) {
  co_await platform::Wait(seconds);
  Load();
}

// Waits frame by frame and looks at videoAd afresh each time, so an advert put in its place during
// the wait is picked up. It has no time limit of its own: EndRequest stops it when the load fails.
platform::Routine AdRewardManager::ShowRewardAd() {
  while (!videoAd || !videoAd->IsLoaded()) co_await platform::NextFrame();
  videoAd->Show();
}

void AdRewardManager::Show(const std::string& _type) {
  if (pending_) return;  // the open request keeps its type; this button is already disabled
  // A tap is accepted when the advert is loaded, or when a load is still under way and the routine
  // can wait for it. It is refused when there is no advert, or when the last load has failed and
  // its retry has not begun.
  if (!videoAd || (!videoAd->IsLoaded() && !loading_)) {
    // Nothing to show and none on its way: the player hears so at once, and the button stays free.
    scene().uIManager->SayWhy(t::kNoAdvertYet);
    return;
  }
  pending_ = true;
  StartCoroutine("ShowRewardAd");
  type = _type;
  for (const platform::GameObject& button : ButtonsOf(type)) button.SetInteractable(false);
}

// Stopping the routine matters as much as clearing the flag: a routine left waiting would show an
// advert as soon as a later load succeeded, with no request open. type stays as it was, so a
// reward reported after the close still finds it, provided no new Show has replaced it.
void AdRewardManager::EndRequest() {
  pending_ = false;
  StopCoroutine("ShowRewardAd");
}

void AdRewardManager::AdBtnInit() {
  // A request still waiting for its advert keeps its buttons off, so it cannot be asked twice.
  for (const char* t : {"Tip", "ArbeitWakeUp", "ReservationListRefresh", "ComicBookTip", "Present", "FlatbirdHeart",
                        "FlatbirdRestart", "FlatbirdScorePlus", "FruitGet"}) {
    const bool waiting = pending_ && type == t;
    for (const platform::GameObject& button : ButtonsOf(t)) button.SetInteractable(!waiting);
  }
  const CashShopManager& shop = *scene().cashShopManager;
  // The shop's offers need both conditions: views left under the cap, and no open request of their
  // own type.
  shop.moneyAdViewCntBtn.SetInteractable(shop.moneyAdViewCnt < t::kMoneyOfferCap && !(pending_ && type == "Money"));
  shop.cashAdViewCntBtn.SetInteractable(shop.cashAdViewCnt < t::kCashOfferCap && !(pending_ && type == "Cash"));
  shop.itemAllAdViewCntBtn.SetInteractable(shop.itemAllAdViewCnt < t::kItemSetOfferCap &&
                                           !(pending_ && type == "ItemAll"));
}

void AdRewardManager::HandleOnAdClosed() {
  EndRequest();
  AdBtnInit();
  // The advert just shown is spent, so a new one starts loading now and may be ready by the next
  // tap.
  videoAd = ReloadAd();
}

// Grants by type alone and leaves pending_ untouched; closing the advert ends the request. An
// unknown type grants nothing but still counts as a watched advert.
void AdRewardManager::HandleOnUserEarnedReward() {
  SceneContext& s = scene();
  GameManager& gm = *s.gameManager;
  CashShopManager& shop = *s.cashShopManager;
  BagManager& bag = *s.bagManager;
  FlatBirdManager& bird = *s.flatBirdManager;
  auto enable = [this](const std::string& t) {
    for (const platform::GameObject& button : ButtonsOf(t)) button.SetInteractable(true);
  };
  // For example, a count of 2 with a cap of 5 reads "(2 / 5)".
  auto countLabel = [](int count, int cap) { return "(" + std::to_string(count) + " / " + std::to_string(cap) + ")"; };
  if (type == "Tip") {
    enable(type);
    gm.AutoMoneyGet("Ad");
  } else if (type == "ComicBookTip") {
    enable(type);
    s.comicBookManager->ComicBookAutoMoneyGet("Ad");
  } else if (type == "Cash") {
    services().sound->PostEvent("MoneyGet");
    // The count goes up before the label and button are set, so the view that reaches the cap also
    // disables the button.
    shop.cashAdViewCnt += 1;
    shop.cashAdViewCntTxt.SetText(countLabel(shop.cashAdViewCnt, t::kCashOfferCap));
    gm.EarnCashMoney(t::kCashOfferAmount);
    shop.cashAdViewCntBtn.SetInteractable(shop.cashAdViewCnt < t::kCashOfferCap);
    flatBirdCashRestartBtn.SetInteractable(true);
    AdSucessPopUpCall(1);
  } else if (type == "Money") {
    services().sound->PostEvent("MoneyGet");
    shop.moneyAdViewCnt += 1;
    // The amount depends on popularity at this moment. AdSucessPopUpCall works it out again for
    // its text instead of receiving it, so both must use the same formula.
    gm.EarnMoney(t::MoneyOfferAmount(gm.Popularity()));
    shop.moneyAdViewCntTxt.SetText(countLabel(shop.moneyAdViewCnt, t::kMoneyOfferCap));
    shop.moneyAdViewCntBtn.SetInteractable(shop.moneyAdViewCnt < t::kMoneyOfferCap);
    AdSucessPopUpCall(0);
  } else if (type == "ItemAll") {
    services().sound->PostEvent("MoneyGet");
    shop.itemAllAdViewCnt += 1;
    // The set is one of each of these five goods, which the pop-up shows as "x1".
    bag.catNip += 1;
    bag.sandWatch10Min += 1;
    bag.vitaNang += 1;
    bag.cookBooster10Cnt += 1;
    bag.groupRoomTicketResale += 1;
    shop.itemAllAdViewCntTxt.SetText(countLabel(shop.itemAllAdViewCnt, t::kItemSetOfferCap));
    shop.itemAllAdViewCntBtn.SetInteractable(shop.itemAllAdViewCnt < t::kItemSetOfferCap);
    bag.bagPlusExImg.SetActive(true);
    AdSucessPopUpCall(2);
  } else if (type == "ArbeitWakeUp") {
    enable(type);
    s.arbeitManager->ArbeitCatSleepWakeUpAd();
  } else if (type == "ReservationListRefresh") {
    enable(type);
    s.groupRoomManager->ReservationListRefresh();
  } else if (type == "Present") {
    enable(type);
    bird.PresnetGetSucess("ad");
  } else if (type == "FruitGet") {
    enable(type);
    s.silverVineManager->SilverVineFruitGet(true);
  } else if (type == "FlatbirdRestart") {
    enable(type);
    bird.FlatBirdGameAdReStart();
  } else if (type == "FlatbirdScorePlus") {
    enable(type);
    bird.ScorePlusConfirm();
  } else if (type == "FlatbirdHeart") {
    enable(type);
    bird.HeartPlusAd();
  }
  // Every earned reward counts for the advert missions, whatever its type.
  s.Report({Happened::AdWatched});
}

// Borrows the purchase pop-up of the cash shop, so whatever is set here overwrites the texts and
// image of the last purchase. With no title for the current language, the previous title stays.
void AdRewardManager::AdSucessPopUpCall(int index) {
  CashShopManager& shop = *scene().cashShopManager;
  if (const std::string* title = services().localization->Pick(t::kAdSuccessTitle)) {
    shop.itemBuySucessTitleTxt.SetText(*title);
  }
  // An index outside the array keeps the previous sprite. The test for a negative index must
  // precede the cast to an unsigned size.
  if (index >= 0 && index < static_cast<int>(adRewardSprite.size())) {
    shop.itemBuySucessImg.SetSprite(adRewardSprite[static_cast<size_t>(index)]);
  }
  shop.itemBuySucessImg.SetActive(true);
  if (index == 1) {
    // This text is fixed, while the grant uses kCashOfferAmount; a change to the amount needs a
    // change here too.
    shop.itemBuySucessDescTxt.SetText("x5");
  } else if (index == 2) {
    shop.itemBuySucessDescTxt.SetText("x1");
  } else {
    shop.itemBuySucessDescTxt.SetText("x" + platform::FormatN0(t::MoneyOfferAmount(scene().gameManager->Popularity())));
  }
  shop.itemBuySucessPopup.SetActive(true);
  shop.itemBuySucessFadeBlack.SetActive(true);
}

}  // namespace game
