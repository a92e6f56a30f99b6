// The cafe floor in the whole scene: arrivals, the kind draw, the catnip lure, first visits, the wish
// timers and the cat-story counters that visits and servings raise.
#include <array>
#include <map>

#include <gtest/gtest.h>

#include "cafe/BookCafeManager.h"
#include "cafe/KitchenManager.h"
#include "cafe/cafe_tables.h"
#include "catalogue/GuestCatManager.h"
#include "frame/TalkManager.h"
#include "harness/GameHarness.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "minigames/FishGameManager.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "stories/CatStoryManager.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;

class CafeFloorTest : public ::testing::Test {
 protected:
  static GameHarness::Options Options() {
    GameHarness::Options o;
    o.start = false;  // each test lays out its cafe first
    o.seed = 7;
    return o;
  }

  void Own(std::vector<bool>& flags, int index) {
    if (flags.size() <= static_cast<size_t>(index)) flags.resize(static_cast<size_t>(index) + 1, false);
    flags[static_cast<size_t>(index)] = true;
  }
  void OwnBook(int id) { Own(items.bookBuyBool, id - 4001); }
  void OwnRecipe(int id) { Own(items.recipeBuyBool, id - 5001); }
  // Owns the comic books and the recipe of kind k's unlock row.
  void OwnRow(int kind) {
    const cafe_tables::UnlockRow& row = cafe_tables::UnlockRows()[static_cast<size_t>(kind)];
    OwnBook(row.books[0]);
    if (row.books[1] != 0) OwnBook(row.books[1]);
    OwnRecipe(row.recipe);
  }
  void MeetEveryCat() { cafe.guestCatFirstVisitBool.assign(39, true); }
  void OpenSeats(int count) {
    for (int i = 0; i < 6; ++i) cafe.tableSet[static_cast<size_t>(i)].SetActive(i < count);
  }
  // Arrivals run from the start as after the tutorial.
  void StartCafe() {
    h.ClearTutorial();
    h.Boot();
    startTime = h.engine.scheduler.Time();
  }
  double Elapsed() const { return h.engine.scheduler.Time() - startTime; }
  // Every story quest with the same three targets.
  void MakeStoryQuests(int target) {
    stories.questCatList.clear();
    for (int q = 0; q < 96; ++q)
      stories.questCatList.emplace_back(q, q / 32 + 1, "", "", 0, 0.0f, std::vector<std::int32_t>{target, target, target},
                                        3, std::vector<std::string>{}, 0, 0, 0, "", "", std::vector<std::string>{}, "",
                                        "", std::vector<std::string>{}, "", "", std::vector<std::string>{}, "", "",
                                        std::vector<std::string>{});
  }

  GameHarness h{Options()};
  BookCafeManager& cafe = *h.scene->bookCafeManager;
  ItemManager& items = *h.scene->itemManager;
  MissionManager& missions = *h.scene->missionManager;
  QuestManager& quests = *h.scene->questManager;
  CatStoryManager& stories = *h.scene->catStoryManager;
  TalkManager& talk = *h.scene->talkManager;
  double startTime = 0;
};

TEST_F(CafeFloorTest, AnAttemptEveryThreeSecondsFromTheStart) {
  OwnRow(0);
  MeetEveryCat();
  OpenSeats(6);
  StartCafe();
  EXPECT_EQ(missions.TotalCatVisitCnt(), 1);  // the first attempt runs at the start itself
  h.RunFor(3.0 - 2 * kFrame);
  EXPECT_EQ(missions.TotalCatVisitCnt(), 1);
  h.Frames(2);
  EXPECT_EQ(missions.TotalCatVisitCnt(), 2);
  h.RunFor(3.0);
  EXPECT_EQ(missions.TotalCatVisitCnt(), 3);
  EXPECT_EQ(missions.DayTotalCatVisitCnt, 3);
  EXPECT_EQ(missions.CatKindVisitCnt[0], 3);
  // Seats fill in order; each guest walks from the door to its seat.
  EXPECT_TRUE(cafe.tableSetBool[0] && cafe.tableSetBool[1] && cafe.tableSetBool[2]);
  EXPECT_FALSE(cafe.tableSetBool[3]);
  platform::PathAgent* walker = cafe.guestCatClone[0].Get<platform::PathAgent>();
  ASSERT_NE(walker, nullptr);
  EXPECT_FLOAT_EQ(walker->speed, 190.0f);
  EXPECT_EQ(walker->target, cafe.guestCatMoveAiTarget[0]);
  EXPECT_TRUE(walker->Arrived());
  EXPECT_EQ(cafe.guestCatClone[0].position(), cafe.guestCatMoveAiTarget[0].position());
}

