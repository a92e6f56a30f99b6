#include "catalogue/guest_cat_table.h"

#include <array>
#include <optional>
#include <string>

#include "platform/authored_texts.h"

namespace game {

namespace {

struct CatTexts {
  std::array<std::string, 5> name;
  std::array<std::string, 5> greeting;
};

CatTexts TextsOf(const platform::AuthoredTexts& texts, int id) {
  CatTexts t;
  auto row = texts.find(id);
  if (row == texts.end()) return t;
  for (size_t l = 0; l < t.name.size(); ++l) {
    t.name[l] = row->second[l][0];
    t.greeting[l] = row->second[l][1];
  }
  return t;
}

}  // namespace

std::vector<GuestCatVO> BuildGuestCatList() {
  const platform::AuthoredTexts texts = platform::ReadAuthoredTexts("catalogue/guest_cats.json", {"name", "greeting"});
  std::vector<GuestCatVO> list;
  list.reserve(kGuestCatCount);
  for (int id = 1001; id < 1001 + kGuestCatCount; ++id) {
    CatTexts t = TextsOf(texts, id);
    // The catalogue's other texts (likes, visit conditions) come with the dictionary; the
    // description repeats the greeting as the dictionary shows it.
    list.emplace_back(id, t.name[0], t.greeting[0], "", "", "", t.greeting[0],  //
                      t.name[1], t.greeting[1], "", "", "", t.greeting[1],      //
                      t.name[2], t.greeting[2], "", "", "", t.greeting[2],      //
                      t.name[3], t.greeting[3], "", "", "", t.greeting[3],      //
                      t.name[4], t.greeting[4], "", "", "", t.greeting[4]);
  }
  return list;
}

}  // namespace game
