#include "frame/CloudSaveManager.h"

namespace game {

CloudSaveManager::CloudSaveManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

void CloudSaveManager::Save(const std::string& status) { saveStatus = status; }
void CloudSaveManager::Load(const std::string& status) { loadStatus = status; }
void CloudSaveManager::SaveDataGenerate() {}
void CloudSaveManager::LoadDataGenerate() {}

}  // namespace game
