#pragma once
// The local save: copies every manager's saved state into the save record and the file
// "morvelinData.json", and back into the managers when the game scene is created.
#include "scene/Manager.h"
#include "frame/SaveData.h"
#include "platform/scheduler.h"

namespace game {

class DataManager : public Manager {
 public:
  explicit DataManager(platform::Scheduler* scheduler = nullptr);

  void SaveDataToJson();
  void LoadPlayerDataToJson();
  void SaveDataGenerate();
  void LoadDataGenerate();
  void InteriorLoad(const SaveData& saveData);


  SaveData saveData;
};

}  // namespace game
