// The dialogue box: showing a line, and where the tap that closes it hands control.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "cafe/BookCafeManager.h"
#include "comic_room/ComicBookManager.h"
#include "frame/TalkManager.h"
#include "garret/GarretManager.h"
#include "garret/SilverVineManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "harness/GameHarness.h"
#include "platform/render/render.h"
#include "items/BagManager.h"
#include "missions/QuestManager.h"
#include "platform/sound.h"
#include "stories/CatStoryManager.h"
#include "workers/ArbeitManager.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;
using platform::GameObject;

GameHarness::Options BuiltNotStarted() {
  GameHarness::Options o;
  o.start = false;
  return o;
}

// The scene's screens built, no manager started: the box and its owners as the lines find them.
class TalkTest : public ::testing::Test {
 protected:
  // Shows a line of the given type and taps the box as a player would.
  Calls TapLine(const std::string& type, int spriteIndex = 0) {
    talk.CatTalkStart(spriteIndex, "- 타로 -", "어서 오라냥~", type);
    EXPECT_TRUE(game.Tap("TalkSet")) << type;
    return talk.lastHandBack;
  }
  Calls TapStoryLine(int quest, int line, int length, int spriteIndex = 1) {
    talk.CatStoryTalkStart(quest, spriteIndex, line, "- 치즈 -", "책이 참 재밌다냥~", length);
    EXPECT_TRUE(game.Tap("TalkSet"));
    return talk.lastHandBack;
  }

  GameHarness game{BuiltNotStarted()};
  SceneContext& s = *game.scene;
  TalkManager& talk = *s.talkManager;
};

TEST_F(TalkTest, ALineShowsAtOnceWithItsSpeakerAndTheTapClosesIt) {
  s.questManager->questPoint.SetActive(true);
  s.questManager->tutorialSkipUISet.SetActive(true);
  talk.CatTalkStart(3, "- 치즈 -", "<color=#ff0000>만화책</color> 보러 왔다냥~", "FirstTalk");
  game.Frames(1);  // the line's text tween has no duration: the whole line is there in the next drawn frame
  EXPECT_TRUE(talk.talkSet.activeSelf());
  EXPECT_FALSE(s.questManager->questPoint.activeSelf());
  EXPECT_EQ(talk.catNameTxt.text(), "- 치즈 -");
  EXPECT_EQ(talk.catTalkTxt.text(), "<color=#ff0000>만화책</color> 보러 왔다냥~");
  EXPECT_EQ(talk.catImg.GetImage()->sprite, talk.catSprite[3]);
  EXPECT_FALSE(talk.talkTypeBool);

  ASSERT_TRUE(game.Tap("TalkSet"));
  EXPECT_FALSE(talk.talkSet.activeSelf());
  EXPECT_FALSE(s.questManager->tutorialSkipUISet.activeSelf());
  EXPECT_EQ(talk.catNameTxt.text(), "");
  EXPECT_EQ(talk.catTalkTxt.text(), "");
  EXPECT_FALSE(game.Tap("TalkSet"));  // nothing more to tap away
}

TEST_F(TalkTest, PortraitsFollowTheSpeaker) {
  platform::Animator& ruzu = *talk.ruzuCatAnimator.GetAnimator();
  // The narrator greets; another cat stills the narrator's animation.
  talk.CatTalkStart(0, "- 타로 -", "안녕", "quest");
  EXPECT_TRUE(ruzu.enabled);
  EXPECT_TRUE(ruzu.GetBool("Greet"));
  EXPECT_TRUE(talk.talkTypeBool);
  game.Tap("TalkSet");
  EXPECT_FALSE(ruzu.GetBool("Greet"));
  talk.CatTalkStart(5, "- 치즈 -", "안녕", "FirstTalk");
  EXPECT_FALSE(ruzu.enabled);

  // A hiring talk shows the worker, by the worker's own index.
  talk.CatTalkStart(2, "- 토리 -", "열심히 할게냥", "bookCafeArbeitTori");
  EXPECT_EQ(talk.catImg.GetImage()->sprite, talk.arbeitCatSprite[2]);
  EXPECT_FALSE(ruzu.enabled);

  // Stories: the cat on the left, the narrator on the right; four scenes show their cat's own look.
  struct Case {
    int quest, sprite;
    std::string shown;
    float x;
  };
  const Case cases[] = {
      {3, 4, talk.catSprite[4], -350},
      {3, 0, talk.catSprite[0], 350},
      {79, 4, talk.catWarmColdSprite, -350},
      {80, 4, talk.catCryingBerrySprite, -350},
      {90, 4, talk.catFatStarSprite, -350},
      {91, 4, talk.catMakeUpTongTongSprite, -350},
      {91, 0, talk.catSprite[0], 350},
  };
  for (const Case& c : cases) {
    talk.CatStoryTalkStart(c.quest, c.sprite, 0, "이름", "대사", 3);
    EXPECT_EQ(talk.catImg.GetImage()->sprite, c.shown) << c.quest << "/" << c.sprite;
    EXPECT_FLOAT_EQ(talk.catImg.localPosition().x, c.x) << c.quest << "/" << c.sprite;
    EXPECT_EQ(talk.talkType, "CatStory");
    EXPECT_FALSE(talk.talkTypeBool);
  }
  // An ordinary line leaves the portrait where the last story line put it.
  talk.CatTalkStart(0, "- 타로 -", "안녕", "quest");
  EXPECT_FLOAT_EQ(talk.catImg.localPosition().x, 350);
}

