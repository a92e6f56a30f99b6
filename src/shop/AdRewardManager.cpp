#include "shop/AdRewardManager.h"

#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "items/BagManager.h"
#include "missions/MissionManager.h"
#include "platform/adverts.h"
#include "workers/ArbeitManager.h"

namespace game {

AdRewardManager::AdRewardManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  RegisterRoutine("ShowRewardAd", [this](const platform::RoutineArg&) { return ShowRewardAd(); });
}

platform::Routine AdRewardManager::ShowRewardAd() {
  while (!videoAd || !videoAd->IsLoaded()) co_await platform::NextFrame();
  videoAd->Show();
}

void AdRewardManager::Show(const std::string& _type) {
  StartCoroutine("ShowRewardAd");
  type = _type;
  if (type == "Tip") bookCafeTipBtn.SetInteractable(false);
  if (type == "ComicBookTip") comicBookTipBtn.SetInteractable(false);
  if (type == "ArbeitWakeUp") arbeitWakeUpBtn.SetInteractable(false);
  if (type == "ReservationListRefresh") reservationListRefreshBtn.SetInteractable(false);
}

void AdRewardManager::HandleOnUserEarnedReward() {
  if (type == "Tip") {
    bookCafeTipBtn.SetInteractable(true);
    scene().gameManager->AutoMoneyGet("Ad");
  } else if (type == "ComicBookTip") {
    comicBookTipBtn.SetInteractable(true);
    scene().comicBookManager->ComicBookAutoMoneyGet("Ad");
  } else if (type == "ArbeitWakeUp") {
    arbeitWakeUpBtn.SetInteractable(true);
    scene().arbeitManager->ArbeitCatSleepWakeUpAd();
  } else if (type == "ItemAll") {
    scene().bagManager->catNip += 1;
    scene().bagManager->sandWatch10Min += 1;
    scene().bagManager->vitaNang += 1;
    scene().bagManager->cookBooster10Cnt += 1;
    scene().bagManager->groupRoomTicketResale += 1;
  } else if (type == "ReservationListRefresh") {
    reservationListRefreshBtn.SetInteractable(true);
    scene().groupRoomManager->ReservationListRefresh();
  }
  // Every earned reward counts for the advert missions, whatever its type.
  scene().missionManager->SetAdViewCnt(scene().missionManager->AdViewCnt() + 1);
  if (!scene().missionManager->DayAdViewBool) scene().missionManager->DayAdViewCnt += 1;
}

}  // namespace game
