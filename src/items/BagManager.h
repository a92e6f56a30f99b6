#pragma once
// The bag of consumables: catnip lures, hourglasses, vitamins, cook boosters, resale tickets, silver-vine
// fruits and plant nutrients, their uses, and the catnip tutorial.
#include <map>
#include <string>

#include "scene/Manager.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace platform {
class KeyValueStore;
}  // namespace platform

namespace game {

class BagManager : public Manager {
 public:
  explicit BagManager(platform::Scheduler* scheduler = nullptr);

  // Starts a catnip lure for the guest kind (story-cat index 0-31): the next six arrivals are of that kind.
  void CatNipUse(int catIndex);
  // Uses the selected item of the bag (cook boosters add to the cafe's instant cookings).
  void BagItemUse();
  void BagSetUIExit();
  // Speaks the next catnip tutorial line and runs its step.
  void QuestProgress();
  // Uses the chosen number of plant nutrients on the garden's watering cans.
  void SilverVineWaterPlus();

  // The catnip tutorial's step, kept in the store under "CatNipTutoTalkIndex" (0 when missing).
  int CatNipTutoTalkIndex() const;
  void SetCatNipTutoTalkIndex(int value);



  // Counts, saved; other subsystems change them in place.
  int catNip = 0;
  int sandWatch5Min = 0;
  int sandWatch10Min = 0;
  int sandWatch30Min = 0;
  int sandWatch1Hour = 0;
  int vitaNang = 0;
  int cookBooster10Cnt = 0;
  int cookBooster20Cnt = 0;
  int cookBooster40Cnt = 0;
  int cookBooster60Cnt = 0;
  int groupRoomTicketResale = 0;
  int silverVineFruit0 = 0;  // red
  int silverVineFruit1 = 0;  // orange
  int silverVineFruit2 = 0;  // yellow
  int silverVineFruit3 = 0;  // green
  int silverVineFruit4 = 0;  // blue
  int silverVineFruit5 = 0;  // navy
  int silverVineFruit6 = 0;  // purple
  int silverVineWaterPlus = 0;
  int cookBoosterUseIndex = 0;  // 0-2: the booster look of the cafe's badge
  bool catNipTutorialClearBool = false;

  bool catNipTutorialBool = false;           // the catnip tutorial runs
  std::map<int, std::string> catNipTutorial;  // its 14 lines, keys 0-13

  platform::GameObject bagSet;
  platform::GameObject bagPosition;  // the bag button; reward icons fly to it
  platform::GameObject catNipUseImg;     // the lure badge on the cafe screen
  platform::GameObject catNipUseCntTxt;  // arrivals left under the lure
  platform::GameObject cookBoosterAnimator;  // bools "isBooster_0", "isBooster_1", "isBooster_2"
};

}  // namespace game