TEST_F(CafeFloorTest, AWide1440ScreenWalksFaster) {
  MeetEveryCat();
  OpenSeats(6);
  StartCafe();
  cafe.width = 1440;
  struct Case {
    int rows;  // unlock rows owned, from the first
    float speed;
  };
  for (Case c : {Case{1, 250}, Case{16, 250}, Case{17, 240}}) {
    for (int kind = 0; kind < c.rows; ++kind) OwnRow(kind);
    cafe.tableSetBool.assign(6, false);
    cafe.GuestCatMakeMove();
    EXPECT_FLOAT_EQ(cafe.guestCatClone[0].Get<platform::PathAgent>()->speed, c.speed) << c.rows;
  }
  // From level 17 on, an unmet kind 0 just sits down.
  cafe.guestCatFirstVisitBool[0] = false;
  cafe.catNipUseCnt = 1;
  cafe.catNipUseCat = 0;
  cafe.tableSetBool.assign(6, false);
  cafe.GuestCatMakeMove();
  EXPECT_FALSE(cafe.firstCatVisitBool);
  EXPECT_EQ(cafe.bookKindCat[0], 0);
  // Below it kind 0 greets, walking at the greeting's speed.
  items.bookBuyBool.assign(45, false);
  items.recipeBuyBool.assign(62, false);
  OwnRow(0);
  cafe.tableSetBool.assign(6, false);
  cafe.GuestCatMakeMove();
  ASSERT_TRUE(cafe.firstCatVisitBool);
  EXPECT_FLOAT_EQ(cafe.guestCatClone[0].Get<platform::PathAgent>()->speed, 240.0f);
}

TEST_F(CafeFloorTest, TheLowestFreeUsableSeatIsTaken) {
  OwnRow(0);
  MeetEveryCat();
  OpenSeats(6);
  cafe.tableSetBool = {false, true, false, true, true, true};
  StartCafe();
  EXPECT_TRUE(cafe.tableSetBool[0]);
  EXPECT_FALSE(cafe.tableSetBool[2]);
  EXPECT_TRUE(cafe.guestCatClone[0].activeSelf());
  h.RunFor(3.0);
  EXPECT_TRUE(cafe.tableSetBool[2]);
  EXPECT_EQ(missions.TotalCatVisitCnt(), 2);
}

TEST_F(CafeFloorTest, NoFreeSeatCountsAndDrawsNothing) {
  OwnRow(0);
  OpenSeats(2);
  cafe.tableSetBool = {true, true, false, false, false, false};  // seats 2-5 are free but have no table
  cafe.catNipUseCnt = 3;
  cafe.catNipUseCat = 4;
  StartCafe();
  h.RunFor(10);
  EXPECT_EQ(missions.TotalCatVisitCnt(), 0);
  EXPECT_EQ(missions.DayTotalCatVisitCnt, 0);
  EXPECT_EQ(cafe.catNipUseCnt, 3);
  EXPECT_FALSE(cafe.firstCatVisitBool);
  for (int count : missions.CatKindVisitCnt) EXPECT_EQ(count, 0);
}

TEST_F(CafeFloorTest, UnlockLevelAndKindAcceptance) {
  StartCafe();
  struct Case {
    const char* what;
    std::vector<int> rows;           // unlock rows owned, by kind
    std::vector<int> extraBooks, extraRecipes;
    int level;
    std::map<int, int> draws;        // drawn kind -> accepted kind
  };
  const Case cases[] = {
      {"nothing owned", {}, {}, {}, 0, {{0, 0}}},
      {"only row 5", {4}, {}, {}, 5, {{0, 0}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}},
      {"rows 1-3 and row 5", {0, 1, 2, 4}, {}, {}, 5, {{1, 1}, {2, 2}, {3, 4}}},
      {"level 23 with kind 21's first book and dish", {22}, {4019}, {5040}, 23, {{21, 21}, {20, 22}, {0, 0}}},
      {"level 23 without kind 21's first book", {22}, {}, {5040}, 23, {{21, 22}}},
      {"a draw outside 1-31 stays", {22}, {}, {}, 23, {{32, 32}, {-1, -1}}},
  };
  for (const Case& c : cases) {
    items.bookBuyBool.assign(45, false);
    items.recipeBuyBool.assign(62, false);
    for (int kind : c.rows) OwnRow(kind);
    for (int id : c.extraBooks) OwnBook(id);
    for (int id : c.extraRecipes) OwnRecipe(id);
    EXPECT_EQ(cafe.UnlockLevel(), c.level) << c.what;
    for (auto [drawn, kind] : c.draws) EXPECT_EQ(cafe.GuestCatRange(drawn, c.level), kind) << c.what << ", draw " << drawn;
  }
}

