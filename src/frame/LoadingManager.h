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

// What both loaders are: the bar, its percentage and its caption, the dummy time drawn from its range,
// the loader of the scene and the flag that lets the loaded scene in.
class LoadBarManager : public Manager {
 public:
  using Manager::Manager;

  platform::GameObject sliderUI;
  platform::GameObject loadingSliderTxt;
  platform::GameObject loadingTxt;

  // The scene sets the range; the loading scene's 0.8 to 1.5 s until it does.
  float dummyTimeRange_Min = 0.8f;
  float dummyTimeRange_Max = 1.5f;
  float dummyTime = 0.0f;
  bool toPlayButton = false;

  // Set with the scene: loads a scene in the background.
  platform::SceneLoader loadSceneAsync;

 protected:
  // The progress load: a new dummy time is drawn, the bar fills over it first (never ahead of it, however
  // fast the scene loads), then follows the background load; when it reads 100 % `whenFull` writes the
  // caption and the play flag is set, and the scene activates once the flag is set.
  platform::Routine LoadWithBar(int sceneIndex, std::function<void()> whenFull);
  void ShowProgress(float progress);
};

struct LoadingSettings {
  // Address of the latest-version text; the session points it at the text shipped with the game.
  std::string URL;
  std::string storeURL = "https://play.google.com/store/apps/details?id=game.catcafe";
  std::string blogURL = "https://catcafe.game/notice";
};

class LoadingManager : public LoadBarManager {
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
  platform::GameObject versionTxt;
  platform::GameObject toPlayButtonUI;

  std::string URL;            // address of the latest-version text, set with the scene
  std::string latsetVersion;  // the fetched version text
  bool internetBool = false;

  // Set with the scene: the store page and the maker's notice page.
  std::string storeURL = LoadingSettings{}.storeURL;
  std::string blogURL = LoadingSettings{}.blogURL;

 private:
  platform::Routine LoadTxtData(std::string url);
  platform::Routine RetryCorutine();
  platform::Routine LoadingSceneCorutine(int sceneIndex);
  // Shows the bar, hides the play button, starts the progress load and shows the app's version.
  void StartGameLoad();
  std::string AppVersion() const;

  bool versionFetchFailed_ = false;  // no answer, or an error page: not a version
};

}  // namespace game
