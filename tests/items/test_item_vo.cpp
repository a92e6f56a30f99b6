/*
 * Builds item records directly and checks what the constructor and the text lookups make of them.
 * One sample record with different texts in all its languages serves most tests, so a swapped
 * argument or a wrong language shows up as a wrong string. The icon test redirects the content
 * root to a temporary folder, because the constructor sets the icon path according to whether the
 * picture file exists.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "items/ItemVO.h"

namespace game {
namespace {

using Type = ItemVO::ItemType;
using Place = ItemVO::InteriorType;

ItemVO CupNoodles() {
  return ItemVO(5004, "국물이 있는 컵라면이에요.", "컵라면", 400, 2.5f, 140, 15, Type::Ramen, Place::NoInterior,
                "Cup noodles with soup.", "Cup noodles", "スープたっぷりのカップラーメンです。", "カップラーメン",
                "带汤的杯面。", "杯面", "帶湯的杯麵。", "杯麵");
}

// Points the content root at a scratch folder for one test.
class ScratchRoot {
 public:
  // The process id in the folder name keeps test processes that run at the same time apart.
  ScratchRoot() : dir_(std::filesystem::temp_directory_path() / ("items_vo_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_ / "assets" / "ItemIcon");
    const char* old = std::getenv("CATCAFE_ROOT");
    // Copied before setenv runs, since the pointer from getenv may no longer be valid after the
    // variable changes.
    if (old) old_ = old;
    ::setenv("CATCAFE_ROOT", dir_.c_str(), 1);
  }
  ~ScratchRoot() {
    // An empty old_ stands for a variable that was not set, so it is removed instead of being
    // restored.
    if (old_.empty()) ::unsetenv("CATCAFE_ROOT");
    else ::setenv("CATCAFE_ROOT", old_.c_str(), 1);
    std::filesystem::remove_all(dir_);
  }
  // The content is not a real picture; the file only has to exist. The temporary stream closes at
  // the end of the statement, so the file is in place when the call returns.
  void AddIcon(int id) { std::ofstream(dir_ / "assets" / "ItemIcon" / (std::to_string(id) + ".png")) << "png"; }

 private:
  std::filesystem::path dir_;
  std::string old_;
};

TEST(ItemVO, StoresEveryArgumentInItsField) {
  const ItemVO item = CupNoodles();
  EXPECT_EQ(item.itemID, 5004);
  EXPECT_EQ(item.itemPrice, 400);
  EXPECT_FLOAT_EQ(item.itemAbility_0, 2.5f);  // a fractional cooking time survives
  EXPECT_EQ(item.itemAbility_1, 140);
  EXPECT_EQ(item.itemLifeCondition, 15);
  EXPECT_EQ(item.itemType, Type::Ramen);
  EXPECT_EQ(item.interiorType, Place::NoInterior);
  EXPECT_EQ(item.itemDesc, "국물이 있는 컵라면이에요.");
  EXPECT_EQ(item.itemName, "컵라면");
  EXPECT_EQ(item.itemEnDesc, "Cup noodles with soup.");
  EXPECT_EQ(item.itemEnName, "Cup noodles");
  EXPECT_EQ(item.itemJapanDesc, "スープたっぷりのカップラーメンです。");
  EXPECT_EQ(item.itemJapanName, "カップラーメン");
  EXPECT_EQ(item.itemCh0Desc, "带汤的杯面。");
  EXPECT_EQ(item.itemCh0Name, "杯面");
  EXPECT_EQ(item.itemCh1Desc, "帶湯的杯麵。");
  EXPECT_EQ(item.itemCh1Name, "杯麵");
}

TEST(ItemVO, IconComesFromItemIconFolderAndIsEmptyWhenMissing) {
  ScratchRoot root;
  // The file must be there before the record is built, because the icon is settled in the
  // constructor. No file is added for 5005, which gives the missing case below.
  root.AddIcon(5004);
  const ItemVO withIcon = CupNoodles();
  EXPECT_EQ(withIcon.itemIcon, "ItemIcon/5004");  // the sprite's resource path, ready for an image

  const ItemVO noIcon(5005, "d", "n", 5700, 13, 600, 90, Type::Ramen, Place::NoInterior, "d", "n", "d", "n", "d",
                      "n", "d", "n");
  EXPECT_TRUE(noIcon.itemIcon.empty());
  EXPECT_EQ(noIcon.itemPrice, 5700);  // the rest of the record is complete
  EXPECT_EQ(noIcon.itemAbility_1, 600);
}

TEST(ItemVO, ReadsTextsByTheGameLanguageNames) {
  const ItemVO item = CupNoodles();
  struct Case {
    const char* language;
    const char* name;
    const char* desc;
  };
  // Both "Chinese" and "Chinese(Taiwan)" read the itemCh0 texts, while "Chinese (Hong Kong)" reads
  // itemCh1. The names are matched as spelled here, with a space before the bracket in one and
  // none in the other.
  const Case cases[] = {
      {"Korean", "컵라면", "국물이 있는 컵라면이에요."},
      {"English", "Cup noodles", "Cup noodles with soup."},
      {"Japanese", "カップラーメン", "スープたっぷりのカップラーメンです。"},
      {"Chinese", "杯面", "带汤的杯面。"},
      {"Chinese(Taiwan)", "杯面", "带汤的杯面。"},
      {"Chinese (Hong Kong)", "杯麵", "帶湯的杯麵。"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(item.Name(c.language), c.name) << c.language;
    EXPECT_EQ(item.Desc(c.language), c.desc) << c.language;
  }
}

TEST(ItemVO, EnumeratorValuesAndDishTypeNames) {
  // Pins the numbers behind the names: an enumerator inserted before Fried would move it off 9 and
  // fail here.
  EXPECT_EQ(static_cast<int>(Type::Interior), 0);
  EXPECT_EQ(static_cast<int>(Type::Recipe), 1);
  EXPECT_EQ(static_cast<int>(Type::ComicBook), 2);
  EXPECT_EQ(static_cast<int>(Type::Fried), 9);
  EXPECT_EQ(static_cast<int>(Place::Kitchen), 0);
  EXPECT_EQ(static_cast<int>(Place::BookCafe), 1);
  EXPECT_EQ(static_cast<int>(Place::SilvervineRoom), 2);
  EXPECT_EQ(static_cast<int>(Place::NoInterior), 3);

  EXPECT_EQ(ItemTypeName(Type::Coffee), "Coffee");
  EXPECT_EQ(ItemTypeName(Type::Ramen), "Ramen");
  EXPECT_EQ(ItemTypeName(Type::Oven), "Oven");
  EXPECT_EQ(ItemTypeName(Type::PopCon), "PopCon");
  EXPECT_EQ(ItemTypeName(Type::Rice), "Rice");
  EXPECT_EQ(ItemTypeName(Type::Drink), "Drink");
  EXPECT_EQ(ItemTypeName(Type::Fried), "Fried");
}

}  // namespace
}  // namespace game