TEST_F(CafeFloorTest, TheNewestKindComesUntilItHasGreeted) {
  OwnRow(0);
  OwnRow(1);
  OwnRow(2);
  MeetEveryCat();
  cafe.guestCatFirstVisitBool[2] = false;  // kind 2 has not been yet
  OpenSeats(6);
  h.scene->fishGameManager->fishingGameBool = true;  // a mini game holds the rule and the greeting off
  StartCafe();
  h.RunFor(15);
  EXPECT_FALSE(cafe.firstCatVisitBool);
  int drawnTwo = 0;
  for (int kind : cafe.bookKindCat) drawnTwo += kind == 2;
  EXPECT_LT(drawnTwo, 6);  // drawn as usual: seven draws of three kinds are not all the newest

  h.scene->fishGameManager->fishingGameBool = false;
  cafe.tableSetBool.assign(6, false);
  h.RunFor(3);
  EXPECT_TRUE(cafe.firstCatVisitBool);
  EXPECT_EQ(cafe.bookKindCat[0], 2);
}

TEST_F(CafeFloorTest, ALureForcesItsArrivalsThenClears) {
  OwnRow(0);
  MeetEveryCat();
  OpenSeats(6);
  StartCafe();
  cafe.tableSetBool.assign(6, false);
  cafe.catNipUseCnt = 6;
  cafe.catNipUseCat = 6;
  // The bag's badge and count label (the bag builds them with its own screen).
  BagManager& bag = *h.scene->bagManager;
  bag.catNipUseImg = h.engine.objects.Create("CatNipUseImg");
  bag.catNipUseCntTxt = h.engine.objects.Create("CatNipUseCntTxt");
  bag.catNipUseCntTxt.Add<platform::Text>();
  for (int arrival = 1; arrival <= 7; ++arrival) {
    cafe.tableSetBool[0] = false;
    cafe.GuestCatMakeMove();
    platform::GameObject mark = cafe.guestCatClone[0].GetChild(0);
    if (arrival <= 6) {
      EXPECT_EQ(cafe.bookKindCat[0], 6) << arrival;
      EXPECT_EQ(cafe.comicBookGuestCat[0], 0) << "the drawn kind is kept for the comic room";
      EXPECT_TRUE(cafe.catNipUseBool) << arrival;
      EXPECT_TRUE(mark.activeSelf()) << arrival;
      EXPECT_EQ(cafe.catNipUseCnt, 6 - arrival);
      EXPECT_EQ(bag.catNipUseImg.activeSelf(), arrival < 6) << arrival;
      EXPECT_EQ(bag.catNipUseCntTxt.text(), std::to_string(6 - arrival));
    } else {
      EXPECT_EQ(cafe.bookKindCat[0], 0);
      EXPECT_FALSE(cafe.catNipUseBool);
      EXPECT_FALSE(mark.activeSelf());
    }
  }
  EXPECT_EQ(missions.CatKindVisitCnt[6], 6);
}

