#pragma once
// The local save: copies every manager's saved state into the save record and the file
// "morvelinData.json", and back into the managers when the game scene is created.
#include <optional>
#include <string>
#include <vector>

#include "frame/SaveData.h"
#include "frame/SaveTable.h"
#include "platform/scheduler.h"
#include "scene/Manager.h"

namespace game {

class DataManager : public Manager {
 public:
  explicit DataManager(platform::Scheduler* scheduler = nullptr);

  // Restores the save file when there is one.
  void Awake() override;

  void SaveDataToJson();
  void LoadPlayerDataToJson();
  void SaveDataGenerate();
  void LoadDataGenerate();

  // Reads the save file (Base64, or plain JSON when it begins with "{"), falling back to the kept
  // previous file; restores only a record that was read whole. Returns whether it restored.
  bool LoadFromFile();

  // The record's blocks in the file's order, given by the scene.
  std::vector<SaveBlock> saveBlocks;
  SaveData saveData;
  // A save file was there but neither it nor the kept previous one could be read. The new-game path
  // must not then wipe the player's values.
  bool saveFileUnreadable = false;

  static constexpr const char* kFileName = "morvelinData.json";

 private:
  // The file on disk failed to read: it must not replace the good backup at the next save.
  bool fileBad_ = false;
  bool writeFailureLogged_ = false;
};

// The record's text as the local file holds it, and back. Decoding gives nothing for an empty text,
// text that is not Base64, or bytes that are not a JSON object of the record.
std::string EncodeSaveFile(const std::string& jsonText);
std::optional<std::string> DecodeSaveFile(const std::string& fileText);

}  // namespace game
