// The quiz in the whole scene: start button, countdown, answers and the reward flight.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "cafe/BookCafeManager.h"
#include "frame/GameManager.h"
#include "harness/GameHarness.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "missions/TutorialPointer.h"
#include "missions/QuizManager.h"
#include "platform/localization.h"
#include "platform/render/render.h"
#include "platform/sound.h"

namespace game {
namespace {

class QuizTest : public ::testing::Test {
 protected:
  // The quiz opens once the tutorial is over: these games skip it.
  explicit QuizTest(const std::string& language = "Korean") : game(WithLanguage(language)) {
    game.scene->questManager->TutorialSkip();
    game.Frames(1);
  }

  // Static because it runs in the constructor's initialiser list, before game exists.
  static GameHarness::Options WithLanguage(const std::string& language) {
    GameHarness::Options o;
    o.language = language;
    return o;
  }

  // Starts today's quiz on question `row`.
  void StartOn(int row) {
    ASSERT_TRUE(game.Tap("QuizStartBtn"));
    // Starting shows the question quizId stands on, so the row is set after the tap and the text
    // already on screen is replaced to match.
    quiz.quizId = row;
    quiz.quizTalkTxt.SetText(quiz.quizList[row].quizContent);
  }

  std::string Count() const { return quiz.quizCountTxt.text(); }

