// Moving between the places: by name, by swipe and by arrow key; the item panel's tabs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "comic_room/ComicBookManager.h"
#include "frame/SwipeControlsManager.h"
#include "frame/UIManager.h"
#include "garret/GarretManager.h"
#include "garret/SilverVineManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"
#include "minigames/FlatBirdManager.h"
#include "missions/QuestManager.h"
#include "platform/input.h"
#include "platform/render/render.h"
#include "shop/DayCheckManager.h"
#include "platform/sound.h"
#include "stories/CatStoryManager.h"
#include "workers/ArbeitManager.h"

namespace game {
namespace {

using platform::GameObject;
using platform::Vec2;

// Runs the whole game scene and moves about in it by direct call, touch or key. Tests read the
// result from nowPlace, and from the order of the place objects where drawing matters.
class PlacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A cleared tutorial and nothing on screen: swipes move.
    s.questManager->tutorialClearBool = true;
    s.fadeBlack.SetActive(false);
    game.Frames(2);
  }
  // The place drawn last, on screen.
  std::vector<std::string> DrawOrder() const {
    // The places are siblings under one parent, and a later sibling is drawn over an earlier one.
    // Reading the children in order therefore gives the drawing order from back to front.
    GameObject parent = ui.bookCafeSet.parent();
    std::vector<std::string> order;
    for (int i = 0; i < parent.childCount(); ++i) order.push_back(parent.GetChild(i).name());
    return order;
  }
  std::string OnTop() const { return DrawOrder().back(); }
  // Starts at the origin and moves by the given amount: negative x is a swipe to the left,
  // positive y a swipe upwards.
  void SwipeBy(float dx, float dy) { game.Swipe({0, 0}, {dx, dy}); }
  // Press and release get a frame each, because the game acts on the release and has to see the
  // key held first.
  void ReleaseKey(platform::Key key) {
    game.engine.input.InjectKey(key, true);
    game.Frames(1);
    game.engine.input.InjectKey(key, false);
    game.Frames(1);
  }

  // Declared before the references below, which are bound to parts of its scene when the fixture
  // is built.
  GameHarness game;
  SceneContext& s = *game.scene;
  UIManager& ui = *s.uIManager;
  SwipeControlsManager& swipes = *s.swipeControlsManager;
};

TEST_F(PlacesTest, MovingPutsThePlaceOnTopInItsOrder) {
  struct Case {
    std::string place;
    std::vector<std::string> order;
  };
  // Every place has a fixed order of its own; the chosen place is not simply moved to the end of
  // the current one. Going from Kitchen to BookCafe puts Kitchen back behind ComicBook, where a
  // plain move to the end would have left it just under BookCafe.
  const Case cases[] = {
      {"Kitchen", {"BookCafe", "GroupRoom", "ComicBook", "Launderette", "Garret", "SilverVine", "Kitchen"}},
      {"BookCafe", {"GroupRoom", "Kitchen", "ComicBook", "Launderette", "Garret", "SilverVine", "BookCafe"}},
      {"GroupRoom", {"BookCafe", "Kitchen", "ComicBook", "Launderette", "Garret", "SilverVine", "GroupRoom"}},
      {"ComicBook", {"BookCafe", "Kitchen", "GroupRoom", "Launderette", "Garret", "SilverVine", "ComicBook"}},
      {"Launderette", {"BookCafe", "Kitchen", "GroupRoom", "ComicBook", "Garret", "SilverVine", "Launderette"}},
      {"Garret", {"BookCafe", "Kitchen", "GroupRoom", "ComicBook", "Launderette", "SilverVine", "Garret"}},
      {"SilverVine", {"BookCafe", "Kitchen", "GroupRoom", "ComicBook", "Launderette", "Garret", "SilverVine"}},
  };
  for (const Case& c : cases) {
    // Cleared in each round so that the check below means exactly one click for this move.
    game.services.sound->ClearLog();
    ui.MovePlace(c.place);
    EXPECT_EQ(ui.nowPlace, c.place);
    EXPECT_EQ(DrawOrder(), c.order) << c.place;
    EXPECT_EQ(game.services.sound->EventNames(), std::vector<std::string>{"Click"});
  }
  // An unknown name only changes the current place and clicks.
  game.services.sound->ClearLog();
  ui.MovePlace("Moon");
  EXPECT_EQ(ui.nowPlace, "Moon");
  // The drawing order is still the one left by the last row of the table, so nowPlace and the
  // place on screen can differ after an unknown name.
  EXPECT_EQ(OnTop(), "SilverVine");
  EXPECT_EQ(game.services.sound->EventNames(), std::vector<std::string>{"Click"});
}

