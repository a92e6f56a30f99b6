#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "catalogue/guest_cat_table.h"
#include "items/ItemCatalogue.h"
#include "items/ItemVO.h"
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
  EXPECT_EQ(list[0].catEnVisitCondition, "Red cape cat, Mixed coffee");
  EXPECT_EQ(list[16].catLikeBook, "30초마다 +100 팁을 던진다");
  EXPECT_EQ(list[16].catVisitCondition, "1층 다락방 구매시 방문");
  EXPECT_EQ(list[22].catVisitCondition, "인기도 1800 방문");
  EXPECT_EQ(list[0].catEnName, "Tiger-patterned cat, 'tigger'");
  EXPECT_EQ(list[0].catFirstVisitTalk, "집 근처에 만화카페가 생겼다고 해서 놀러왔다냥~");
  EXPECT_EQ(list[38].catEnName, "KingWangJjang cat, 'King'");
}

// Every description, like and visit condition of a story cat is written in all five languages, each its
// own text; a garret guest has Korean texts only, its ability in place of the liked books.
TEST(GuestCatTable, EveryAuthoredTextInFiveLanguagesAndNoneACopy) {
  const std::vector<GuestCatVO> list = BuildGuestCatList();
  for (const GuestCatVO& cat : list) {
    SCOPED_TRACE(cat.catID);
    const int i = cat.catID - 1001;
    using Field = std::array<const std::string*, 5>;
    const Field fields[] = {
        {&cat.catDesc, &cat.catEnDesc, &cat.catJaDesc, &cat.catCh0Desc, &cat.catCh1Desc},
        {&cat.catLikeBook, &cat.catEnLikeBook, &cat.catJaLikeBook, &cat.catCh0LikeBook, &cat.catCh1LikeBook},
        {&cat.catLikeCook, &cat.catEnLikeCook, &cat.catJaLikeCook, &cat.catCh0LikeCook, &cat.catCh1LikeCook},
        {&cat.catVisitCondition, &cat.catEnVisitCondition, &cat.catJaVisitCondition, &cat.catCh0VisitCondition,
         &cat.catCh1VisitCondition},
    };
    for (size_t f = 0; f < 4; ++f) {
      if (IsGarretCat(i)) {
        EXPECT_EQ(fields[f][0]->empty(), f == 2) << f;  // no liked dishes
        for (size_t l = 1; l < 5; ++l) EXPECT_TRUE(fields[f][l]->empty()) << f << " " << l;
        continue;
      }
      std::set<std::string> distinct;
      for (const std::string* text : fields[f]) {
        EXPECT_FALSE(text->empty()) << f;
        distinct.insert(*text);
      }
      // The first cat's liked dish is written the same in both Chinese scripts.
      EXPECT_EQ(distinct.size(), i == 0 && f == 2 ? 4u : 5u) << f;
    }
  }
  EXPECT_NE(list[5].catDesc, list[5].catFirstVisitTalk);  // Love orders twice
}

// A story cat's liked books are comic books the shop sells, by their titles in the shop, in every language
// (the first cat's "Red cape cat" is book 4001).
TEST(GuestCatTable, EveryLikedBookIsATitleTheShopSells) {
  std::vector<ItemVO> books;
  ComicBookItemGenerate(books);
  ASSERT_FALSE(books.empty());
  const std::vector<GuestCatVO> list = BuildGuestCatList();
  const char* languages[] = {"Korean", "English", "Japanese", "Chinese", "Chinese (Hong Kong)"};
  for (const char* language : languages) {
    std::set<std::string> titles;
    for (const ItemVO& book : books) titles.insert(book.Name(language));
    for (const GuestCatVO& cat : list) {
      if (IsGarretCat(cat.catID - 1001)) continue;
      const std::array<const std::string*, 5> liked = {&cat.catLikeBook, &cat.catEnLikeBook, &cat.catJaLikeBook,
                                                       &cat.catCh0LikeBook, &cat.catCh1LikeBook};
      std::string rest = *liked[static_cast<size_t>(platform::LanguageIndex(language))];
      // Titles are listed with ", " or a full-width comma.
      for (const std::string& comma : {std::string(", "), std::string("、"), std::string("，")}) {
        for (size_t at; (at = rest.find(comma)) != std::string::npos;) rest.replace(at, comma.size(), "|");
      }
      for (size_t from = 0; from <= rest.size();) {
        const size_t end = std::min(rest.find('|', from), rest.size());
        const std::string title = rest.substr(from, end - from);
        EXPECT_TRUE(titles.count(title)) << cat.catID << " " << language << ": \"" << title << "\"";
        from = end + 1;
      }
    }
  }
  EXPECT_EQ(books[0].Name("English"), "Red cape cat");
  EXPECT_EQ(books[0].Name("Korean"), "빨간 망토 냥이");
}

}  // namespace
}  // namespace game
