// The save file loader under random input: any bytes either read as nothing or as a whole record that
// restores into the managers and writes back out, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frame/DataManager.h"
#include "frame/SaveJson.h"
#include "harness/GameHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static game::SceneRig* rig = new game::SceneRig();  // one scene serves every input
  game::DataManager& manager = *rig->scene->dataManager;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::optional<std::string> json = game::DecodeSaveFile(text);
  if (!json) return 0;
  (void)game::WholeSaveFromJsonText(*json, manager.saveBlocks);
  std::optional<game::SaveData> record = game::SaveDataFromJsonText(*json, manager.saveBlocks);
  if (!record) return 0;
  manager.saveData = *record;
  manager.LoadDataGenerate();
  manager.SaveDataGenerate();
  (void)game::SaveDataToJsonText(manager.saveData, manager.saveBlocks);
  return 0;
}
