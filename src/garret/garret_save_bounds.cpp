// The garret's and the garden's saved values and the bounds they keep them in.
#include <algorithm>

#include "frame/save_rules.h"
#include "garret/SilverVineManager.h"
#include "garret/garden_tables.h"
#include "garret/garret_tables.h"

namespace game::save_rules {

namespace {

// The longest stay and return rest of the garret's cats, and the most a kind of ability adds up to
// (every cat of that kind staying at once).
float LongestStay() {
  float longest = 0;
  for (const auto& row : garret_tables::kCatRows) longest = std::max(longest, row.stay);
  return longest;
}
float LongestRest() {
  float longest = 0;
  for (const auto& row : garret_tables::kCatRows) longest = std::max(longest, row.rest);
  return longest;
}
double MostBonus(int kind) {
  double sum = 0;
  for (const auto& row : garret_tables::kCatRows) sum += row.kind == kind ? row.point : 0;
  return sum;
}

}  // namespace

RoomBounds GarretBounds() {
  return {
      .numbers = {{"garretTutoTalkIndex", &SaveData::garretTutoTalkIndex, 0, garret_tables::kTutorialSteps}},
      .times =
          {
              {"comicBookPriceUp", &SaveData::comicBookPriceUp, 0, MostBonus(1)},
              {"cookPriceUp", &SaveData::cookPriceUp, 0, MostBonus(2)},
              {"cookMakeTimeDecrease", &SaveData::cookMakeTimeDecrease, 0, MostBonus(3)},
              {"groupRoomTimeDecrease", &SaveData::groupRoomTimeDecrease, 0, MostBonus(4)},
              {"comicBookRentalTimeDecrease", &SaveData::comicBookRentalTimeDecrease, 0, MostBonus(5)},
              {"allTimeDecrease", &SaveData::allTimeDecrease, 0, MostBonus(6)},
          },
      .numberLists =
          {
              {"garretRoomCatBatchIndex", &SaveData::garretRoomCatBatchIndex, 0, garret_tables::kCats - 1},
              // a watering past the last band still counts; the level stops at the last band
              {"silverVineWater", &SaveData::silverVineWater, 0, kAny},
              {"silverVineWaterLevel", &SaveData::silverVineWaterLevel, 0, garden_tables::kLevelBands.size()},
              {"freeWaterItem", &SaveData::freeWaterItem, 0, kAny},
          },
      .timeLists =
          {
              {"garretRoomUseTime", &SaveData::garretRoomUseTime, -LongestStay(), LongestStay()},
              {"returnVisitTime", &SaveData::returnVisitTime, -LongestRest(), LongestRest()},
              {"silverVineRestTime", &SaveData::silverVineRestTime, -SilverVineManager::kRestSeconds,
               SilverVineManager::kRestSeconds},
          },
  };
}

}  // namespace game::save_rules