TEST_F(PlacesTest, ThePlaceButtonsMoveAndArrivingClearsThePlacesNewMarks) {
  s.questManager->placeMoveSet.SetActive(true);  // the cafe's move buttons, once the tutorial opens them
  // Goes through a real tap, so the button must be visible and wired to the move, unlike the
  // direct calls further down.
  ASSERT_TRUE(game.Tap("PlaceMoveBtn0"));
  EXPECT_EQ(ui.nowPlace, "Kitchen");
  EXPECT_EQ(OnTop(), "Kitchen");

  GameObject comic = s.comicBookManager->comicBookMoveExImg;
  GameObject group = s.groupRoomManager->groupRoomMoveExImg;
  // The chained assignment gives the manager's field and the local name the same handle, so the
  // test watches the very object that the move switches off.
  GameObject reservation = s.groupRoomManager->reservationBtnExImg = game.engine.objects.Create("ReservationExImg");
  GameObject garret = s.garretManager->garretMoveExImg = game.engine.objects.Create("GarretMoveExImg");
  auto lightAll = [&] {
    for (GameObject mark : {comic, group, reservation, garret}) mark.SetActive(true);
  };
  struct Case {
    std::string place;
    bool comic, group, reservation, garret;  // still shown after the move
  };
  // The cafe floor clears all four marks. Each other place clears what belongs to it, which for
  // the group room is two marks, its own and the reservation one; the kitchen and the garden clear
  // none of these.
  const Case cases[] = {
      {"BookCafe", false, false, false, false}, {"GroupRoom", true, false, false, true},
      {"ComicBook", false, true, true, true},   {"Garret", true, true, true, false},
      {"Kitchen", true, true, true, true},      {"SilverVine", true, true, true, true},
  };
  for (const Case& c : cases) {
    // All marks are lit again before each move, otherwise one cleared by an earlier row would look
    // as if this move had done it.
    lightAll();
    ui.MovePlace(c.place);
    EXPECT_EQ(comic.activeSelf(), c.comic) << c.place;
    EXPECT_EQ(group.activeSelf(), c.group) << c.place;
    EXPECT_EQ(reservation.activeSelf(), c.reservation) << c.place;
    EXPECT_EQ(garret.activeSelf(), c.garret) << c.place;
  }

  // The launderette switches its colliders off for good.
  GameObject box = game.engine.objects.Create("BoxCollider");
  ui.boxColliders = {box};
  ui.MovePlace("Launderette");
  EXPECT_FALSE(box.activeSelf());
  ui.MovePlace("Kitchen");
  EXPECT_FALSE(box.activeSelf());
}

TEST_F(PlacesTest, TheGardenRefreshesOnlyWhileOnScreen) {
  SilverVineManager& garden = *s.silverVineManager;
  int refreshes = 0;
  // The counter is passed as a parameter and not captured. A coroutine keeps its parameters in its
  // own frame, but captures live in the lambda object, which is a temporary here and gone before
  // the first resume.
  garden.silverVineWaterCorutine = garden.CreateRoutine([](int& n) -> platform::Routine {
    while (true) {
      ++n;
      co_await platform::NextFrame();
    }
  }(refreshes));
  garden.silverVineOpenBool = true;
  ui.MovePlace("SilverVine");
  EXPECT_TRUE(garden.silverVineWaterCorutine.Running());
  ui.MovePlace("BookCafe");
  EXPECT_FALSE(garden.silverVineWaterCorutine.Running());
  // Running() alone reports a state. Comparing the count over five more frames shows that the
  // routine's body is really no longer resumed.
  const int stopped = refreshes;
  game.Frames(5);
  EXPECT_EQ(refreshes, stopped);
  ui.MovePlace("SilverVine");
  EXPECT_TRUE(garden.silverVineWaterCorutine.Running());
  // A name outside the list leaves it alone.
  ui.MovePlace("Moon");
  EXPECT_TRUE(garden.silverVineWaterCorutine.Running());
}