TEST_F(TalkTest, EachTalkTypeHandsTheTapToItsOwner) {
  ArbeitManager& arbeit = *s.arbeitManager;
  GroupRoomManager& groupRoom = *s.groupRoomManager;
  GarretManager& garret = *s.garretManager;
  for (int i = 0; i < 7; ++i) arbeit.ArbeictCatQuest[i] = {"가", "a", "あ", "简", "繁"};
  for (int i = 0; i < 12; ++i) groupRoom.reservationTutorial[i] = {"가", "a", "あ", "简", "繁"};
  for (int i = 0; i < 22; ++i) garret.garretTutorial[i] = {"가", "a", "あ", "简", "繁"};
  for (int i = 0; i < 16; ++i) s.silverVineManager->silverVineTutorial[i] = {"가", "a", "あ", "简", "繁"};
  for (int i = 0; i < 14; ++i) s.bagManager->catNipTutorial[i] = "가";
  for (int i = 0; i < 27; ++i) s.catStoryManager->catStoryTutorial[i] = {"가", "a", "あ", "简", "繁"};

  struct Case {
    std::string type;
    std::function<void()> setUp;
    Calls calls;
  };
  const std::function<void()> none = [] {};
  const Case cases[] = {
      {"quest", none, {"QuestManager.QuestProgress"}},
      {"tutorial", none, {"QuestManager.QuestProgress"}},
      {"tutorialComplete", none, {"QuestManager.TutorialComplete"}},
      {"FirstTalk", none, {"BookCafeManager.FirstCatVisitAfter"}},
      {"FirstTalkTutorialSuccess", none, {"BookCafeManager.GuestCatMoveInvoke"}},
      {"bookCafeArbeit", none,
       {"ArbeitManager.InvokeBookCafeArbeitCatMove", "ArbeitManager.DayMissionOpenPopUpUIInit"}},
      {"bookCafeArbeitStraw", none, {"ArbeitManager.InvokeBookCafeArbeitStrawCatMove"}},
      {"bookCafeArbeitTori", none, {"ArbeitManager.InvokeKitchenCafeArbeitToriCatMove"}},
      {"bookCafeArbeitRatte", none, {"ArbeitManager.InvokeKitchenCafeArbeitRatteCatMove"}},
      {"arbeitCatHodu", [&] { arbeit.SetArrbeitCatTalkIndex(6); }, {"ArbeitManager.QuestProgress"}},
      {"arbeitCatHodu", [&] { arbeit.SetArrbeitCatTalkIndex(7); }, {}},
      {"reservationTutorial", [&] { groupRoom.SetReservationTalkIndex(11); }, {"GroupRoomManager.QuestProgress"}},
      {"reservationTutorial", [&] { groupRoom.SetReservationTalkIndex(1000); },
       {"GroupRoomManager.DayMissionOpenPopUpUIInit"}},
      {"GroupReservation", [&] { groupRoom.SetReservationTalkIndex(7); },
       {"GroupRoomManager.ReservationTutorialTalkStart"}},
      {"GroupReservation", [&] { groupRoom.SetReservationTalkIndex(1000); }, {}},
      {"catStoryTutorial", [&] { s.catStoryManager->CatStoryTutorialTalkIndex = 26; },
       {"CatStoryManager.QuestProgress"}},
      {"catStoryTutorial", [&] { s.catStoryManager->CatStoryTutorialTalkIndex = 27; }, {}},
      {"catNipTutorial", [&] { s.bagManager->SetCatNipTutoTalkIndex(13); }, {"BagManager.QuestProgress"}},
      {"catNipTutorial", [&] { s.bagManager->SetCatNipTutoTalkIndex(14); }, {}},
      {"garretTutorial", [&] { garret.garretTutoTalkIndex = 21; }, {"GarretManager.QuestProgress"}},
      {"garretTutorial", [&] { garret.garretTutoTalkIndex = 22; }, {}},
      {"Room_Cat", [&] { garret.garretTutoTalkIndex = 14; }, {"GarretManager.QuestProgress"}},
      {"Room_Cat", [&] { garret.garretTutoTalkIndex = 15; }, {}},
      {"silverVineTutorial", [&] { s.silverVineManager->silverVineTutorialTalkIndex = 15; },
       {"SilverVineManager.QuestProgress"}},
      {"silverVineTutorial", [&] { s.silverVineManager->silverVineTutorialTalkIndex = 16; }, {}},
      {"comicBookTutorial", none, {"ComicBookManager.QuestProgress"}},
      {"mixCoffe", none, {}},
      // A type outside the table runs only the common steps.
      {"Quest", none, {}},
      {"somethingElse", none, {}},
      {"", none, {}},
  };
  for (const Case& c : cases) {
    c.setUp();
    EXPECT_EQ(TapLine(c.type), c.calls) << c.type;
  }
}

