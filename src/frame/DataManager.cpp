#include "frame/DataManager.h"

#include <cstdio>
#include <filesystem>

#include "frame/SaveJson.h"
#include "platform/base64.h"
#include "platform/files.h"

namespace game {

std::string EncodeSaveFile(const std::string& jsonText) { return platform::Base64Encode(jsonText); }

std::optional<std::string> DecodeSaveFile(const std::string& fileText) {
  if (fileText.empty()) return std::nullopt;
  if (fileText.front() == '{') return fileText;
  return platform::Base64Decode(fileText);
}

DataManager::DataManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

void DataManager::Awake() {
  if (services().dataFolder->Exists(kFileName) || services().dataFolder->Exists(platform::DataFolder::BackupName(kFileName)))
    LoadPlayerDataToJson();
}

void DataManager::SaveDataToJson() {
  SaveDataGenerate();
  const std::string text = EncodeSaveFile(SaveDataToJsonText(saveData, saveBlocks));
  const platform::DataFolder& folder = *services().dataFolder;
  if (fileBad_) {
    // The unreadable file goes, so it never takes the place of the good one kept beside it.
    if (auto path = folder.Resolve(kFileName)) {
      std::error_code ec;
      std::filesystem::remove(*path, ec);
    }
  }
  if (folder.WriteAllText(kFileName, text)) {
    fileBad_ = false;
    saveFileUnreadable = false;
  } else if (!writeFailureLogged_) {
    writeFailureLogged_ = true;
    std::fprintf(stderr, "catcafe: could not write the save file %s\n", kFileName);
  }
}

void DataManager::LoadPlayerDataToJson() { LoadFromFile(); }

bool DataManager::LoadFromFile() {
  const platform::DataFolder& folder = *services().dataFolder;
  const std::string backup = platform::DataFolder::BackupName(kFileName);
  if (!folder.Exists(kFileName) && !folder.Exists(backup)) return false;  // a new game: nothing to restore
  auto readRecord = [&](const std::string& name) -> std::optional<SaveData> {
    auto text = folder.ReadAllText(name);
    if (!text) return std::nullopt;
    auto json = DecodeSaveFile(*text);
    if (!json) return std::nullopt;
    return SaveDataFromJsonText(*json, saveBlocks);
  };
  std::optional<SaveData> record = readRecord(kFileName);
  if (!record) {
    fileBad_ = folder.Exists(kFileName);
    record = readRecord(backup);
  }
  if (!record) {
    saveFileUnreadable = true;
    std::fprintf(stderr, "catcafe: the save file could not be read; the game goes on without restoring it\n");
    return false;
  }
  saveFileUnreadable = false;
  saveData = std::move(*record);
  LoadDataGenerate();
  return true;
}

void DataManager::SaveDataGenerate() {
  for (const SaveBlock& block : saveBlocks) {
    for (const auto& save : block.saves) save(saveData);
  }
}

void DataManager::LoadDataGenerate() {
  for (const SaveBlock& block : saveBlocks) {
    for (const auto& restore : block.restores) restore(saveData);
  }
  scene().AfterRestore();
}

}  // namespace game
