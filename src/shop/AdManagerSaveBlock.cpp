// The save block of AdManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "shop/AdManager.h"

namespace game {

SaveBlock AdManagerSaveBlock(AdManager& m) {
  return SaveTable<AdManager>("AdManager", m)
      .Assigned("bannerDelBool", &SaveData::bannerDelBool, &AdManager::bannerDelBool)
      .Block();
}

}  // namespace game
