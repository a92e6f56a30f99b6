/*
 * Builds the mission and quiz tables through their generators and checks row counts, ids, base
 * numbers, index mappings and the texts in five languages. The tables are plain vectors filled by
 * free functions; the new-cat table also takes the shop's comic book list, and the window labels
 * come straight from a data file. Sets of strings serve to count distinct texts, so a translation
 * copied from another language makes a set come out too small.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "items/ItemCatalogue.h"
#include "missions/mission_tables.h"
#include "platform/assets.h"

namespace game {
namespace {

using namespace mission_tables;

// Order: Korean, English, Japanese, simplified and then traditional Chinese. The literal list for
// row 6 below depends on it.
std::vector<std::string> Texts(const MissionVO& row) {
  return {row._missionDesc, row._missionEnDesc, row._missionJapanDesc, row._missionCh0Desc, row._missionCh1Desc};
}

TEST(MissionTables, CumulativeAndDailyRowsCarryIdsBasesAndEveryLanguage) {
  std::vector<MissionVO> missionList;
  std::vector<MissionVO> dayMissionList;
  CumulativeMissionGenerate(missionList);
  DayMissionGenerate(dayMissionList);
  CumulativeMissionGenerate(missionList);  // a second build replaces the rows
  ASSERT_EQ(missionList.size(), 43u);
  ASSERT_EQ(dayMissionList.size(), 8u);
  for (int i = 0; i < 43; ++i) {
    EXPECT_EQ(missionList[i]._id, 1000 + i);
    for (const std::string& text : Texts(missionList[i])) EXPECT_FALSE(text.empty()) << "row " << i;
    // Chinese texts are two real scripts, not one text twice.
    EXPECT_NE(missionList[i]._missionCh0Desc, missionList[i]._missionCh1Desc) << "row " << i;
  }
  // Both lists number from 1000, so an id alone does not tell a daily row from a cumulative one.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(dayMissionList[i]._id, 1000 + i);

  struct Base {
    int row;
    int reward;
    int funcCnt;
  };
  // A funcCnt of 0 belongs to rows whose target is the level itself, such as rows 1 and 24.
  for (const Base& b : {Base{0, 100, 10}, Base{1, 1000, 0}, Base{2, 150, 3}, Base{3, 50, 15}, Base{5, 100, 15},
                        Base{6, 100, 5}, Base{22, 400, 0}, Base{24, 150, 0}, Base{33, 100, 5}, Base{42, 100, 5}}) {
    EXPECT_EQ(missionList[b.row]._reward, b.reward) << b.row;
    EXPECT_EQ(missionList[b.row]._funcCnt, b.funcCnt) << b.row;
  }
  // Indexed by daily row: row 0 asks for 150 and pays 2000, row 5 asks for 2 and pays 10000.
  const int dayRewards[8] = {2000, 1500, 3000, 2500, 5000, 10000, 5000, 5000};
  const int dayTargets[8] = {150, 50, 100, 100, 150, 2, 5, 15};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(dayMissionList[i]._reward, dayRewards[i]);
    EXPECT_EQ(dayMissionList[i]._funcCnt, dayTargets[i]);
  }
  EXPECT_EQ(Texts(missionList[6]), (std::vector<std::string>{"티거 누적 방문 횟수", "Tigger's total visits",
                                                             "ティーガー 総訪問数", "虎总访问数", "虎總訪問數"}));
  EXPECT_EQ(missionList[26]._missionDesc, "베리 누적 방문 횟수");
  EXPECT_EQ(missionList[41]._missionEnDesc, "King's total visits");
  EXPECT_EQ(dayMissionList[6]._missionEnDesc, "Group room visits");
}

TEST(MissionTables, PerCatRowsMapToStoryCatsAndGuestIndices) {
  struct Case {
    int row;
    int storyCat;
    int guest;
  };
  // The cat rows lie in two blocks. Rows 6 to 21 are story cats 0 to 15 (row - 6), rows 26 to 41
  // are 16 to 31 (row - 10). The guest index equals the story cat up to 15 and runs 7 ahead from
  // 16 on: row 30 is cat 20 and guest 27.
  for (const Case& c : {Case{6, 0, 0}, Case{21, 15, 15}, Case{26, 16, 23}, Case{30, 20, 27}, Case{41, 31, 38}}) {
    EXPECT_EQ(CatKindOfRow(c.row), c.storyCat);
    EXPECT_EQ(RowOfCatKind(c.storyCat), c.row);
    EXPECT_EQ(GuestIndexOfCatKind(c.storyCat), c.guest);
  }
  // -1 marks a row that belongs to no single cat; 22 and 25 are the edges of the gap between the
  // blocks.
  for (int row : {0, 5, 22, 25, 42}) EXPECT_EQ(CatKindOfRow(row), -1);
}

TEST(MissionTables, NewCatMissionsNameTheirBooksAsTheShopDoes) {
  ItemCatalogue catalogue;
  BuildItemCatalogue(catalogue);
  std::vector<GuestCatMissionVO> list;
  // The generator takes the shop's books as input, so the catalogue has to be built first.
  NewCatMissionGenerate(list, catalogue.comicBookItemList);
  ASSERT_EQ(list.size(), 32u);
  std::set<int> visitIndices;
  for (int i = 0; i < 32; ++i) {
    const GuestCatMissionVO& m = list[i];
    EXPECT_EQ(m.catID, 1000 + i);
    EXPECT_EQ(m.rewardKind, 1);
    visitIndices.insert(m.firstVisitIndex);
    // Rows 16 to 28 name two books, the rest one; the title list of each language must be as long
    // as the index list.
    const size_t books = (i >= 16 && i <= 28) ? 2u : 1u;
    ASSERT_EQ(m.catLikeBook.size(), books) << i;
    ASSERT_EQ(m.catLikeCook.size(), 1u);
    for (const auto* titles : {&m.catLikeBookDesc, &m.catEnLikeBookDesc, &m.catJaLikeBookDesc,
                               &m.catCh0LikeBookDesc, &m.catCh1LikeBookDesc}) {
      ASSERT_EQ(titles->size(), books);
      for (size_t b = 0; b < books; ++b) EXPECT_FALSE((*titles)[b].empty()) << i;
    }
    for (const std::string* text : {&m.catName, &m.catEnName, &m.catJaName, &m.catCh0Name, &m.catCh1Name,
                                    &m.catLikeCookDesc[0], &m.catEnLikeCookDesc[0], &m.catJaLikeCookDesc[0],
                                    &m.catCh0LikeCookDesc[0], &m.catCh1LikeCookDesc[0]}) {
      EXPECT_FALSE(text->empty()) << i;
    }
    EXPECT_NE(m.catName, m.catJaName) << i;
    EXPECT_NE(m.catCh0Name, m.catJaName) << i;
    // catLikeBook holds positions in the catalogue's list, not item ids; the title must be the one
    // the shop has at that position.
    EXPECT_EQ(m.catLikeBookDesc[0], catalogue.comicBookItemList[m.catLikeBook[0]].itemName);
  }
  // 32 distinct values between 0 and 38: no two rows share a guest, and seven indices in that
  // range stay unused by these rows.
  EXPECT_EQ(visitIndices.size(), 32u);
  EXPECT_EQ(*visitIndices.begin(), 0);
  EXPECT_EQ(*visitIndices.rbegin(), 38);

  const GuestCatMissionVO& tigger = list[0];
  EXPECT_EQ(tigger.catName, "호랑무늬 고양이\n티거");
  EXPECT_EQ(tigger.catEnName, "Tiger-patterned cat\n'tigger'");
  EXPECT_EQ(tigger.catJaName, "トラ柄 ネコ\n'ティーガー'");
  EXPECT_EQ(tigger.catCh0Name, "虎纹猫\n'虎'");
  EXPECT_EQ(tigger.catCh1Name, "虎紋貓\n'虎'");
  EXPECT_EQ(tigger.catLikeCookDesc[0], "믹스커피");
  EXPECT_EQ(tigger.catJaLikeCookDesc[0], "ミックスコーヒー");
  EXPECT_EQ(tigger.catCh0LikeCookDesc[0], "混合咖啡");
  EXPECT_EQ(tigger.catLikeBook, std::vector<int>{0});
  EXPECT_EQ(tigger.catLikeCook, std::vector<int>{0});
  // The newline stays even where no name follows it.
  EXPECT_EQ(list[15].catEnName, "Refrigerator cat\n");
  EXPECT_EQ(list[16].catName, "블루베리 고양이\n베리");
  EXPECT_EQ(list[16].catLikeCookDesc[0], "뻥튀기(마카로니)");
  EXPECT_EQ(list[16].catLikeBook, (std::vector<int>{8, 23}));
  EXPECT_EQ(list[31].catLikeCook, std::vector<int>{58});
}

TEST(MissionTables, QuizHasSevenTrueQuestionsInFiveLanguages) {
  std::vector<QuizVO> quizList;
  QuizGenerate(quizList);
  ASSERT_EQ(quizList.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    const QuizVO& q = quizList[i];
    EXPECT_EQ(q.quizId, i);
    EXPECT_TRUE(q.quizAnswer);
    EXPECT_EQ(q.quizReward, i == 0 ? 500 : 1000);
    std::set<std::string> texts = {q.quizContent, q.quizEnContent, q.quizJaContent, q.quizCh0Content,
                                   q.quizCh1Content};
    // A set drops repeats, so five entries mean that no text equals another.
    EXPECT_EQ(texts.size(), 5u) << "every language its own text, row " << i;
    EXPECT_EQ(texts.count(""), 0u);
  }
  EXPECT_EQ(quizList[0].quizContent,
            "오늘도 돌아온 돌발퀴즈 시간!!\n단골 손님중 티거가 좋아하는 음식은 따뜻한 아메리카노이다.\n 맞으면 O 틀리면 X");
  EXPECT_EQ(quizList[1].quizContent,
            "자 이쯤에서 돌발퀴즈!!\n단골 손님중 티거가 좋아하는 만화책은 빨간모자 냥이다\n 맞으면 O 틀리면 X");
  const QuizLines lines = QuizReplyLines();
  EXPECT_EQ(lines.right[0], "대단하다냥 우리 사장님~ 정답이다냥 ㅎㅎ\n 내일도 기대하겠다냥.");
  EXPECT_EQ(lines.wrong[0], "아쉽게도 오답이다냥 ㅜㅜ\n내일 다시 심기일전해서 도전하자냥!");
  EXPECT_EQ(lines.timeOver[0], "사장님 ㅜㅜ타임오버다냥.\n다음 기회를 이용해 달라냥.");
  for (const auto* set : {&lines.right, &lines.wrong, &lines.timeOver}) {
    EXPECT_EQ(std::set<std::string>(set->begin(), set->end()).size(), 5u);
  }
}

TEST(MissionTables, WindowLabelsHaveFiveDistinctLanguages) {
  const std::optional<std::string> raw = platform::ReadDataFile("missions/mission_window.json");
  ASSERT_TRUE(raw);
  const nlohmann::json doc = nlohmann::json::parse(*raw);
  for (const char* key : {"menu", "tabCumulative", "tabDaily", "tabNewCat", "claimAll", "groupRoomHint",
                          "comicRoomHint", "confirm"}) {
    ASSERT_TRUE(doc.contains(key)) << key;
    std::set<std::string> texts;
    for (const char* lang : {"ko", "en", "ja", "zh_hans", "zh_hant"}) {
      // value() gives an empty string for a language that is absent, so the gap is reported with
      // its key and language and not as an exception.
      const std::string text = doc[key].value(lang, "");
      EXPECT_FALSE(text.empty()) << key << " " << lang;
      texts.insert(text);
    }
    EXPECT_GE(texts.size(), 4u) << key;  // the two Chinese scripts may share a short word
  }
}

}  // namespace
}  // namespace game
