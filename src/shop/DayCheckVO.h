#pragma once
// One cell of the ten-day check-in board.
#include <cstdint>
#include <string>

namespace game {

struct DayCheckVO {
  enum class DayCheckRewardKind : std::int32_t {
    Money = 0,
    Cash = 1,
    BoxMoney = 2,
    BoxCash = 3,
    Item_0 = 4,
    Boxitem_0 = 5,
    Item_1 = 6,
    Boxitem_1 = 7,
    Item_2 = 8,
    Boxitem_2 = 9,
    Special = 10,
  };

  int dayCheckId = 0;  // 0-9, the cell's position
  int dayCheckRewardPrice = 0;
  DayCheckRewardKind dayCheckRewardKind = DayCheckRewardKind::Money;
  std::string dayCheckDesc;
  int dayCheckSpriteIndex = 0;  // 0 money, 1 cash
};

}  // namespace game
