// A save file's room values at and past the bounds the game keeps them in (past: put back to the
// nearest bound, never kept), and a file that holds a member twice (refused, set aside, never kept as
// the copy).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/DataManager.h"
#include "frame/GameManager.h"
#include "frame/SaveJson.h"
#include "frame/save_rules.h"
#include "group_rooms/GroupRoomManager.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"
#include "minigames/FishGameManager.h"
#include "platform/base64.h"
#include "platform/files.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kIntMin = std::numeric_limits<int32_t>::min();
constexpr double kIntMax = std::numeric_limits<int32_t>::max();

class SaveBoundsTest : public ::testing::Test {
 protected:
  SaveBoundsTest() {
    rig.scene->itemManager->MakeItemGenerate();
    data.SaveDataToJson();
    data.WaitForSaveFile();
    saved = Json::parse(*platform::Base64Decode(*rig.owned.dataFolder->ReadAllText(DataManager::kFileName)));
  }

  // The saved record with one member changed, read as a start reads the file.
  std::optional<SaveData> ReadWith(const std::string& member, const Json& value,
                                   std::vector<std::string>* repaired = nullptr) {
    Json j = saved;
    j[member] = value;
    if (value.is_number_float() && value.get<double>() == std::trunc(value.get<double>()) &&
        std::abs(value.get<double>()) <= kIntMax + 1) {
      j[member] = static_cast<int64_t>(value.get<double>());  // a whole number is written as one
    }
    return WholeSaveFromJsonText(j.dump(2), data.saveBlocks, &why, repaired);
  }

  SceneRig rig;
  DataManager& data = *rig.scene->dataManager;
  Json saved;
  std::string why;  // of the last record refused
};

