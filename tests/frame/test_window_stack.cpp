// The windows over the places: the one opened last is drawn on top, its dimming under it, and takes the
// taps; a closed window goes back where it was built; the back key closes the top window and keeps the place.
#include <string>
#include <vector>

#include "catalogue/GuestCatManager.h"
#include "comic_room/ComicBookManager.h"
#include "frame/window_tables.h"
#include "garret/GarretFixture.h"
#include "harness/Fingers.h"
#include "group_rooms/GroupRoomManager.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "minigames/DdongVoidManager.h"
#include "minigames/FishGameManager.h"
#include "minigames/FlatBirdManager.h"
#include "minigames/MiniGameManager.h"
#include "minigames/MoleGameManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "scene/room_parts.h"
#include "shop/CashShopManager.h"
#include "stories/CatStoryManager.h"
#include "workers/ArbeitManager.h"

namespace game {
namespace {

using platform::GameObject;

// Shown on screen: some windows close by shrinking to nothing.
bool Shown(GameObject o) { return o.activeInHierarchy() && o.lossyScale().x > 0; }

bool Within(GameObject o, GameObject root) {
  for (; o.IsValid(); o = o.parent())
    if (o == root) return true;
  return false;
}

class WindowStackTest : public GarretFixture {
 protected:
  // A player past the tutorial with the group room open.
  void BootPlayed() {
    room.groupRoomBuyLevel = 1;
    room.SetReservationTalkIndex(1000);
    Boot();
  }
  GameObject HitAt(platform::Vec2 at) const { return platform::Input::HitTest(h.engine.objects, at); }
  struct BackKeyCase {
    const char* place;
    std::function<void()> open;
    std::vector<GameObject> windows;  // top first: each back key closes the next
  };
  // Opens the case's windows in its place, then the back key closes them one by one and keeps the place.
  void BackKeyClosesEachInTurn(const BackKeyCase& c) {
    ui.MovePlace(c.place);
    c.open();
    h.RunFor(0.6);
    for (const GameObject window : c.windows) {
      SCOPED_TRACE(std::string(c.place) + " " + window.name());
      ASSERT_TRUE(Shown(window)) << window.name();
      BackKey();
      h.RunFor(0.6);
      EXPECT_FALSE(Shown(window)) << window.name();
      EXPECT_EQ(ui.nowPlace, c.place);
      EXPECT_FALSE(ui.saveExitFadeBlack.activeSelf()) << "the back key offered to quit";
    }
  }
  std::vector<std::string> CanvasOrder() const {
    std::vector<std::string> names;
    const GameObject canvas = h.Find("Canvas");
    for (int i = 0; i < canvas.childCount(); ++i) names.push_back(canvas.GetChild(i).name());
    return names;
  }

