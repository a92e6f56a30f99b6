// The quest table, the one counting operation, offers, completion marks and the state-derived goals.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cafe/BookCafeManager.h"
#include "catalogue/GuestCatManager.h"
#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "garret/GarretManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "harness/GameHarness.h"
#include "items/ItemCatalogue.h"
#include "items/ItemManager.h"
#include "minigames/FishGameManager.h"
#include "missions/MissionManager.h"
#include "stories/CatStoryManager.h"
#include "stories/cat_story_table.h"

namespace game {
namespace {

// The numbers in a sub-goal's label are the same in all five languages; the two goals whose labels give
// their count (Tigger's 3 and Candy's 5 group gatherings) give it in every language.
TEST(CatStoryTable, EveryLanguageOfAGoalCarriesTheSameNumbers) {
  const std::vector<CatStoryVO> list = story_tables::BuildCatStoryList();
  // Returns the digit runs of a text in order, each closed by a semicolon: "Complete 3 of 20"
  // gives "3;20;". The separator keeps 1 and 23 distinct from 12 and 3.
  auto numbers = [](const std::string& text) {
    std::string found, digits;
    // The added space ends a number that stands at the very end of the text, which would otherwise
    // be dropped. Bytes of multi-byte UTF-8 characters are never in the range '0' to '9', so the
    // Asian texts can be scanned byte by byte.
    for (char c : text + " ") {
      if (c >= '0' && c <= '9') {
        digits += c;
      } else if (!digits.empty()) {
        found += digits + ";";
        digits.clear();
      }
    }
    return found;
  };
  for (const CatStoryVO& row : list) {
    // The five label lists in a fixed order; index 0 is the Korean one, and the loop from 1
    // compares the others against it.
    const std::vector<std::string>* labels[] = {&row.catQuestDescTxt, &row.catEnQuestDescTxt, &row.catJaQuestDescTxt,
                                                &row.catCh0QuestDescTxt, &row.catCh1QuestDescTxt};
    for (size_t k = 0; k < row.catQuestDescTxt.size(); ++k) {
      for (int l = 1; l < 5; ++l)
        EXPECT_EQ(numbers((*labels[l])[k]), numbers(row.catQuestDescTxt[k])) << row.catID << " goal " << k + 1 << " language " << l;
    }
  }
  EXPECT_EQ(list[64].catEnQuestDescTxt[1], "Complete 3 group gatherings with 'tigger' (group room)");
  // The number written in the label must agree with the target the game counts to.
  EXPECT_EQ(list[64].catQuestCompleteCnt[1], 3);
  EXPECT_EQ(list[65].catEnQuestDescTxt[0], "Complete 5 group gatherings with 'candy' (group room)");
  EXPECT_EQ(list[65].catQuestCompleteCnt[0], 5);
  EXPECT_EQ(list[65].catQuestDescTxt[0], "'캔디' 단체 활동 5회 완료하기 (단체실)");
}

TEST(CatStoryTable, NinetySixRowsKeepTheirShapeAndTexts) {
  const std::vector<CatStoryVO> list = story_tables::BuildCatStoryList();
  ASSERT_EQ(list.size(), 96u);
  int goals = 0;
  for (int q = 0; q < 96; ++q) {
    const CatStoryVO& row = list[static_cast<size_t>(q)];
    SCOPED_TRACE(q);
    EXPECT_EQ(row.catID, q);
    // Three parts of 32 quests each: 0 to 31 are part 1, 40 is in part 2 and 95 in part 3.
    EXPECT_EQ(row.questID, q / 32 + 1);
    EXPECT_EQ(row.catQuestCompleteGrade, row.questID);
    // Within a part the first 16 quests map straight to cats 0 to 15, and the rest skip seven
    // numbers. Quest 48 is position 16 and so belongs to cat 23; position 31 gives cat 38.
    EXPECT_EQ(row.catIndex, q % 32 < 16 ? q % 32 : q % 32 + 7);
    EXPECT_EQ(row.catQuestConditionVisitCnt, q == 1 ? 100 : 200);
    EXPECT_FLOAT_EQ(row.catQuestRewardTipPlus, static_cast<float>(row.catQuestKindCnt));
    const size_t n = static_cast<size_t>(row.catQuestKindCnt);
    goals += row.catQuestKindCnt;
    // Asserted and not merely expected, because the loops below index the lists up to n.
    ASSERT_EQ(row.catQuestCompleteCnt.size(), n);
    const std::vector<std::string>* labels[] = {&row.catQuestDescTxt, &row.catEnQuestDescTxt, &row.catJaQuestDescTxt,
                                                &row.catCh0QuestDescTxt, &row.catCh1QuestDescTxt};
    const std::string* names[] = {&row.catName, &row.catEnName, &row.catJaName, &row.catCh0Name, &row.catCh1Name};
    const std::string* descs[] = {&row.catQuestDesc, &row.catEnQuestDesc, &row.catJaQuestDesc, &row.catCh0QuestDesc,
                                  &row.catCh1QuestDesc};
    // A set drops duplicates, so a description pasted from another language leaves fewer than five
    // entries.
    std::set<std::string> distinctDescs;
    for (int l = 0; l < 5; ++l) {
      EXPECT_FALSE(names[l]->empty()) << l;
      EXPECT_FALSE(descs[l]->empty()) << l;
      distinctDescs.insert(*descs[l]);
      ASSERT_EQ(labels[l]->size(), n) << l;
      for (const std::string& label : *labels[l]) EXPECT_FALSE(label.empty()) << l;
    }
    EXPECT_EQ(distinctDescs.size(), 5u) << "a description copies another language";
    for (size_t k = 0; k < n; ++k) {
      std::set<std::string> distinctLabels;
      for (int l = 0; l < 5; ++l) distinctLabels.insert((*labels[l])[k]);
      EXPECT_EQ(distinctLabels.size(), 5u) << "sub-goal " << k + 1 << " copies another language";
    }
  }
  // The sum over the table catches a goal lost from a row whose own lists still agree with each
  // other.
  EXPECT_EQ(goals, 167);
  // Texts as the table gives them.
  EXPECT_EQ(list[0].catEnQuestDescTxt[0], "Show comic books to 'tigger'");
  EXPECT_EQ(list[86].catEnQuestDescTxt[1], "Rent out 'Cat Village Above the Clouds'");
  // A goal that names a comic book or a dish names it in English as the catalogue does.
  ItemCatalogue catalogue;
  BuildItemCatalogue(catalogue);
  // Counts the matches, because the name check below would pass without testing anything if no
  // Korean label matched.
  int named = 0;
  for (const CatStoryVO& row : list) {
    for (size_t k = 0; k < row.catQuestDescTxt.size() && k < row.catEnQuestDescTxt.size(); ++k) {
      for (const auto* items : {&catalogue.comicBookItemList, &catalogue.recipeItemList}) {
        for (const ItemVO& item : *items) {
          // The quotes are part of the search, so a name that is merely a piece of a longer one
          // does not match.
          if (row.catQuestDescTxt[k].find("'" + item.itemName + "'") == std::string::npos) continue;
          ++named;
          EXPECT_NE(row.catEnQuestDescTxt[k].find("'" + item.itemEnName + "'"), std::string::npos)
              << row.catEnQuestDescTxt[k] << " should name " << item.itemEnName;
        }
      }
    }
  }
  EXPECT_GT(named, 60);
  // Rows 0 and 32 belong to the same cat, but part one carries the long name and part two the
  // short one.
  EXPECT_EQ(list[32].catEnName, "tigger");
  EXPECT_EQ(list[0].catEnName, "Tiger-patterned cat, 'tigger'");
  EXPECT_EQ(list[34].catQuestCompleteCnt[0], 70'000);
  // This is the number of visits at which quest 0 is offered, and the offer test below relies on
  // it.
  EXPECT_EQ(list[0].visitCnt, 20);
  EXPECT_EQ(list[64].visitCnt, 135);
}

// Runs the story quests inside a full game with a fixed seed. Tests set flags and counters by
// hand, then either let time run or call one operation, and read the counters, ready flags and
// badges.
class StoryQuestTest : public ::testing::Test {
 protected:
  static GameHarness::Options Options() {
    GameHarness::Options o;
    // Fixed so that whatever the game draws at random while time runs is the same on every run.
    o.seed = 3;
    return o;
  }
  void Accept(std::initializer_list<int> quests) {
    for (int q : quests) stories.catQuestAcceptBool[static_cast<size_t>(q)] = true;
  }
  // Sets the completed flags alone; no reward is paid and no window opens.
  void Complete(std::initializer_list<int> quests) {
    for (int q : quests) stories.catQuestCompltedBool[static_cast<size_t>(q)] = true;
  }

  // First among the members, because the references below point into its scene.
  GameHarness h{Options()};
  CatStoryManager& stories = *h.scene->catStoryManager;
  BookCafeManager& cafe = *h.scene->bookCafeManager;
  MissionManager& missions = *h.scene->missionManager;
  ItemManager& items = *h.scene->itemManager;
  GameManager& gm = *h.scene->gameManager;
};

TEST_F(StoryQuestTest, OneBookServedCountsEveryQuestOfItsEventOnceAcceptedAndBelowTarget) {
  // Before acceptance the same event changes nothing.
  cafe.bookKindCat[3] = 27;
  // Seat 3 now holds a cat of kind 27 that wants book 4041, and the click on the next line serves
  // it.
  cafe.guestCatMakeBookID[3] = 4041;
  cafe.GuestCatAskBookItemClick(3);
  EXPECT_EQ(stories.catQuestProgressOneCnt[27], 0);
  EXPECT_EQ(stories.catQuestProgressTwoCnt[59], 0);

  // The same cat's quests in the three parts, 32 apart: 27, 59 and 91. One served book has to
  // reach all of them.
  Accept({27, 59, 91});
  stories.catQuestProgressTwoCnt[91] = 8;  // at its target
  // The seat is filled again before each click, so the result does not depend on what the previous
  // serving left there.
  cafe.bookKindCat[3] = 27;
  cafe.guestCatMakeBookID[3] = 4041;
  cafe.GuestCatAskBookItemClick(3);
  EXPECT_EQ(stories.catQuestProgressOneCnt[27], 1);
  EXPECT_EQ(stories.catQuestProgressTwoCnt[59], 1);
  // Already at its target of 8, so the event passes it by while the two others count.
  EXPECT_EQ(stories.catQuestProgressTwoCnt[91], 8);
  EXPECT_EQ(stories.catQuestProgressOneCnt[59], 0);  // the wake goal is not a book goal

  // Another book for the same cat counts none of them.
  cafe.bookKindCat[3] = 27;
  // The cat is the same and only the book differs, so the event is the pair of both and not the
  // cat alone.
  cafe.guestCatMakeBookID[3] = 4001;
  cafe.GuestCatAskBookItemClick(3);
  EXPECT_EQ(stories.catQuestProgressOneCnt[27], 1);
  EXPECT_EQ(stories.catQuestProgressTwoCnt[59], 1);
}

TEST_F(StoryQuestTest, TheTipQuestAddsTheAmountUntilItIsCompleted) {
  struct Case {
    const char* what;
    bool accepted, completed;
    std::int32_t before;
    // Wider than the counter on purpose: an amount may exceed 32 bits, and the counter has to stop
    // at its maximum and not wrap.
    std::int64_t amount;
    std::int32_t after;
  };
  // The target is tested before the amount is added, and the sum is not cut back to it: 39,990 +
  // 500 gives 40,490, while a counter at 40,000 takes nothing. The completed case starts from 0,
  // so it is the flag and not the target that blocks it.
  const Case cases[] = {
      {"below target: the amount, past the target", true, false, 39'990, 500, 40'490},
      {"doubled in advert mode", true, false, 39'990, 1'000, 40'990},
      {"at its target", true, false, 40'000, 500, 40'000},
      {"completed", true, true, 0, 500, 0},
      {"not accepted", false, false, 0, 500, 0},
      {"a huge amount stays in range", true, false, 0, 9'000'000'000, 2'147'483'647},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one game, so each writes all three values and inherits nothing from the one
    // before.
    stories.catQuestAcceptBool[35] = c.accepted;
    stories.catQuestCompltedBool[35] = c.completed;
    stories.catQuestProgressOneCnt[35] = c.before;
    stories.RaiseQuestCounter(35, 1, c.amount);
    EXPECT_EQ(stories.catQuestProgressOneCnt[35], c.after);
  }
  // Out of range asks change nothing.
  stories.RaiseQuestCounter(35, 2);
  // 96 is the first number past the quest table, though still inside the 500-entry counter lists,
  // so the length of the lists alone would not rule it out.
  stories.RaiseQuestCounter(96, 1);
  stories.RaiseQuestCounter(-1, 1);
  EXPECT_EQ(stories.catQuestProgressTwoCnt[35], 0);
}

TEST_F(StoryQuestTest, QuestZeroIsOfferedWithinFiveSecondsOfItsTwentiethVisit) {
  // Switched off first, so that finding the badges lit later is the work of the offer.
  for (platform::GameObject& badge : h.scene->guestCatManager->bottomDictionryExImg) badge.SetActive(false);
  missions.CatKindVisitCnt[0] = 19;
  // Longer than the five seconds between offer passes, so at least one pass has looked at the
  // count of 19 and declined.
  h.RunFor(5.5);
  EXPECT_FALSE(stories.catQuestReadyBool[0]);
  missions.CatKindVisitCnt[0] = 20;
  h.RunFor(5.0);
  EXPECT_TRUE(stories.catQuestReadyBool[0]);
  for (const platform::GameObject& badge : h.scene->guestCatManager->bottomDictionryExImg)
    EXPECT_TRUE(badge.activeSelf());
}

TEST_F(StoryQuestTest, HoldOffsAndOpenWindowsDelayOffersWithoutUndoingThem) {
  missions.CatKindVisitCnt[1] = 100;
  h.scene->fishGameManager->fishingGameBool = true;
  // A pass falls within this time and must offer nothing while the game is on, although the visits
  // suffice.
  h.RunFor(5.5);
  EXPECT_FALSE(stories.catQuestReadyBool[1]);
  h.scene->fishGameManager->fishingGameBool = false;
  h.scene->groupRoomManager->reservationTutorialBool = true;
  h.RunFor(5.5);
  EXPECT_FALSE(stories.catQuestReadyBool[1]);
  h.scene->groupRoomManager->reservationTutorialBool = false;
  // The condition is checked anew on each pass, so an offer that was held back comes with the next
  // one and is not lost.
  h.RunFor(5.5);
  EXPECT_TRUE(stories.catQuestReadyBool[1]);
  // Part two waits for part one.
  EXPECT_FALSE(stories.catQuestReadyBool[33]);
  // Quest 33 is quest 1 of the next part, 1 + 32, and becomes available through this completion.
  Complete({1});
  h.RunFor(5.5);
  EXPECT_TRUE(stories.catQuestReadyBool[33]);
  // An accepted quest is never offered again.
  stories.catQuestReadyBool[1] = false;
  // The ready flag was just cleared by hand, so a repeated offer would set it again and be
  // noticed.
  Accept({1});
  h.RunFor(5.5);
  EXPECT_FALSE(stories.catQuestReadyBool[1]);
}

TEST_F(StoryQuestTest, TheLastFourPartThreesAreOfferedInTheirChainOrder) {
  // Enough visits for every cat, so what holds the last quests back can only be the chain between
  // them.
  missions.CatKindVisitCnt.assign(32, 200);
  for (int q = 0; q < 64; ++q) stories.catQuestCompltedBool[static_cast<size_t>(q)] = true;
  for (int q = 64; q < 92; ++q) stories.catQuestCompltedBool[static_cast<size_t>(q)] = true;
  std::vector<int> order;
  for (int round = 0; round < 4; ++round) {
    // Called directly in place of waiting for the five-second timer, so that each round is one
    // pass.
    stories.CatQuestReadyPass();
    for (int q = 92; q < 96; ++q) {
      // A ready flag stays set after completion, so the completed flag is needed to pick out new
      // offers. Within a round the numbers are collected in ascending order, so 94, 93 and 92 can
      // appear in that order only if they came in separate rounds.
      if (stories.catQuestReadyBool[static_cast<size_t>(q)] && !stories.catQuestCompltedBool[static_cast<size_t>(q)]) {
        order.push_back(q);
        // Completing the quest here is what lets the next one in the chain be offered in the
        // following round.
        stories.catQuestCompltedBool[static_cast<size_t>(q)] = true;
      }
    }
  }
  EXPECT_EQ(order, (std::vector<int>{94, 93, 92, 95}));
}

TEST_F(StoryQuestTest, AReachedQuestIsMarkedWithinAFrameOfAPassAndACompletedOneNever) {
  // Replaces the scene's icons and badges with bare objects that start inactive, so whatever is
  // active later was switched on by the manager.
  stories.catQuest.clear();
  stories.questCatIconExImg.clear();
  for (int q = 0; q < 96; ++q) {
    stories.catQuest.push_back(h.engine.objects.Create("quest"));
    stories.questCatIconExImg.push_back(h.engine.objects.Create("badge"));
    stories.catQuest.back().SetActive(false);
    stories.questCatIconExImg.back().SetActive(false);
  }
  stories.questCatExImg = h.engine.objects.Create("listBadge");
  Accept({52, 53});
  stories.catQuestProgressOneCnt[53] = 100;
  // One short of the second target of 80. The first counter is full, which shows that a single
  // reached goal is not enough for the badge.
  stories.catQuestProgressTwoCnt[53] = 79;
  stories.questCatExImg.SetActive(false);
  h.RunFor(0.5);
  EXPECT_FALSE(stories.questCatIconExImg[53].activeSelf());
  EXPECT_FALSE(stories.questCatExImg.activeSelf());
  stories.catQuestProgressTwoCnt[53] = 80;
  // Long enough for the next pass over the quests and the frame that follows it.
  h.RunFor(0.35);
  EXPECT_TRUE(stories.questCatIconExImg[53].activeSelf());
  EXPECT_TRUE(stories.questCatExImg.activeSelf());
  // Accepted, not completed quests show their icons.
  EXPECT_TRUE(stories.catQuest[52].activeSelf());
  Complete({52});
  stories.catQuestProgressOneCnt[52] = 3;
  stories.catQuestProgressTwoCnt[52] = 3;
  stories.catQuestProgressThreeCnt[52] = 3;
  // Hidden by hand after completion: a pass that still treated the quest as running would show the
  // icon again.
  stories.catQuest[52].SetActive(false);
  h.RunFor(0.5);
  EXPECT_FALSE(stories.questCatIconExImg[52].activeSelf());
  EXPECT_FALSE(stories.catQuest[52].activeSelf());
}

TEST_F(StoryQuestTest, StateGoalsFollowTheGameOnlyWhileTheirQuestRuns) {
  items.recipeItemBuyBool[7] = true;                    // 5008, quest 10 sub-goal 2
  items.bookCafeItemBuyBool[29] = true;                 // one tier-2 air conditioner
  h.scene->gameManager->SetPopularity(500);
  h.RunFor(0.5);
  EXPECT_EQ(stories.catQuestProgressTwoCnt[10], 0);  // not accepted yet
  EXPECT_EQ(stories.catQuestProgressOneCnt[9], 0);
  // The purchases above were made before this point. State goals are read from what the player
  // owns now, so the next pass credits them although they came first.
  Accept({9, 10, 14, 34, 46});
  h.RunFor(0.35);
  EXPECT_EQ(stories.catQuestProgressOneCnt[10], 1);
  EXPECT_EQ(stories.catQuestProgressTwoCnt[10], 1);
  EXPECT_EQ(stories.catQuestProgressThreeCnt[10], 0);
  EXPECT_EQ(stories.catQuestProgressOneCnt[9], 500);
  // The kitchen item takes the first counter of quest 10 from 1 to 2.
  items.kitchenItemBuyBool[9] = true;
  // Lower than before, to show that the counter copies the current value and does not keep the
  // highest one.
  h.scene->gameManager->SetPopularity(400);
  items.bookCafeItemBuyBool[18] = true;  // a tier-3 table
  gm.SetMoney(1'234);
  h.RunFor(0.35);
  EXPECT_EQ(stories.catQuestProgressOneCnt[10], 2);
  EXPECT_EQ(stories.catQuestProgressOneCnt[9], 400);  // falls with the popularity
  EXPECT_EQ(stories.catQuestProgressOneCnt[14], 1);
  EXPECT_EQ(stories.catQuestProgressOneCnt[34], 1'234);
  EXPECT_EQ(stories.catQuestProgressOneCnt[46], 0);  // no snack bar: sub-goal 1 waits
  EXPECT_EQ(stories.catQuestProgressTwoCnt[46], 1'234);
  // More than a 32-bit counter can hold, so it must stop at 2,147,483,647.
  gm.SetMoney(5'000'000'000);
  h.RunFor(0.35);
  EXPECT_EQ(stories.catQuestProgressOneCnt[34], 2'147'483'647);
  // Completed: the counters keep their last values.
  Complete({9});
  // Differs from the 400 stored last, so an update after completion would be visible.
  h.scene->gameManager->SetPopularity(900);
  h.RunFor(0.35);
  EXPECT_EQ(stories.catQuestProgressOneCnt[9], 400);
}

}  // namespace
}  // namespace game