TEST_F(PlacesTest, OnATallScreenASwipeNeedsMoreThan288Pixels) {
  EXPECT_FLOAT_EQ(swipes.Distance, 288.0f);
  // The empty name moves like the cafe floor, as the first row of the move map below shows.
  // Starting from it makes a move easy to tell from no move, where the name stays empty.
  ui.nowPlace = "";
  // The comparison is strict: 288 stays, 289 moves. The next swipe checks the same edge upwards,
  // where a move would lead to the comic room.
  SwipeBy(-288, 0);  // exactly the threshold: a tap
  EXPECT_EQ(ui.nowPlace, "");
  SwipeBy(0, 288);
  EXPECT_EQ(ui.nowPlace, "");
  SwipeBy(-289, 0);
  EXPECT_EQ(ui.nowPlace, "GroupRoom");
  // A diagonal of equal sides counts as vertical: up from the cafe floor is the comic room.
  ui.nowPlace = "BookCafe";
  // Treated as sideways, the same swipe would go right and end in the kitchen, so the result shows
  // which axis wins a tie.
  SwipeBy(400, 400);
  EXPECT_EQ(ui.nowPlace, "ComicBook");
}

TEST_F(PlacesTest, SwipesAndArrowKeysFollowTheMoveMap) {
  struct Case {
    std::string from;
    std::string left, right, up, down;  // empty: no move
  };
  // The columns name the direction in which the finger travels. The map is not symmetric: the
  // launderette leads left to the kitchen, but no swipe leads from the kitchen to the launderette.
  // An unknown place has no moves at all.
  const Case cases[] = {
      {"", "GroupRoom", "Kitchen", "ComicBook", ""},
      {"Kitchen", "BookCafe", "", "", ""},
      {"BookCafe", "GroupRoom", "Kitchen", "ComicBook", ""},
      {"GroupRoom", "SilverVine", "BookCafe", "", ""},
      {"SilverVine", "", "GroupRoom", "", ""},
      {"Launderette", "Kitchen", "", "", ""},
      {"ComicBook", "", "", "", "BookCafe"},
      {"Garret", "", "", "BookCafe", ""},
      {"Moon", "", "", "", ""},
  };
  for (const Case& c : cases) {
    const std::pair<Vec2, std::string> moves[] = {
        {{-500, 0}, c.left}, {{500, 0}, c.right}, {{0, 500}, c.up}, {{0, -500}, c.down}};
    for (const auto& [delta, to] : moves) {
      // The field is set directly, without MovePlace, so each direction starts from the row's
      // place no matter where the swipe before it led.
      ui.nowPlace = c.from;
      SwipeBy(delta.x, delta.y);
      EXPECT_EQ(ui.nowPlace, to.empty() ? c.from : to) << "from '" << c.from << "' by " << delta.x << "," << delta.y;
    }
  }
  // The released arrow keys act as swipes; space is a tap.
  const std::pair<platform::Key, std::string> keys[] = {{platform::Key::LeftArrow, "GroupRoom"},
                                                        {platform::Key::RightArrow, "Kitchen"},
                                                        {platform::Key::UpArrow, "ComicBook"},
                                                        {platform::Key::DownArrow, "BookCafe"},
                                                        {platform::Key::Space, "BookCafe"}};
  for (const auto& [key, to] : keys) {
    ui.nowPlace = "BookCafe";
    ReleaseKey(key);
    EXPECT_EQ(ui.nowPlace, to);
  }
}

TEST_F(PlacesTest, AQuickTapFarFromTheLastPressIsNoSwipe) {
  // A mouse click can press and release within one frame; the swipe must be measured from that press, not
  // from wherever the finger went down before.
  ui.nowPlace = "BookCafe";
  game.engine.input.InjectTouch(platform::TouchPhase::Began, {0, -450});
  game.engine.input.InjectTouch(platform::TouchPhase::Ended, {0, -450});
  game.Frames(1);
  // Measured from the earlier press at (0, -450), this tap would be a move of (380, 950): far over
  // the threshold, more vertical than sideways, and so a trip to the comic room.
  game.engine.input.InjectTouch(platform::TouchPhase::Began, {380, 500});
  game.engine.input.InjectTouch(platform::TouchPhase::Ended, {380, 500});
  game.Frames(1);
  EXPECT_EQ(ui.nowPlace, "BookCafe");
  // A real swipe whose press and release come in one frame still moves.
  game.engine.input.InjectTouch(platform::TouchPhase::Began, {0, -450});
  game.engine.input.InjectTouch(platform::TouchPhase::Ended, {0, 450});
  game.Frames(1);
  EXPECT_EQ(ui.nowPlace, "ComicBook");
}