  GroupRoomManager& room = *h.scene->groupRoomManager;
  CashShopManager& shop = *h.scene->cashShopManager;
  DayCheckManager& board = *h.scene->dayCheckManager;
};

TEST_F(WindowStackTest, EveryListedWindowIsFoundWithItsDimmingAndItsCloseButton) {
  BootPlayed();
  const GameObject canvas = h.Find("Canvas");
  const std::vector<WindowRow> rows = h.scene->Windows();
  EXPECT_EQ(rows.size(), 80u) << "every room lists its windows";
  for (const WindowRow& row : rows) {
    const GameObject window = row.window(*h.scene);
    SCOPED_TRACE(window.name());
    ASSERT_TRUE(window.IsValid());
    EXPECT_EQ(window.parent(), canvas);
    if (row.dim) {
      const GameObject dim = row.dim(*h.scene);
      ASSERT_TRUE(dim.IsValid());
      EXPECT_EQ(dim.parent(), canvas);
      EXPECT_LT(dim.GetSiblingIndex(), window.GetSiblingIndex()) << "the dimming is drawn under its window";
    }
    if (!row.close.empty()) {
      const GameObject close = window_tables::Inside(window, row.close);
      ASSERT_TRUE(close.IsValid()) << row.close;
      EXPECT_NE(close.GetButton(), nullptr);
    }
  }
}

TEST_F(WindowStackTest, TheWindowOpenedLastTakesTheTapWhereItCoversTheOther) {
  BootPlayed();
  ui.MovePlace("GroupRoom");
  h.RunFor(0.5);
  const std::vector<std::string> built = CanvasOrder();
  struct Window {
    const char* name;
    std::function<void()> open;
    GameObject object;
    GameObject close;
    bool dims;  // shows a dimming over what lies behind it
  };
  const Window list{"list", [&] { room.ReservationPopUpCall(); }, room.reservationPopUp, h.Find("ReservationPopUpExitBtn"), false};
  const Window checkIn{"check-in", [&] { board.DayCheckUICall(); }, board.dayCheckSet, h.Find("DayCheckExitBtn"), true};
  const Window cashShop{"cash shop", [&] { shop.CashShopUICall(); }, shop.cashShopSet, h.Find("CashShopExitBtn"), true};
  struct Case {
    const Window& first;
    const Window& second;
  };
  const Case cases[] = {{list, checkIn}, {list, cashShop}, {checkIn, list}, {cashShop, list}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first.name) + " then " + c.second.name);
    c.first.open();
    h.RunFor(0.6);
    c.second.open();
    h.RunFor(0.6);
    ASSERT_TRUE(c.first.object.activeInHierarchy());
    ASSERT_TRUE(c.second.object.activeInHierarchy());
    Shot("window_stack_" + std::to_string(&c - cases) + ".png");
    // Where both lie, the finger reaches the second; beside it, its dimming keeps the first from the tap.
    EXPECT_TRUE(Within(HitAt({0, 0}), c.second.object)) << HitAt({0, 0}).name();
    if (c.second.dims) {
      const platform::Vec2 beside{0, -640};  // on the list's last row, below the board and the shop
      EXPECT_FALSE(Within(HitAt(beside), c.first.object)) << HitAt(beside).name();
    }
    // Closed by its X, the second gives the tap back to the first, which closes in turn.
    EXPECT_TRUE(TouchAt(c.second.close));
    EXPECT_FALSE(c.second.object.activeInHierarchy());
    EXPECT_TRUE(Within(HitAt({0, 0}), c.first.object)) << HitAt({0, 0}).name();
    EXPECT_TRUE(TouchAt(c.first.close));
    EXPECT_FALSE(c.first.object.activeInHierarchy());
    items.FadeBlickExit();
    h.Frames(1);
    EXPECT_EQ(CanvasOrder(), built) << "closed windows go back where they were built";
  }
}

TEST_F(WindowStackTest, TheBackKeyClosesTheTopWindowAndKeepsThePlace) {
  OpenGarret(2, {0});
  garden.silverVineOpenBool = true;
  garden.silverVineTutorialCompleteBool = true;
  garden.silverVineBuyBool.assign(7, true);
  BootPlayed();
  GuestCatManager& cats = *h.scene->guestCatManager;
  CatStoryManager& stories = *h.scene->catStoryManager;
  FlatBirdManager& bird = *h.scene->flatBirdManager;
  const BackKeyCase cases[] = {
      {"Garret", [&] { garret.GarretCatDictionaryUICall(); }, {garret.garretCatDictionarySet}},
      {"Garret",
       [&] {
         garret.GarretCatDictionaryUICall();
         garret.GarretCatDictionaryDescUICall(0);
       },
       {garret.GarretCatDictionaryDesc, garret.garretCatDictionarySet}},
      {"Garret", [&] { garret.GarretRoomOpenUICall(3); }, {garret.garretLockOpenSet}},
      {"SilverVine", [&] { garden.SilverVineWaterUICall(2); }, {garden.silverVineWaterSet}},
      {"SilverVine", [&] { garden.FlatBirdGameArbeitWakeUpUICall(); }, {garden.arbeitWakeUpSet}},
      {"BookCafe", [&] { stories.CatQuestUiCall(); }, {stories.catQuestSet}},
      {"SilverVine", [&] { bird.FlatBirdGameUICall(); }, {bird.flatBirdBack}},
      {"SilverVine",
       [&] {
         bird.FlatBirdGameUICall();
         bird.HeartPlusUICall();
       },
       {bird.heartPlusSet, bird.flatBirdBack}},
      {"GroupRoom", [&] { cats.CatDictionaryUICall(); }, {h.Find("CatDictionary")}},
      {"GroupRoom",
       [&] {
         cats.CatDictionaryUICall();
         cats.SelectGuestCatPopUp(1);
       },
       {cats.descPopUpSet, h.Find("CatDictionary")}},
  };
  for (const BackKeyCase& c : cases) {
    BackKeyClosesEachInTurn(c);
    EXPECT_FALSE(h.scene->fadeBlack.activeSelf()) << "the dimming stayed after the last window";
  }
}