TEST_F(CafeFloorTest, ALuredKindOutsideTheStoryCatsTakesTheFallbackWish) {
  OwnRow(0);
  MeetEveryCat();
  OpenSeats(6);
  StartCafe();
  MakeStoryQuests(5);
  for (size_t q = 0; q < 96; ++q) stories.catQuestAcceptBool[q] = true;
  cafe.tableSetBool.assign(6, false);
  cafe.catNipUseCnt = 1;
  cafe.catNipUseCat = 40;  // from a damaged save
  const std::vector<int> visitsBefore = missions.CatKindVisitCnt;
  cafe.GuestCatMakeMove();
  EXPECT_EQ(cafe.bookKindCat[0], 40);
  EXPECT_EQ(cafe.guestCatMakeBookID[0], 4001);
  EXPECT_EQ(cafe.guestCatMakeCookRecipeID[0], 5001);
  EXPECT_EQ(missions.CatKindVisitCnt, visitsBefore);
  EXPECT_FALSE(cafe.firstCatVisitBool);
  EXPECT_TRUE(cafe.guestCatClone[0].activeSelf());
  // Only the every-arrival quests counted.
  EXPECT_EQ(stories.catQuestProgressOneCnt[43], 1);
  EXPECT_EQ(stories.catQuestProgressOneCnt[80], 1);
  EXPECT_EQ(stories.catQuestProgressOneCnt[2], 0);
}

TEST_F(CafeFloorTest, AFirstVisitGreetsThenTheArrivalsGoOn) {
  // The dialogue box's own objects (its screen comes with the dialogue box).
  talk.talkSet = h.engine.objects.Create("TalkSet");
  talk.talkSet.SetActive(false);
  talk.catNameTxt = h.engine.objects.Create("CatNameTxt");
  talk.catNameTxt.Add<platform::Text>();
  talk.catTalkTxt = h.engine.objects.Create("CatTalkTxt");
  talk.catTalkTxt.Add<platform::Text>();
  OwnRow(0);
  OwnBook(4001);
  OpenSeats(6);
  StartCafe();
  // Kind 0 has never been: the first arrival greets instead of sitting down.
  EXPECT_TRUE(cafe.firstCatVisitBool);
  EXPECT_TRUE(cafe.tableSetBool[0]);
  EXPECT_TRUE(cafe.firstCatFadeBlack.activeSelf());
  EXPECT_EQ(cafe.guestCatClone[0].Get<platform::PathAgent>()->target, cafe.guestCatFirstTarget);
  h.RunFor(5.5 - 2 * kFrame);
  EXPECT_FALSE(talk.talkSet.activeSelf());
  EXPECT_EQ(missions.NewCatVisitCnt(), 0);
  h.Frames(2);
  ASSERT_TRUE(talk.talkSet.activeSelf());
  EXPECT_EQ(talk.talkType, "FirstTalk");
  EXPECT_EQ(talk.catNameTxt.text(), "호랑이무늬 고양이 티거");
  EXPECT_EQ(talk.catTalkTxt.text(), "집 근처에 만화카페가 생겼다고 해서 놀러왔다냥~");
  EXPECT_EQ(missions.NewCatVisitCnt(), 1);
  EXPECT_TRUE(cafe.guestCatFirstVisitBool[0]);
  // The greeting spot is reached inside the wait.
  EXPECT_EQ(cafe.guestCatClone[0].position(), cafe.guestCatFirstTarget.position());

  h.RunFor(20);  // nobody else comes while the line is up, though five seats are free
  EXPECT_EQ(missions.TotalCatVisitCnt(), 1);
  EXPECT_EQ(missions.NewCatVisitCnt(), 1);

  // The player taps the line away: the dialogue box hands the greeting back.
  talk.CatTalkEnd();
  EXPECT_FALSE(cafe.firstCatVisitBool);
  EXPECT_FALSE(cafe.firstCatFadeBlack.activeSelf());
  EXPECT_EQ(missions.TotalCatVisitCnt(), 2);  // at once
  EXPECT_TRUE(cafe.tableSetBool[1]);
  EXPECT_EQ(cafe.guestCatClone[0].Get<platform::PathAgent>()->target, cafe.guestCatMoveAiTarget[0]);
  h.RunFor(11.5);
  EXPECT_TRUE(cafe.guestCatAskBookItem[0].activeSelf());
  EXPECT_EQ(missions.NewCatVisitCnt(), 1);
}

