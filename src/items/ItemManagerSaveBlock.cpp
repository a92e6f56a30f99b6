// The save block of ItemManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "items/ItemManager.h"
#include "items/ItemCatalogue.h"

namespace game {

// Builds the save block by chaining one entry per field, each pairing a name string with a member
// pointer into SaveData and one into ItemManager, and closing the chain with Block(). The fields
// differ in how they are registered: most lists carry a length from ItemOwnershipSize, while
// recipeTimeDecrease, specialBuyBool and specialUseBool do not.
SaveBlock ItemManagerSaveBlock(ItemManager& m) {
  // The name and the two member pointers of an entry are written separately, so a renamed field
  // has to be changed in each of them.
  return SaveTable<ItemManager>("ItemManager", m)
      .List("bookCafeItemBuyBool", &SaveData::bookCafeItemBuyBool, &ItemManager::bookCafeItemBuyBool, ItemOwnershipSize::bookCafeItemBuyBool)
      .List("kitchenItemBuyBool", &SaveData::kitchenItemBuyBool, &ItemManager::kitchenItemBuyBool, ItemOwnershipSize::kitchenItemBuyBool)
      .List("comicBookItemBuyBool", &SaveData::comicBookItemBuyBool, &ItemManager::comicBookItemBuyBool, ItemOwnershipSize::comicBookItemBuyBool)
      .List("recipeItemBuyBool", &SaveData::recipeItemBuyBool, &ItemManager::recipeItemBuyBool, ItemOwnershipSize::recipeItemBuyBool)
      .List("bookBuyBool", &SaveData::bookBuyBool, &ItemManager::bookBuyBool, ItemOwnershipSize::bookBuyBool)
      .List("recipeBuyBool", &SaveData::recipeBuyBool, &ItemManager::recipeBuyBool, ItemOwnershipSize::recipeBuyBool)
      .Assigned("recipeTimeDecrease", &SaveData::recipeTimeDecrease, &ItemManager::recipeTimeDecrease)
      .Array("specialBuyBool", &SaveData::specialBuyBool, &ItemManager::specialBuyBool)
      .List("specialUseBool", &SaveData::specialUseBool, &ItemManager::specialUseBool)
      .List("comicBookRoomItemBuyBool", &SaveData::comicBookRoomItemBuyBool, &ItemManager::comicBookRoomItemBuyBool, ItemOwnershipSize::comicBookRoomItemBuyBool)
      .List("groupRoomItemBuyBool", &SaveData::groupRoomItemBuyBool, &ItemManager::groupRoomItemBuyBool, ItemOwnershipSize::groupRoomItemBuyBool)
      .Block();
}

}  // namespace game
