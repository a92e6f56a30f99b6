/*
 * Fills a quiz question from its arguments, moving the by-value texts instead of copying them.
 * Parameters share the fields' names, so code added to the body would read the moved-from
 * parameters.
 */
#include "missions/QuizVO.h"

#include <utility>

namespace game {

QuizVO::QuizVO(int quizId, std::string quizContent, bool quizAnswer, int quizReward, std::string quizEnContent,
               std::string quizJaContent, std::string quizCh0Content, std::string quizCh1Content)
    : quizId(quizId),
      quizContent(std::move(quizContent)),
      quizAnswer(quizAnswer),
      quizReward(quizReward),
      quizEnContent(std::move(quizEnContent)),
      quizJaContent(std::move(quizJaContent)),
      quizCh0Content(std::move(quizCh0Content)),
      quizCh1Content(std::move(quizCh1Content)) {}

}  // namespace game