  // Has to stay above the references: members are initialised in declaration order, and these read
  // game.scene.
  GameHarness game;
  QuizManager& quiz = *game.scene->quizManager;
  MissionManager& missions = *game.scene->missionManager;
  GameManager& gm = *game.scene->gameManager;
};

TEST_F(QuizTest, CountdownRunsFiveToOneThenZeroAndTimesOutAtFivePointEightSeconds) {
  ASSERT_TRUE(game.Tap("QuizStartBtn"));  // one frame has run since the start
  EXPECT_TRUE(quiz.quizJoinBool);
  EXPECT_TRUE(quiz.quizUiSet.activeSelf());
  EXPECT_FALSE(quiz.startBtn.activeSelf());
  EXPECT_TRUE(quiz.startSet.activeSelf());
  // The first five samples lie in the middle of their second, so a frame more or less does not
  // matter. From 5 s on the count rests at 0 until the time-out near 5.8 s.
  const struct {
    double at;
    const char* shown;
  } steps[] = {{0.5, "5"}, {1.5, "4"}, {2.5, "3"}, {3.5, "2"}, {4.5, "1"}, {5.1, "0"}, {5.7, "0"}};
  double now = 1.0 / 60;
  for (const auto& step : steps) {
    // RunFor takes a duration, so only the gap is run: 0.5 s less the frame already spent, then
    // 1.0 s, and at the end 0.6 s.
    game.RunFor(step.at - now);
    now = step.at;
    EXPECT_EQ(Count(), step.shown) << "at " << step.at << " s";
  }
  EXPECT_FALSE(quiz.quizWrongAnswer.activeSelf());
  game.RunFor(0.15);  // 5.85 s
  EXPECT_TRUE(quiz.quizWrongAnswer.activeSelf());
  EXPECT_FALSE(quiz.startSet.activeSelf());
  EXPECT_EQ(quiz.quizTalkTxt.text(), "사장님 ㅜㅜ타임오버다냥.\n다음 기회를 이용해 달라냥.");
  EXPECT_FALSE(game.Tap("QuizOBtn"));  // the answer buttons are gone
  EXPECT_TRUE(game.Tap("QuizWrongAnswer"));
  EXPECT_FALSE(quiz.quizUiSet.activeSelf());
  // Longer than the reward flight of about two seconds, so a late payment would show.
  game.RunFor(5);
  EXPECT_EQ(gm.Money(), 0);
  EXPECT_EQ(missions.QuizRightAnswerCnt(), 0);
}

TEST_F(QuizTest, RightAnswerPaysItsRowAboutTwoSecondsAfterTheRewardButton) {
  const struct {
    int row;
    int pays;
  } cases[] = {{0, 500}, {3, 1000}};
  for (const auto& c : cases) {
    quiz.QuizInit();  // a new day opens the quiz again
    StartOn(c.row);
    game.RunFor(2);
    ASSERT_TRUE(game.Tap("QuizOBtn"));
    EXPECT_EQ(quiz.quizTalkTxt.text(), "대단하다냥 우리 사장님~ 정답이다냥 ㅎㅎ\n 내일도 기대하겠다냥.");
    // Together with the 2 s before the answer this makes 8 s, well past the time-out.
    game.RunFor(6);  // the stopped countdown never times out
    EXPECT_TRUE(quiz.quizRewardBtn.activeSelf());
    EXPECT_FALSE(quiz.quizWrongAnswer.activeSelf());
    const int64_t before = gm.Money();
    ASSERT_TRUE(game.Tap("QuizRewardBtn"));
    EXPECT_FALSE(quiz.quizUiSet.activeSelf());
    // This wait and the 0.2 s after it bracket the payment between 1.9 and 2.1 s after the tap.
    game.RunFor(1.9);
    EXPECT_EQ(gm.Money(), before) << "row " << c.row;
    game.RunFor(0.2);
    EXPECT_EQ(gm.Money(), before + c.pays) << "row " << c.row;
    EXPECT_FALSE(quiz.quizRewardMoneyBox.activeSelf());
  }
  EXPECT_EQ(missions.QuizRightAnswerCnt(), 2);
  EXPECT_EQ(game.owned.sound->EventNames().back(), "MoneyGet");
}

TEST_F(QuizTest, XIsWrongForEveryQuestionAndPaysNothing) {
  for (int row = 0; row < 7; ++row) {
    // StartOn needs the start button, which an answered quiz leaves hidden; this brings it back
    // without a new day.
    quiz.QuizInit();
    StartOn(row);
    ASSERT_TRUE(game.Tap("QuizXBtn"));
    EXPECT_TRUE(quiz.quizWrongAnswer.activeSelf());
    EXPECT_EQ(quiz.quizTalkTxt.text(), "아쉽게도 오답이다냥 ㅜㅜ\n내일 다시 심기일전해서 도전하자냥!");
    ASSERT_TRUE(game.Tap("QuizWrongAnswer"));
  }
  game.RunFor(3);
  EXPECT_EQ(gm.Money(), 0);
  EXPECT_EQ(missions.QuizRightAnswerCnt(), 0);
}

TEST_F(QuizTest, OneQuizADayTheStartButtonComesBackWithTheNewDay) {
  ASSERT_TRUE(game.Tap("QuizStartBtn"));
  ASSERT_TRUE(game.Tap("QuizXBtn"));
  ASSERT_TRUE(game.Tap("QuizWrongAnswer"));
  EXPECT_FALSE(quiz.startBtn.activeSelf());
  game.AdvanceNetworkTime(24 * 3600);
  // Gives the scene time to notice the new date; how soon it does so is not pinned.
  game.RunFor(30);
  EXPECT_TRUE(quiz.startBtn.activeSelf());
  EXPECT_FALSE(quiz.quizJoinBool);
}

class QuizLanguageTest : public QuizTest {
 protected:
  // gtest builds fixtures with their default constructor, so a language of its own takes a
  // subclass.
  QuizLanguageTest() : QuizTest("English") {}
};

TEST_F(QuizLanguageTest, QuestionsAndRepliesFollowTheLanguageAndFallBackToKorean) {
  ASSERT_TRUE(game.Tap("QuizStartBtn"));
  EXPECT_EQ(quiz.quizTalkTxt.text(), quiz.quizList[quiz.quizId].quizEnContent);
  ASSERT_TRUE(game.Tap("QuizXBtn"));
  EXPECT_EQ(quiz.quizTalkTxt.text().rfind("Too bad", 0), 0u);
  ASSERT_TRUE(game.Tap("QuizWrongAnswer"));

  game.owned.localization->SetCurrentLanguage("Klingon");
  quiz.QuizInit();
  ASSERT_TRUE(game.Tap("QuizStartBtn"));
  // Unlike SpokenLine, which answers an unknown language in English, the quiz turns to Korean.
  EXPECT_EQ(quiz.quizTalkTxt.text(), quiz.quizList[quiz.quizId].quizContent);
}

TEST_F(QuizLanguageTest, OpenQuizDrawsIntoAPng) {
  ASSERT_TRUE(game.Tap("QuizStartBtn"));
  game.RunFor(2.2);
  // Names a folder in which to keep the picture; without it the picture goes to the test's
  // temporary folder.
  const char* keep = std::getenv("CATCAFE_SHOTS");
  const std::filesystem::path path = std::filesystem::path(keep ? keep : testing::TempDir()) / "quiz_English.png";
  ASSERT_TRUE(platform::RenderToPng(game.engine.objects, 540, 960, path.string()));
  // Only tells a written picture from an empty or tiny file; no pixels are compared.
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(QuizDuringTheTutorial, TheStartButtonWaitsForItsEndAndStandsClearOfTheCounter) {
  GameHarness game;
  QuizManager& quiz = *game.scene->quizManager;
  EXPECT_FALSE(quiz.startBtn.activeSelf()) << "a new player is on the tutorial's script";
  game.scene->questManager->TutorialSkip();
  // No frame is run in between: the skip itself has to show the button.
  EXPECT_TRUE(quiz.startBtn.activeInHierarchy());
  const CanvasRect button = RectOnCanvas(quiz.startBtn);
  for (platform::GameObject counter : game.scene->bookCafeManager->counter) {
    const CanvasRect c = RectOnCanvas(counter);
    // Two rectangles overlap when each begins before the other ends on both axes. The strict
    // comparisons let touching edges pass: with the button's right and the counter's left both at
    // 100, neither lies before the other.
    const bool overlaps = button.left < c.right && c.left < button.right && button.bottom < c.top && c.bottom < button.top;
    EXPECT_FALSE(overlaps) << counter.name();
  }
}

}  // namespace
}  // namespace game
