// The check-in board's doors: the missions find the day's board due, and the main lesson's end marks it.
#include "shop/DayCheckManager.h"

namespace game {

bool DayCheckManager::CheckedInToday() const { return toDayCheckBool; }

void DayCheckManager::OnCheckInDue() {
  dayCheckExImg.SetActive(true);
  DayCheckUICall();
}

// The board's mark lights once the main lesson is over, ended or skipped.
void DayCheckManager::OnMainLesson(LessonCue cue) {
  if (cue == LessonCue::Completed || cue == LessonCue::Skipped) dayCheckExImg.SetActive(true);
}

}  // namespace game