TEST_F(WindowStackTest, TheBackKeyClosesTheShellShopWorkerComicAndMiniGameWindows) {
  BootPlayed();
  const SceneContext& s = *h.scene;
  const BackKeyCase cases[] = {
      {"BookCafe", [&] { ui.OptionUICall(); }, {ui.optionSet}},
      {"BookCafe", [&] { ui.CloudUICall("Save"); }, {ui.cloudUISet}},
      {"BookCafe", [&] { s.bagManager->BagSetUICall(); }, {s.bagManager->bagSet}},
      {"BookCafe", [&] { s.itemManager->CommonUpgradePopUpCall("BookCafe"); }, {s.itemManager->commonUpgradePopUp}},
      {"BookCafe", [&] { s.missionManager->MissionUIPopUpCall(); }, {s.missionManager->missionPopUpSet}},
      {"BookCafe", [&] { s.arbeitManager->ArbeitRecruitPopUpCall(); }, {s.arbeitManager->arbeitPopUp}},
      {"BookCafe",
       [&] {
         s.arbeitManager->ArbeitRecruitPopUpCall();
         s.arbeitManager->ArbeitShopDescPopUp(0);
       },
       {s.arbeitManager->arbeitCatShopDescPopUp, s.arbeitManager->arbeitPopUp}},
      {"BookCafe", [&] { s.comicBookManager->ComicBookRoomOpenUICall(); }, {s.comicBookManager->comicBookRoomOpenSet}},
      {"BookCafe", [&] { s.miniGameManager->MiniGameOpenUICall(0); }, {s.miniGameManager->miniGameOpenUISet}},
      {"BookCafe",
       [&] {
         s.itemManager->CommonUpgradePopUpCall("BookCafe");
         s.itemManager->SelectBookCafeItemPopUp(0);
       },
       {s.itemManager->buyPopUpSet, s.itemManager->commonUpgradePopUp}},
      {"BookCafe",
       [&] {
         s.itemManager->CommonUpgradePopUpCall("BookCafe");
         s.itemManager->QuestionSetUICall();
       },
       {s.itemManager->questionSet, s.itemManager->commonUpgradePopUp}},
      {"BookCafe",
       [&] {
         ui.OptionUICall();
         ui.LocalizationUiCall();
       },
       {ui.localizationSet, ui.optionSet}},
      {"BookCafe", [&] { s.questManager->QuestInIt(); }, {s.questManager->questSet}},
      {"BookCafe", [&] { ui.NoticeSetUICall(); }, {ui.noticeSet}},
      {"Launderette", [&] { s.miniGameManager->DdongGameUiCall(); }, {s.miniGameManager->ddongGameSet}},
      {"Launderette", [&] { s.fishGameManager->FishGameUICall(); }, {WindowOf(s.fishGameManager->startResultBtn[0])}},
      {"Launderette", [&] { s.moleGameManager->ModeGameUICall(); }, {WindowOf(s.moleGameManager->startResultBtn[0])}},
  };
  for (const BackKeyCase& c : cases) {
    BackKeyClosesEachInTurn(c);
    h.scene->fadeBlack.SetActive(false);  // the recruit window's and the hub dialog's X leave the shared dimming
  }
}