TEST_F(CafeFloorTest, BookWishesShowAfterTheSeatsWaits) {
  OwnRow(0);
  OwnBook(4001);
  OwnRecipe(5001);
  MeetEveryCat();
  OpenSeats(6);
  StartCafe();
  std::array<double, 6> shown{};
  shown.fill(-1);
  while (Elapsed() < 30) {
    h.Frames(1);
    for (size_t s = 0; s < 6; ++s)
      if (shown[s] < 0 && cafe.guestCatAskBookItem[s].activeSelf()) shown[s] = Elapsed();
  }
  for (size_t s = 0; s < 6; ++s) {
    const double seated = 3.0 * static_cast<double>(s);
    const double wait = s <= 2 ? 11.5 : 9.5;
    EXPECT_NEAR(shown[s], seated + wait, 2 * kFrame) << "seat " << s;
  }
  // A tapped book brings the dish wish 8 s later.
  ASSERT_TRUE(h.Tap(cafe.guestCatAskBookItem[4]));
  const double tapped = Elapsed();
  EXPECT_FALSE(cafe.guestCatAskBookItem[4].activeSelf());
  EXPECT_TRUE(cafe.bookReadSpeach[4].activeSelf());
  EXPECT_EQ(missions.ComicBookShowCnt(), 1);
  EXPECT_EQ(cafe.comicBookCount[0], 1);
  EXPECT_EQ(cafe.comicBookServingCnt[0], 1);
  h.RunFor(8.0 - 3 * kFrame);
  EXPECT_FALSE(cafe.guestCatAskCookItem[4].activeSelf());
  while (!cafe.guestCatAskCookItem[4].activeSelf() && Elapsed() < tapped + 9) h.Frames(1);
  EXPECT_NEAR(Elapsed() - tapped, 8.0, 2 * kFrame);
}

TEST_F(CafeFloorTest, TheTutorialGuestsBookWishComesSooner) {
  OwnBook(4001);
  StartCafe();
  quests.nextQuest.questID = 1011;
  cafe.StartCoroutine("AskBookItemMake", 0);
  h.RunFor(8.5 - 2 * kFrame);
  EXPECT_FALSE(cafe.guestCatAskBookItem[0].activeSelf());
  h.Frames(2);
  EXPECT_TRUE(cafe.guestCatAskBookItem[0].activeSelf());
}

TEST_F(CafeFloorTest, WishesOfUnboughtStartersWaitForTheTutorial) {
  StartCafe();
  // Without the first comic book the bubble shows but cannot be tapped; without the first recipe the
  // dish wish does not show by itself.
  cafe.StartCoroutine("AskBookItemMake", 1);
  cafe.StartCoroutine("AskCookItemMake", 1);
  h.RunFor(12);
  EXPECT_TRUE(cafe.guestCatAskBookItem[1].activeSelf());
  EXPECT_FALSE(cafe.guestCatAskBookItem[1].interactable());
  EXPECT_FALSE(cafe.guestCatAskCookItem[1].activeSelf());
}

TEST_F(CafeFloorTest, StoryCountersRiseForAcceptedQuestsUpToTheirTargets) {
  OwnRow(0);
  OwnBook(4001);
  OwnRecipe(5001);
  StartCafe();
  MakeStoryQuests(2);
  for (int q : {27, 59, 91, 43, 80}) stories.catQuestAcceptBool[static_cast<size_t>(q)] = true;
  stories.catQuestProgressTwoCnt[91] = 2;  // already at its target

  // A book tap on a kind-27 guest wishing 4041.
  cafe.bookKindCat[3] = 27;
  cafe.guestCatMakeBookID[3] = 4041;
  cafe.GuestCatAskBookItemClick(3);
  EXPECT_EQ(stories.catQuestProgressOneCnt[27], 1);
  EXPECT_EQ(stories.catQuestProgressTwoCnt[59], 1);
  EXPECT_EQ(stories.catQuestProgressTwoCnt[91], 2);
  EXPECT_EQ(stories.catQuestProgressOneCnt[59], 0);
  // Kind 0's own book quest is not accepted: nothing moves.
  cafe.bookKindCat[2] = 0;
  cafe.guestCatMakeBookID[2] = 4001;
  cafe.GuestCatAskBookItemClick(2);
  EXPECT_EQ(stories.catQuestProgressOneCnt[0], 0);

  // Every dish tap feeds quest 43's second sub-goal, whatever the guest; twice reaches the target.
  for (int i = 0; i < 3; ++i) {
    cafe.bookKindCat[1] = 9;
    cafe.guestCatMakeCookRecipeID[1] = 5001;
    cafe.GuestCatAskCookItemClick(1);
  }
  EXPECT_EQ(stories.catQuestProgressTwoCnt[43], 2);
  EXPECT_EQ(missions.CookOrderCnt(), 3);

  // Every arrival feeds quests 43 and 80; a visited kind 0 takes a seat.
  MeetEveryCat();
  OpenSeats(6);
  cafe.tableSetBool.assign(6, false);
  cafe.GuestCatMakeMove();
  EXPECT_EQ(stories.catQuestProgressOneCnt[43], 1);
  EXPECT_EQ(stories.catQuestProgressOneCnt[80], 1);
}

