#pragma once
// Swipes and arrow keys move between the places.
#include "frame/Managers.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace game {

class SwipeControlsManager : public platform::Behaviour {
 public:
  explicit SwipeControlsManager(platform::Scheduler* scheduler = nullptr);

  // References, set with the scene.
  UIManager* uIManager = nullptr;
  CatStoryManager* catStoryManager = nullptr;
  ItemManager* itemManager = nullptr;
  QuestManager* questManager = nullptr;
  FlatBirdManager* flatBirdManager = nullptr;
  SilverVineManager* silverVineManager = nullptr;

  // Windows and dimming panels; a swipe does nothing while one of them is shown.
  platform::GameObject arbeitCatWakeUpFadeBlack;
  platform::GameObject miniGameBlack;
  platform::GameObject moreGame;
  platform::GameObject fishGame;
  platform::GameObject pictureDiarySet;
  platform::GameObject catStoryListFadeBlack;

  platform::Vec2 FirstPos;  // touch start, screen pixels
  platform::Vec2 LastPos;   // latest touch position
  float Distance = 0.0f;    // swipe threshold in pixels, set from the screen height at start
};

}  // namespace game
