#pragma once
// The silver-vine garden: seven plants that are watered, level up and yield fruits which invite the
// garret's later cats.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "scene/Manager.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace game {

class SilverVineManager : public Manager {
 public:
  static constexpr int kPlants = 7;  // 0 red ... 6 purple

  explicit SilverVineManager(platform::Scheduler* scheduler = nullptr);

  // Tutorial: advances one step and speaks its line.
  void QuestProgress();
  // Suspend and resume the garden's per-frame refresh of its gauges and rest times.
  void SilverVineWaterCorutineStop();
  void SilverVineWaterCorutineStart();
  void OnPlaceEnter(const std::string& place) override;
  // Waters the selected plant: "free" uses its free watering, anything else spends water items.
  void SilverVineWater(const std::string& kind);
  // Harvests the selected plant: one fruit of its colour, two after an advert.
  void SilverVineFruitGet(bool adBool);

  // Set by the scene.

  // Saved state, lists by plant index.
  bool silverVineOpenBool = false;
  std::vector<bool> silverVineBuyBool;
  std::vector<std::int32_t> silverVineWater;
  std::vector<std::int32_t> silverVineWaterLevel;
  std::vector<std::int32_t> freeWaterItem;  // free waterings left today
  std::vector<float> silverVineRestTime;
  bool silverVineTutorialBool = false;  // the garden tutorial runs; left and right swipes wait
  int silverVineTutorialTalkIndex = 0;
  bool silverVineTutorialCompleteBool = false;
  int waterItem = 0;  // watering cans, one stock for all plants

  // Not saved.
  std::map<int, std::array<std::string, 5>> silverVineTutorial;  // 16 steps, five languages each
  int silverVineSelect = 0;
  int silverVineFruitSelect = 0;
  int waterPlusMinusCnt = 0;
  platform::RoutineHandle silverVineWaterCorutine;  // the per-frame garden refresh

  // Screen objects, set by the scene.
  platform::GameObject waterItemResourceTxt;
  std::array<platform::GameObject, 2> fruitGetBtn;
};

}  // namespace game
