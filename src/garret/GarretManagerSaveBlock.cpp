// The save block of GarretManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "garret/GarretManager.h"

namespace game {

// Ties the manager's saved fields to their SaveData members under text keys: Assigned for single
// values, List for vectors. A field without a row here, such as roomBoxMoney, starts the next
// session from its default.
SaveBlock GarretManagerSaveBlock(GarretManager& m) {
  // The lists are taken as they come. ObjectInit and Start correct lengths and ranges, so the save
  // has to be loaded before Start runs. The six bonuses have rows too, although
  // GarretRoomStartInit zeroes them and goes through the occupied rooms again when an open garret
  // starts.
  return SaveTable<GarretManager>("GarretManager", m)
      .Assigned("garretOpenBool", &SaveData::garretOpenBool, &GarretManager::garretOpenBool)
      .List("lockGarretRoomOpenBool", &SaveData::lockGarretRoomOpenBool, &GarretManager::lockGarretRoomOpenBool)
      .List("lockGarretRoomCatBool", &SaveData::lockGarretRoomCatBool, &GarretManager::lockGarretRoomCatBool)
      .List("lockGarretRoomCatBatchBool", &SaveData::lockGarretRoomCatBatchBool, &GarretManager::lockGarretRoomCatBatchBool)
      .List("lockGarretRoomBatchBool", &SaveData::lockGarretRoomBatchBool, &GarretManager::lockGarretRoomBatchBool)
      .List("garretRoomUseTime", &SaveData::garretRoomUseTime, &GarretManager::garretRoomUseTime)
      .List("garretRoomCatBatchIndex", &SaveData::garretRoomCatBatchIndex, &GarretManager::garretRoomCatBatchIndex)
      .Assigned("comicBookPriceUp", &SaveData::comicBookPriceUp, &GarretManager::comicBookPriceUp)
      .Assigned("cookPriceUp", &SaveData::cookPriceUp, &GarretManager::cookPriceUp)
      .Assigned("cookMakeTimeDecrease", &SaveData::cookMakeTimeDecrease, &GarretManager::cookMakeTimeDecrease)
      .Assigned("comicBookRentalTimeDecrease", &SaveData::comicBookRentalTimeDecrease, &GarretManager::comicBookRentalTimeDecrease)
      .Assigned("groupRoomTimeDecrease", &SaveData::groupRoomTimeDecrease, &GarretManager::groupRoomTimeDecrease)
      .Assigned("allTimeDecrease", &SaveData::allTimeDecrease, &GarretManager::allTimeDecrease)
      .List("returnVisitTime", &SaveData::returnVisitTime, &GarretManager::returnVisitTime)
      .Assigned("garretTutoTalkIndex", &SaveData::garretTutoTalkIndex, &GarretManager::garretTutoTalkIndex)
      .Block();
}

}  // namespace game
