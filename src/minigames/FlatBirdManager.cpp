#include "minigames/FlatBirdManager.h"

#include <algorithm>
#include <cmath>

#include "frame/GameManager.h"
#include "frame/TimeServer.h"
#include "garret/SilverVineManager.h"
#include "missions/MissionManager.h"

namespace game {

FlatBirdManager::FlatBirdManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

int FlatBirdManager::TimeAway() const { return scene().gameManager->timeAfterLastPlay(); }

void FlatBirdManager::HeartPlusTimeCheckInit() {
  if (presentHeartTime < 0) presentHeartTime = kHeartSeconds;
  if (presentGameHeart >= kMaxHearts) return;
  float earned = kHeartSeconds - presentHeartTime + static_cast<float>(TimeAway());
  int hearts = static_cast<int>(std::nearbyint(earned / kHeartSeconds));
  presentGameHeart = std::min(presentGameHeart + hearts, kMaxHearts);
  presentHeartTime = kHeartSeconds * static_cast<float>(hearts) - earned + kHeartSeconds;
}

void FlatBirdManager::MonDayInIt() {
  if (weekInitialization.empty()) weekInitialization.assign(kWeeksOfMonth, false);
  int week = scene().timeServer->usWeekNumber();
  if (week < 1) return;
  // A month can touch a sixth week; it gets a flag of its own rather than a read past the list.
  if (weekInitialization.size() < static_cast<std::size_t>(week)) weekInitialization.resize(week, false);
  std::string weekday = scene().timeServer->serverWeek();
  if (weekInitialization[week - 1] || weekday == "Sunday") return;
  weekInitialization[week - 1] = true;
  totalScore = 0;
  presentGetScoreLevel = 0;
  presentGameHeart = kMaxHearts;
  if (presentGetBool.empty()) presentGetBool.assign(kPresents, false);
  presentGetBool.assign(presentGetBool.size(), false);
  for (std::size_t i = 0; i < weekInitialization.size(); ++i) {
    if (i != static_cast<std::size_t>(week - 1)) weekInitialization[i] = false;
  }
  presentHeartTime = kHeartSeconds;
  plusAdViewCnt = 0;
}

void FlatBirdManager::FlatBirdGameUICall() {
  scene().missionManager->MissionCorutineStop();
  continueAdCnt = 0;
  if (presentGetBool.empty()) presentGetBool.assign(kPresents, false);
  flatBirdBack.SetActive(true);
  SilverVineManager& garden = *scene().silverVineManager;
  garden.SilverVineWaterCorutineStop();
  if (garden.silverVineTutorialTalkIndex == 13 && !garden.silverVineTutorialCompleteBool) garden.QuestProgress();
}

void FlatBirdManager::FlatBirdGameUIExit() {
  scene().missionManager->MissionCorutineStart();
  flatBirdBack.SetActive(false);
  SilverVineManager& garden = *scene().silverVineManager;
  garden.SilverVineWaterCorutineStart();
  if (garden.silverVineTutorialTalkIndex == 15 && !garden.silverVineTutorialCompleteBool) garden.QuestProgress();
}

void FlatBirdManager::HeartPlusAd() {
  presentGameHeart += 5;
  ++plusAdViewCnt;
}

void FlatBirdManager::PresnetGetSucess(const std::string& type) { (void)type; }

void FlatBirdManager::FlatBirdGameAdReStart() {}

void FlatBirdManager::ScorePlusConfirm() {}

}  // namespace game
