/*
 * Runs the daily quiz from the start button to the payout. QuizStart draws a question and starts
 * the countdown, which ends in QuizOXSelect or QuizTimeOver; both stop it and show an outcome.
 * QuizReward then closes the pop-up and may start the coin flight, which pays at its end. The
 * steps share quizId, and quizJoinBool keeps the start button away until QuizInit clears it.
 */
#include "missions/QuizManager.h"

#include "frame/GameManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/tween.h"

namespace game {

namespace {

// An upper limit: the loops also stop at childCount, so a box with fewer icons works too.
constexpr int kRewardIcons = 9;

}  // namespace

QuizManager::QuizManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  // StartCoroutine and StopCoroutine find the routines by these strings, so the names must match
  // exactly.
  RegisterRoutine("QuizCountCorutine", [this](const platform::RoutineArg&) { return QuizCountCorutine(); });
  RegisterRoutine("QuizRewardMoneyBoxGetCorutine",
                  [this](const platform::RoutineArg&) { return QuizRewardMoneyBoxGetCorutine(); });
}

void QuizManager::Start() {
  QuizGenerate();
  // The rest places are noted before any flight has moved the icons.
  for (int i = 0; i < kRewardIcons && i < quizRewardMoneyBox.childCount(); ++i) {
    rewardIconHome_.push_back(quizRewardMoneyBox.GetChild(i).localPosition());
  }
  ShowStartButton();
}

// The quiz waits for the end of the tutorial: its button would take the new player off the script.
void QuizManager::ShowStartButton() { startBtn.SetActive(!quizJoinBool && scene().questManager->tutorialClearBool); }

void QuizManager::QuizGenerate() {
  mission_tables::QuizGenerate(quizList);
  lines_ = mission_tables::QuizReplyLines();
}

const std::string& QuizManager::InLanguage(const std::array<std::string, 5>& texts) const {
  const std::string* text = services().localization->Pick(texts);
  return text ? *text : texts[0];
}

std::string QuizManager::QuestionText(const QuizVO& quiz) const {
  // The array is a temporary and InLanguage returns a reference into it, so the text is returned
  // by value, copied before the array goes.
  return InLanguage({quiz.quizContent, quiz.quizEnContent, quiz.quizJaContent, quiz.quizCh0Content,
                     quiz.quizCh1Content});
}

void QuizManager::QuizStart() {
  if (quizList.empty()) return;
  // Set at the start, not at the answer: a quiz that runs out of time also uses up the day. An
  // empty list returned above, leaving the day open.
  quizJoinBool = true;
  quizId = services().random->Range(0, static_cast<int>(quizList.size()));
  quizUiSet.SetActive(true);
  startBtn.SetActive(false);
  startSet.SetActive(true);
  quizFadeBlack.SetActive(true);
  // A quiz of an earlier day may have left its outcome up.
  quizRewardBtn.SetActive(false);
  quizWrongAnswer.SetActive(false);
  quizTalkTxt.SetText(QuestionText(quizList[quizId]));
  StartCoroutine("QuizCountCorutine");
}

platform::Routine QuizManager::QuizCountCorutine() {
  for (int second = 5; second >= 1; --second) {
    quizCountTxt.SetText(platform::ToText(static_cast<std::int32_t>(second)));
    co_await platform::Wait(1.0f);
  }
  quizCountTxt.SetText("0");
  co_await platform::Wait(0.8f);
  // This stops the very routine that is calling it, so it stays the last step, 5.8 seconds after
  // the start.
  QuizTimeOver();
}

void QuizManager::QuizOXSelect(bool answer) {
  // Without this the time-out would later replace the reply.
  StopCoroutine("QuizCountCorutine");
  startSet.SetActive(false);
  // A negative quizId turns into a huge unsigned number and fails the range test, which counts as
  // a wrong answer.
  if (static_cast<std::size_t>(quizId) < quizList.size() && answer == quizList[quizId].quizAnswer) {
    quizTalkTxt.SetText(InLanguage(lines_.right));
    quizRewardBtn.SetActive(true);
    MissionManager& missions = *scene().missionManager;
    // The mission count rises on the answer itself; the money waits for the reward button.
    missions.SetQuizRightAnswerCnt(missions.QuizRightAnswerCnt() + 1);
  } else {
    quizTalkTxt.SetText(InLanguage(lines_.wrong));
    quizWrongAnswer.SetActive(true);
  }
}

void QuizManager::QuizTimeOver() {
  StopCoroutine("QuizCountCorutine");
  startSet.SetActive(false);
  quizTalkTxt.SetText(InLanguage(lines_.timeOver));
  quizWrongAnswer.SetActive(true);
}

void QuizManager::QuizExit() {
  quizUiSet.SetActive(false);
  quizFadeBlack.SetActive(false);
}

void QuizManager::QuizReward(bool rewardBool) {
  QuizExit();
  if (rewardBool) StartCoroutine("QuizRewardMoneyBoxGetCorutine");
}

platform::Routine QuizManager::QuizRewardMoneyBoxGetCorutine() {
  // The icons set out from their rest places every time, not from where the last flight left them.
  for (std::size_t i = 0; i < rewardIconHome_.size(); ++i) {
    quizRewardMoneyBox.GetChild(static_cast<int>(i)).SetLocalPosition(rewardIconHome_[i]);
  }
  // Kept aside because the payment comes two seconds later, and a new quiz could change quizId
  // meanwhile.
  const int row = quizId;
  quizRewardMoneyBox.SetActive(true);
  const platform::Vec3 target = scene().gameManager->moneyTxt.position();
  co_await platform::Wait(1.0f);
  for (int i = 0; i < kRewardIcons && i < quizRewardMoneyBox.childCount(); ++i) {
    services().tweens->DOMove(quizRewardMoneyBox.GetChild(i), target, 1.0f);
  }
  co_await platform::Wait(1.0f);
  services().sound->PostEvent("MoneyGet");
  quizRewardMoneyBox.SetActive(false);
  if (static_cast<std::size_t>(row) < quizList.size()) {
    GameManager& gm = *scene().gameManager;
    // Paid once the one-second flight is over, together with the hiding of the icons.
    gm.EarnMoney(quizList[row].quizReward);
  }
}

void QuizManager::QuizInit() {
  quizTime = 0;
  // Draws no question; that waits for QuizStart.
  quizJoinBool = false;
  startBtn.SetActive(true);
}

}  // namespace game
