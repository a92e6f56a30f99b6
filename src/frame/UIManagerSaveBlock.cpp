// The save block of UIManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "frame/UIManager.h"

namespace game {

SaveBlock UIManagerSaveBlock(UIManager& m) {
  return SaveTable<UIManager>("UIManager", m)
      .Assigned("appraisalBool", &SaveData::appraisalBool, &UIManager::appraisalBool)
      .Assigned("appraisalTime", &SaveData::appraisalTime, &UIManager::appraisalTime)
      .RestoreOnly("lastCloudSaveDate", &SaveData::lastCloudSaveDate, &UIManager::lastCloudSaveDate)
      .Assigned("noticeBool107", &SaveData::noticeBool107, &UIManager::noticeBool107)
      .Assigned("alramBool", &SaveData::alramBool, &UIManager::alramBool)
      .Block();
}

}  // namespace game