// A value the game reaches is kept as it is; one past it comes back at the bound it passed.
TEST_F(SaveBoundsTest, RoomValuesPastTheirBoundsComeBackAtTheBound) {
  struct Case {
    const char* member;
    double value;
    double read;  // what the record holds after reading
  };
  const Case scalars[] = {
      {"fishGameHeart", 2, 2},
      {"fishGameHeart", 3, 2},
      {"fishGameHeart", kIntMax, 2},
      {"moleGameHeart", kIntMin, 0},
      {"ddongGameHeart", -1, 0},
      {"launderHeart", kIntMax, 2},
      {"launderHeart", 0, 0},
      {"presentGameHeart", -1, 0},  // a count below 0 is no heart, not a refill
      {"presentGameHeart", 40, 40},  // bought and won hearts pass the weekly 25
      {"fishingRodLevel", 4, 4},
      {"fishingRodLevel", 5, 4},
      {"fishingAttck", 4, 3},
      {"launderetteTabSpeedLevel", 3, 2},
      {"launderetteGameRound", 0, 1},
      {"launderetteGameRound", 12, 11},
      {"dayCheckCount", 11, 10},
      {"plusAdViewCnt", 4, 3},
      {"presentGetScoreLevel", 21, 20},
      {"reservationIdSave", 20, 19},
      {"reservationIdSave", -1, 0},
      {"moleHeartPlusTime", 3600, 3600},
      {"moleHeartPlusTime", 1e38, 3600},
      {"ddongHeartPlusTime", -1e38, -3600},
      {"presentHeartTime", 1e38, 720},
      {"presentHeartTime", -0.25, -0.25},  // a frame past 0: the game's own
      {"cookPriceUp", 1e38, 10 + 15 + 20},  // every dish-price cat staying at once
  };
  for (const Case& c : scalars) {
    std::optional<SaveData> record = ReadWith(c.member, c.value);
    ASSERT_TRUE(record) << c.member << ": " << why;
    Json back = Json::parse(SaveDataToJsonText(*record, data.saveBlocks));
    EXPECT_DOUBLE_EQ(back[c.member].get<double>(), c.read) << c.member << " = " << c.value;
  }

  const Case lists[] = {
      {"groupRoomBoxMoney", -1'000'000'000, 0},
      {"groupRoomBoxMoney", kIntMax, kIntMax},  // a box saturates there
      {"reservationTime", 1e38, 12000},
      {"reservationTime", -1e38, -12000},  // still a visit that ran out: it pays once
      {"bookRentalTime", 1e38, 22800},
      {"garretRoomUseTime", -1e38, -1500},
      {"returnVisitTime", 1e38, 2400},
      {"silverVineWater", -5, 0},
      {"silverVineWater", 30, 30},
      {"silverVineWaterLevel", 99, 4},
      {"silverVineWaterLevel", 4, 4},
      {"silverVineRestTime", 1e38, 43200},
      {"bookRentalCnt", kIntMin, 0},
      {"catMedalGrade", kIntMin, 0},
      {"catMedalGrade", 3, 3},
      {"catStoryLockBool", 4, 3},
      {"catQuestProgressOneCnt", kIntMin, 0},
      {"rewardLaunderStars", 4, 3},
      {"garretRoomCatBatchIndex", 21, 20},
  };
  for (const Case& c : lists) {
    const Json entry = c.value == std::trunc(c.value) && std::abs(c.value) <= kIntMax + 1
                           ? Json(static_cast<int64_t>(c.value)) : Json(c.value);
    std::optional<SaveData> record = ReadWith(c.member, Json::array({entry, 0}));
    ASSERT_TRUE(record) << c.member << ": " << why;
    Json back = Json::parse(SaveDataToJsonText(*record, data.saveBlocks));
    EXPECT_DOUBLE_EQ(back[c.member][0].get<double>(), c.read) << c.member << " = " << c.value;
    EXPECT_EQ(back[c.member][1], 0) << c.member;
  }
}

// Every member the bounds cover, at both extremes of its kind: the record is still read, and a value
// it changed is named as put back. No room value goes below -2^31 or past 1e38 in play.
TEST_F(SaveBoundsTest, EveryCoveredMemberIsPutBackFromItsExtremes) {
  for (const char* member : save_rules::RepairedMembers()) {
    ASSERT_TRUE(saved.contains(member)) << member;
    const bool list = saved[member].is_array();
    std::optional<SaveData> probe = ReadWith(member, list ? Json::array({0.5}) : Json(0.5));
    const bool whole = !probe;  // a half is no value of a whole-number member
    const std::vector<double> extremes = whole ? std::vector<double>{kIntMin, kIntMax} : std::vector<double>{-1e38, 1e38};
    for (double extreme : extremes) {
      const Json value = whole ? Json(static_cast<int64_t>(extreme)) : Json(extreme);
      std::vector<std::string> repaired;
      std::optional<SaveData> record = ReadWith(member, list ? Json::array({value}) : value, &repaired);
      ASSERT_TRUE(record) << member << ": " << why;
      Json back = Json::parse(SaveDataToJsonText(*record, data.saveBlocks));
      const double read = (list ? back[member][0] : back[member]).get<double>();
      const bool named = std::find(repaired.begin(), repaired.end(), member) != repaired.end();
      EXPECT_EQ(read != extreme, named) << member << " = " << extreme;
      if (!whole || extreme < 0) {
        EXPECT_TRUE(named) << member << " = " << extreme << " was kept";
      }
    }
  }
}

// The start reads the file into the rooms: the box pays nothing from a value it could never hold, and
// the next save writes the value put back.
TEST_F(SaveBoundsTest, APutBackValueReachesTheRoomAndTheNextSave) {
  Json j = saved;
  j["groupRoomBoxMoney"] = Json::array({-1'000'000'000, 500});
  j["fishGameHeart"] = std::numeric_limits<int32_t>::max();
  ASSERT_TRUE(rig.owned.dataFolder->WriteAllText(DataManager::kFileName, j.dump(2)));
  ASSERT_TRUE(data.LoadFromFile());
  EXPECT_EQ(rig.scene->groupRoomManager->groupRoomBoxMoney[0], 0);
  EXPECT_EQ(rig.scene->groupRoomManager->groupRoomBoxMoney[1], 500);
  EXPECT_EQ(rig.scene->fishGameManager->fishGameHeart, 2);
  data.SaveDataToJson();
  data.WaitForSaveFile();
  Json again = Json::parse(*platform::Base64Decode(*rig.owned.dataFolder->ReadAllText(DataManager::kFileName)));
  EXPECT_EQ(again["groupRoomBoxMoney"][0], 0);
  EXPECT_EQ(again["fishGameHeart"], 2);
}

// A member twice: the file is not the game's, whichever of the two counts. It is set aside, the game
// goes on from the kept copy, and the next save keeps the good record as its copy.
TEST_F(SaveBoundsTest, AMemberTwiceIsRefusedSetAsideAndNeverKept) {
  FishGameManager& fish = *rig.scene->fishGameManager;
  fish.fishGameHeart = 1;
  data.SaveDataToJson();
  data.WaitForSaveFile();
  data.SaveDataToJson();  // the one-heart record is also the kept copy
  data.WaitForSaveFile();
  Json j = Json::parse(*platform::Base64Decode(*rig.owned.dataFolder->ReadAllText(DataManager::kFileName)));
  const std::string text = j.dump(2);
  for (const std::string& twice : {"{\n  \"Money\": 1," + text.substr(1),  // known member twice
                                   "{\n  \"noSuchField\": 1,\n  \"noSuchField\": 2," + text.substr(1)}) {
    std::string why;
    EXPECT_FALSE(WholeSaveFromJsonText(twice, data.saveBlocks, &why));
    EXPECT_NE(why.find("twice"), std::string::npos) << why;
  }
  ASSERT_TRUE(rig.owned.dataFolder->WriteAllText(DataManager::kFileName, "{\n  \"Money\": 1," + text.substr(1)));
  fish.fishGameHeart = 0;
  ASSERT_TRUE(data.LoadFromFile());
  EXPECT_EQ(fish.fishGameHeart, 1);
  EXPECT_EQ(data.SetAsideName(), std::string(DataManager::kFileName) + DataManager::kSetAsideMark);
  data.SaveDataToJson();
  data.WaitForSaveFile();
  const std::string kept = *rig.owned.dataFolder->ReadAllText(platform::DataFolder::BackupName(DataManager::kFileName));
  const std::string keptJson = *DecodeSaveFile(kept);
  EXPECT_EQ(Json::parse(keptJson)["fishGameHeart"], 1);
  EXPECT_EQ(keptJson.find("\"Money\": 1,"), std::string::npos);
}

}  // namespace
}  // namespace game
