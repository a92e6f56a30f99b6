// The kitchen's doors: what a restored save shows in the kitchen, and its sink in the main lesson.
#include "cafe/KitchenManager.h"
#include "cafe/kitchen_slots.h"

namespace game {

void KitchenManager::OnRestored() {
  for (size_t t = 0; t < kSlotTiers; ++t) ShowSavedTier(*this, KitchenSlots(), t, false);
}

// The kitchen lesson's sink: nine dirty dishes, whatever it held before.
void KitchenManager::OnMainLesson(LessonCue cue) {
  if (cue != LessonCue::SinkFilled) return;
  sinkDishesCnt = 9;
  if (platform::Slider* gauge = sinkDisheSlider[0].GetSlider()) gauge->SetValue(9);
  if (platform::Animator* animator = sink[0].GetAnimator()) animator->enabled = false;
  sink[0].SetSprite(sinkDisheSprite_0[3]);
}

platform::GameObject KitchenManager::MainLessonSpot(LessonSpot spot) const {
  return spot == LessonSpot::Sink ? sink[0] : platform::GameObject{};
}

}  // namespace game
