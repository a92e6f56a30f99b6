#pragma once
// The upgrade shop's six catalogue lists, the sizes their ownership lists need, and the item id
// families: the one place the id ranges are written. Ask by name (`IsComicBook(id)`, `FamilyOf(id)`).
#include <cstddef>
#include <span>
#include <vector>

#include "items/ItemVO.h"
#include "items/furniture_slot.h"

namespace game {

// The families of item ids, in the shop's order.
enum class ItemFamily { None, Kitchen, BookCafe, GroupRoom, ComicBook, Recipe, ComicRoom };

struct ItemFamilyRow {
  ItemFamily family;
  int firstId;  // the family's ids run from firstId to lastId (the comic room's with gaps)
  int lastId;
  // The room's furniture slot holding an id of the family; null for books and recipes.
  const FurnitureSlot* (*furnitureSlotOf)(int itemId);
};
std::span<const ItemFamilyRow> ItemFamilies();

ItemFamily FamilyOf(int itemId);
// The id's place in its family's run (id - firstId); -1 for an id of no family. The comic room's
// list has gaps: find its row with FindItemById.
int FamilyIndex(int itemId);
inline bool IsKitchenItem(int itemId) { return FamilyOf(itemId) == ItemFamily::Kitchen; }
inline bool IsCafeItem(int itemId) { return FamilyOf(itemId) == ItemFamily::BookCafe; }
inline bool IsGroupRoomItem(int itemId) { return FamilyOf(itemId) == ItemFamily::GroupRoom; }
inline bool IsComicBook(int itemId) { return FamilyOf(itemId) == ItemFamily::ComicBook; }
inline bool IsRecipe(int itemId) { return FamilyOf(itemId) == ItemFamily::Recipe; }
inline bool IsComicRoomItem(int itemId) { return FamilyOf(itemId) == ItemFamily::ComicRoom; }
// Kitchen and cafe furniture: the pieces that raise popularity and the tip income.
inline bool IsCafeFurniture(int itemId) { return IsKitchenItem(itemId) || IsCafeItem(itemId); }

// The furniture slot holding the id, from its room's own table; nullptr for books, recipes and ids
// of no slot.
const FurnitureSlot* FurnitureSlotOf(int itemId);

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
