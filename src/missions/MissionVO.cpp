/*
 * Fills one mission row from its table values and looks up its picture by id.
 */
#include "missions/MissionVO.h"

#include <utility>

#include "platform/assets.h"

namespace game {

// The texts are taken by value and moved in, so temporaries are not copied again. An id of 7 looks
// for MissionIcon/7.
MissionVO::MissionVO(int id, std::string missionDesc, int reward, int funcCnt, MissionTypes missionTypes,
                     std::string missionEnDesc, std::string missionJapanDesc, std::string missionCh0Desc,
                     std::string missionCh1Desc)
    : _id(id),
      _missionDesc(std::move(missionDesc)),
      _reward(reward),
      _funcCnt(funcCnt),
      _missionTypes(missionTypes),
      _missionEnDesc(std::move(missionEnDesc)),
      _missionJapanDesc(std::move(missionJapanDesc)),
      _missionCh0Desc(std::move(missionCh0Desc)),
      _missionCh1Desc(std::move(missionCh1Desc)),
      _icon(platform::FindSprite("MissionIcon/" + std::to_string(id))) {}

}  // namespace game