TEST_F(TalkTest, OwnersStepsChangeTheirState) {
  // The serving worker's first talk lifts the cafe's dimming and ends the worker's hold-off.
  s.bookCafeManager->firstCatFadeBlack.SetActive(true);
  s.arbeitManager->servArbeitCatFirstVisitBool = true;
  TapLine("bookCafeArbeit");
  EXPECT_FALSE(s.bookCafeManager->firstCatFadeBlack.activeSelf());
  EXPECT_FALSE(s.arbeitManager->servArbeitCatFirstVisitBool);

  s.bookCafeManager->firstCatFadeBlack.SetActive(true);
  TapLine("bookCafeArbeitStraw");
  EXPECT_FALSE(s.bookCafeManager->firstCatFadeBlack.activeSelf());

  for (const char* type : {"bookCafeArbeitTori", "bookCafeArbeitRatte"}) {
    s.arbeitManager->kitchenBlack.SetActive(true);
    TapLine(type, 2);
    EXPECT_FALSE(s.arbeitManager->kitchenBlack.activeSelf()) << type;
  }

  // The tutorial's first group hands back to the tutorial at step 8; every group line ends the talk flag.
  GroupRoomManager& groupRoom = *s.groupRoomManager;
  groupRoom.SetReservationTalkIndex(7);
  groupRoom.talkBool = true;
  TapLine("GroupReservation", 1);
  EXPECT_EQ(groupRoom.ReservationTalkIndex(), 8);
  EXPECT_FALSE(groupRoom.talkBool);
  groupRoom.talkBool = true;
  TapLine("GroupReservation", 2);
  EXPECT_EQ(groupRoom.ReservationTalkIndex(), 8);
  EXPECT_FALSE(groupRoom.talkBool);

  s.garretManager->garretFirstCatVisitFadeBlack.SetActive(true);
  TapLine("Room_Cat", 40);
  EXPECT_FALSE(s.garretManager->garretFirstCatVisitFadeBlack.activeSelf());
}

TEST_F(TalkTest, WhileTheKitchenMenuQuestIsCurrentEveryTapMovesThePointer) {
  s.questManager->nextQuest.questID = 1018;
  for (const char* type : {"quest", "tutorial", "tutorialComplete", "FirstTalk", "mixCoffe", "comicBookTutorial",
                           "unknownType"}) {
    Calls calls = TapLine(type);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "QuestManager.QuestMenuPointMove"), 1) << type;
  }
  Calls story = TapStoryLine(3, 0, 4);
  EXPECT_EQ(std::count(story.begin(), story.end(), "QuestManager.QuestMenuPointMove"), 1);

  s.questManager->nextQuest.questID = 1017;
  EXPECT_EQ(TapLine("quest"), Calls{"QuestManager.QuestProgress"});
}

TEST_F(TalkTest, AStorySceneRunsLineByLineAndEndsOnItsLastLineWithTheCafeMusic) {
  CatStoryManager& stories = *s.catStoryManager;
  stories.catQuestBool = true;
  stories.catStoryIndex = 5;
  // A five-line scene (lines 0-4): every tap but the last asks for the next line.
  for (int line = 0; line < 4; ++line) {
    EXPECT_EQ(TapStoryLine(5, line, 5), Calls{"CatStoryManager.QuestCatTalk"}) << line;
    EXPECT_EQ(talk.catStoryTalkIndex, line + 1);
    EXPECT_NE(game.services.sound->CurrentPlaylist(), "Bgm");
  }
  stories.catQuestBool = true;
  EXPECT_EQ(TapStoryLine(5, 4, 5), Calls{"CatStoryManager.CatQuestStop"});
  EXPECT_EQ(game.services.sound->CurrentPlaylist(), "Bgm");
  EXPECT_FALSE(stories.catQuestBool);
}

