#include "group_rooms/GroupRoomManager.h"

#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "frame/TimeServer.h"
#include "group_rooms/group_room_slots.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "platform/format.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "shop/AdManager.h"

namespace game {

namespace {

constexpr const char* kTalkIndexKey = "ReservationTalkIndex";
constexpr const char* kExitDateKey = "ExitDate";

const std::array<std::string, 5> kNarratorName = {"- 타로 -", "- Ruzu -", "- 太郎 -", "- 塔罗牌 -", "- 塔羅牌 -"};

}  // namespace

GroupRoomManager::GroupRoomManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

int GroupRoomManager::ReservationTalkIndex() const { return services().store->GetInt(kTalkIndexKey, 0); }

void GroupRoomManager::SetReservationTalkIndex(int value) {
  services().store->SetInt(kTalkIndexKey, value);
}

std::string GroupRoomManager::ExitDate() const {
  if (services().store->HasKey(kExitDateKey)) return services().store->GetString(kExitDateKey);
  return platform::ToText(scene().timeServer->serverDateInt());
}

void GroupRoomManager::SetExitDate(const std::string& value) {
  services().store->SetString(kExitDateKey, value);
}

int GroupRoomManager::TimeAway() const { return scene().gameManager->timeAfterLastPlay(); }

void GroupRoomManager::GroupRoomPauseTrue() {
  if (groupRoomBuyLevel <= 0 || reservationTutorialBool || ReservationTalkIndex() == 0) return;
  if (reservationIdSave < 0 || static_cast<std::size_t>(reservationIdSave) >= reservationTime.size()) return;
  float& left = reservationTime[reservationIdSave];
  if (left > 0) left -= static_cast<float>(TimeAway());
}

void GroupRoomManager::OnApplicationQuit() {
  std::string today = platform::ToText(scene().timeServer->serverDateInt());
  SetExitDate(today);
  scene().missionManager->DayMissionExitDate = today;
}

void GroupRoomManager::QuestProgress() {}

void GroupRoomManager::ReservationTutorialTalkStart() {
  auto line = reservationTutorial.find(ReservationTalkIndex());
  if (line == reservationTutorial.end()) return;
  const std::string* name = services().localization->Pick(kNarratorName);
  const std::string* text = services().localization->Pick(line->second);
  if (!name || !text) return;
  scene().talkManager->CatTalkStart(0, *name, *text, "reservationTutorial");
}

void GroupRoomManager::DayMissionOpenPopUpUIInit() {}

void GroupRoomManager::ReservationStart(int reservationId) { (void)reservationId; }

void GroupRoomManager::GroupRoomGuestOut(int reservationId) {
  (void)reservationId;
  // The daily group-room row counts every visit once it is unlocked, also after its claim.
  if (scene().missionManager->dayMissionGroupRoomOpenBool) scene().missionManager->DayGroupRoomUseCnt += 1;
  // The group's arrival line must not stay on screen after the group has gone.
  if (talkBool && scene().talkManager->talkSet.activeSelf()) scene().talkManager->CatTalkEnd();
}

void GroupRoomManager::SandTimeItemUse() {}

void GroupRoomManager::GroupRoomBuyUpgrade() {}

void GroupRoomManager::GroupRoomBuyItemPopUp() {
  services().sound->PostEvent("Click");
  scene().itemManager->fadeBlack.SetActive(true);
  scene().itemManager->CommonUpgradePopUpCall("GroupRoom");
}

void GroupRoomManager::ShowTier(std::vector<platform::GameObject> GroupRoomManager::*pieces, int itemId) {
  const RoomSlot<GroupRoomManager>* slot = SlotOf(GroupRoomSlots(), itemId);
  if (!slot || slot->tiers != pieces) return;  // another slot's item
  std::vector<platform::GameObject>& tiers = this->*pieces;
  const int tier = slot->TierOf(itemId);
  for (int k = 0; k < tier && static_cast<std::size_t>(k) < tiers.size(); ++k) tiers[k].SetActive(false);
  if (static_cast<std::size_t>(tier) >= tiers.size()) return;
  platform::GameObject shown = tiers[tier];
  shown.SetActive(true);
  if (slot->fadeIn) {
    services().tweens->Kill(shown);
    if (auto* image = shown.GetImage()) image->color.a = 0.0f;
    services().tweens->DOFade(shown, 1.0f, 1.5f);
  }
}

void GroupRoomManager::GroupRoomExTendBuyUpgrade(int itemId) { ShowTier(&GroupRoomManager::groupRoomExTend, itemId); }
void GroupRoomManager::GroupRoomTableBuyUpgrade(int itemId) { ShowTier(&GroupRoomManager::groupRoomTable, itemId); }
void GroupRoomManager::GroupRoomSittingCushionBuyUpgrade(int itemId) {
  ShowTier(&GroupRoomManager::groupRoomSittingCushion, itemId);
}
void GroupRoomManager::GroupRoomFlowerPotBuyUpgrade(int itemId) { ShowTier(&GroupRoomManager::groupRoomFlowerPot, itemId); }
void GroupRoomManager::MassageChairBuyUpgrade(int itemId) { ShowTier(&GroupRoomManager::groupRoomMassageChair, itemId); }
void GroupRoomManager::GroupRoomFootHoldBuyUpgrade(int itemId) { ShowTier(&GroupRoomManager::groupRoomFootHold, itemId); }

void GroupRoomManager::ReservationPopUpExit() {
  scene().itemManager->fadeBlack.SetActive(false);
  scene().adManager->ToggleAd(false);
  reservationPopUp.SetActive(false);
  platform::Vec3 p = reservationContent.localPosition();
  reservationContent.SetLocalPosition({p.x, 0.0f, p.z});
}

void GroupRoomManager::GroupRoomOpenUIExit() {
  groupRoomOpenSet.SetActive(false);
  groupRoomOpenSetFadeBlack.SetActive(false);
}

}  // namespace game
