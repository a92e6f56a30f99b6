#pragma once
// The loading scene: internet check, latest-version check, splash and the progress load of the game scene.
#include <string>

#include "platform/object.h"
#include "platform/scheduler.h"
#include "scene/Manager.h"

namespace game {

class LoadingManager : public Manager {
 public:
  explicit LoadingManager(platform::Scheduler* scheduler = nullptr);

  platform::GameObject firstImg;
  platform::GameObject internetNoticeSet;
  platform::GameObject newVersionAvailable;
  platform::GameObject sliderUI;
  platform::GameObject loadingSliderTxt;
  platform::GameObject loadingTxt;
  platform::GameObject versionTxt;
  platform::GameObject toPlayButtonUI;

  std::string URL;            // address of the latest-version text, set with the scene
  std::string latsetVersion;  // the fetched version text
  bool internetBool = false;
  float dummyTimeRange_Min = 0.8f;
  float dummyTimeRange_Max = 1.5f;
  float dummyTime = 0.0f;
  bool toPlayButton = false;
};

}  // namespace game
