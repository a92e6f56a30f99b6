// The mini games' saved values and the bounds they keep them in: the laundry, the fishing, the poop
// dodge, the whack-a-mouse and the submarine.
#include "frame/save_rules.h"
#include "minigames/FlatBirdManager.h"
#include "minigames/arcade_tables.h"
#include "minigames/fishing_tables.h"
#include "minigames/laundry_tables.h"

namespace game::save_rules {

// Lists the mini games' saved fields with the lowest and highest value for each. The limits come
// from the games' own constants, so a level's bound moves with the tables it indexes: laundry
// levels stop at 2 for three-entry arrays, fishing levels at 4 for five-entry ones, and stars at 3
// x 11 = 33. A new saved field needs a row here, with its text name and its member spelled alike,
// as in the rows below.
RoomBounds MiniGameBounds() {
  namespace arcade = arcade_tables;
  namespace fishing = fishing_tables;
  namespace laundry = laundry_tables;
  // The two groups must stay in this order, since designated initializers have to follow the
  // declaration order of the struct. The laundry round is the one number that starts at 1, because
  // a player always has a first round to play; the other numbers start at 0. The heart timers
  // accept both signs, up to one full refill period either way.
  return {
      .numbers =
          {
              {"launderHeart", &SaveData::launderHeart, 0, arcade::kMaxHearts},
              {"launderStar", &SaveData::launderStar, 0, laundry::kMaxStars},
              {"launderetteGameMoney", &SaveData::launderetteGameMoney, 0, kAny},
              {"launderHeart24", &SaveData::launderHeart24, 0, 1},
              {"launderetteGameRound", &SaveData::launderetteGameRound, 1, laundry::kRounds},
              {"launderetteTabSpeedLevel", &SaveData::launderetteTabSpeedLevel, 0, laundry::kMaxLevel},
              {"basketCapacityLevel", &SaveData::basketCapacityLevel, 0, laundry::kMaxLevel},
              {"laundryLineCapacityLevel", &SaveData::laundryLineCapacityLevel, 0, laundry::kMaxLevel},
              {"fishGameHeart", &SaveData::fishGameHeart, 0, arcade::kMaxHearts},
              {"fishGameCoin", &SaveData::fishGameCoin, 0, kAny},
              {"fishingRodLevel", &SaveData::fishingRodLevel, 0, fishing::kMaxLevel},
              {"fishingCorkLevel", &SaveData::fishingCorkLevel, 0, fishing::kMaxLevel},
              {"fishingTimePlusLevel", &SaveData::fishingTimePlusLevel, 0, fishing::kMaxLevel},
              {"fishingAttck", &SaveData::fishingAttck, 0, fishing::kMaxAttack},
              {"ddongGameHeart", &SaveData::ddongGameHeart, 0, arcade::kMaxHearts},
              {"bestScoreInt", &SaveData::bestScoreInt, 0, kAny},
              {"moleGameHeart", &SaveData::moleGameHeart, 0, arcade::kMaxHearts},
              {"bestScore", &SaveData::bestScore, 0, kAny},
              // the submarine: hearts bought and won go past the 25 a week starts with
              {"presentGameHeart", &SaveData::presentGameHeart, 0, kAny},
              {"presentGetScoreLevel", &SaveData::presentGetScoreLevel, 0, FlatBirdManager::kPresents},
              {"totalScore", &SaveData::totalScore, 0, kAny},
              {"plusAdViewCnt", &SaveData::plusAdViewCnt, 0, FlatBirdManager::kHeartAdverts},
          },
      .times =
          {
              {"ddongHeartPlusTime", &SaveData::ddongHeartPlusTime, -arcade::kHeartSeconds, arcade::kHeartSeconds},
              {"moleHeartPlusTime", &SaveData::moleHeartPlusTime, -arcade::kHeartSeconds, arcade::kHeartSeconds},
              {"presentHeartTime", &SaveData::presentHeartTime, -FlatBirdManager::kHeartSeconds,
               FlatBirdManager::kHeartSeconds},
          },
  };
}

}  // namespace game::save_rules
