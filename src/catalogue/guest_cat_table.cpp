/*
 * Joins the authored texts to a fixed run of ids, so the length and order of the list do not
 * depend on what the file holds.
 */
#include "catalogue/guest_cat_table.h"

#include <array>
#include <string>
#include <vector>

#include "platform/authored_texts.h"

namespace game {

namespace {

// Per language: name, greeting, description, liked books (a garret guest's ability), liked dishes,
// visit condition.
using CatTexts = std::array<std::vector<std::string>, 5>;

// Works on a copy of the row. Resizing to six pads short or absent languages with empty strings,
// which keeps the fixed indices 0 to 5 used below in range.
CatTexts TextsOf(const platform::AuthoredTexts& texts, int id) {
  CatTexts t;
  if (auto row = texts.find(id); row != texts.end()) t = row->second;
  for (auto& fields : t) fields.resize(6);
  return t;
}

}  // namespace

std::vector<GuestCatVO> BuildGuestCatList() {
  const platform::AuthoredTexts texts = platform::ReadAuthoredTexts(
      "catalogue/guest_cats.json", {"name", "greeting", "desc", "likeBook", "likeCook", "visit"});
  std::vector<GuestCatVO> list;
  list.reserve(kGuestCatCount);
  for (int id = 1001; id < 1001 + kGuestCatCount; ++id) {
    const CatTexts t = TextsOf(texts, id);
    // The greeting is field 1 in the texts but goes last in each language's group here, hence the
    // order 0, 2, 3, 4, 5, 1.
    list.emplace_back(id, t[0][0], t[0][2], t[0][3], t[0][4], t[0][5], t[0][1],  //
                      t[1][0], t[1][2], t[1][3], t[1][4], t[1][5], t[1][1],      //
                      t[2][0], t[2][2], t[2][3], t[2][4], t[2][5], t[2][1],      //
                      t[3][0], t[3][2], t[3][3], t[3][4], t[3][5], t[3][1],      //
                      t[4][0], t[4][2], t[4][3], t[4][4], t[4][5], t[4][1]);
  }
  return list;
}

}  // namespace game
