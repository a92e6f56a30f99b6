// The save block of QuestManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "missions/QuestManager.h"

namespace game {

SaveBlock QuestManagerSaveBlock(QuestManager& m) {
  return SaveTable<QuestManager>("QuestManager", m)
      .Property("QuestIndex", &SaveData::QuestIndex, &QuestManager::QuestIndex, &QuestManager::SetQuestIndex)
      .Assigned("tutorialClearBool", &SaveData::tutorialClearBool, &QuestManager::tutorialClearBool)
      .Assigned("questCompleteBool", &SaveData::questCompleteBool, &QuestManager::questCompleteBool)
      .Assigned("lastQuestBool", &SaveData::lastQuestBool, &QuestManager::lastQuestBool)
      .Block();
}

}  // namespace game