TEST_F(CafeFloorTest, ADishTapTakesABoosterAndOrdersTheDish) {
  OwnRow(0);
  OwnRecipe(5001);
  StartCafe();
  struct Case {
    int boosters;
    int left;
    bool badge;
  };
  for (Case c : {Case{1, 0, false}, Case{3, 2, true}, Case{0, 0, false}}) {
    cafe.cookBoosterCnt = c.boosters;
    cafe.cookBoosterUseImgSet.SetActive(c.boosters > 0);
    cafe.guestCatMakeCookRecipeID[2] = 5001;
    cafe.GuestCatAskCookItemClick(2);
    EXPECT_EQ(cafe.cookBoosterCnt, c.left) << c.boosters;
    EXPECT_EQ(cafe.cookBoosterUseImgSet.activeSelf(), c.badge) << c.boosters;
  }
  EXPECT_EQ(cafe.recipeServingCnt[0], 3);
  EXPECT_NE(h.scene->kitchenManager->bookCafeMakeRecipeItemImg[2].GetImage()->sprite.find("5001"), std::string::npos);
}

TEST_F(CafeFloorTest, TheTutorialGuestGreetsAndStartsTheArrivals) {
  OwnRow(0);
  OwnBook(4001);
  OpenSeats(1);
  h.Boot();  // the tutorial is not over: nobody comes by themselves
  h.RunFor(10);
  EXPECT_EQ(missions.TotalCatVisitCnt(), 0);

  cafe.FirstCatVisitTuto(0);
  EXPECT_EQ(cafe.guestCatClone[0].Get<platform::PathAgent>()->target, cafe.guestCatFirstTarget);
  EXPECT_FALSE(cafe.tableSetBool[0]);
  EXPECT_FALSE(cafe.firstCatVisitBool);
  h.RunFor(5.5);
  EXPECT_EQ(talk.talkType, "FirstTalkTutorialSuccess");
  EXPECT_EQ(missions.NewCatVisitCnt(), 1);
  EXPECT_TRUE(cafe.guestCatFirstVisitBool[0]);

  // Tapping the line away starts the arrivals; during quest 1011 the greeting guest itself sits down.
  quests.nextQuest.questID = 1011;
  platform::GameObject guest = cafe.guestCatClone[0];
  cafe.GuestCatMoveInvoke();
  EXPECT_EQ(missions.TotalCatVisitCnt(), 1);
  EXPECT_EQ(cafe.guestCatClone[0], guest);
  EXPECT_EQ(guest.Get<platform::PathAgent>()->target, cafe.guestCatMoveAiTarget[0]);
  EXPECT_EQ(cafe.guestCatMakeBookID[0], 4001);
  EXPECT_EQ(cafe.guestCatMakeCookRecipeID[0], 5001);
  EXPECT_TRUE(cafe.tableSetBool[0]);
}

TEST_F(CafeFloorTest, ListsFromASaveArePaddedBeforeUse) {
  cafe.countBool = {true, false, true};
  cafe.wallBool.clear();
  cafe.guestCatFirstVisitBool = {true, true};
  cafe.comicBookCount = {4};
  StartCafe();
  ASSERT_EQ(cafe.countBool.size(), 50u);
  EXPECT_TRUE(cafe.countBool[0] && cafe.countBool[2] && !cafe.countBool[1] && !cafe.countBool[49]);
  EXPECT_EQ(cafe.wallBool, std::vector<bool>(50, false));
  ASSERT_EQ(cafe.guestCatFirstVisitBool.size(), 39u);
  EXPECT_TRUE(cafe.guestCatFirstVisitBool[1]);
  EXPECT_FALSE(cafe.guestCatFirstVisitBool[38]);
  cafe.BookShowCnt(4045);
  ASSERT_EQ(cafe.comicBookCount.size(), 500u);
  EXPECT_EQ(cafe.comicBookCount[0], 4);
  EXPECT_EQ(cafe.comicBookCount[44], 1);
}

}  // namespace
}  // namespace game
