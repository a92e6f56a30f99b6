#pragma once
#include <span>
// The cloud copy of the save record, "Brindlewick.bin" in the saved-games service: sign-in at
// creation, the cloud dialog's save and restore with their completion chains and result pop-up.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/SaveData.h"
#include "frame/SaveTable.h"
#include "platform/object.h"
#include "platform/scheduler.h"
#include "scene/Manager.h"

namespace platform {
struct SavedGameMetadata;
enum class SavedGameRequestStatus;
}  // namespace platform

namespace game {

class CloudSaveManager : public Manager {
 public:
  explicit CloudSaveManager(platform::Scheduler* scheduler = nullptr);

  // Configures the saved-games client and starts the sign-in.
  void Awake() override;
  std::span<const WindowRow> Windows() const override;

  // Status "Y" asks for the result pop-up.
  void Save(const std::string& status);
  void Load(const std::string& status);
  void SaveDataGenerate();
  void LoadDataGenerate();
  void CloudCompleteSaveUIExit();
  void CloudCompleteLoadUIExit();

  static constexpr const char* FILE_NAME = "Brindlewick.bin";
  std::vector<SaveBlock> saveBlocks;  // the local save's blocks, given by the scene
  SaveData myData;
  std::string myData_String;
  std::vector<uint8_t> myData_Binary;
  std::string loadStatus;
  std::string saveStatus;
  bool isSaving = false;

  // Result pop-up: button 0 closes a save result, button 1 a restore result (and ends the game).
  platform::GameObject cloudCompleteSet;
  platform::GameObject cloudCompleteFadeBlack;  // the result's own dimming, over the cloud dialog
  std::vector<platform::GameObject> cloudCompleteBtn = std::vector<platform::GameObject>(2);
  platform::GameObject cloudCompleteTitleTxt;
  platform::GameObject cloudCompleteDescTxt;
  // The cloud dialog's buttons (at least three) and the waiting text.
  std::vector<platform::GameObject> saveLoadBtn = std::vector<platform::GameObject>(3);
  platform::GameObject saveIngTxt;

  // The key of the played time the cloud commits carry, so the longest-played copy wins a conflict.
  static constexpr const char* kPlayedSecondsKey = "CloudPlayedSeconds";
  // How long a save's result stays before it closes by itself.
  static constexpr float kSaveResultSeconds = 3.0f;

 private:
  void OnSavedGameOpened(platform::SavedGameRequestStatus status, const platform::SavedGameMetadata& game);
  void OnSavedGameDataReadComplete(platform::SavedGameRequestStatus status, const std::vector<uint8_t>& data);
  void OnSavedGameDataWrittenComplete(platform::SavedGameRequestStatus status);
  // Shows the pop-up with only the given button.
  void ShowResult(int button);
  // Counts the game time played since the last commit into the stored total.
  double PlayedSeconds();
  double playedCountedUntil_ = 0;
};

}  // namespace game
