#pragma once
// The upgrade shop's six catalogue lists, the sizes their ownership lists need, and the shop's own id
// families (books and recipes). Ask by name (`IsComicBook(id)`, `scene().ItemFamilyOf(id)`).
#include <cstddef>
#include <span>
#include <vector>

#include "items/ItemVO.h"

namespace game {

// The shop's own families: the comic books and the recipes. The rooms' furniture families are the rooms'
// (`Manager::ItemFamilies`, scene/room_parts.h); ask the scene for the family of any id.
inline constexpr int kFirstComicBook = 4001;
inline constexpr int kLastComicBook = 4045;
inline constexpr int kFirstRecipe = 5001;
inline constexpr int kLastRecipe = 5062;
inline bool IsComicBook(int itemId) { return itemId >= kFirstComicBook && itemId <= kLastComicBook; }
inline bool IsRecipe(int itemId) { return itemId >= kFirstRecipe && itemId <= kLastRecipe; }
// A book's or a recipe's row in its list (id - first id); -1 for any other id.
inline int BookOrRecipeIndex(int itemId) {
  if (IsComicBook(itemId)) return itemId - kFirstComicBook;
  if (IsRecipe(itemId)) return itemId - kFirstRecipe;
  return -1;
}

// One list per family, in id order (the comic room's: shelves to tree, then the ladder and the wall shelf).
struct ItemCatalogue {
  std::vector<ItemVO> kitchenItemList;
  std::vector<ItemVO> bookCafeItemList;
  std::vector<ItemVO> groupRoomItemList;
  std::vector<ItemVO> comicBookItemList;
  std::vector<ItemVO> recipeItemList;
  std::vector<ItemVO> comicBookRoomItemList;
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
inline bool IsOwned(const std::vector<bool>& flags, std::size_t index) { return index < flags.size() && flags[index]; }

// Row with that id, scanning from index 0 as the cafe does; nullptr when the list has none.
const ItemVO* FindItemById(const std::vector<ItemVO>& list, int itemID);

}  // namespace game
