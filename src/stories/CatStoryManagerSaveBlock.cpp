// The save block of CatStoryManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "stories/CatStoryManager.h"

namespace game {

// Ties a named row to a SaveData field and the manager field that holds the same state, so a newly
// saved value needs both members and a row here. The rows follow the file's order, so where a row
// goes matters. The talk index is a single value and uses Assigned; the quest fields are lists.
SaveBlock CatStoryManagerSaveBlock(CatStoryManager& m) {
  return SaveTable<CatStoryManager>("CatStoryManager", m)
      .List("catQuestProgressOneCnt", &SaveData::catQuestProgressOneCnt, &CatStoryManager::catQuestProgressOneCnt)
      .List("catQuestProgressTwoCnt", &SaveData::catQuestProgressTwoCnt, &CatStoryManager::catQuestProgressTwoCnt)
      .List("catQuestProgressThreeCnt", &SaveData::catQuestProgressThreeCnt, &CatStoryManager::catQuestProgressThreeCnt)
      .List("catQuestAcceptBool", &SaveData::catQuestAcceptBool, &CatStoryManager::catQuestAcceptBool)
      .List("catQuestCompltedBool", &SaveData::catQuestCompltedBool, &CatStoryManager::catQuestCompltedBool)
      .Assigned("CatStoryTutorialTalkIndex", &SaveData::CatStoryTutorialTalkIndex, &CatStoryManager::CatStoryTutorialTalkIndex)
      .List("catQuestReadyBool", &SaveData::catQuestReadyBool, &CatStoryManager::catQuestReadyBool)
      .Block();
}

}  // namespace game
