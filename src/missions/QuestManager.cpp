#include "missions/QuestManager.h"

#include "platform/kv_store.h"

namespace game {

QuestManager::QuestManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

int QuestManager::QuestIndex() const { return services().store->GetInt("QuestIndex", 0); }

void QuestManager::SetQuestIndex(int value) {
  services().store->SetInt("QuestIndex", value);
}

void QuestManager::NextQuestIndex() {
  // The position never leaves the table: at its last row the last quest stays current.
  const int index = QuestIndex() + 1;
  if (index < 0 || static_cast<size_t>(index) >= questList.size()) return;
  SetQuestIndex(index);
  nextQuest = questList[static_cast<size_t>(index)];
}

void QuestManager::QuestInitialization() {}
void QuestManager::QuestProgress() {}
void QuestManager::TutorialComplete() {}
void QuestManager::TutorialSkip() {}
void QuestManager::QuestMenuPointMove() {}
void QuestManager::QuestMove() {}
void QuestManager::QuestUiInit() { questBtn.SetActive(true); }
void QuestManager::QuestCompleteUIInit() {}

}  // namespace game
