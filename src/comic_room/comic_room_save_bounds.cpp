// The comic room's saved values and the bounds it keeps them in.
#include "comic_room/ComicBookManager.h"
#include "frame/save_rules.h"

namespace game::save_rules {

RoomBounds ComicRoomBounds() {
  return {
      .timeLists = {{"bookRentalTime", &SaveData::bookRentalTime, -ComicBookManager::kLongestRentalTime,
                     ComicBookManager::kLongestRentalTime}},
  };
}

}  // namespace game::save_rules
