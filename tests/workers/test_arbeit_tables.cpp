// The worker roster: four rows in id order with their numbers, the texts of every language, and the
// texts written for this game in data/workers/arbeit_cats.json.
#include <gtest/gtest.h>

#include <set>

#include "workers/arbeit_tables.h"

namespace game {
namespace {

TEST(ArbeitRoster, FourRowsInIdOrderWithTheirNumbers) {
  const std::vector<ArbeitCatVO> roster = arbeit_tables::Roster();
  ASSERT_EQ(roster.size(), 4u);
  const int employPay[4] = {0, 17000, 13000, 30000};
  for (size_t i = 0; i < 4; ++i) {
    const ArbeitCatVO& r = roster[i];
    EXPECT_EQ(r.arbeitCatID, 1001 + static_cast<int>(i));
    EXPECT_EQ(r.arbeitCatEmployPay, employPay[i]);
    EXPECT_EQ(r.arbeitCatPay, 100000);
    EXPECT_EQ(r.arbeitCatAbility_1, 6);
    EXPECT_EQ(r.arbeitCatLifeCondition, 500);
    EXPECT_EQ(r.arbeitCatLevelExp, 100);
  }
  EXPECT_EQ(*roster[1].Name("English"), "Strawberry");
  EXPECT_EQ(*roster[0].Name("Korean"), "- 서빙 냥이 호두 -");
  EXPECT_EQ(*roster[2].GradeTitle("Chinese (Hong Kong)", 1), "B級\n(中級打工)");
  EXPECT_EQ(*roster[3].GradeTitle("Chinese(Taiwan)", 2), "A级\n(上等打工)");
  EXPECT_EQ(*roster[0].AbilityText("Japanese"), "");  // the serving cat has none in these languages
  EXPECT_EQ(roster[0].Name("French"), nullptr);
}

TEST(ArbeitRoster, EveryLanguageHasItsOwnTextsForTheOtherThreeCats) {
  const std::vector<ArbeitCatVO> roster = arbeit_tables::Roster();
  const char* languages[5] = {"Korean", "English", "Japanese", "Chinese", "Chinese (Hong Kong)"};
  for (size_t i = 1; i < 4; ++i) {
    const ArbeitCatVO& r = roster[i];
    std::set<std::string> descs, talks, abilities;
    for (const char* lang : languages) {
      for (const std::string* text : {r.Name(lang), r.Desc(lang), r.FirstVisitTalk(lang), r.AbilityText(lang)})
        EXPECT_FALSE(text->empty()) << r.arbeitCatID << " " << lang;
      descs.insert(*r.Desc(lang));
      talks.insert(*r.FirstVisitTalk(lang));
      abilities.insert(*r.AbilityText(lang));
    }
    // No language is a copy of another.
    EXPECT_EQ(descs.size(), 5u) << r.arbeitCatID;
    EXPECT_EQ(talks.size(), 5u) << r.arbeitCatID;
    EXPECT_EQ(abilities.size(), 5u) << r.arbeitCatID;
  }
  EXPECT_EQ(arbeit_tables::AuthoredRows().size(), 3u);
}

}  // namespace
}  // namespace game
