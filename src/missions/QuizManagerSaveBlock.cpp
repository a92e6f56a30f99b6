// The save block of QuizManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "missions/QuizManager.h"

namespace game {

SaveBlock QuizManagerSaveBlock(QuizManager& m) {
  return SaveTable<QuizManager>("QuizManager", m)
      .Assigned("quizTime", &SaveData::quizTime, &QuizManager::quizTime)
      .Assigned("quizJoinBool", &SaveData::quizJoinBool, &QuizManager::quizJoinBool)
      .Block();
}

}  // namespace game
