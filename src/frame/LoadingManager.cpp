/*
 * Runs the loading scene from the connection check to the moment the game scene may activate.
 * LoadingSceneAwake has to come before LoadingSceneStart, which branches on the internetBool it
 * reads. With a connection, LoadTxtData fetches the published version, fades the splash and hands
 * over to VersionCheck, which ends in a notice or in StartGameLoad. The progress load then runs as
 * one coroutine that talks to the manager through callbacks, with toPlayButton as the shared flag
 * that lets the scene in.
 */
#include "frame/LoadingManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "frame/shell_tables.h"
#include "platform/engine.h"
#include "platform/http.h"
#include "platform/localization.h"
#include "platform/phone.h"
#include "platform/random.h"
#include "platform/reachability.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr float kSplashWait = 2.0f;
constexpr float kSplashFade = 2.5f;
constexpr float kRetryWait = 1.0f;
// The background load's progress while the scene's activation is held back.
constexpr float kHeldLoadProgress = 0.9f;

// The result is a view into the caller's text, valid only as long as that text lives. "1.2\n"
// gives "1.2", and a text of spaces alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// An answer with a body that is the version: a file read (status 0) or a 2xx page.
bool IsVersionAnswer(const platform::HttpResult& result) {
  // Status 0 is accepted, so networkError has to be tested as well. A 404 falls outside the range
  // and counts as no version.
  return !result.networkError && (result.status == 0 || (result.status >= 200 && result.status < 300));
}

}  // namespace

float LoadBarProgress(float sceneProgress, float elapsed, float dummyTime) {
  return std::clamp((sceneProgress + elapsed) / (dummyTime + kHeldLoadProgress), 0.0f, 1.0f);
}

// Rounds to the nearest whole number: 0.994 reads "99%" and 0.996 already reads "100%", the text
// LoadBarCorutine tests for.
std::string LoadBarPercent(float progress) {
  return std::to_string(static_cast<int>(std::lround(progress * 100.0f))) + "%";
}

// StartCoroutine finds these two routines by name, so the strings here and at the calls must
// match.
LoadingManager::LoadingManager(platform::Scheduler* scheduler) : LoadBarManager(scheduler) {
  RegisterRoutine("LoadTxtData", [this](const platform::RoutineArg& a) { return LoadTxtData(a.AsString()); });
  RegisterRoutine("RetryCorutine", [this](const platform::RoutineArg&) { return RetryCorutine(); });
}

std::string LoadingManager::AppVersion() const { return services().phone->Device().appVersion; }

void LoadingManager::LoadingSceneAwake() {
  InternetBool();
  dummyTime = 0;
  toPlayButton = false;
  dummyTimeRange_Min = 0.8f;
  dummyTimeRange_Max = 1.5f;
}

void LoadingManager::LoadingSceneStart() {
  if (!internetBool) {
    internetNoticeSet.SetActive(true);
    return;
  }
  StartCoroutine("LoadTxtData", URL);
}

void LoadingManager::InternetBool() {
  internetBool = services().reachability->Current() != platform::NetworkReachability::NotReachable;
}

platform::Routine LoadingManager::LoadTxtData(std::string url) {
  // Both results of an earlier run are reset, so VersionCheck judges this fetch alone.
  latsetVersion.clear();
  versionFetchFailed_ = false;
  auto request = services().http->Get(url, platform::HttpClient::kDefaultTimeoutSeconds, nullptr);
  // The wait holds a plain pointer: the routine's own handle keeps the request alive.
  const platform::HttpRequest* pending = request.get();
  co_await platform::Until([pending] { return pending->Done(); });
  if (IsVersionAnswer(request->Result())) {
    latsetVersion = request->Result().body;
  } else {
    std::fprintf(stderr, "error get page\n");
    versionFetchFailed_ = true;
  }
  // The splash time is counted from the answer, not from the request: 2.0 s still and 2.5 s fading
  // come on top of the fetch.
  co_await platform::Wait(kSplashWait);
  services().tweens->DOFade(firstImg, 0.0f, kSplashFade);
  // Waits exactly as long as the tween, so the image is switched off only once it has faded.
  co_await platform::Wait(kSplashFade);
  firstImg.SetActive(false);
  VersionCheck();
}