TEST_F(TalkTest, SomeScenesPauseForTheirIllustration) {
  struct Case {
    int quest, line;
    bool illustration;
  };
  const Case cases[] = {
      {64, 1, true},  {67, 2, true},  {75, 2, true},  {80, 2, true},  {71, 0, true},  {84, 4, true},
      {64, 0, false}, {64, 2, false}, {67, 1, false}, {71, 1, false}, {65, 1, false}, {84, 3, false},
  };
  for (const Case& c : cases) {
    Calls expected = {c.illustration ? "CatStoryManager.CatStoryIllustration" : "CatStoryManager.QuestCatTalk"};
    EXPECT_EQ(TapStoryLine(c.quest, c.line, 10), expected) << c.quest << " line " << c.line;
  }
  // The last line of a scene ends it, even where a break would follow.
  EXPECT_EQ(TapStoryLine(64, 1, 2), Calls{"CatStoryManager.CatQuestStop"});
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(TalkScreenTest, TheBoxDrawsAKoreanLineAboveTheCafe) {
  GameHarness game(BuiltNotStarted());
  TalkManager& talk = *game.scene->talkManager;
  talk.CatTalkStart(0, "- 타로 -", "어서 와라냥~ 여기는 고양이들이 운영하는 만화 카페다냥.\n손님에게 만화책을 건네 주자냥!", "quest");
  game.Frames(1);

  platform::HeadlessScreen screen(540, 960);
  ASSERT_TRUE(screen.Valid());
  screen.Draw(game.engine.objects);
  const std::string path = ::testing::TempDir() + "talk_box.png";
  ASSERT_TRUE(screen.SavePng(path));
  std::printf("dialogue box picture: %s\n", path.c_str());

  // The cream box across the lower part, its brown name plate, and the dimmed cafe floor above it.
  auto channels = [](uint32_t rgb) { return std::array<int, 3>{int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)}; };
  const auto box = channels(screen.PixelAt(300, 850));
  EXPECT_GT(box[0], 230);
  EXPECT_GT(box[1], 220);
  const auto plate = channels(screen.PixelAt(60, 700));
  EXPECT_LT(plate[0], 140);
  const auto floor = channels(screen.PixelAt(100, 300));
  const auto cafe = channels(0xEDD6B3);  // the floor colour before the box's dimming
  EXPECT_LT(floor[0], cafe[0]);
}

// A long name stays on its plate: shrunk to fit, its white letters make one line inside the plate and none
// spill over its edges; the same name at its full size (the case that shows the check works) wraps.
TEST(TalkScreenTest, ALongCatNameStaysOnItsPlate) {
  GameHarness game(BuiltNotStarted());
  TalkManager& talk = *game.scene->talkManager;
  const GameObject plate = talk.catNameTxt.parent();
  struct Case {
    bool bestFit;
    bool spills;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    talk.catNameTxt.GetText()->bestFit = c.bestFit;
    talk.CatTalkStart(0, "호랑이무늬 고양이 티거", "안녕하냥!", "quest");
    game.Frames(1);
    platform::HeadlessScreen screen(1080, 1920);  // one pixel a canvas unit
    ASSERT_TRUE(screen.Valid());
    screen.Draw(game.engine.objects);
    ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "talk_name_plate_" + (c.bestFit ? "fit" : "full") + "_" +
                               std::to_string(getpid()) + ".png"));
    // The plate's rect in pixels (canvas origin at the centre, y up).
    const platform::Vec3 at = plate.position();
    const platform::Vec2 size = plate.sizeDelta();
    const int left = static_cast<int>(540 + at.x - size.x / 2), right = static_cast<int>(540 + at.x + size.x / 2);
    const int top = static_cast<int>(960 - at.y - size.y / 2), bottom = static_cast<int>(960 - at.y + size.y / 2);
    auto white = [&](int x, int y) { return (screen.PixelAt(x, y) & 0xF0F0F0) == 0xF0F0F0; };
    int inside = 0, outside = 0, firstRow = bottom, lastRow = top;
    for (int y = top - 60; y < bottom + 60; ++y) {
      for (int x = left - 60; x < right + 60; ++x) {
        if (!white(x, y)) continue;
        const bool on = x >= left && x < right && y >= top && y < bottom;
        ++(on ? inside : outside);
        firstRow = std::min(firstRow, y);
        lastRow = std::max(lastRow, y);
      }
    }
    EXPECT_GT(inside, 200) << c.bestFit;
    if (!c.spills) {
      EXPECT_EQ(outside, 0) << "white pixels off the plate";
    }
    const int lineHeight = 40 * 3 / 2;  // one line of the name's font, with room for its accents
    EXPECT_EQ(lastRow - firstRow > lineHeight, c.spills) << c.bestFit << ": letters over " << lastRow - firstRow << " rows";
  }
}

}  // namespace
}  // namespace game
