// The cat stories' doors: a story quest or its lesson holds the screen.
#include "stories/CatStoryManager.h"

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

}  // namespace game
