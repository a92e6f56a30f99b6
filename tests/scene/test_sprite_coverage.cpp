// Every sprite the game can ask for has a picture (a file under assets/ or a drawing of the sprite table),
// so nothing a player sees falls back to the labelled box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "catalogue/GuestCatManager.h"
#include "garret/GarretManager.h"
#include "harness/GameHarness.h"
#include "items/ItemCatalogue.h"
#include "missions/MissionManager.h"
#include "platform/assets.h"
#include "shop/CashShopManager.h"
#include "stories/CatStoryManager.h"

namespace game {
namespace {

std::string Id(const std::string& family, int id) { return family + std::to_string(id); }

// Sprite names written as whole literals in the game's sources ("UI/Coin", "Place/BookCafe", "Talk/Ruzu", ...).
std::set<std::string> NamedInSources() {
  std::set<std::string> names;
  const std::regex literal("\"((UI|Place|Goods|Talk|Quest|Cat|Effect|Intro)/[A-Za-z0-9_/]+)\"");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(CATCAFE_SOURCE_DIR) / "src")) {
    std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
      // A literal that starts a longer name ("Intro/Page" + n) is not a sprite of its own.
      size_t after = static_cast<size_t>(it->position() + it->length());
      size_t next = text.find_first_not_of(" )", after);
      if (next != std::string::npos && text[next] == '+') continue;
      names.insert((*it)[1]);
    }
  }
  return names;
}

std::string Listed(const std::vector<std::string>& paths) {
  std::ostringstream out;
  for (const std::string& p : paths) out << "\n  " << p;
  return out.str();
}

TEST(SpriteCoverage, EverySpriteTheGameCanShowHasAPicture) {
  GameHarness h;
  std::set<std::string> paths;

  // Item icons: every row of the six catalogue lists and the cash shop's special items.
  ItemCatalogue catalogue;
  BuildItemCatalogue(catalogue);
  size_t rows = 0;
  for (const auto* list : {&catalogue.kitchenItemList, &catalogue.bookCafeItemList, &catalogue.groupRoomItemList,
                           &catalogue.comicBookItemList, &catalogue.recipeItemList, &catalogue.comicBookRoomItemList})
    for (const ItemVO& item : *list) {
      paths.insert(Id("ItemIcon/", item.itemID));
      ++rows;
    }
  EXPECT_EQ(rows, 295u);
  for (const ItemVO& item : h.scene->cashShopManager->specialItemList) paths.insert(Id("ItemIcon/", item.itemID));

  // Cats: each guest cat's card and portrait face and its seat figure, each story quest's icon, each
  // mission's icon, the garret cats, the four workers and the narrator.
  for (int id = 1001; id <= 1039; ++id) {
    paths.insert(Id("CatIcon/", id));
    paths.insert(Id("CatBody/", id));
  }
  for (const GuestCatVO& cat : h.scene->guestCatManager->guestCatList) paths.insert(Id("CatIcon/", cat.catID));
  for (int q = 0; q < 96; ++q) paths.insert(Id("StoryCatIcon/", q));
  for (const CatStoryVO& quest : h.scene->catStoryManager->questCatList) paths.insert(Id("StoryCatIcon/", quest.catID));
  for (int id = 1000; id <= 1042; ++id) paths.insert(Id("MissionIcon/", id));
  for (const MissionVO& mission : h.scene->missionManager->missionList) paths.insert(Id("MissionIcon/", mission._id));
  for (int id = 0; id <= 20; ++id) {
    paths.insert(Id("GarretCatIcon/", id));
    paths.insert(Id("GarretCatBody/", id));
  }
  for (const GarretCatVO& cat : h.scene->garretManager->garretCatList) paths.insert(Id("GarretCatIcon/", cat.catID));
  for (int id = 1001; id <= 1004; ++id) {
    paths.insert(Id("ArbeitCatIcon/", id));
    paths.insert(Id("ArbeitCatBody/", id));
  }
  paths.insert("CatIcon/Ruzu");

  // Icons and places named in the sources, and every picture of the built scene.
  std::set<std::string> named = NamedInSources();
  EXPECT_TRUE(named.count("UI/Coin") && named.count("Place/BookCafe")) << "the source scan finds the shell's names";
  paths.insert(named.begin(), named.end());
  h.engine.objects.ForEachInDrawOrder([&](platform::GameObject object, bool) {
    if (const platform::Image* image = object.GetImage(); image && !image->sprite.empty()) paths.insert(image->sprite);
  });

  std::vector<std::string> missing;
  for (const std::string& path : paths)
    if (platform::FindSprite(path).empty()) missing.push_back(path);
  EXPECT_TRUE(missing.empty()) << missing.size() << " sprites would show the labelled box:" << Listed(missing);
}

TEST(SpriteCoverage, RecordsHoldTheResourcePathOfTheirPicture) {
  ItemCatalogue catalogue;
  BuildItemCatalogue(catalogue);
  // A screen puts the record's sprite straight into an image: it is the resource path, not a file name.
  EXPECT_EQ(catalogue.recipeItemList.front().itemIcon, "ItemIcon/5001");
  EXPECT_EQ(catalogue.comicBookItemList.back().itemIcon, "ItemIcon/4045");
}

}  // namespace
}  // namespace game
