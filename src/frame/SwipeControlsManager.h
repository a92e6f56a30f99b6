#pragma once
// Swipes and arrow keys move between the places.
#include "scene/Manager.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace game {

class SwipeControlsManager : public Manager {
 public:
  explicit SwipeControlsManager(platform::Scheduler* scheduler = nullptr);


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
