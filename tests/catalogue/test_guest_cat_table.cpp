#include <gtest/gtest.h>

#include <set>

#include "catalogue/guest_cat_table.h"
#include "platform/localization.h"

namespace game {
namespace {

bool IsGarretCat(int index) { return index >= 16 && index <= 22; }

TEST(GuestCatTable, ThirtyNineRowsInIdOrderWithTheirTexts) {
  std::vector<GuestCatVO> list = BuildGuestCatList();
  ASSERT_EQ(list.size(), 39u);
  const char* languages[] = {"Korean", "English", "Japanese", "Chinese", "Chinese (Hong Kong)"};
  for (int i = 0; i < 39; ++i) {
    const GuestCatVO& cat = list[static_cast<size_t>(i)];
    EXPECT_EQ(cat.catID, 1001 + i);
    EXPECT_FALSE(cat.catName.empty()) << cat.catID;
    EXPECT_FALSE(cat.catFirstVisitTalk.empty()) << cat.catID;
    std::set<std::string> greetings;
    for (const char* language : languages) {
      const std::string* name = cat.Name(language);
      const std::string* talk = cat.FirstVisitTalk(language);
      ASSERT_TRUE(name && talk);
      if (IsGarretCat(i) && std::string(language) != "Korean") {
        EXPECT_TRUE(name->empty() && talk->empty()) << cat.catID << " " << language;
        continue;
      }
      EXPECT_FALSE(name->empty()) << cat.catID << " " << language;
      EXPECT_FALSE(talk->empty()) << cat.catID << " " << language;
      greetings.insert(*talk);
    }
    // Every language is its own text, simplified and traditional Chinese included.
    if (!IsGarretCat(i)) {
      EXPECT_EQ(greetings.size(), 5u) << cat.catID;
    }
  }
  EXPECT_EQ(list[0].catName, "호랑이무늬 고양이 티거");
  EXPECT_EQ(list[0].catEnName, "Tiger-patterned cat, 'tigger'");
  EXPECT_EQ(list[0].catFirstVisitTalk, "집 근처에 만화카페가 생겼다고 해서 놀러왔다냥~");
  EXPECT_EQ(list[38].catEnName, "KingWangJjang cat, 'King'");
}

}  // namespace
}  // namespace game