TEST_F(PlacesTest, SwipesWaitWhileAStoryATutorialOrAWindowHoldsOff) {
  // These are references to the fields themselves, and each field is given a new object first. The
  // switches in the table below act on what the swipe code looks at.
  GameObject& wakeUp = swipes.arbeitCatWakeUpFadeBlack = game.engine.objects.Create("WakeUpBlack");
  GameObject& miniGame = swipes.miniGameBlack = game.engine.objects.Create("MiniGameBlack");
  GameObject& moreGame = swipes.moreGame = game.engine.objects.Create("MoreGame");
  GameObject& fishGame = swipes.fishGame = game.engine.objects.Create("FishGame");
  GameObject& diary = swipes.pictureDiarySet = game.engine.objects.Create("PictureDiary");
  GameObject& storyList = swipes.catStoryListFadeBlack = game.engine.objects.Create("StoryListBlack");
  GameObject& flatBird = s.flatBirdManager->flatBirdBack = game.engine.objects.Create("FlatBirdBack");
  GameObject& fadeBlack = s.fadeBlack;
  // All are hidden at the start so that in each round just the one condition under test can hold
  // the swipe back.
  for (GameObject* o : {&wakeUp, &miniGame, &moreGame, &fishGame, &diary, &storyList, &flatBird}) o->SetActive(false);

  // `hold` turns a single blocking condition on or off; the text names it when a check fails.
  struct Case {
    std::string why;
    std::function<void(bool)> hold;
  };
  const Case cases[] = {
      {"story scene", [&](bool on) { s.catStoryManager->catQuestBool = on; }},
      {"tutorial", [&](bool on) { s.questManager->tutorialClearBool = !on; }},
      {"dimming panel", [&](bool on) { fadeBlack.SetActive(on); }},
      {"worker wake-up", [&](bool on) { wakeUp.SetActive(on); }},
      {"mini games", [&](bool on) { miniGame.SetActive(on); }},
      {"more games", [&](bool on) { moreGame.SetActive(on); }},
      {"fishing", [&](bool on) { fishGame.SetActive(on); }},
      {"picture diary", [&](bool on) { diary.SetActive(on); }},
      {"story list", [&](bool on) { storyList.SetActive(on); }},
      {"submarine", [&](bool on) { flatBird.SetActive(on); }},
  };
  for (const Case& c : cases) {
    c.hold(true);
    // Down is left out because the cafe floor has no move that way, and a swipe without effect
    // would prove nothing.
    for (Vec2 delta : {Vec2{-500, 0}, Vec2{500, 0}, Vec2{0, 500}}) {
      ui.nowPlace = "BookCafe";
      SwipeBy(delta.x, delta.y);
      EXPECT_EQ(ui.nowPlace, "BookCafe") << c.why;
    }
    c.hold(false);
    // The same swipe must work once the condition is lifted. This shows that the condition was
    // what stopped it, and that nothing stays blocked for the next round.
    SwipeBy(-500, 0);
    EXPECT_EQ(ui.nowPlace, "GroupRoom") << c.why << " over";
  }

  // The garden tutorial holds off only the sideways swipes.
  s.silverVineManager->silverVineTutorialBool = true;
  ui.nowPlace = "BookCafe";
  SwipeBy(-500, 0);
  SwipeBy(500, 0);
  EXPECT_EQ(ui.nowPlace, "BookCafe");
  SwipeBy(0, 500);
  EXPECT_EQ(ui.nowPlace, "ComicBook");
}

