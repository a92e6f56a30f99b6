// The save block of GroupRoomManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "group_rooms/GroupRoomManager.h"

namespace game {

// Ties the group room's state to its fields in SaveData through one chain of calls, each pairing a
// name with a SaveData member and, except for buyPopUpLevel, with the manager's side of it. The
// tutorial step and the list date go through getter and setter pairs, because the manager keeps
// them over stored keys and not in members. The other lines point straight at manager members:
// single values, the vectors built with kReservationRows entries, and the lists that start empty.
// Block() closes the chain and gives the result.
SaveBlock GroupRoomManagerSaveBlock(GroupRoomManager& m) {
  // A new manager field needs a SaveData member and a line of its own in this chain, or the block
  // does not know it.
  return SaveTable<GroupRoomManager>("GroupRoomManager", m)
      .Property("ReservationTalkIndex", &SaveData::ReservationTalkIndex, &GroupRoomManager::ReservationTalkIndex, &GroupRoomManager::SetReservationTalkIndex)
      .Property("ExitDate", &SaveData::ExitDate, &GroupRoomManager::ExitDate, &GroupRoomManager::SetExitDate)
      .Never("buyPopUpLevel", &SaveData::buyPopUpLevel)
      .Assigned("groupRoomBuyLevel", &SaveData::groupRoomBuyLevel, &GroupRoomManager::groupRoomBuyLevel)
      .Array("reservationTime", &SaveData::reservationTime, &GroupRoomManager::reservationTime)
      .Assigned("reservationIdSave", &SaveData::reservationIdSave, &GroupRoomManager::reservationIdSave)
      .Assigned("reservationRewardTime", &SaveData::reservationRewardTime, &GroupRoomManager::reservationRewardTime)
      .Array("groupRoomBoxMoney", &SaveData::groupRoomBoxMoney, &GroupRoomManager::groupRoomBoxMoney)
      .Assigned("talkBool", &SaveData::talkBool, &GroupRoomManager::talkBool)
      .Assigned("reservationTutorialBool", &SaveData::reservationTutorialBool, &GroupRoomManager::reservationTutorialBool)
      .Assigned("reservationListLevel1Bool", &SaveData::reservationListLevel1Bool, &GroupRoomManager::reservationListLevel1Bool)
      .Array("reservationSetBool", &SaveData::reservationSetBool, &GroupRoomManager::reservationSetBool)
      .List("reservationOrgSetBool", &SaveData::reservationOrgSetBool, &GroupRoomManager::reservationOrgSetBool)
      .List("groupCatFirstTalkBool", &SaveData::groupCatFirstTalkBool, &GroupRoomManager::groupCatFirstTalkBool)
      .Assigned("ticketResaleUseBool", &SaveData::ticketResaleUseBool, &GroupRoomManager::ticketResaleUseBool)
      .List("catQuestShotCutBool", &SaveData::catQuestShotCutBool, &GroupRoomManager::catQuestShotCutBool)
      .Block();
}

}  // namespace game
