// The group room's opening, levels, hourglasses, the lesson played by taps, the story scenes and the
// shop rows kept over a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "group_rooms/group_tables.h"
#include "harness/GameHarness.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/render/render.h"

namespace game {
namespace {

// The start is held back so that MakePlayed can set the level and the lesson before Boot reads
// them. The fixed date keeps day-dependent steps the same in each run.
GameHarness::Options Played(const char* language = "Korean") {
  GameHarness::Options o;
  o.start = false;
  o.language = language;
  o.startTime = LocalDate(2026, 3, 2, 10);
  return o;
}

// Past the main tutorial, so the start keeps the store; the room bought at `level` when above 0.
void MakePlayed(GameHarness& h, int level) {
  h.ClearTutorial();
  // At level 0 the talk index is left alone too, so the room is unopened and its lesson can still
  // be played. With a level above 0, the index 1000 marks the lesson as done.
  if (level > 0) {
    h.scene->groupRoomManager->groupRoomBuyLevel = level;
    h.scene->groupRoomManager->SetReservationTalkIndex(1000);
  }
}

TEST(GroupRoomLevels, LevelTwoTakesItsPriceExactlyAndLevelThreeWaitsForTheGroupToLeave) {
  GameHarness h(Played());
  MakePlayed(h, 1);
  h.Boot();
  GroupRoomManager& g = *h.scene->groupRoomManager;
  GameManager& game = *h.scene->gameManager;
  game.SetPopularity(700);
  // One coin short of the 200,000 that level 2 costs, to test the edge of the price check.
  game.SetMoney(199999);
  g.GroupRoomBuyUpgradePopUp(2);
  EXPECT_FALSE(g.itemPopUpBuyBtn.interactable());
  // The disabled button stops only taps. GroupRoomBuyUpgrade has to check again by itself, or any
  // other caller could buy the level without the money.
  g.GroupRoomBuyUpgrade();  // a stray call is refused inside too
  EXPECT_EQ(g.groupRoomBuyLevel, 1);
  EXPECT_EQ(game.Money(), 199999);

  game.SetMoney(200000);
  g.GroupRoomBuyUpgradePopUp(2);
  EXPECT_EQ(g.itemPriceTxt.text(), "200,000");
  ASSERT_TRUE(g.itemPopUpBuyBtn.interactable());
  // The whole price goes, 200,000 - 200,000 = 0, and popularity rises by 30 from 700 to 730. The
  // level's table takes the place of the one before it.
  ASSERT_TRUE(h.Tap(g.itemPopUpBuyBtn));
  EXPECT_EQ(g.groupRoomBuyLevel, 2);
  EXPECT_EQ(game.Money(), 0);
  EXPECT_EQ(game.Popularity(), 730);
  EXPECT_TRUE(g.groupRoomTable[1].activeSelf());
  EXPECT_FALSE(g.groupRoomTable[0].activeSelf());

  game.SetMoney(1000000);
  game.SetPopularity(2000);
  // A group is now inside, and that alone is the reason the pop-up gives. The upgrade must wait
  // for it to leave, both at the button and inside the direct call.
  g.ReservationStart(3);
  g.GroupRoomBuyUpgradePopUp(3);
  EXPECT_TRUE(g.warningTxt.activeSelf());
  EXPECT_EQ(g.warningTxt.text(), group_tables::GroupInsideLine()[0]);
  EXPECT_FALSE(g.itemPopUpBuyBtn.interactable());
  g.GroupRoomBuyUpgrade();
  EXPECT_EQ(g.groupRoomBuyLevel, 2);
  // The warning speaks the language switched to since the room was built.
  h.scene->uIManager->ApplyLanguage("Japanese");
  // The pop-up has to be opened again to get its text in the new language. Index 2 is the Japanese
  // entry, index 0 the Korean one.
  g.GroupRoomBuyUpgradePopUp(3);
  EXPECT_EQ(g.warningTxt.text(), group_tables::GroupInsideLine()[2]);
}

TEST(GroupRoomLevels, ThePiecesOfEachLevelAndOfABoughtShopRow) {
  GameHarness h(Played());
  MakePlayed(h, 0);
  h.Boot();
  GroupRoomManager& g = *h.scene->groupRoomManager;
  g.ShowLevelLook(3, false);
  for (int t = 0; t < 4; ++t) EXPECT_FALSE(g.groupRoomTable[static_cast<size_t>(t)].activeSelf()) << t;
  g.ShowLevelLook(4, false);
  for (int t = 0; t < 4; ++t) EXPECT_FALSE(g.groupRoomFlowerPot[static_cast<size_t>(t)].activeSelf()) << t;
  // The top tier is put into a known state first. Buying item 3007 shows tier 2 and hides tiers 0
  // and 1, but must not switch tier 3 on or off.
  g.groupRoomTable[3].SetActive(false);
  g.GroupRoomTableBuyUpgrade(3007);
  EXPECT_FALSE(g.groupRoomTable[0].activeSelf());
  EXPECT_FALSE(g.groupRoomTable[1].activeSelf());
  EXPECT_TRUE(g.groupRoomTable[2].activeSelf());
  EXPECT_FALSE(g.groupRoomTable[3].activeSelf()) << "higher tiers are left as they are";
}

TEST(GroupRoomHourglass, ALongGlassWarnsThenEndsTheVisitNextFrameWithItsReward) {
  GameHarness h(Played());
  MakePlayed(h, 1);
  h.Boot();
  GroupRoomManager& g = *h.scene->groupRoomManager;
  BagManager& bag = *h.scene->bagManager;
  bag.sandWatch30Min = 1;
  bag.sandWatch5Min = 3;
  g.ReservationStart(4);  // 3,000 s
  h.scene->talkManager->CatTalkEnd();
  // A 30-minute glass is worth 1,800 seconds, more than the 1,000 left here. That is why the
  // pop-up warns about the waste before the glass is used.
  g.reservationTime[4] = 1000;
  g.SandTimeBagUICall();
  EXPECT_TRUE(g.sandItemUseBool);
  EXPECT_FALSE(g.sandItem[0].activeSelf()) << "the bag never shows the 5-minute glass";
  EXPECT_TRUE(g.sandItem[2].activeSelf());
  g.SandTimeBagDescPopupUICall(2);
  EXPECT_TRUE(g.sendTimeDescWarningTxt.activeSelf());
  EXPECT_EQ(g.sendTimeDescCntTxt.text(), "보유 갯수 : 1");
  ASSERT_TRUE(h.Tap(g.sendTimeDescUseBtn));
  EXPECT_EQ(bag.sandWatch30Min, 0);
  EXPECT_FALSE(g.sandItemUseBool);
  // Using the glass takes it from the bag at once, but the visit ends in the frame loop, so frames
  // must run before the clock and the box are checked. The reward is row 4's full 28,000.
  h.Frames(2);
  EXPECT_FLOAT_EQ(g.reservationTime[4], 0);
  EXPECT_EQ(g.groupRoomBoxMoney[4], 28000);

  // No group inside: the notice instead of the pop-up.
  g.SandTimeBagDescPopupUICall(2);
  EXPECT_TRUE(g.warningSet.activeSelf());
  // Either a closed pop-up or a disabled button is accepted. What must not happen is an open
  // pop-up whose glass can be spent with no group inside.
  EXPECT_FALSE(g.sendTimeBagDescSet.activeSelf() && g.sendTimeDescUseBtn.interactable());
}

TEST(GroupRoomTicket, ATicketOpensThePoolAndCancellingKeepsIt) {
  GameHarness h(Played());
  MakePlayed(h, 2);
  h.Boot();
  GroupRoomManager& g = *h.scene->groupRoomManager;
  BagManager& bag = *h.scene->bagManager;
  bag.groupRoomTicketResale = 1;
  g.ReservationPopUpCall();
  // Level 2's pool is rows 0 to 11. The ticket opens all of them in reservationSetBool, while
  // reservationOrgSetBool keeps the day's five, and cancelling copies back from there.
  ASSERT_TRUE(h.Tap(g.reservationItemUseBtn[0]));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(g.reservationSetBool[static_cast<size_t>(i)], i < 12) << i;
  g.GroupRoomTicketUseCancel();
  EXPECT_EQ(bag.groupRoomTicketResale, 1);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(g.reservationSetBool[static_cast<size_t>(i)], g.reservationOrgSetBool[static_cast<size_t>(i)]);

  g.GroupRoomTicketResaleUse();
  // The ticket is spent here, when a group is really booked, and not when the ticket is chosen.
  // This is what lets a cancel cost nothing.
  g.ReservationStart(10);
  EXPECT_EQ(bag.groupRoomTicketResale, 0);
  EXPECT_TRUE(g.ticketUseImg.activeSelf());
  // Long enough for row 10's visit to end. Its end also ends the ticket's effect, so the list goes
  // back to the day's own offer.
  h.RunFor(5430);
  EXPECT_FALSE(g.ticketResaleUseBool);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(g.reservationSetBool[static_cast<size_t>(i)], g.reservationOrgSetBool[static_cast<size_t>(i)]);
}

// The whole lesson as a player plays it, by taps, from the opening to the daily-mission pop-up.
TEST(GroupRoomLesson, PlayedByTapsFromTheOpeningToTheMissionPopUp) {
  GameHarness h(Played());
  MakePlayed(h, 0);
  h.Boot();
  GroupRoomManager& g = *h.scene->groupRoomManager;
  GameManager& game = *h.scene->gameManager;
  QuestManager& quest = *h.scene->questManager;
  // Just enough for the opening, which takes the whole 50,000. Level 1 is then bought with nothing
  // left.
  game.SetMoney(50000);
  game.SetPopularity(300);
  ASSERT_TRUE(h.Tap("NoticeExitBtn"));
  h.scene->uIManager->MovePlace("GroupRoom");
  h.RunFor(0.6);
  ASSERT_TRUE(h.Tap("GroupRoomOpenBtn"));
  ASSERT_TRUE(h.Tap("GroupRoomOpenStartBtn"));
  EXPECT_EQ(game.Money(), 0);
  EXPECT_TRUE(g.reservationTutorialBool);
  EXPECT_EQ(g.ReservationTalkIndex(), 1);
  ASSERT_TRUE(h.Tap("TalkSet"));  // line 0
  ASSERT_TRUE(h.Tap("TalkSet"));  // line 1: the hand shows the shop button
  EXPECT_EQ(quest.pointer.TargetOf(quest.questPoint), g.groupRoomBottomBtn[0]);
  ASSERT_TRUE(h.Tap(g.groupRoomBottomBtn[0]));
  EXPECT_EQ(g.ReservationTalkIndex(), 3);
  ASSERT_TRUE(h.Tap("TalkSet"));  // line 2
  ASSERT_TRUE(h.Tap("TalkSet"));  // line 3: the hand shows the level 1 entry
  // Each window has a hand of its own, so the checks move from questPoint to shopPopUpPoint and on
  // to the room's two hands. Asking the wrong one would not find the target.
  EXPECT_EQ(quest.pointer.TargetOf(quest.shopPopUpPoint), g.groupRoomInteriorItemSet[0]);
  ASSERT_TRUE(h.Tap("GroupRoomLevelEntry1"));
  h.RunFor(0.4);
  EXPECT_EQ(quest.pointer.TargetOf(g.groupRoomPopUpPoint), g.itemPopUpBuyBtn);
  ASSERT_TRUE(h.Tap(g.itemPopUpBuyBtn));
  EXPECT_EQ(g.groupRoomBuyLevel, 1);
  EXPECT_EQ(game.Popularity(), 320);
  EXPECT_TRUE(g.reservationTableBtn.activeSelf());
  ASSERT_TRUE(h.Tap("TalkSet"));  // line 4: the hand shows the table button
  EXPECT_EQ(quest.pointer.TargetOf(quest.questPoint), g.reservationTableBtn);
  ASSERT_TRUE(h.Tap(g.reservationTableBtn));
  // The lesson's list shows rows 0 to 4, so row 0, which the hand will point at, is sure to be
  // there.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(g.reservationSet[static_cast<size_t>(i)].activeSelf());
  ASSERT_TRUE(h.Tap("TalkSet"));  // line 5
  ASSERT_TRUE(h.Tap("TalkSet"));  // line 6: the hand shows row 0's reserve button
  EXPECT_EQ(quest.pointer.TargetOf(g.reservationQuestPoint), g.reservationBtn[0]);
  ASSERT_TRUE(h.Tap(g.reservationBtn[0]));
  EXPECT_FLOAT_EQ(g.reservationTime[0], 10);
  h.RunFor(3);
  EXPECT_FLOAT_EQ(g.reservationTime[0], 10) << "no countdown before the hourglass";
  ASSERT_TRUE(h.Tap("TalkSet"));  // the group's own line
  ASSERT_TRUE(h.Tap("TalkSet"));  // line 8: the hand shows the hourglass
  EXPECT_EQ(quest.pointer.TargetOf(quest.questPoint), g.sandglassSet);
  ASSERT_TRUE(h.Tap(g.sandglassSet));
  ASSERT_TRUE(h.Tap("TalkSet"));  // line 9
  EXPECT_TRUE(quest.pointer.VisibleHands().empty());
  // One second more than the lesson's 10-second visit, which began to count at the tap on the
  // hourglass. The short visit still pays row 0's full 1,700, and its end switches the lesson flag
  // off.
  h.RunFor(11);
  EXPECT_EQ(g.groupRoomBoxMoney[0], 1700);
  EXPECT_FALSE(g.reservationTutorialBool);
  ASSERT_TRUE(h.Tap("TalkSet"));  // line 10
  EXPECT_EQ(g.ReservationTalkIndex(), GroupRoomManager::kTutorialFinished);
  MissionManager& missions = *h.scene->missionManager;
  EXPECT_TRUE(missions.dayMissionOpenPopup.activeSelf());
  EXPECT_EQ(missions.dayMissionOpenRewardKind, 1);
  for (const platform::GameObject& icon : missions.dayMissionOpenRewardImg) EXPECT_TRUE(icon.activeSelf());
}

TEST(GroupRoomStory, SceneZeroStepsByTapsAndItsEndMarksItSeen) {
  GameHarness h(Played("English"));
  MakePlayed(h, 1);
  h.Boot();
  GroupRoomManager& g = *h.scene->groupRoomManager;
  const std::vector<group_tables::Texts> lines = group_tables::CutsceneLines(0);
  ASSERT_EQ(lines.size(), 5u);
  // The alarm opens the scene of the saved row, so the row has to be set before the call.
  g.reservationIdSave = 0;
  g.CatQuestShotCutAlramUICall();
  ASSERT_TRUE(h.Tap("CatQuestShotCutAlramBtn"));
  // A first viewing has no exit button and must be stepped through. The button appears only in a
  // replay from the gallery.
  EXPECT_FALSE(g.catQuestShotCutExitBtn.activeSelf());
  EXPECT_EQ(g.catQuestShotCutDescTxt.text(), lines[0][1]);
  for (int line = 1; line <= 4; ++line) {
    ASSERT_TRUE(h.Tap(g.catQuestShotCut));
    h.RunFor(0.35);
    EXPECT_EQ(g.catQuestShotCutDescTxt.text(), lines[static_cast<size_t>(line)][1]);
    platform::Animator* a = g.catQuestShotCutIn.GetAnimator();
    // Exactly one picture flag may be on at each line. A flag left over from the line before would
    // show two pictures' states at once.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a->GetBool("Seen_" + std::to_string(i)), i == line);
  }
  // The tap on the last line starts the closing fade. It is still running after 0.9 seconds and
  // done by 1.2, and the scene is then marked as seen, with the three new-story marks switched on.
  ASSERT_TRUE(h.Tap(g.catQuestShotCut));
  h.RunFor(0.9);
  EXPECT_TRUE(g.catQuestShotCut.activeSelf()) << "still fading";
  h.RunFor(0.3);
  EXPECT_FALSE(g.catQuestShotCut.activeSelf());
  EXPECT_FALSE(g.catQuestShotCutFadeBlack.activeSelf());
  EXPECT_TRUE(g.catQuestShotCutBool[0]);
  EXPECT_TRUE(g.sandExImg.activeSelf());
  EXPECT_TRUE(g.catTabExImg.activeSelf());
  EXPECT_TRUE(g.catExImg[0].activeSelf());
}

TEST(GroupRoomStory, AReplayTakesOnlyItsOwnMarkAndUnlocksNothing) {
  GameHarness h(Played());
  MakePlayed(h, 1);
  h.Boot();
  GroupRoomManager& g = *h.scene->groupRoomManager;
  g.catQuestShotCutBool.assign(100, false);
  // Two seen scenes carry a mark, so the test can tell clearing one mark from clearing them all.
  // Scene 4 stays unseen and its button must stay disabled.
  for (int i : {3, 5}) {
    g.catQuestShotCutBool[static_cast<size_t>(i)] = true;
    g.catExImg[static_cast<size_t>(i)].SetActive(true);
  }
  g.catTabExImg.SetActive(true);
  g.sandExImg.SetActive(true);
  g.ReservationPopUpCall();
  g.TopTabChange(1);
  EXPECT_TRUE(g.catQuestViewBtn[3].interactable());
  EXPECT_FALSE(g.catQuestViewBtn[4].interactable());
  ASSERT_TRUE(h.Tap(g.catQuestViewBtn[3]));
  EXPECT_TRUE(g.catQuestShotCutExitBtn.activeSelf());
  EXPECT_FALSE(g.catExImg[3].activeSelf());
  EXPECT_TRUE(g.catExImg[5].activeSelf());
  EXPECT_TRUE(g.catTabExImg.activeSelf());
  EXPECT_TRUE(g.sandExImg.activeSelf());
  ASSERT_TRUE(h.Tap(g.catQuestShotCutExitBtn));
  EXPECT_FALSE(g.catQuestShotCut.activeSelf());
  // Scene 5 holds the last mark. The marks on the tab and outside the window stand for any unseen
  // mark below them, so they go out only now and not after scene 3.
  ASSERT_TRUE(h.Tap(g.catQuestViewBtn[5]));
  EXPECT_FALSE(g.catTabExImg.activeSelf());
  EXPECT_FALSE(g.sandExImg.activeSelf());
  // Still only scenes 3 and 5: a replay must not add to the seen scenes, even when it is left
  // through the exit button.
  EXPECT_EQ(std::count(g.catQuestShotCutBool.begin(), g.catQuestShotCutBool.end(), true), 2);
}

TEST(GroupRoomStory, TheViewerAndTheGalleryAreDrawn) {
  GameHarness h(Played("English"));
  MakePlayed(h, 1);
  h.Boot();
  GroupRoomManager& g = *h.scene->groupRoomManager;
  ASSERT_TRUE(h.Tap("NoticeExitBtn"));
  if (h.Find("DayCheckExitBtn").activeInHierarchy()) {
    ASSERT_TRUE(h.Tap("DayCheckExitBtn"));
  }  // the day's board
  g.catQuestShotCutBool.assign(100, false);
  for (int i : {0, 1, 2, 5, 13}) g.catQuestShotCutBool[static_cast<size_t>(i)] = true;
  g.catExImg[13].SetActive(true);
  g.catTabExImg.SetActive(true);
  g.ReservationPopUpCall();
  g.TopTabChange(1);
  h.RunFor(0.3);
  platform::HeadlessScreen screen(540, 960);
  ASSERT_TRUE(screen.Valid());
  screen.Draw(h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "group_room_gallery.png"));
  g.CatQuestShotCutUIBtnCall(1);
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(h.Tap(g.catQuestShotCut));
    h.RunFor(0.4);
  }
  h.RunFor(1.5);
  screen.Draw(h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "group_room_story.png"));
  EXPECT_NE(g.catQuestShotCutDescTxt.text().find("<color=#BF281E>"), std::string::npos);
}