// Every place shows its way back where a finger reaches it (nothing drawn over it takes the tap), the button
// leads back, and the phone's back key there goes the same way instead of offering to quit.
TEST(PlacesWayBackTest, EveryPlaceShowsItsWayBackAndTheBackKeyGoesThatWay) {
  GameHarness::Options o;
  // The game is held back from starting so that the saved state below can be set first. Boot reads
  // it, and with these flags set later the board and the notice could already be open.
  o.start = false;
  GameHarness game{o};
  game.ClearTutorial();
  SceneContext& s = *game.scene;
  s.dayCheckManager->toDayCheckBool = true;  // checked in today: no board over the places
  s.uIManager->noticeBool107 = true;          // and the start notice closed for good
  game.Boot();
  game.Frames(2);
  UIManager& ui = *s.uIManager;
  // A copy of the fixture's helper: this test needs its own start options and therefore does not
  // use PlacesTest.
  auto ReleaseKey = [&](platform::Key key) {
    game.engine.input.InjectKey(key, true);
    game.Frames(1);
    game.engine.input.InjectKey(key, false);
    game.Frames(1);
  };
  struct Case {
    std::string place;
    std::string button;
    std::string back;
  };
  const Case cases[] = {
      {"Kitchen", "KitchenPlaceMoveBtn", "BookCafe"},        {"ComicBook", "ComicRoomPlaceMoveBtn", "BookCafe"},
      {"GroupRoom", "GroupRoomPlaceMoveBtn", "BookCafe"},    {"Garret", "GarretBookCafeMoveBtn", "BookCafe"},
      {"SilverVine", "SilverVineGroupRoomMoveBtn", "GroupRoom"}, {"Launderette", "LaunderetteKitchenMoveBtn", "Kitchen"},
  };
  s.questManager->kitchenPlaceMoveSet.SetActive(true);  // the kitchen's, once the tutorial opens it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    ui.MovePlace(c.place);
    game.Frames(2);
    GameObject button = game.Find(c.button);
    platform::HeadlessScreen screen(540, 960);
    screen.Draw(game.engine.objects);
    // The process id in the file name keeps test processes that run side by side from overwriting
    // each other's pictures.
    EXPECT_TRUE(screen.SavePng(::testing::TempDir() + "way_back_" + c.place + "_" + std::to_string(getpid()) + ".png"));
    ASSERT_TRUE(button.activeInHierarchy());
    const platform::Vec3 at = button.position();
    // Positions are measured from the middle of the screen, so a button's centre is visible when x
    // lies within 540 and y within 960 to either side. The picture above is drawn at half that
    // scale.
    EXPECT_LT(std::abs(at.x), 540.0f);
    EXPECT_LT(std::abs(at.y), 960.0f);
    EXPECT_TRUE(platform::Input::ButtonAt(game.engine.objects, {at.x, at.y}) == button)
        << platform::Input::HitTest(game.engine.objects, {at.x, at.y}).name() << " at " << at.x << "," << at.y;
    ASSERT_TRUE(game.Tap(button));
    EXPECT_EQ(ui.nowPlace, c.back);

    // The tap has already left the place, so it is entered again to try the back key from the same
    // starting point.
    ui.MovePlace(c.place);
    game.Frames(2);
    ReleaseKey(platform::Key::Escape);
    // The quit offer is given the same 0.6 s in which it does appear on the cafe floor further
    // down. Checking sooner could miss one that opens late.
    game.RunFor(0.6);
    EXPECT_EQ(ui.nowPlace, c.back);
    EXPECT_FALSE(ui.saveExitFadeBlack.activeSelf());
  }
  // On the cafe floor the key offers to save and quit; with a window open anywhere too.
  ui.MovePlace("BookCafe");
  ReleaseKey(platform::Key::Escape);
  game.RunFor(0.6);
  EXPECT_EQ(ui.nowPlace, "BookCafe");
  EXPECT_TRUE(ui.saveExitFadeBlack.activeSelf());
  // The offer has to be closed again, or the last check would find it still open from this one.
  ASSERT_TRUE(game.Tap("SaveExitNoBtn"));
  game.RunFor(0.6);
  ui.MovePlace("ComicBook");
  // The comic room does have a way back, but with the dimming layer up the key must not use it:
  // the place stays and the quit offer comes instead.
  s.fadeBlack.SetActive(true);
  ReleaseKey(platform::Key::Escape);
  game.RunFor(0.6);
  EXPECT_EQ(ui.nowPlace, "ComicBook");
  EXPECT_TRUE(ui.saveExitFadeBlack.activeSelf());
}

