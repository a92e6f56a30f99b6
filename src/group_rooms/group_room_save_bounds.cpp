// The group room's saved values and the bounds it keeps them in.
#include "frame/save_rules.h"
#include "group_rooms/GroupRoomManager.h"
#include "group_rooms/group_tables.h"

namespace game::save_rules {

RoomBounds GroupRoomBounds() {
  return {
      .numbers = {{"reservationIdSave", &SaveData::reservationIdSave, 0, GroupRoomManager::kReservationRows - 1}},
      .times = {{"reservationRewardTime", &SaveData::reservationRewardTime, -group_tables::kLongestVisitSeconds,
                 group_tables::kLongestVisitSeconds}},
      .timeLists = {{"reservationTime", &SaveData::reservationTime, -group_tables::kLongestVisitSeconds,
                     group_tables::kLongestVisitSeconds}},
  };
}

}  // namespace game::save_rules
