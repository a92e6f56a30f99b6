#pragma once
// The garret: seven rooms that host garret cats for timed stays; the staying cats' bonuses are read by
// the cafe, the kitchen, the comic book room and the group room.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "scene/Manager.h"
#include "garret/GarretCatVO.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace game {

class GarretManager : public Manager {
 public:
  static constexpr int kGarretCats = 21;

  explicit GarretManager(platform::Scheduler* scheduler = nullptr);

  // Catch-up after time away: the return cool-downs of the garret cats lose the time away.
  void GarretRoomCatReturnVisitTimeStartCheck();
  void OnPlaceEnter(const std::string& place) override;
  void OnResumeCatchUp(int32_t secondsAway) override;

  // Tutorial: advances one step and speaks its line.
  void QuestProgress();
  // The first visit of the selected garret cat.
  void GarretRoomCatCome();

  // Closing operations used by the close-all behind the dim panel.
  void GarretWarningUIExit();
  void GarretCatDictionaryUIExit();

  // Set by the scene.

  // Saved state.
  bool garretOpenBool = false;
  std::vector<bool> lockGarretRoomOpenBool;      // by room 0-6
  std::vector<bool> lockGarretRoomCatBool;       // by garret cat id: visited
  std::vector<bool> lockGarretRoomCatBatchBool;  // by garret cat id: staying now
  std::vector<bool> lockGarretRoomBatchBool;     // by room: occupied
  std::vector<float> garretRoomUseTime;          // by room: seconds left of the stay
  std::vector<std::int32_t> garretRoomCatBatchIndex;  // by room: the cat in it
  std::vector<float> returnVisitTime;            // by garret cat id: seconds left of the cool-down

  // Bonuses of the staying cats, in percentage points (saved). Readers apply one when it is above 0.
  float comicBookPriceUp = 0;
  float cookPriceUp = 0;
  float cookMakeTimeDecrease = 0;
  float comicBookRentalTimeDecrease = 0;
  float groupRoomTimeDecrease = 0;
  float allTimeDecrease = 0;

  // Not saved.
  std::vector<GarretCatVO> garretCatList;  // by garret cat id
  std::map<int, std::array<std::string, 5>> garretTutorial;  // 22 steps, five languages each
  int garretTutoTalkIndex = 0;
  bool garretTutorialBool = false;  // the garret tutorial runs
  int selectBatchCat = 0;

  // Screen objects, set by the scene.
  platform::GameObject garretFirstCatVisitFadeBlack;  // behind a garret cat's first visit
  platform::GameObject garretMoveExImg;              // new-mark on the move-to-garret button
  platform::GameObject garretOpenSet;                // the opening panel
  platform::GameObject garretWarningSet;
  platform::GameObject garretCatDictionarySet;
  platform::GameObject garretCatDictionaryContent;
  platform::GameObject catExclamationMarkImg;
  std::vector<platform::GameObject> garretCatDiaryExclamImg;  // by garret cat id
  std::vector<platform::GameObject> gCatDictionaryCatImg;     // portrait buttons by garret cat id
};

}  // namespace game