TEST_F(PlacesTest, ASwipeUnderTheWorkersWakeUpPopUpLeavesThePlace) {
  // The real pop-up, opened as a sleeping worker's tap opens it.
  ArbeitManager& workers = *s.arbeitManager;
  ui.nowPlace = "BookCafe";
  workers.ArbeitCatSleepWakePopUp(0);
  // Without the pop-up on screen the swipes below would not be testing the block at all, so the
  // test stops here if it did not open.
  ASSERT_TRUE(workers.arbeitCatWakeUpPopUp.activeSelf());
  for (Vec2 delta : {Vec2{-500, 0}, Vec2{500, 0}, Vec2{0, 500}}) {
    SwipeBy(delta.x, delta.y);
    EXPECT_EQ(ui.nowPlace, "BookCafe");
  }
  // Closing the pop-up must lift the block as well; the swipe after it shows that no dimming
  // object stays behind.
  workers.ArbeitCatSleepWakePopUpExit();
  SwipeBy(-500, 0);
  EXPECT_EQ(ui.nowPlace, "GroupRoom");
}

TEST_F(PlacesTest, TabsShowTheirPanelAndResetTheListsUnlessTheComicRoomTutorialRuns) {
  platform::World& w = game.engine.objects;
  ItemManager& items = *s.itemManager;
  items.KitchenInteriorSet = w.Create("KitchenInteriorSet");
  items.RecipeSet = w.Create("RecipeSet");
  items.BookSet = w.Create("BookSet");
  items.backGroundSet = w.Create("BackGroundSet");
  items.leftTabSet = w.Create("LeftTabSet");
  // Same order as the panels further down: interior, recipes, comic books, background. Both arrays
  // are read with the tab position, so their entries have to stay in step.
  std::vector<GameObject>* tabs[] = {&items.interiorTab, &items.recipeTab, &items.comicBookTab, &items.backGroundTab};
  // Entry 0 is the picture of the tab when not chosen, entry 1 when chosen; exactly one of the two
  // should show.
  for (auto* tab : tabs) *tab = {w.Create("Off"), w.Create("On")};
  std::vector<GameObject>& lists = s.itemManager->scrollViewContent;
  // Replaces the entries in place and does not change their number. The scene must already have at
  // least six, since the checks below read lists 0 to 5.
  for (GameObject& list : lists) list = w.Create("List");
  // Puts every list at a position that is no rest position. The 7 in x is there to show that the
  // reset touches y alone.
  auto scrollAway = [&] {
    for (GameObject& list : lists) list.SetLocalPosition({7, 500, 0});
  };

  const GameObject panels[] = {items.KitchenInteriorSet, items.RecipeSet, items.BookSet, items.backGroundSet};
  for (int position = 0; position < 4; ++position) {
    scrollAway();
    items.TopTabChange(position);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(panels[i].activeSelf(), i == position) << position;
      EXPECT_EQ((*tabs[i])[1].activeSelf(), i == position) << position;
      EXPECT_EQ((*tabs[i])[0].activeSelf(), i != position) << position;
    }
    // The left tabs belong to the first position and must be hidden for the other three.
    EXPECT_EQ(items.leftTabSet.activeSelf(), position == 0);
    // The rest height of each list. The last two do not rest at 0 but at their own negative
    // offsets, so resetting all of them to 0 would leave those two scrolled to the wrong place.
    const float tops[] = {0, 0, 0, 0, -2240, -1680};
    for (size_t i = 0; i < 6; ++i) {
      EXPECT_FLOAT_EQ(lists[i].localPosition().y, tops[i]);
      EXPECT_FLOAT_EQ(lists[i].localPosition().x, 7);
    }
  }

  // During the comic room's tutorial the panel switches and the lists stay where they are.
  s.comicBookManager->comicbookQuestTutoBool = true;
  scrollAway();
  // The loop ended on position 3, so the book panel was hidden before this call. Its being visible
  // afterwards comes from this switch and not from an earlier one.
  items.TopTabChange(2);
  EXPECT_TRUE(items.BookSet.activeSelf());
  EXPECT_FLOAT_EQ(lists[0].localPosition().y, 500);

  // A position outside 0-3 leaves the panels as they were.
  items.TopTabChange(9);
  EXPECT_TRUE(items.BookSet.activeSelf());
  EXPECT_FALSE(items.RecipeSet.activeSelf());
}

}  // namespace
}  // namespace game
