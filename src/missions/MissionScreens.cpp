#include "missions/MissionScreens.h"

#include <string>

#include "frame/UIManager.h"
#include "missions/QuizManager.h"
#include "platform/ui_kit.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::World;
using platform::kCanvasHeight;
using platform::kCanvasWidth;
using namespace platform::ui;

namespace {

constexpr Color kWindowCream{0.99f, 0.95f, 0.87f, 1};
constexpr Color kGreenButton{0.55f, 0.75f, 0.35f, 1};
constexpr Color kRedButton{0.85f, 0.38f, 0.32f, 1};
constexpr Color kBlueButton{0.36f, 0.56f, 0.85f, 1};
constexpr Color kDim{0, 0, 0, 0.55f};

// The quiz: a start button on the cafe floor, and a pop-up over its own dim panel with the quiz cat's
// line, the countdown, the O and X buttons and the two outcomes.
void BuildQuiz(World& w, GameObject canvas, QuizManager& quiz, GameObject bookCafe) {
  quiz.startBtn = ButtonBox(w, "QuizStartBtn", bookCafe, {420, 560, 0}, {150, 150}, kBlueButton, "O X");
  quiz.startBtn.GetButton()->AddListener([&quiz] { quiz.QuizStart(); });

  // The dim panel takes the taps behind the pop-up and closes nothing: the quiz ends by its buttons.
  quiz.quizFadeBlack = Panel(w, "QuizFadeBlack", canvas, {0, 0, 0}, {kCanvasWidth, kCanvasHeight}, kDim);
  quiz.quizFadeBlack.Add<platform::Button>();
  quiz.quizFadeBlack.SetActive(false);

  quiz.quizUiSet = Panel(w, "QuizUiSet", canvas, {0, 60, 0}, {900, 980}, kWindowCream);
  Panel(w, "QuizCatImg", quiz.quizUiSet, {0, 300, 0}, {260, 260}, kWhite, "CatIcon/1001");
  quiz.quizCountTxt = Label(w, "QuizCountTxt", quiz.quizUiSet, {360, 400, 0}, {140, 140}, 96,
                            {0.85f, 0.3f, 0.25f, 1}, "5");
  quiz.quizTalkTxt = Label(w, "QuizTalkTxt", quiz.quizUiSet, {0, 10, 0}, {820, 300}, 36);

  quiz.startSet = w.Create("QuizAnswerSet", quiz.quizUiSet);
  quiz.startSet.SetLocalPosition({0, -300, 0});
  GameObject oBtn = ButtonBox(w, "QuizOBtn", quiz.startSet, {-200, 0, 0}, {260, 200}, kBlueButton, "O");
  GameObject xBtn = ButtonBox(w, "QuizXBtn", quiz.startSet, {200, 0, 0}, {260, 200}, kRedButton, "X");
  oBtn.GetButton()->AddListener([&quiz] { quiz.QuizOXSelect(true); });
  xBtn.GetButton()->AddListener([&quiz] { quiz.QuizOXSelect(false); });

  quiz.quizRewardBtn =
      ButtonBox(w, "QuizRewardBtn", quiz.quizUiSet, {0, -300, 0}, {320, 150}, kGreenButton, {}, "UI/Coin");
  Label(w, "QuizRewardBtnTxt", quiz.quizRewardBtn, {0, 0, 0}, {320, 150}, 48, kWhite, "OK");
  quiz.quizRewardBtn.GetButton()->AddListener([&quiz] { quiz.QuizReward(true); });
  quiz.quizRewardBtn.SetActive(false);
  quiz.quizWrongAnswer = ButtonBox(w, "QuizWrongAnswer", quiz.quizUiSet, {0, -300, 0}, {320, 150}, kRedButton, "OK");
  quiz.quizWrongAnswer.GetButton()->AddListener([&quiz] { quiz.QuizExit(); });
  quiz.quizWrongAnswer.SetActive(false);
  quiz.quizUiSet.SetActive(false);

  // The reward flight: nine coins in a small heap over the pop-up's place.
  quiz.quizRewardMoneyBox = w.Create("QuizRewardMoneyBox", canvas);
  quiz.quizRewardMoneyBox.SetLocalPosition({0, -150, 0});
  for (int i = 0; i < 9; ++i) {
    const platform::Vec3 place{static_cast<float>((i % 3 - 1) * 70), static_cast<float>((i / 3 - 1) * 70), 0};
    GameObject coin = Panel(w, "QuizCoin" + std::to_string(i), quiz.quizRewardMoneyBox, place, {64, 64}, kWhite,
                            "UI/Coin");
    coin.GetImage()->raycastTarget = false;
  }
  quiz.quizRewardMoneyBox.SetActive(false);
}

}  // namespace

void BuildMissionScreens(World& w, GameObject canvas, SceneContext& scene) {
  BuildQuiz(w, canvas, *scene.quizManager, scene.uIManager->bookCafeSet);
}

}  // namespace game
