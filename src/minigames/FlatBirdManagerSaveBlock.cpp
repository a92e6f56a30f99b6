// The save block of FlatBirdManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "minigames/FlatBirdManager.h"

namespace game {

// Binds the manager's saved fields to their SaveData members and returns the finished block. The
// two bool vectors go through List and the plain values through Assigned, while continueAdCnt is
// SaveOnly, so loading leaves it as it is. State of a run, such as scorePlus or runInProgress_,
// has no entry here and is therefore not kept.
SaveBlock FlatBirdManagerSaveBlock(FlatBirdManager& m) {
  return SaveTable<FlatBirdManager>("FlatBirdManager", m)
      .Assigned("presentGetScoreLevel", &SaveData::presentGetScoreLevel, &FlatBirdManager::presentGetScoreLevel)
      .List("presentGetBool", &SaveData::presentGetBool, &FlatBirdManager::presentGetBool)
      .Assigned("totalScore", &SaveData::totalScore, &FlatBirdManager::totalScore)
      .Assigned("presentGameHeart", &SaveData::presentGameHeart, &FlatBirdManager::presentGameHeart)
      .Assigned("presentHeartTime", &SaveData::presentHeartTime, &FlatBirdManager::presentHeartTime)
      .Assigned("plusAdViewCnt", &SaveData::plusAdViewCnt, &FlatBirdManager::plusAdViewCnt)
      .SaveOnly("continueAdCnt", &SaveData::continueAdCnt, &FlatBirdManager::continueAdCnt)
      .Assigned("flatBirdFirstVisit", &SaveData::flatBirdFirstVisit, &FlatBirdManager::flatBirdFirstVisit)
      .List("weekInitialization", &SaveData::weekInitialization, &FlatBirdManager::weekInitialization)
      .Block();
}

}  // namespace game
