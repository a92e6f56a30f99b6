#include "frame/DataManager.h"

#include <cstdio>
#include <filesystem>

#include "frame/SaveJson.h"
#include "platform/base64.h"
#include "platform/files.h"
#include "platform/kv_store.h"

namespace game {

std::string EncodeSaveFile(const std::string& jsonText) { return platform::Base64Encode(jsonText); }

std::optional<std::string> DecodeSaveFile(const std::string& fileText) {
  if (fileText.empty()) return std::nullopt;
  if (fileText.front() == '{') return fileText;
  return platform::Base64Decode(fileText);
}

DataManager::DataManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

DataManager::~DataManager() {
  if (hookedStore_) hookedStore_->SetBeforeCommit(nullptr);
}

void DataManager::Awake() {
  // Ready before the first save, which then only hands its text over.
  if (!fileWriter_) fileWriter_ = MakeFileWriter();
  platform::KeyValueStore& store = *services().store;
  if (SaveFileThere() || store.HasKey(kStoreRecordKey)) LoadPlayerDataToJson();
  // From the restore on, a commit that changes a paid value carries the record as it stands then.
  if (saveFileUnreadable) return;
  hookedStore_ = &store;
  store.SetBeforeCommit([this] { KeepRecordInStore(); });
}

void DataManager::KeepRecordInStore() {
  if (!recordAsked_ || saveFileUnreadable) return;
  recordAsked_ = false;
  SaveDataGenerate();
  services().store->SetString(kStoreRecordKey, SaveDataToJsonText(saveData, saveBlocks));
}

std::optional<SaveData> DataManager::NewerRecordInStore(int64_t fileGeneration) const {
  const platform::KeyValueStore& store = *services().store;
  if (!store.HasKey(kStoreRecordKey)) return std::nullopt;
  std::string why;
  std::optional<SaveData> kept = WholeSaveFromJsonText(store.GetString(kStoreRecordKey), saveBlocks, &why);
  if (!kept) {
    std::fprintf(stderr, "catcafe: the store's copy of the save is not used (%s)\n", why.c_str());
    return std::nullopt;
  }
  if (kept->StoreGeneration <= fileGeneration) return std::nullopt;  // the file was written after it
  return kept;
}

bool DataManager::SaveFileThere() {
  WaitForSaveFile();  // a save still on its way counts
  const platform::DataFolder& folder = *services().dataFolder;
  return folder.Exists(kFileName) || folder.Exists(platform::DataFolder::BackupName(kFileName));
}

int64_t DataManager::StoreGeneration() const { return services().store->Generation(); }

void DataManager::SaveDataToJson() {
  // Never written over a save that could not be read: the player's game is in it.
  if (saveFileUnreadable) return;
  // The record holds the store's state up to here; a change made after it (in the same frame, as the
  // quit's own) begins a newer state, which wins over this file at the next start.
  services().store->Commit();
  SaveDataGenerate();
  if (!fileWriter_) fileWriter_ = MakeFileWriter();
  fileWriter_->Write(EncodeSaveFile(SaveDataToJsonText(saveData, saveBlocks)));
}

std::unique_ptr<platform::BackgroundFileWriter> DataManager::MakeFileWriter() const {
  auto writer = std::make_unique<platform::BackgroundFileWriter>(
      *services().dataFolder, kFileName, std::string("catcafe: could not write the save file ") + kFileName);
  writer->Start();
  return writer;
}

bool DataManager::SaveWriteFailed() const { return fileWriter_ && fileWriter_->Failed(); }

void DataManager::WaitForSaveFile() {
  if (fileWriter_) fileWriter_->Wait();
}

void DataManager::WaitUntilKept() {
  WaitForSaveFile();
  services().store->Flush();
}

void DataManager::LoadPlayerDataToJson() { LoadFromFile(); }

DataManager::FileRead DataManager::ReadRecord(const std::string& name) const {
  const platform::DataFolder& folder = *services().dataFolder;
  auto text = folder.ReadAllText(name);
  if (!text) return {std::nullopt, "it could not be read"};
  auto json = DecodeSaveFile(*text);
  if (!json) return {std::nullopt, "it is not a save of this game"};
  std::string why;
  std::vector<std::string> repaired;
  auto record = WholeSaveFromJsonText(*json, saveBlocks, &why, &repaired);
  if (!record) return {std::nullopt, why};
  for (const std::string& member : repaired) {
    std::fprintf(stderr, "catcafe: %s in %s was outside what the game reaches; it is put back within it\n",
                 member.c_str(), name.c_str());
  }
  return {std::move(record), {}};
}

std::string DataManager::SetAside(const std::string& name) const {
  const platform::DataFolder& folder = *services().dataFolder;
  const auto from = folder.Resolve(name);
  if (!from) return {};
  for (int n = 1; n < 1000; ++n) {
    const std::string aside = name + kSetAsideMark + (n == 1 ? "" : "-" + std::to_string(n));
    const auto to = folder.Resolve(aside);
    std::error_code ec;
    if (!to || std::filesystem::exists(std::filesystem::symlink_status(*to, ec))) continue;
    std::filesystem::rename(*from, *to, ec);
    return ec ? std::string() : aside;
  }
  return {};
}

bool DataManager::LoadFromFile() {
  // The file read back is the last one saved.
  WaitForSaveFile();
  const platform::DataFolder& folder = *services().dataFolder;
  const std::string backup = platform::DataFolder::BackupName(kFileName);
  const bool mainThere = folder.Exists(kFileName);
  const bool backupThere = folder.Exists(backup);
  if (!mainThere && !backupThere) return RestoreNewer(std::nullopt);
  FileRead main = mainThere ? ReadRecord(kFileName) : FileRead{};
  std::optional<SaveData> record = std::move(main.record);
  if (!record) {
    FileRead kept = backupThere ? ReadRecord(backup) : FileRead{};
    if (!kept.record) {
      // Nothing is moved or written: the player may yet make the files readable.
      saveFileUnreadable = true;
      unreadableReason = mainThere ? std::string(kFileName) + ": " + main.why : "";
      if (backupThere) unreadableReason += (unreadableReason.empty() ? "" : "; ") + backup + ": " + kept.why;
      std::fprintf(stderr, "catcafe: the save file could not be read (%s)\n", unreadableReason.c_str());
      return false;
    }
    if (mainThere) {
      // The unreadable file must never become the kept copy at the next save, nor be lost.
      setAsideName_ = SetAside(kFileName);
      std::fprintf(stderr, "catcafe: the save file could not be read (%s); it is kept as %s, and the game goes on "
                   "from the copy kept before it\n",
                   main.why.c_str(), setAsideName_.empty() ? "it was" : setAsideName_.c_str());
      if (setAsideName_.empty()) {
        saveFileUnreadable = true;
        unreadableReason = std::string(kFileName) + ": " + main.why + ", and it could not be moved aside";
        return false;
      }
    }
    record = std::move(kept.record);
  }
  saveFileUnreadable = false;
  return RestoreNewer(std::move(record));
}

bool DataManager::RestoreNewer(std::optional<SaveData> fromFile) {
  // The store keeps its values as they change, the file only at a save: after a run that ended
  // without one (a crash, a kill), or from the kept copy, the store is the newer of the two, and
  // its copy of the record holds the marks that changed with its values.
  platform::KeyValueStore& store = *services().store;
  const int64_t fileGeneration = fromFile ? fromFile->StoreGeneration : -1;
  const bool storeNewer = store.Generation() > fileGeneration;
  std::optional<SaveData> record = storeNewer ? NewerRecordInStore(fileGeneration) : std::nullopt;
  if (!record) record = std::move(fromFile);
  if (!record) return false;  // a new game: nothing to restore
  saveData = std::move(*record);
  if (!storeNewer) store.RaiseGeneration(saveData.StoreGeneration);
  Restore(/*intoStore=*/!storeNewer);
  return true;
}

void DataManager::SaveDataGenerate() {
  for (const SaveBlock& block : saveBlocks) {
    for (const auto& save : block.saves) save(saveData);
  }
}

void DataManager::LoadDataGenerate() { Restore(/*intoStore=*/true); }

void DataManager::Restore(bool intoStore) {
  for (const SaveBlock& block : saveBlocks) {
    for (size_t i = 0; i < block.restores.size(); ++i) {
      if (intoStore || !block.restoreIntoStore[i]) block.restores[i](saveData);
    }
  }
  // The restored values reach the store's file as one change.
  services().store->Commit();
  scene().AfterRestore();
}

}  // namespace game
