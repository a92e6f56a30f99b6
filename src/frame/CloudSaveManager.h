#pragma once
// The cloud copy of the save record, "Brindlewick.bin" in the saved-games service.
#include <string>

#include "scene/Manager.h"
#include "frame/SaveData.h"
#include "platform/scheduler.h"

namespace game {

class CloudSaveManager : public Manager {
 public:
  explicit CloudSaveManager(platform::Scheduler* scheduler = nullptr);

  // Status "Y" asks for the result pop-up.
  void Save(const std::string& status);
  void Load(const std::string& status);
  void SaveDataGenerate();
  void LoadDataGenerate();

  // The managers of DataManager, in its order, with dataManager after groupRoomManager.

  static constexpr const char* FILE_NAME = "Brindlewick.bin";
  SaveData myData;
  std::string loadStatus;
  std::string saveStatus;
  bool isSaving = false;
};

}  // namespace game
