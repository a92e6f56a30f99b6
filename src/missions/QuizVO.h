#pragma once
// One O/X quiz question. true stands for O.
#include <string>

namespace game {

struct QuizVO {
  QuizVO(int quizId, std::string quizContent, bool quizAnswer, int quizReward, std::string quizEnContent,
         std::string quizJaContent, std::string quizCh0Content, std::string quizCh1Content);

  int quizId;
  std::string quizContent;  // Korean
  bool quizAnswer;
  int quizReward;  // money for a right answer
  std::string quizEnContent;
  std::string quizJaContent;
  std::string quizCh0Content;
  std::string quizCh1Content;
};

}  // namespace game
