#pragma once
// The quiz: one O/X question a day with a countdown; a right answer pays money that flies to the
// money counter and raises the missions' right-answer count.
#include <string>
#include <vector>

#include "missions/QuizVO.h"
#include "missions/mission_tables.h"
#include "platform/object.h"
#include "platform/scheduler.h"
#include "scene/Manager.h"

namespace game {

class QuizManager : public Manager {
 public:
  explicit QuizManager(platform::Scheduler* scheduler = nullptr);

  void Start() override;
  void ShowStartButton();  // shown once the tutorial is over, until today's quiz is joined

  void QuizGenerate();
  // The start button: draws a question and starts the countdown.
  void QuizStart();
  // "5" to "1" a second each, "0" for 0.8 s, then the time-out.
  platform::Routine QuizCountCorutine();
  // O passes true, X false.
  void QuizOXSelect(bool answer);
  void QuizTimeOver();
  // Closes the pop-up; with true (the reward button) the reward flies in and is paid.
  void QuizReward(bool rewardBool);
  void QuizExit();
  platform::Routine QuizRewardMoneyBoxGetCorutine();
  // Today's quiz opens again.
  void QuizInit();

  std::vector<QuizVO> quizList;
  int quizId = 0;  // the question on screen

  // Saved.
  float quizTime = 0.0f;
  bool quizJoinBool = false;  // today's quiz was started

  // Widgets, set with the scene.
  platform::GameObject quizUiSet;
  platform::GameObject quizFadeBlack;
  platform::GameObject quizTalkTxt;
  platform::GameObject quizCountTxt;
  platform::GameObject startBtn;  // on the cafe floor while today's quiz is open
  platform::GameObject startSet;  // the O and X buttons
  platform::GameObject quizRewardBtn;
  platform::GameObject quizWrongAnswer;
  platform::GameObject quizRewardMoneyBox;  // its nine child icons fly to the money counter

 private:
  // The quiz's texts follow the current language; a name outside the five shows the Korean text.
  const std::string& InLanguage(const std::array<std::string, 5>& texts) const;
  std::string QuestionText(const QuizVO& quiz) const;

  mission_tables::QuizLines lines_;
  std::vector<platform::Vec3> rewardIconHome_;  // where the flight's icons rest before they fly
};

}  // namespace game
