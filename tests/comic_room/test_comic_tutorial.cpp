// The comic room's opening and its whole tutorial played by taps on the screen, then the room with
// readers and the page reader drawn headless.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "comic_room/ComicRoomGame.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "harness/PointerChecks.h"
#include "harness/TourWalker.h"
#include "missions/MissionManager.h"
#include "platform/input.h"
#include "platform/render/render.h"

namespace game {
namespace {

using platform::GameObject;

class ComicTutorial : public ComicRoomGame {
 protected:
  void SetUp() override {
    ComicRoomGame::SetUp();
    Boot();
    ReadyToOpen(h);
  }
  // Past the start's windows and lines; the cafe owns book 4001 (the one the tutorial lends), and has the
  // money and fame to open the room.
  static void ReadyToOpen(GameHarness& g) {
    g.scene->uIManager->NoticeSetUIExit();
    g.scene->itemManager->FadeBlickExit();  // the day's check-in board
    TalkManager& talk = *g.scene->talkManager;
    for (int i = 0; i < 10 && talk.talkSet.activeSelf(); ++i) g.Tap(talk.talkSet);
    g.scene->itemManager->bookBuyBool[0] = true;
    g.scene->itemManager->comicBookItemBuyBool[0] = true;
    g.scene->gameManager->SetMoney(150'000);
    g.scene->gameManager->SetPopularity(550);
    g.RunFor(0.6);
  }
  // A row of the room's upgrade list bought as the shop's buy button buys it, paid for on top.
  static void BuyRow(GameHarness& g, int row) {
    ItemManager& items = *g.scene->itemManager;
    const ItemVO& item = items.comicBookRoomItemList[static_cast<size_t>(row)];
    g.scene->gameManager->EarnMoney(item.itemPrice);
    items.selectItemId = item.itemID;
    items.selectItemPrice = item.itemPrice;
    items.selectItemItemAbility_0 = item.itemAbility_0;
    items.selectItemItemAbility_1 = item.itemAbility_1;
    items.selectItemLiftCondition = item.itemLifeCondition;
    items.ItemBuy();
    ASSERT_TRUE(items.comicBookRoomItemBuyBool[static_cast<size_t>(row)]) << row;
  }
  TalkManager& talk() { return *h.scene->talkManager; }
  bool LineOnScreen() { return talk().talkSet.activeSelf(); }
  void CloseLines() {
    for (int i = 0; i < 10 && LineOnScreen(); ++i) h.Tap(talk().talkSet);
  }
  // A tap where a player's finger lands: on whatever is drawn on top there.
  bool TapOnScreen(GameObject button) {
    if (!button.activeInHierarchy()) {
      ADD_FAILURE() << button.name() << " is not on screen";
      return false;
    }
    ScrollIntoView(button);
    const platform::Vec3 at = button.position();
    const platform::Vec2 point{at.x, at.y};
    GameObject top = platform::Input::ButtonAt(h.engine.objects, point);
    EXPECT_EQ(top.name(), button.name()) << "what the finger meets in place of " << button.name();
    h.engine.input.InjectTouch(platform::TouchPhase::Began, point);
    h.Frames(1);
    h.engine.input.InjectTouch(platform::TouchPhase::Ended, point);
    h.Frames(1);
    return top == button;
  }
  // The line on screen is the boss cat's or Ruzu's row `row`; a tap closes it.
  void Line(const std::string& speaker, int row) {
    ASSERT_TRUE(LineOnScreen()) << row;
    EXPECT_EQ(talk().catNameTxt.text(), speaker) << row;
    EXPECT_EQ(talk().catTalkTxt.text(), comic.comicBookQuestList[static_cast<size_t>(row)].questEnDesc) << row;
    // Each speaks in its own face: the boss cat is not drawn with Ruzu's.
    const std::string face = talk().catImg.GetImage()->sprite;
    if (speaker == "- Ruzu -") EXPECT_EQ(face, talk().catSprite[0]) << row;
    else EXPECT_EQ(face, "Talk/Ceo") << row;
    ASSERT_TRUE(TapOnScreen(talk().talkSet)) << row;
  }
  void HandOnAfterMove(GameObject hand, GameObject target) {
    h.RunFor(1.1);
    EXPECT_TRUE(HandOn(hand, target));
  }
  // Buys the shop's one offered row by taps: the shop button, the row, its buy button.
  void BuyInTheTutorial(size_t row) {
    HandOnAfterMove(h.scene->questManager->questPoint, comic.bottomMenuSet[0]);
    EXPECT_TRUE(FrameOn(comic.comicBookFadeWhite, comic.bottomMenuSet[0]));
    ASSERT_TRUE(TapOnScreen(comic.bottomMenuSet[0]));
    ASSERT_TRUE(items.commonUpgradePopUp.activeInHierarchy());
    h.RunFor(1.0);
    ASSERT_TRUE(TapOnScreen(items.comicBookRoomItemImg[row])) << row;
    h.RunFor(1.0);
    ASSERT_TRUE(TapOnScreen(items.buyConFirmBtn)) << row;
    EXPECT_EQ(comic.buyEffectsStarted, ++effects);
    h.RunFor(1.5);  // the buy effect, then the next step
  }
  void Picture(const std::string& name) {
    h.Frames(2);
    platform::HeadlessScreen screen(540, 960);
    ASSERT_TRUE(screen.Valid());
    screen.Draw(h.engine.objects);
    ASSERT_TRUE(screen.SavePng(::testing::TempDir() + name + ".png"));
  }
  int effects = 0;
};

TEST_F(ComicTutorial, TheWholeTutorialByTaps) {
  const std::string boss = "- Boss cat -", ruzu = "- Ruzu -";
  ASSERT_TRUE(comic.comicBookRoomOpenBtn.interactable());
  h.scene->uIManager->MovePlace("ComicBook");
  ASSERT_TRUE(TapOnScreen(comic.comicBookRoomOpenBtn));
  ASSERT_TRUE(comic.comicBookRoomOpenSet.activeSelf());
  ASSERT_TRUE(TapOnScreen(h.Find("ComicBookRoomOpenStartBtn")));
  EXPECT_EQ(game.Money(), 0);
  EXPECT_EQ(h.scene->uIManager->nowPlace, "ComicBook");
  EXPECT_TRUE(comic.comicbookQuestTutoBool);
  Line(ruzu, 0);
  Line(ruzu, 1);
  Line(ruzu, 2);
  EXPECT_EQ(comic.ComicBookQuestIndex(), 3);
  h.RunFor(2);
  EXPECT_FALSE(comic.workImg.activeSelf());
  EXPECT_FALSE(comic.placeMoveBtn.interactable());
  h.RunFor(1.1);
  Picture("comic_tutorial_shop_step");

  BuyInTheTutorial(24);  // the librarian desk
  EXPECT_TRUE(comic.librarianTable[0].activeSelf());
  EXPECT_TRUE(comic.ceoCat.activeSelf());
  Line(boss, 4);
  Line(boss, 5);
  BuyInTheTutorial(0);  // bookshelf 1
  EXPECT_TRUE(comic.nOneBookSelf[0].activeSelf());
  Line(boss, 7);
  Line(boss, 8);
  BuyInTheTutorial(28);  // the return box
  EXPECT_TRUE(comic.returnBook[0].activeSelf());
  Line(boss, 10);

  // Step 11: lend book 4001 from bookshelf 1.
  HandOnAfterMove(h.scene->questManager->questPoint, comic.nOneBookSelf[0]);
  ASSERT_TRUE(TapOnScreen(comic.nOneBookSelf[0]));
  ASSERT_TRUE(comic.bookDictionarySet.activeSelf());
  HandOnAfterMove(comic.bookDictionaryPoint, comic.bookRentalItemBtn[0]);
  ASSERT_TRUE(TapOnScreen(comic.bookRentalItemBtn[0]));
  h.RunFor(0.3);  // the pop-up grows in
  HandOnAfterMove(comic.descPoint, comic.bookRentalBtn);
  ASSERT_TRUE(TapOnScreen(comic.bookRentalBtn));
  EXPECT_TRUE(comic.bookRentalBool[0]);
  Line(boss, 12);
  Line(boss, 13);
  EXPECT_FALSE(comic.bookDictionarySet.activeSelf());

  // Step 14: the return box; opening it brings the book back 5 s later.
  HandOnAfterMove(h.scene->questManager->questPoint, comic.returnBook[0]);
  EXPECT_EQ(comic.ComicBookQuestIndex(), 15);
  ASSERT_TRUE(TapOnScreen(comic.returnBook[0]));
  EXPECT_EQ(comic.ComicBookQuestIndex(), 16);
  EXPECT_NEAR(comic.bookRentalTime[0], 5, 0.05);  // a frame has run since
  h.RunFor(5.5);
  ASSERT_TRUE(LineOnScreen());
  EXPECT_EQ(talk().catTalkTxt.text(), comic.comicBookQuestList[16].questEnDesc);
  HandOnAfterMove(comic.returnPoint, comic.ComicBookReturnRewardBtn[0]);
  Picture("comic_tutorial_collect_step");
  // The line stays while the fee is collected through it.
  ASSERT_TRUE(TapOnScreen(comic.ComicBookReturnRewardBtn[0]));
  EXPECT_EQ(game.Money(), 200);
  Line(boss, 17);

  // The end: the room is the player's, the gate quest is next and the daily rental row is offered.
  EXPECT_TRUE(comic.comicBookQuestClear);
  EXPECT_FALSE(comic.comicbookQuestTutoBool);
  EXPECT_EQ(comic.ComicBookQuestIndex(), 18);
  EXPECT_TRUE(comic.questBtn.activeSelf());
  EXPECT_TRUE(comic.placeMoveBtn.interactable());
  EXPECT_FALSE(comic.comicBookFadeBlack.activeSelf());
  EXPECT_TRUE(h.scene->questManager->pointer.VisibleHands().empty());
  MissionManager& missions = *h.scene->missionManager;
  EXPECT_TRUE(missions.dayMissionOpenPopup.activeSelf());
  EXPECT_FALSE(items.scene().fadeBlack.interactable());  // a tap beside the pop-up does not close it
  EXPECT_EQ(missions.dayMissionOpenRewardKind, 1);
}

// The tour as a player taps through it, whatever state the room is in: a line is tapped away, a step's
// button is tapped where its hand points.
std::vector<TourRule> ComicTourRules(GameHarness& g) {
  ComicBookManager* m = g.scene->comicBookManager;
  ItemManager* items = g.scene->itemManager;
  TalkManager* talk = g.scene->talkManager;
  QuestManager* quest = g.scene->questManager;
  GameHarness* h = &g;
  auto step = [m] { return m->ComicBookQuestIndex(); };
  auto purchase = [m, step] { return m->comicbookQuestTutoBool && ComicBookManager::TutorialPurchaseStep(step()); };
  auto row = [step] { return step() == 3 ? 24 : step() == 6 ? 0 : 28; };
  auto shownTier = [](const std::vector<GameObject>& tiers) {
    for (GameObject t : tiers)
      if (t.activeSelf()) return t;
    return tiers.front();
  };
  return {
      {"the fee through the line", [=] { return step() == 17 && Shown(m->comicBookRentalReturnSet); },
       [=] { return m->ComicBookReturnRewardBtn[0]; }, [=] { return m->returnPoint; }},
      {"a line", [=] { return talk->talkSet.activeSelf(); }, [=] { return talk->talkSet; }, nullptr},
      {"open the room", [=] { return step() == 0 && !m->comicbookQuestTutoBool && !m->comicBookRoomOpenSet.activeSelf(); },
       [=] { return m->comicBookRoomOpenBtn; }, nullptr},
      {"confirm the opening", [=] { return Shown(m->comicBookRoomOpenSet); },
       [=] { return h->Find("ComicBookRoomOpenStartBtn"); }, nullptr},
      {"buy", [=] { return purchase() && Shown(items->buyPopUpSet); }, [=] { return items->buyConFirmBtn; },
       [=] { return quest->shopPopUpPoint; }},
      {"the shop's row", [=] { return purchase() && Shown(items->commonUpgradePopUp); },
       [=] { return items->comicBookRoomItemImg[static_cast<size_t>(row())]; }, [=] { return quest->shopPopUpPoint; }},
      {"the shop", [=] { return purchase() && m->bottomMenuSet[0].interactable(); }, [=] { return m->bottomMenuSet[0]; },
       [=] { return quest->questPoint; }},
      {"lend the book", [=] { return step() == 11 && Shown(m->bookRentalDescPopup); }, [=] { return m->bookRentalBtn; },
       [=] { return m->descPoint; }},
      {"the book", [=] { return step() == 11 && Shown(m->bookDictionarySet); }, [=] { return m->bookRentalItemBtn[0]; },
       [=] { return m->bookDictionaryPoint; }},
      {"bookshelf 1", [=] { return step() == 11; }, [=] { return shownTier(m->nOneBookSelf); },
       [=] { return quest->questPoint; }},
      {"the return box", [=] { return step() == 15; }, [=] { return shownTier(m->returnBook); },
       [=] { return quest->questPoint; }},
  };
}

bool ComicTourOver(GameHarness& g) {
  return g.scene->comicBookManager->comicBookQuestClear && g.scene->missionManager->dayMissionOpenPopup.activeSelf();
}

// Every way into and through the tour ends with the room open and the daily rental row offered.
TEST_F(ComicTutorial, TheTourByTapsEndsWhateverThePlayerDidBefore) {
  struct Case {
    const char* name;
    std::vector<int> ownedRows;  // upgrade list rows bought in the shop before the room opens
  };
  const Case cases[] = {
      {"a fresh room", {}},
      {"the free bookshelf bought first", {0}},
      {"shelf, desk and return box bought first", {0, 24, 28}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness g(Options());
    Prepare(g);
    g.Boot();
    ReadyToOpen(g);
    for (int r : c.ownedRows) BuyRow(g, r);
    g.RunFor(2);
    g.scene->uIManager->MovePlace("ComicBook");
    TourWalker walk(g, ComicTourRules(g), [&] { return ComicTourOver(g); });
    ASSERT_TRUE(walk.Walk());
    EXPECT_EQ(std::count(walk.trail().begin(), walk.trail().end(), "the shop's row"), 3 - std::ssize(c.ownedRows));
    ComicBookManager& m = *g.scene->comicBookManager;
    EXPECT_EQ(m.ComicBookQuestIndex(), 18);
    EXPECT_TRUE(m.questBtn.activeSelf());
    EXPECT_TRUE(g.scene->questManager->pointer.VisibleHands().empty());
  }
}

// At every turn of the tour the player does something else: closes the game (also until the next day), taps
// beside the open window, or taps the room's other buttons; the tour still plays to its end by taps.
TEST_F(ComicTutorial, TheTourSurvivesARestartATapOutsideAndOtherButtonsAtEveryTurn) {
  enum class Upset { Restart, TapOutside, OtherButtons, RestartNextDay };
  auto boot = [](GameHarness& g) {
    Prepare(g);
    g.Boot();
  };
  auto rules = [](GameHarness& g) {
    std::vector<TourRule> r = StartBoardRules(g);
    for (TourRule& t : ComicTourRules(g)) r.push_back(std::move(t));
    ComicBookManager& m = *g.scene->comicBookManager;
    ItemManager& items = *g.scene->itemManager;
    r.push_back(WindowInTheWayRule(g, {m.comicBookRentalReturnSet, m.bookDictionarySet, m.bookRentalDescPopup,
                                       m.comicBookRoomOpenSet, items.commonUpgradePopUp, items.buyPopUpSet}));
    return r;
  };
  // The taps of an undisturbed walk.
  size_t turns = 0;
  {
    GameHarness g(Options());
    boot(g);
    ReadyToOpen(g);
    g.scene->uIManager->MovePlace("ComicBook");
    TourWalker walk(g, rules(g), [&] { return ComicTourOver(g); });
    ASSERT_TRUE(walk.Walk());
    turns = walk.trail().size();
  }
  for (Upset upset : {Upset::Restart, Upset::TapOutside, Upset::OtherButtons, Upset::RestartNextDay}) {
    for (size_t turn = 1; turn < turns; ++turn) {
      SCOPED_TRACE(::testing::Message() << "upset " << static_cast<int>(upset) << " before tap " << turn);
      GameHarness g(Options());
      boot(g);
      ReadyToOpen(g);
      g.scene->uIManager->MovePlace("ComicBook");
      TourWalker first(g, rules(g), [&] { return ComicTourOver(g); });
      ASSERT_TRUE(first.Walk([&] { return first.trail().size() >= turn; }));
      if (ComicTourOver(g)) break;
      g.RunFor(TourWalker::kSettle);
      if (upset == Upset::Restart || upset == Upset::RestartNextDay) {
        g.Quit();
        GameHarness::Options o = Options();
        o.dataDir = g.dataDir();
        // On the next day the day's first windows open over the tour.
        if (upset == Upset::RestartNextDay) o.startTime = LocalDate(2026, 3, 3, 10, 0, 0);
        GameHarness again(o);
        boot(again);
        // Closed before the room opened: the player goes back to the room to open it.
        if (again.scene->comicBookManager->ComicBookQuestIndex() == 0) again.scene->uIManager->MovePlace("ComicBook");
        TourWalker rest(again, rules(again), [&] { return ComicTourOver(again); });
        ASSERT_TRUE(rest.Walk());
        EXPECT_EQ(again.scene->comicBookManager->ComicBookQuestIndex(), 18);
        continue;
      }
      ComicBookManager& m = *g.scene->comicBookManager;
      if (upset == Upset::TapOutside) {
        platform::GameObject top = g.scene->uIManager->windows.Top();
        platform::Vec2 beside;
        if (top.IsValid() && PointOutside(top, beside)) g.TapAt(beside);
      } else {
        for (platform::GameObject b : {m.bottomMenuSet[1], m.bottomMenuSet[2], m.bottomMenuSet[3], m.placeMoveBtn,
                                       m.tipBtn, m.questBtn, g.Find("BagBtn"), g.Find("OptionBtn")})
          if (b.IsValid()) g.TapOnScreen(b);
      }
      TourWalker rest(g, rules(g), [&] { return ComicTourOver(g); });
      ASSERT_TRUE(rest.Walk());
    }
  }
}

TEST_F(ComicTutorial, ARestartInTheMiddleSpeaksTheStepAgain) {
  comic.ComicBookRoomOpenStart();
  ASSERT_TRUE(LineOnScreen());  // Ruzu's first line; the game closes here
  h.Quit();

  GameHarness::Options o = Options();
  o.dataDir = h.dataDir();
  GameHarness again(o);
  Prepare(again);
  again.Boot();
  ComicBookManager& room = *again.scene->comicBookManager;
  EXPECT_TRUE(room.comicbookQuestTutoBool);
  EXPECT_EQ(again.scene->uIManager->nowPlace, "ComicBook");
  ASSERT_TRUE(again.scene->talkManager->talkSet.activeSelf());
  EXPECT_EQ(again.scene->talkManager->catTalkTxt.text(), room.comicBookQuestList[1].questEnDesc);
  EXPECT_EQ(room.ComicBookQuestIndex(), 2);
}

TEST_F(ComicTutorial, ARestartWhileTheBookIsOutPointsAtTheReturnBoxAgain) {
  OpenRoomWithoutTutorial();
  comic.comicBookQuestClear = false;
  comic.SetComicBookQuestIndex(15);
  Buy(6701);
  h.Quit();

  GameHarness::Options o = Options();
  o.dataDir = h.dataDir();
  GameHarness again(o);
  Prepare(again);
  again.Boot();
  ComicBookManager& room = *again.scene->comicBookManager;
  // The start's boards come over the room; the hand shows once they are closed.
  again.Tap("DayCheckExitBtn");
  again.Tap("NoticeExitBtn");
  again.RunFor(1.1);
  EXPECT_TRUE(room.comicbookQuestTutoBool);
  EXPECT_TRUE(HandOn(again.scene->questManager->questPoint, room.returnBook[0]));
  EXPECT_TRUE(room.returnBook[0].interactable());
}

TEST_F(ComicRoomGame, TheRoomWithReadersAndThePageReaderAreDrawn) {
  OpenRoomWithoutTutorial();
  Boot();
  h.scene->uIManager->NoticeSetUIExit();
  items.FadeBlickExit();
  for (int id : {6601, 6001, 6101, 6051, 6701, 6801, 6901, 6151}) Buy(id);
  for (size_t b = 0; b < 6; ++b) items.comicBookItemBuyBool[b] = items.bookBuyBool[b] = true;
  h.RunFor(2);
  for (int i = 0; i < 10 && h.scene->talkManager->talkSet.activeSelf(); ++i) h.Tap(h.scene->talkManager->talkSet);
  items.FadeBlickExit();
  h.scene->uIManager->MovePlace("ComicBook");
  comic.guestDrawOverride = 90;
  for (int kind : {2, 7, 20}) comic.ComicBookGuestCatMakeMove(kind);
  h.RunFor(8);
  for (size_t s = 0; s < 3; ++s) EXPECT_TRUE(comic.bookRead[s].activeSelf()) << s;
  h.Frames(2);
  platform::HeadlessScreen screen(540, 960);
  ASSERT_TRUE(screen.Valid());
  screen.Draw(h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "comic_room_readers.png"));

  // Three returns of book 4001 open every part of its picture comic.
  comic.bookRentalCnt[0] = 3;
  comic.SelectComicBookIndexPopupCall(0);
  h.RunFor(0.3);
  EXPECT_EQ(comic.comicBookReadCntTxt_0[0].text(), "(3 / 1)");
  EXPECT_EQ(comic.comicBookIndexDesc_0[2].text(), "Red cape cat, Vol. 3");
  EXPECT_TRUE(comic.comicBookShowBtn_0[6].interactable());
  screen.Draw(h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "comic_book_index.png"));
  comic.SelectComicBookIndexPopupCall(1);
  h.Frames(1);
  EXPECT_EQ(comic.comicBookReadCntTxt_1[6].text(), "(0 / 70)");
  EXPECT_FALSE(comic.comicBookShowBtn_1[0].interactable());

  comic.ComicBookShowUICall(0);
  EXPECT_TRUE(comic.ComicBookReadSet.activeSelf());
  EXPECT_FALSE(comic.priusBtn.activeSelf());
  comic.ComicBookNext("minus");  // on the first page: stays
  EXPECT_EQ(comic.comicBookAniIndex, 0);
  comic.ComicBookNext("plus");
  EXPECT_TRUE(comic.priusBtn.activeSelf());
  EXPECT_TRUE(comic.readerPages[0][1].activeSelf());
  h.Frames(2);
  screen.Draw(h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "comic_reader.png"));
  for (int i = 0; i < 4; ++i) comic.ComicBookNext("plus");  // past the last page: the reader closes
  EXPECT_FALSE(comic.ComicBookReadSet.activeSelf());
}

}  // namespace
}  // namespace game
