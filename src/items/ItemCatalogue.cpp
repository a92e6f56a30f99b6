/*
 * Joins two sources into the shop's lists: item numbers from the tables in item_tables, and names
 * and descriptions from one authored text file per table, matched by item id. Each list's builder
 * only chooses its table, text file, interior type and the language whose name may come from the
 * table, then hands over to BuildList. Nothing is cached, so each rebuild reads the text file
 * again.
 */
#include "items/ItemCatalogue.h"

#include <array>
#include <map>
#include <optional>
#include <string>

#include "items/item_tables.h"
#include "platform/authored_texts.h"

namespace game {

namespace {

using item_tables::ItemRow;

// Text languages in the game's order.
enum Lang { kKorean, kEnglish, kJapanese, kChinese0, kChinese1, kLangCount };

// One item's texts, indexed by Lang. A fresh one holds empty strings, which is what an item
// without authored texts gets.
struct RowTexts {
  std::array<std::string, kLangCount> name;
  std::array<std::string, kLangCount> desc;
};

// Texts of one table, by item id. A missing or broken file leaves the texts empty: the
// catalogue's numbers still work and the shop shows no words rather than stopping the game.
std::map<int, RowTexts> LoadTexts(const std::string& file) {
  std::map<int, RowTexts> texts;
  for (const auto& [id, languages] : platform::ReadAuthoredTexts("items/" + file, {"name", "desc"})) {
    for (int l = 0; l < kLangCount; ++l) {
      // The 0 and 1 follow the field order asked for above, "name" then "desc"; change both
      // together.
      texts[id].name[l] = languages[l][0];
      texts[id].desc[l] = languages[l][1];
    }
  }
  return texts;
}

// fixedNameLang: the language whose name comes with the table itself, or nothing.
void BuildList(std::vector<ItemVO>& list, std::span<const ItemRow> rows, const std::string& textFile,
               std::optional<Lang> fixedNameLang, ItemVO::InteriorType interiorType) {
  const std::map<int, RowTexts> texts = LoadTexts(textFile);
  list.clear();
  list.reserve(rows.size());
  for (const ItemRow& row : rows) {
    RowTexts t;
    // A row without texts is still added, so a list index stays the same as the table row and the
    // ownership flags keep matching.
    if (auto it = texts.find(row.id); it != texts.end()) t = it->second;
    // The table's name replaces the file's in this one language; a row with a null fixedName keeps
    // the file's.
    if (fixedNameLang && row.fixedName) t.name[*fixedNameLang] = row.fixedName;
    // In every language the description goes before the name. All are strings, so a swapped pair
    // would still compile.
    list.emplace_back(row.id, t.desc[kKorean], t.name[kKorean], row.price, row.ability0, row.ability1,
                      row.lifeCondition, row.type, interiorType, t.desc[kEnglish], t.name[kEnglish],
                      t.desc[kJapanese], t.name[kJapanese], t.desc[kChinese0], t.name[kChinese0],
                      t.desc[kChinese1], t.name[kChinese1]);
  }
}

}  // namespace

void KitchenItemGenerate(std::vector<ItemVO>& kitchenItemList) {
  BuildList(kitchenItemList, item_tables::KitchenRows(), "kitchen.json", kEnglish,
            ItemVO::InteriorType::Kitchen);
}

void BookCafeItemGenerate(std::vector<ItemVO>& bookCafeItemList) {
  BuildList(bookCafeItemList, item_tables::BookCafeRows(), "book_cafe.json", kEnglish,
            ItemVO::InteriorType::BookCafe);
}

// Here the table's own names are Korean, not English. The interior type is BookCafe, shared with
// the comic room, so that type alone can't tell these lists apart.
void GroupRoomItemGenerate(std::vector<ItemVO>& groupRoomItemList) {
  BuildList(groupRoomItemList, item_tables::GroupRoomRows(), "group_room.json", kKorean,
            ItemVO::InteriorType::BookCafe);
}

void ComicBookItemGenerate(std::vector<ItemVO>& comicBookItemList) {
  BuildList(comicBookItemList, item_tables::ComicBookRows(), "comic_books.json", std::nullopt,
            ItemVO::InteriorType::NoInterior);
}

void RecipeItemGenerate(std::vector<ItemVO>& recipeItemList) {
  BuildList(recipeItemList, item_tables::RecipeRows(), "recipes.json", kEnglish,
            ItemVO::InteriorType::NoInterior);
}

void ComicBookRoomGenerate(std::vector<ItemVO>& comicBookRoomItemList) {
  BuildList(comicBookRoomItemList, item_tables::ComicBookRoomRows(), "comic_room.json", kEnglish,
            ItemVO::InteriorType::BookCafe);
}

void BuildItemCatalogue(ItemCatalogue& out) {
  KitchenItemGenerate(out.kitchenItemList);
  BookCafeItemGenerate(out.bookCafeItemList);
  GroupRoomItemGenerate(out.groupRoomItemList);
  ComicBookItemGenerate(out.comicBookItemList);
  RecipeItemGenerate(out.recipeItemList);
  ComicBookRoomGenerate(out.comicBookRoomItemList);
}

// Cuts as well as grows: brought to 45, a list of 40 gains five false flags and one of 50 loses
// its last five.
void PadOwnership(std::vector<bool>& flags, std::size_t size) { flags.resize(size, false); }

// The pointer leads into the list itself, so it must not be kept across a rebuild of that list.
const ItemVO* FindItemById(const std::vector<ItemVO>& list, int itemID) {
  for (const ItemVO& item : list) {
    if (item.itemID == itemID) return &item;
  }
  return nullptr;
}

}  // namespace game
