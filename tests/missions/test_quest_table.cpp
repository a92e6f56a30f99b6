/*
 * Checks the quest table and what hangs on it: row order, IDs, rewards, texts in five languages,
 * intro captions, speaker names, shop targets and the new-game key list. The fixture builds a
 * fresh table for each of its tests, and rows are mostly picked by position, which is not the
 * quest ID: position 12 holds quest 2003. Two tests build the item catalogue too and look for its
 * names in the quest texts, so table and catalogue have to change together. The plain tests at the
 * end set up what they need themselves.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "harness/GameHarness.h"
#include "items/ItemCatalogue.h"
#include "missions/QuestTable.h"
#include "missions/quest_tables.h"

namespace game {
namespace {

class QuestTableTest : public ::testing::Test {
 protected:
  void SetUp() override { BuildQuestList(quests); }
  std::vector<QuestVO> quests;
};

TEST_F(QuestTableTest, SixtyFiveRowsInLineOrderAndRebuildingReplaces) {
  BuildQuestList(quests);  // a second build replaces, never appends
  // Stops the test on a wrong size, because the rows below index up to 64 with no range check.
  ASSERT_EQ(quests.size(), 65u);
  // The samples show where ID and position part: in the first four the ID is 1000 plus the
  // position, position 22 holds 1019, and from 57 to 58 the ID jumps from 1049 to 1051.
  const struct {
    size_t index;
    int id;
    int reward;
    const char* talkType;
  } rows[] = {
      {0, 1000, 0, "tutorial"},   {2, 1002, 350, "tutorial"},   {4, 1004, 300, "tutorial"},
      {6, 1006, 100, "tutorial"}, {12, 2003, 0, "quest"},       {15, 2001, 0, "quest"},
      {16, 2002, 0, "quest"},     {22, 1019, 150, "quest"},     {26, 1023, 0, "tutorialComplete"},
      {27, 2004, 500, "quest"},   {31, 2008, 500, "quest"},     {32, 1024, 500, "quest"},
      {57, 1049, 3000, "quest"},  {58, 1051, 1400, "quest"},    {64, 1057, 1480, "quest"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(quests[row.index].questID, row.id) << row.index;
    EXPECT_EQ(quests[row.index].questReward, row.reward) << row.index;
    EXPECT_EQ(quests[row.index].tutorialQuest, row.talkType) << row.index;
  }
  // A set drops duplicates, so its size matches the 65 rows only if no ID repeats.
  std::set<int> ids;
  for (const QuestVO& quest : quests) {
    ids.insert(quest.questID);
    EXPECT_FALSE(quest.questCompleteBool);
  }
  EXPECT_EQ(ids.size(), 65u);
  EXPECT_EQ(ids.count(1050), 0u);
  // Only the last tutorial row hands the dialogue box the completion type.
  for (size_t i = 0; i < quests.size(); ++i) {
    // Comparing two booleans checks both directions: row 26 must carry the type, and a second row
    // with it fails too.
    EXPECT_EQ(quests[i].tutorialQuest == "tutorialComplete", i == 26) << i;
  }
}

TEST_F(QuestTableTest, EveryRowSpeaksInAllFiveLanguagesAndNoLanguageCopiesAnother) {
  const char* languages[] = {"Korean", "English", "Japanese", "Chinese", "Chinese (Hong Kong)"};
  for (const QuestVO& quest : quests) {
    std::vector<std::string> titles, lines;
    for (const char* language : languages) {
      ASSERT_NE(QuestTitle(quest, language), nullptr);
      EXPECT_FALSE(QuestTitle(quest, language)->empty()) << quest.questID << " " << language;
      EXPECT_FALSE(QuestDesc(quest, language)->empty()) << quest.questID << " " << language;
      if (std::string(language) == "English") {
        const std::string text = *QuestTitle(quest, language) + *QuestDesc(quest, language);
        // Hangul syllables (U+AC00 to U+D7A3) start in UTF-8 with a byte from 0xEA to 0xED, for
        // example 0xEB for 냥. Such bytes do not occur in ASCII, and a long dash or curly quote
        // starts with 0xE2, so those pass.
        EXPECT_EQ(text.find_first_of("\xEA\xEB\xEC\xED"), std::string::npos) << quest.questID << " Hangul";
      }
      titles.push_back(*QuestTitle(quest, language));
      lines.push_back(*QuestDesc(quest, language));
    }
    // Compares each pair once, ten for five languages. Both vectors grew in step, so one bound
    // serves both, and the numbers in the message are positions in languages: 0 is Korean, 4 is
    // Chinese (Hong Kong).
    for (size_t a = 0; a < lines.size(); ++a) {
      for (size_t b = a + 1; b < lines.size(); ++b) {
        EXPECT_NE(lines[a], lines[b]) << quest.questID << " languages " << a << " and " << b;
        EXPECT_NE(titles[a], titles[b]) << quest.questID << " titles " << a << " and " << b;
      }
    }
  }
}

TEST_F(QuestTableTest, ShippedTextsStandAsGiven) {
  const QuestVO& counter = quests[2];
  EXPECT_EQ(counter.questTitle, "- 카운터 구매 -");
  EXPECT_EQ(counter.questJapanTitle, "- カウンター購入 -");
  EXPECT_EQ(counter.questCh1Desc, "(買店鋪比想象中要花了很多錢。 全部財產是1000，請先買櫃檯)");
  // The English titles are English, and keep the Korean title's number.
  EXPECT_EQ(*QuestTitle(quests[8], "English"), "- Short of money 1 -");
  // This Korean title has no dashes although its English one does, so a common title frame cannot
  // be assumed.
  EXPECT_EQ(quests[8].questTitle, "돈이 부족해1");
  // The Korean lines of 1018 and 1023 break in two.
  EXPECT_NE(quests[21].questDesc.find('\n'), std::string::npos);
  EXPECT_NE(quests[26].questDesc.find('\n'), std::string::npos);
  EXPECT_EQ(quests[15].questEnDesc, "Picking up the money brought in some income, meow.");
  // Ruzu's Korean lines end her sentences with the cat tic; the player's never do.
  EXPECT_NE(quests[0].questDesc.find("냥"), std::string::npos);
  EXPECT_EQ(quests[8].questDesc.find("냥"), std::string::npos);
}

TEST_F(QuestTableTest, NewComicQuestsNameTheirBookFromTheCatalogue) {
  ItemCatalogue catalogue;
  BuildItemCatalogue(catalogue);
  const struct {
    size_t index;
    int book;
    bool periodBeforeClose;
  } rows[] = {{35, 4002, false}, {40, 4003, false}, {45, 4004, false},
              {50, 4005, false}, {58, 4006, true},  {64, 4007, true}};
  for (const auto& row : rows) {
    // Books are numbered from 4001 without gaps in catalogue order, so the ID gives the index:
    // 4002 is at 1, 4007 at 6.
    const ItemVO& book = catalogue.comicBookItemList[static_cast<size_t>(row.book - 4001)];
    const QuestVO& quest = quests[row.index];
    // The English title is compared whole, so the two endings matter: 4005 ends in ") -", 4006 in
    // "). -". The other languages only have to contain the book's name.
    EXPECT_EQ(quest.questEnTitle, "- Buy a new comic book (" + book.itemEnName + (row.periodBeforeClose ? "). -" : ") -"))
        << row.book;
    EXPECT_NE(quest.questTitle.find(book.itemName), std::string::npos) << row.book;
    EXPECT_NE(quest.questJapanTitle.find(book.itemJapanName), std::string::npos) << row.book;
    EXPECT_NE(quest.questCh0Title.find(book.itemCh0Name), std::string::npos) << row.book;
    EXPECT_NE(quest.questCh1Title.find(book.itemCh1Name), std::string::npos) << row.book;
  }
}

TEST_F(QuestTableTest, TheLineAfterTheFirstBookSpeaksOfThatBook) {
  // Quest 1012 follows the tutorial's first book buy: the first comic book of the catalogue.
  ItemCatalogue catalogue;
  BuildItemCatalogue(catalogue);
  const ItemVO& book = catalogue.comicBookItemList.front();
  const QuestVO* quest = nullptr;
  for (const QuestVO& q : quests) {
    if (q.questID == 1012) quest = &q;
  }
  ASSERT_NE(quest, nullptr);
  EXPECT_NE(quest->questDesc.find(book.itemName), std::string::npos) << quest->questDesc;
  EXPECT_NE(quest->questEnDesc.find(book.itemEnName), std::string::npos) << quest->questEnDesc;
  EXPECT_NE(quest->questJapanDesc.find(book.itemJapanName), std::string::npos) << quest->questJapanDesc;
  EXPECT_NE(quest->questCh0Desc.find(book.itemCh0Name), std::string::npos) << quest->questCh0Desc;
  EXPECT_NE(quest->questCh1Desc.find(book.itemCh1Name), std::string::npos) << quest->questCh1Desc;
}

TEST(QuestTexts, IntroSpeakersAndUnknownLanguages) {
  const auto english = IntroTexts("English");
  ASSERT_EQ(english.size(), 8u);
  EXPECT_EQ(english.at(7), "And so our hero leaps into running a comic cafe, full of dreams and hopes...");
  // The captions grow as the Korean ones do: a page continues the one before it.
  for (size_t page : {1u, 2u, 4u, 6u}) {
    // rfind limited to position 0 tests for a prefix: the page must begin with the whole previous
    // caption. The next check is needed because an unchanged caption would pass this one.
    EXPECT_EQ(english.at(page).rfind(english.at(page - 1), 0), 0u) << page;
    EXPECT_NE(english.at(page), english.at(page - 1)) << page;
  }
  // The Taiwan name, written without a space, selects the simplified text (猫), while Hong Kong
  // gets the traditional one (貓).
  EXPECT_EQ(IntroTexts("Chinese(Taiwan)").at(0), "在公司工作的主人公猫");
  EXPECT_EQ(IntroTexts("Chinese (Hong Kong)").at(0), "在公司工作的主人公貓");
  EXPECT_TRUE(IntroTexts("Klingon").empty());

  const struct {
    int quest;
    const char* language;
    const char* name;
  } speakers[] = {{1002, "English", "- Me -"},  {1008, "Korean", "- 나 -"},        {1010, "Chinese", "- 我 -"},
                  {1000, "English", "- Ruzu -"}, {1000, "Japanese", "- 太郎 -"},   {1001, "Chinese", "- 塔罗 -"},
                  {1001, "Chinese (Hong Kong)", "- 塔羅 -"}, {1009, "Klingon", "- Ruzu -"}};
  for (const auto& s : speakers) EXPECT_EQ(SpeakerName(s.quest, s.language), s.name) << s.quest;

  std::vector<QuestVO> quests;
  BuildQuestList(quests);
  // An unknown language is handled differently by each call: IntroTexts gives an empty result,
  // SpeakerName and SpokenLine fall back to English, and QuestTitle returns null, which its
  // callers must test for.
  EXPECT_EQ(QuestTitle(quests[0], "Klingon"), nullptr);
  EXPECT_EQ(SpokenLine(quests[0], "Klingon"), quests[0].questEnDesc);
  EXPECT_EQ(SpokenLine(quests[0], "Chinese(Taiwan)"), quests[0].questCh0Desc);
}

TEST(QuestTargets, EveryPurchaseQuestHasOneTargetInItsCatalogue) {
  namespace qt = quest_tables;
  std::vector<QuestVO> quests;
  BuildQuestList(quests);
  // Positions 32-64 and the sink quest at 27 go somewhere; the tutorial and dish steps do not.
  for (size_t i = 0; i < quests.size(); ++i) {
    // That makes 34 rows with a target: position 27 and the 33 from 32 to 64.
    const bool hasTarget = i == 27 || i >= 32;
    EXPECT_EQ(qt::FindQuestTarget(quests[i].questID) != nullptr, hasTarget) << quests[i].questID;
  }
  const qt::QuestTarget* cupNoodles = qt::FindQuestTarget(1031);
  ASSERT_NE(cupNoodles, nullptr);
  EXPECT_STREQ(cupNoodles->place, "Kitchen");
  EXPECT_EQ(cupNoodles->tab, 1);
  EXPECT_EQ(cupNoodles->list, qt::TargetList::Recipe);
  EXPECT_EQ(cupNoodles->listIndex, 3);
  EXPECT_EQ(qt::FindQuestTarget(2004)->owned, qt::OwnedTest::None);
  EXPECT_EQ(qt::FindQuestTarget(1026)->owned, qt::OwnedTest::PieceShown);
  EXPECT_EQ(qt::ItemIdOf(*qt::FindQuestTarget(1026)), 2029);  // the first fan
  EXPECT_EQ(qt::ItemIdOf(*cupNoodles), 5004);
  EXPECT_EQ(qt::FindQuestTarget(1057)->listIndex, 6);
  EXPECT_EQ(qt::FindQuestTarget(2006), nullptr);
}

TEST(QuestStoreKeys, FortyThreeDistinctGameKeysIncludingMoneyAndThePosition) {
  SceneRig rig;
  const std::vector<const char*> all = rig.scene->NewGameKeys();
  std::set<std::string> keys(all.begin(), all.end());
  // Strings in the set are compared by content. With both sizes at 43 no key is listed twice: a
  // repeated key would raise only the vector's size.
  EXPECT_EQ(keys.size(), 43u);
  EXPECT_EQ(all.size(), 43u);
  for (const char* key : {"Money", "CashMoney", "QuestIndex", "Time", "ExitDate", "BestScore", "AdViewCntLevel",
                          "ReservationTalkIndex", "ComicBookQuestIndex", "CatNipTutoTalkIndex", "ArrbeitCatTalkIndex"}) {
    EXPECT_EQ(keys.count(key), 1u) << key;
  }
}

}  // namespace
}  // namespace game
