#include "catalogue/guest_cat_table.h"

#include <array>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets.h"

namespace game {

namespace {

// The game's five languages, as the keys of the data file.
constexpr std::array<const char*, 5> kLangKeys = {"ko", "en", "ja", "zh_hans", "zh_hant"};

struct CatTexts {
  std::array<std::string, 5> name;
  std::array<std::string, 5> greeting;
};

std::string Field(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return (it != object.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

CatTexts TextsOf(const nlohmann::json& doc, int id) {
  CatTexts t;
  if (!doc.is_object()) return t;
  auto row = doc.find(std::to_string(id));
  if (row == doc.end() || !row->is_object()) return t;
  for (size_t l = 0; l < kLangKeys.size(); ++l) {
    auto lang = row->find(kLangKeys[l]);
    if (lang == row->end() || !lang->is_object()) continue;
    t.name[l] = Field(*lang, "name");
    t.greeting[l] = Field(*lang, "greeting");
  }
  return t;
}

}  // namespace

std::vector<GuestCatVO> BuildGuestCatList() {
  nlohmann::json doc;
  if (std::optional<std::string> raw = platform::ReadDataFile("catalogue/guest_cats.json"))
    doc = nlohmann::json::parse(*raw, nullptr, /*allow_exceptions=*/false);
  std::vector<GuestCatVO> list;
  list.reserve(kGuestCatCount);
  for (int id = 1001; id < 1001 + kGuestCatCount; ++id) {
    CatTexts t = TextsOf(doc, id);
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
