#pragma once
// The local save: copies every manager's saved state into the save record and the file
// "morvelinData.json", and back into the managers when the game scene is created.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/SaveData.h"
#include "frame/SaveTable.h"
#include "platform/scheduler.h"
#include "scene/Manager.h"

namespace platform {
class BackgroundFileWriter;
class KeyValueStore;
}

namespace game {

class DataManager : public Manager {
 public:
  explicit DataManager(platform::Scheduler* scheduler = nullptr);
  // Waits for the save file's last record.
  ~DataManager() override;

  // Restores the save file when there is one.
  void Awake() override;

  // Fills the record and hands its text to the save file's writer: the disk is never waited for on
  // the frame. The newest record wins over one not yet written.
  void SaveDataToJson();
  // A save file or its kept copy is on disk (once the last save handed over has landed).
  bool SaveFileThere();
  // Waits until the save file holds the last record handed over (or its write has failed).
  void WaitForSaveFile();
  // That, and the store's every change on disk: before the run ends or the game starts itself again.
  void WaitUntilKept();
  void LoadPlayerDataToJson();
  void SaveDataGenerate();
  void LoadDataGenerate();

  // Reads the save file (Base64, or plain JSON when it begins with "{"), falling back to the kept
  // previous file; restores only a whole record within the game's rules. A save file that cannot be
  // read while the kept one can is set aside under a name that says so, never deleted. The values
  // the key-value store keeps are restored only when the file is at least as new as the store; when
  // the store is newer, the rest comes from the record the store keeps beside them (below), so a
  // payment and its mark always come back together. Returns whether it restored.
  bool LoadFromFile();

  // The next store commit carries the record as it stands then. The money setters ask for it; a rule
  // whose reward is kept in the store but is not money (a store-kept mark with a record-kept prize) asks
  // too, in the frame of the change.
  void KeepRecordWithNextCommit() { recordAsked_ = true; }

  // The store's state, kept in the file when it is written.
  int64_t StoreGeneration() const;
  // A save file could not be written this run: the run's progress may not all be kept. Known once the
  // writer has tried (the frame after a save, and surely after WaitUntilKept).
  bool SaveWriteFailed() const;
  // The unreadable save file was set aside under this name this run (empty: it was not); the
  // player is told once.
  const std::string& SetAsideName() const { return setAsideName_; }

  // The record's blocks in the file's order, given by the scene.
  std::vector<SaveBlock> saveBlocks;
  SaveData saveData;
  // A save file was there but neither it nor the kept previous one could be read: the game must
  // not start (nor save, nor wipe the player's values) until the player has seen to them.
  bool saveFileUnreadable = false;
  // Why, for the message that refuses the start.
  std::string unreadableReason;

  static constexpr const char* kFileName = "morvelinData.json";
  // The store's own copy of the record, written with every store commit that changes money or fish
  // cans (or that a rule asks for): the payment and the rooms' marks that go with it land on the disk in
  // one transaction.
  static constexpr const char* kStoreRecordKey = "SaveRecord";
  // Added to the name of a save file set aside because it could not be read.
  static constexpr const char* kSetAsideMark = ".unreadable";

 private:
  struct FileRead {
    std::optional<SaveData> record;
    std::string why;  // when there is no record
  };
  FileRead ReadRecord(const std::string& name) const;
  // Moves the file out of the way under a name that is not taken; empty when it could not.
  std::string SetAside(const std::string& name) const;
  void Restore(bool intoStore);
  // Restores the newer of the file's record (when there is one) and the store's copy.
  bool RestoreNewer(std::optional<SaveData> fromFile);
  // The record as it stands, put in the store with the changes about to be committed.
  void KeepRecordInStore();
  // The store's copy of the record when it is newer than a file of `fileGeneration` and whole.
  std::optional<SaveData> NewerRecordInStore(int64_t fileGeneration) const;
  std::unique_ptr<platform::BackgroundFileWriter> MakeFileWriter() const;

  std::unique_ptr<platform::BackgroundFileWriter> fileWriter_;  // made at Awake (or the first save)
  std::string setAsideName_;
  platform::KeyValueStore* hookedStore_ = nullptr;  // the store whose commits carry the record
  bool recordAsked_ = false;
};

// The record's text as the local file holds it, and back. Decoding gives nothing for an empty text,
// text that is not Base64, or bytes that are not a JSON object of the record.
std::string EncodeSaveFile(const std::string& jsonText);
std::optional<std::string> DecodeSaveFile(const std::string& fileText);

}  // namespace game