// The quest scroll stands on the places: every window's dimming covers it, the shared one and a room's own, and
// it takes no tap through them; its own window shows over the shared dimming.
TEST_F(WindowStackTest, TheQuestScrollLiesUnderEveryWindowsDimming) {
  OpenGarret(1, {});
  BootPlayed();
  QuestManager& quest = *h.scene->questManager;
  const GameObject scroll = quest.questBtn;
  scroll.SetActive(true);
  h.Frames(1);
  ASSERT_TRUE(Reaches(h, scroll));
  struct Case {
    const char* place;
    std::function<void()> open;
    GameObject dim;
  };
  const Case cases[] = {
      {"BookCafe", [&] { shop.CashShopUICall(); }, h.scene->fadeBlack},
      {"BookCafe", [&] { h.scene->bagManager->BagSetUICall(); }, h.scene->fadeBlack},
      {"Garret", [&] { garret.GarretRoomOpenUICall(1); }, garret.garretLockOpenSetFadeBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dim.name());
    ui.MovePlace(c.place);
    c.open();
    h.RunFor(0.6);
    ASSERT_TRUE(c.dim.activeInHierarchy());
    const platform::Vec3 at = scroll.position();
    EXPECT_FALSE(Within(HitAt({at.x, at.y}), scroll)) << "the scroll takes a tap through the dimming";
    bool dimAfter = false, seenScroll = false;
    h.engine.objects.ForEachInDrawOrder([&](GameObject o, bool) {
      if (o == scroll) seenScroll = true;
      if (o == c.dim && seenScroll) dimAfter = true;
    });
    EXPECT_TRUE(dimAfter) << "the dimming is drawn over the scroll";
    Shot(std::string("quest_scroll_under_") + c.dim.name() + ".png");
    BackKey();
    items.FadeBlickExit();
    h.RunFor(0.6);
  }
  ui.MovePlace("BookCafe");
  h.RunFor(0.6);
  ASSERT_TRUE(TouchAt(scroll));
  EXPECT_TRUE(h.scene->fadeBlack.activeInHierarchy());
  EXPECT_TRUE(Reaches(h, quest.questSetExitBtn)) << "the quest window shows over the shared dimming";
}

// A garden tour cut short by a restart at the submarine's step: the back key still closes the submarine's
// window, as its X does, and offers no quit.
TEST_F(WindowStackTest, TheBackKeyClosesTheSubmarineWindowOfAGardenTourCutShort) {
  garden.silverVineOpenBool = true;
  garden.silverVineBuyBool.assign(7, true);
  garden.silverVineTutorialBool = true;
  garden.silverVineTutorialTalkIndex = 14;
  garden.silverVineTutorialCompleteBool = false;
  BootPlayed();
  FlatBirdManager& bird = *h.scene->flatBirdManager;
  // The tour picks up at its step after the restart: its line in the submarine window is read first.
  BackKeyClosesEachInTurn({"SilverVine",
                           [&] {
                             bird.FlatBirdGameUICall();
                             h.RunFor(0.2);
                             if (talk.talkSet.activeSelf()) TapLine();
                           },
                           {bird.flatBirdBack}});
}

