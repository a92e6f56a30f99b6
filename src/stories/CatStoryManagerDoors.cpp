// The cat stories' doors: a story quest or its lesson holds the screen.
#include "stories/CatStoryManager.h"

#include "platform/list_at.h"

namespace game {

bool CatStoryManager::HoldsOffPopUps() const { return catQuestBool || catStoryTutorialFadeBlack.activeSelf(); }

// A story quest under way keeps the day's check-in board back.
bool CatStoryManager::HoldsOffCheckIn() const { return catQuestBool; }

// A tap on the shared dim closes this room's windows.
void CatStoryManager::OnDimTapped() {
  CatQuestUiCallExit();
}


// A story on screen holds every swipe.
bool CatStoryManager::HoldsOffSwipes(bool /*sideways*/) const { return catQuestBool; }

// The story buttons wait while the main lesson runs.
void CatStoryManager::OnMainLesson(LessonCue cue) {
  const bool on = cue == LessonCue::Completed || cue == LessonCue::Skipped;
  if (!on && cue != LessonCue::Started) return;
  for (platform::GameObject& b : resourceBtns) b.SetInteractable(on);
}

// The bag's catnip lesson holds the story bar still while its hand leads to the bag.
void CatStoryManager::OnBagLesson(BagLessonCue cue) {
  switch (cue) {
    case BagLessonCue::LockTheBar:
      catQuestDescFadeBlack.SetInteractable(false);
      SetResourceButtonsInteractable(false);
      break;
    case BagLessonCue::CloseQuestWindows:
      QuestDescPopUpExit();
      CatQuestUiCallExit();
      break;
    case BagLessonCue::BagButtonOnly:
      if (platform::GameObject* bagButton = platform::ItemAt(resourceBtns, 4)) bagButton->SetInteractable(true);
      break;
    case BagLessonCue::FreeTheBar:
      SetResourceButtonsInteractable(true);
      catQuestDescFadeBlack.SetInteractable(true);
      break;
  }
}

}  // namespace game
