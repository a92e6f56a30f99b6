#pragma once
// The loading scene: internet check, latest-version check, splash and the progress load of the game scene.
#include <functional>
#include <memory>
#include <string>

#include "platform/object.h"
#include "platform/scene_load.h"
#include "platform/scheduler.h"
#include "scene/Manager.h"

namespace game {

// The loading bar of both loaders: the background load plus the time already shown, over the dummy time
// plus the held-back load, within 0 to 1; and its label, the rounded percentage.
float LoadBarProgress(float sceneProgress, float elapsed, float dummyTime);
std::string LoadBarPercent(float progress);

// The progress load both loaders run: the bar fills over the dummy time first (never ahead of it, however
// fast the scene loads), then follows the background load; each frame it is shown, when it reads 100 %
// `onFull` runs, and the load activates once `mayActivate` says so.
struct LoadBarRun {
  platform::Scheduler* scheduler = nullptr;
  float dummyTime = 0;
  platform::SceneLoader load;
  int sceneIndex = 0;
  std::function<void(float progress)> show;
  std::function<void()> onFull;
  std::function<bool()> mayActivate;
};
platform::Routine LoadBarCorutine(LoadBarRun run);

struct LoadingSettings {
  // Address of the latest-version text; the session points it at the text shipped with the game.
  std::string URL;
  std::string storeURL = "https://play.google.com/store/apps/details?id=game.catcafe";
  std::string blogURL = "https://catcafe.game/notice";
};

class LoadingManager : public Manager {
 public:
  static constexpr int kGameScene = 1;

  explicit LoadingManager(platform::Scheduler* scheduler = nullptr);

  // The loading scene's creation and start steps, run by the session before the game scene exists. The
  // game scene's own lifecycle leaves the loader idle.
  void LoadingSceneAwake();
  void LoadingSceneStart();

  void InternetBool();
  // Compares the versions and starts loading (the end of the splash).
  void VersionCheck();
  void Retry();
  void GameExit();
  void OpenMaketURL();
  void OpenBlogURL();
  void ToPlayButton();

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

  // Set with the scene: the store page, the maker's notice page, and the loader of the game scene.
  std::string storeURL = LoadingSettings{}.storeURL;
  std::string blogURL = LoadingSettings{}.blogURL;
  platform::SceneLoader loadSceneAsync;

 private:
  platform::Routine LoadTxtData(std::string url);
  platform::Routine RetryCorutine();
  platform::Routine LoadingSceneCorutine(int sceneIndex);
  // Shows the bar, hides the play button, starts the progress load and shows the app's version.
  void StartGameLoad();
  void ShowProgress(float progress);
  std::string AppVersion() const;

  bool versionFetchFailed_ = false;  // no answer, or an error page: not a version
};

}  // namespace game