void LoadingManager::VersionCheck() {
  // Without the latest version the game cannot tell whether it is current: the notice offers a retry.
  if (versionFetchFailed_) {
    internetNoticeSet.SetActive(true);
    return;
  }
  // A line break or spaces around the published text are not part of the version.
  if (AppVersion() != Trimmed(latsetVersion)) {
    newVersionAvailable.SetActive(true);
    return;
  }
  newVersionAvailable.SetActive(false);
  internetNoticeSet.SetActive(false);
  StartGameLoad();
}

void LoadingManager::StartGameLoad() {
  sliderUI.SetActive(true);
  toPlayButtonUI.SetActive(false);
  StartCoroutine(LoadingSceneCorutine(kGameScene));
  versionTxt.SetText(AppVersion());
}

void LoadingManager::Retry() { StartCoroutine("RetryCorutine"); }

// The connection is read before the one-second wait, so the branch goes by the state at the press.
// The notice stays hidden meanwhile and returns if there was no connection.
platform::Routine LoadingManager::RetryCorutine() {
  internetNoticeSet.SetActive(false);
  InternetBool();
  co_await platform::Wait(kRetryWait);
  if (internetBool) {
    StartGameLoad();
  } else {
    internetNoticeSet.SetActive(true);
  }
}

void LoadingManager::GameExit() { services().engine->RequestQuit(); }

void LoadingManager::OpenMaketURL() { services().phone->OpenURL(storeURL); }

void LoadingManager::OpenBlogURL() { services().phone->OpenURL(blogURL); }

// Only sets the flag; LoadBarCorutine polls it each frame while the scene loads.
void LoadingManager::ToPlayButton() { toPlayButton = true; }

namespace {

// One run of the progress load, as LoadBarManager::LoadWithBar sets it up.
struct LoadBarRun {
  platform::Scheduler* scheduler = nullptr;
  float dummyTime = 0;
  platform::SceneLoader load;
  int sceneIndex = 0;
  std::function<void(float progress)> show;
  std::function<void()> onFull;
  std::function<bool()> mayActivate;
};

// Takes the run by value so that the callbacks live in the coroutine's own frame across its waits.
platform::Routine LoadBarCorutine(LoadBarRun run) {
  float elapsed = 0;
  float progress = 0;
  while (elapsed <= run.dummyTime) {
    elapsed += run.scheduler->DeltaTime();
    progress = LoadBarProgress(0.0f, elapsed, run.dummyTime);
    run.show(progress);
    co_await platform::NextFrame();
  }
  // The load starts only after the dummy time, and elapsed stays fixed from here on, so only the
  // load's progress moves the bar.
  std::shared_ptr<platform::SceneLoadOperation> load = run.load(run.sceneIndex);
  while (!load->isDone) {
    progress = LoadBarProgress(load->progress, elapsed, run.dummyTime);
    run.show(progress);
    // Runs again each frame that reads 100% until the load is done, so onFull must bear repeating.
    // It comes before the mayActivate test, so the flag it sets counts in the same frame.
    if (LoadBarPercent(progress) == "100%") run.onFull();
    if (run.mayActivate()) load->allowSceneActivation = true;
    co_await platform::NextFrame();
  }
}

}  // namespace

void LoadBarManager::ShowProgress(float progress) {
  if (platform::Slider* slider = sliderUI.GetSlider()) slider->SetValue(progress);
  loadingSliderTxt.SetText(LoadBarPercent(progress));
}

// An ordinary function, not a coroutine: the dummy time is drawn at the call. The callbacks hold
// `this`, so the manager must outlive the routine.
platform::Routine LoadBarManager::LoadWithBar(int sceneIndex, std::function<void()> whenFull) {
  dummyTime = services().random->Range(dummyTimeRange_Min, dummyTimeRange_Max);
  LoadBarRun run;
  run.scheduler = &services().engine->scheduler;
  run.dummyTime = dummyTime;
  run.load = [this](int index) { return loadSceneAsync(index); };  // the loader as it is when the load starts
  run.sceneIndex = sceneIndex;
  run.show = [this](float progress) { ShowProgress(progress); };
  run.onFull = [this, whenFull = std::move(whenFull)] {
    whenFull();
    toPlayButton = true;
  };
  run.mayActivate = [this] { return toPlayButton; };
  return LoadBarCorutine(std::move(run));
}

platform::Routine LoadingManager::LoadingSceneCorutine(int sceneIndex) {
  return LoadWithBar(sceneIndex, [this] {
    // A null label leaves the caption as it was.
    if (const char* label = shell_tables::LoadingCompleteLabel(services().localization->CurrentLanguage())) {
      loadingTxt.SetText(label);
    }
  });
}

}  // namespace game