TEST_F(WindowStackTest, AWindowThatWaitsOrMayNotCloseKeepsTheBackKeyInIt) {
  garden.silverVineOpenBool = true;
  garden.silverVineTutorialCompleteBool = true;
  garden.silverVineBuyBool.assign(7, true);
  OpenGarret(1, {});
  BootPlayed();
  // The ripe plant's harvest waits to be taken.
  ui.MovePlace("SilverVine");
  garden.SilverVineGetUICall();
  h.RunFor(0.6);
  ASSERT_TRUE(garden.silverVineGet.activeInHierarchy());
  BackKey();
  h.RunFor(0.6);
  EXPECT_TRUE(garden.silverVineGet.activeInHierarchy());
  EXPECT_EQ(ui.nowPlace, "SilverVine");
  EXPECT_FALSE(ui.saveExitFadeBlack.activeSelf());
  garden.SilverVineGetUIExit();
  // A window whose X is locked says why, as a tap on the X does.
  ui.MovePlace("Garret");
  garret.GarretCatDictionaryUICall();
  h.RunFor(0.6);
  const GameObject x = h.Find("GarretCatDictionaryExitBtn");
  x.SetInteractable(false);
  BackKey();
  EXPECT_TRUE(garret.garretCatDictionarySet.activeInHierarchy());
  EXPECT_TRUE(ui.refusalSet.activeInHierarchy());
  EXPECT_EQ(ui.nowPlace, "Garret");
}

// Windows opened by growing from nothing, by switching on or by their parent's scale, one pass a frame (the
// passes with nothing changed since are skipped): each opened alone goes over the ones open, its dimming
// under it; closed, they go home again.
TEST(WindowStackPasses, WindowsOpenedByScaleOrSwitchGoOverTheOpenOnesAndHomeWhenClosed) {
  platform::World w;
  const GameObject canvas = w.Create("Canvas");
  const GameObject a = w.Create("A", canvas);
  const GameObject aDim = w.Create("ADim", canvas);  // built after A, so a pass must put it under A
  const GameObject b = w.Create("B", canvas);
  const GameObject c = w.Create("C", canvas);
  const GameObject d = w.Create("D", canvas);
  aDim.SetActive(false);
  a.SetLocalScale(0);
  b.SetLocalScale(0);
  c.SetLocalScale(0);
  d.SetActive(false);
  WindowStack stack;
  stack.Add(a, aDim, {});
  stack.Add(b, {}, {});
  stack.Add(c, {}, {});
  stack.Add(d, {}, {});
  auto order = [&] {
    std::string names;
    for (int i = 0; i < canvas.childCount(); ++i) names += canvas.GetChild(i).name() + " ";
    return names;
  };
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) stack.Restack();
  };
  const std::string built = order();
  frames(3);
  EXPECT_EQ(order(), built);
  EXPECT_FALSE(stack.Top().IsValid());

  d.SetActive(true);  // nothing else open: D stays where it was built
  frames(2);
  EXPECT_EQ(order(), built);
  a.SetLocalScale(1);  // grows open over D, its dimming between them
  aDim.SetActive(true);
  frames(2);
  EXPECT_EQ(order(), "B C D ADim A ");
  EXPECT_EQ(stack.Top(), a);
  c.SetLocalScale(1);
  frames(3);
  EXPECT_EQ(order(), "B D ADim A C ");
  EXPECT_EQ(stack.Top(), c);

  canvas.SetLocalScale(0);  // the parent shrunk shut: every window closed, though switched on
  frames(2);
  EXPECT_EQ(order(), built);
  EXPECT_FALSE(stack.Top().IsValid());
  canvas.SetLocalScale(1);  // open again all at once: they keep the builders' order
  frames(2);
  EXPECT_EQ(order(), built);
  EXPECT_EQ(stack.Top(), d);
  d.SetActive(false);
  frames(1);
  EXPECT_EQ(stack.Top(), c);
  c.SetLocalScale(0);
  a.SetLocalScale(0);
  frames(1);
  EXPECT_FALSE(stack.Top().IsValid());
  EXPECT_EQ(order(), built);
}

}  // namespace
}  // namespace game
