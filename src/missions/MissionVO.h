#pragma once
// One mission row, cumulative or daily. Its position in its list is its identity in play.
#include <cstdint>
#include <string>

namespace game {

struct MissionVO {
  enum class MissionTypes : std::int32_t {
    MoneyRamassageCnt = 0,
    NewCatVisitCnt = 1,
    DishWashingCnt = 2,
    TotalCatVisitCnt = 3,
    ComicBookShowCnt = 4,
    CookOrderCnt = 5,
    CatVisitCnt = 6,
  };

  // Loads the row's picture from "MissionIcon/<id>".
  MissionVO(int id, std::string missionDesc, int reward, int funcCnt, MissionTypes missionTypes,
            std::string missionEnDesc, std::string missionJapanDesc, std::string missionCh0Desc,
            std::string missionCh1Desc);

  int _id;
  std::string _missionDesc;  // Korean
  int _reward;               // base money reward
  int _funcCnt;              // base target
  MissionTypes _missionTypes;
  std::string _missionEnDesc;
  std::string _missionJapanDesc;
  std::string _missionCh0Desc;
  std::string _missionCh1Desc;
  std::string _icon;  // sprite path; empty when there is none
};

}  // namespace game