// A bought shop row of the room, through a save, a quit and a restart on the real save file.
TEST(GroupRoomShopRows, ABoughtRowIsStillBoughtShownAndNotForSaleAfterARestart) {
  GameHarness::Options o = Played();
  o.dataDir = ::testing::TempDir() + "group_room_rows";
  // Files left by an earlier run would be loaded as a save, and the row could then be owned before
  // it is bought.
  std::filesystem::remove_all(o.dataDir);
  {
    // The inner block destroys the first game before the second one opens the same directory, as a
    // real restart would.
    GameHarness h(o);
    MakePlayed(h, 1);
    h.Boot();
    ItemManager& items = *h.scene->itemManager;
    h.scene->gameManager->SetMoney(2000000);
    items.SelectGroupRoomItemPopUp(6);  // item 3007, table tier 2
    items.ItemBuy();
    ASSERT_TRUE(items.groupRoomItemBuyBool[6]);
    h.Quit();
  }
  // MakePlayed is left out here on purpose: whatever the second game knows about the room has to
  // come from the files on disk.
  GameHarness h(o);
  h.Boot();
  ItemManager& items = *h.scene->itemManager;
  GroupRoomManager& g = *h.scene->groupRoomManager;
  EXPECT_TRUE(items.groupRoomItemBuyBool[6]);
  // The purchase has to reach the room as well as the item list. Tier 2 must be shown again at the
  // start, with tier 0 hidden, without a new purchase.
  EXPECT_TRUE(g.groupRoomTable[2].activeSelf());
  EXPECT_FALSE(g.groupRoomTable[0].activeSelf());
  const int64_t money = h.scene->gameManager->Money();
  items.SelectGroupRoomItemPopUp(6);
  items.ItemBuy();
  EXPECT_EQ(h.scene->gameManager->Money(), money) << "an owned row is not sold twice";
  std::filesystem::remove_all(o.dataDir);
}

}  // namespace
}  // namespace game
