// The save block of GuestCatManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "catalogue/GuestCatManager.h"

namespace game {

SaveBlock GuestCatManagerSaveBlock(GuestCatManager& m) {
  return SaveTable<GuestCatManager>("GuestCatManager", m)
      .List("catMedalGrade", &SaveData::catMedalGrade, &GuestCatManager::catMedalGrade)
      .List("catStoryLockBool", &SaveData::catStoryLockBool, &GuestCatManager::catStoryLockBool)
      .Block();
}

}  // namespace game
