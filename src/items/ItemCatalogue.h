#pragma once
// The upgrade shop's six catalogue lists, and the sizes their ownership lists need.
#include <cstddef>
#include <vector>

#include "items/ItemVO.h"

namespace game {

struct ItemCatalogue {
  std::vector<ItemVO> kitchenItemList;        // 1001-1060
  std::vector<ItemVO> bookCafeItemList;       // 2001-2056
  std::vector<ItemVO> groupRoomItemList;      // 3001-3024
  std::vector<ItemVO> comicBookItemList;      // 4001-4045
  std::vector<ItemVO> recipeItemList;         // 5001-5062
  std::vector<ItemVO> comicBookRoomItemList;  // 6001-6904, then 6051-6054 and 6151-6154
};

// Each builder empties its list and fills it in table order; running it again rebuilds the same rows.
void KitchenItemGenerate(std::vector<ItemVO>& kitchenItemList);
void BookCafeItemGenerate(std::vector<ItemVO>& bookCafeItemList);
void GroupRoomItemGenerate(std::vector<ItemVO>& groupRoomItemList);
void ComicBookItemGenerate(std::vector<ItemVO>& comicBookItemList);
void RecipeItemGenerate(std::vector<ItemVO>& recipeItemList);
void ComicBookRoomGenerate(std::vector<ItemVO>& comicBookRoomItemList);

// The six builders in the shop's order: kitchen, book cafe, group room, comic books, recipes, comic room.
void BuildItemCatalogue(ItemCatalogue& out);

// One flag per catalogue row: how many entries each ownership list needs before it is read or written.
struct ItemOwnershipSize {
  static constexpr std::size_t kitchenItemBuyBool = 60;
  static constexpr std::size_t bookCafeItemBuyBool = 56;
  static constexpr std::size_t groupRoomItemBuyBool = 24;
  static constexpr std::size_t comicBookItemBuyBool = 45;
  static constexpr std::size_t bookBuyBool = 45;
  static constexpr std::size_t recipeItemBuyBool = 62;
  static constexpr std::size_t recipeBuyBool = 62;
  static constexpr std::size_t comicBookRoomItemBuyBool = 48;
};

// A save may hold a shorter (older) or longer list: bring it to the catalogue's size.
// Missing rows read as not bought; flags already there are kept.
void PadOwnership(std::vector<bool>& flags, std::size_t size);

// Reads a flag without trusting the list's length: a row past the end is not bought.
bool IsOwned(const std::vector<bool>& flags, std::size_t index);

// Row with that id, scanning from index 0 as the cafe does; nullptr when the list has none.
const ItemVO* FindItemById(const std::vector<ItemVO>& list, int itemID);

}  // namespace game
