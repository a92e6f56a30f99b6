#include "frame/DataManager.h"

namespace game {

DataManager::DataManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

// The record's blocks, the file and the interior restore come with the save record itself.
void DataManager::SaveDataToJson() {}
void DataManager::LoadPlayerDataToJson() {}
void DataManager::SaveDataGenerate() {}
void DataManager::LoadDataGenerate() {}
void DataManager::InteriorLoad(const SaveData& /*saveData*/) {}

}  // namespace game
