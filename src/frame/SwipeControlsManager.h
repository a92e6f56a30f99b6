#pragma once
// Swipes and arrow keys move between the places.
#include "frame/place_tables.h"
#include "platform/object.h"
#include "platform/scheduler.h"
#include "scene/Manager.h"

namespace game {

class SwipeControlsManager : public Manager {
 public:
  explicit SwipeControlsManager(platform::Scheduler* scheduler = nullptr);

  void Start() override;
  // The phone's back key outside the cafe floor: goes back the way the place's back button leads, unless a
  // window, a tutorial or a story holds the moves off. Whether it moved.
  bool GoBack();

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

 private:
  platform::Routine SwipeCheckCorutine();
  void CheckTouch();
  void CheckKeys();
  // Screen pixels per canvas unit: touches arrive in canvas units, the threshold is in pixels.
  float PixelsPerUnit() const;
  void OnSwipe(place_tables::Swipe swipe);
  bool HeldOff(place_tables::Swipe swipe) const;
};

}  // namespace game
