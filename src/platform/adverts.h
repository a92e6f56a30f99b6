#pragma once
// Stand-in for the phone's advert service: banner, rewarded and interstitial adverts with the
// real service's events. Nothing here draws: while a full-screen advert shows, Overlay() tells
// the renderer to draw a labelled full-screen panel; Banner() likewise for a visible banner.
// Time is game time, advanced by Tick(dt) from the frame loop. Events arrive through the MainQueue.
// The service must outlive the advert objects it makes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class MainQueue;
class AdvertService;

// Unit ids are configuration; these defaults are our own test ids.
struct AdvertSettings {
  std::string bannerUnitId = "catcafe-test-banner-7316094825";
  std::string rewardedUnitId = "catcafe-test-rewarded-2958164730";
  std::string interstitialUnitId = "catcafe-test-interstitial-5831407296";
  double showSeconds = 4.0;  // how long a full-screen advert stays up when watched to the end
};

struct AdvertSwitches {
  bool noFill = false;              // every load answers "failed to load"
  double loadLatencySeconds = 0.5;  // game time until a load answers (0: at once)
  bool showFails = false;           // Show answers "failed to show"
  bool closeEarly = false;          // the player closes the advert after earlyCloseSeconds
  double earlyCloseSeconds = 1.0;
  bool leaveApplication = false;    // the player taps the interstitial and leaves the app
};

struct AdError {
  int code = 0;
  std::string message;
};

struct Reward {
  std::string type = "reward";
  double amount = 1;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class AdSize { SmartBanner, Banner };

// What banners and full-screen adverts share: a load with its two answers.
class AdvertObject : public std::enable_shared_from_this<AdvertObject> {
 public:
  virtual ~AdvertObject() = default;
  // Requests an advert with a fresh, empty request; a later request replaces an earlier one.
  void LoadAd();
  bool IsLoaded() const { return loaded_; }
  // Releases the advert: no more events, and a showing one disappears.
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }
  const std::string& UnitId() const { return unitId_; }

  std::function<void()> OnAdLoaded;
  std::function<void(const AdError&)> OnAdFailedToLoad;

 protected:
  AdvertObject(AdvertService& service, std::string unitId) : service_(service), unitId_(std::move(unitId)) {}
  // Runs `event` on the main thread unless this object is gone or destroyed by then.
  void Deliver(std::function<void(AdvertObject&)> event);

  AdvertService& service_;
  std::string unitId_;
  bool loaded_ = false;
  bool destroyed_ = false;
  uint64_t loadGeneration_ = 0;

 private:
  friend class AdvertService;
  void AnswerLoad(uint64_t generation);
};

class BannerView : public AdvertObject {
 public:
  void Show() { shown_ = true; }
  void Hide() { shown_ = false; }
  bool IsShown() const { return shown_; }
  // On screen: shown, loaded and not destroyed.
  bool IsVisible() const { return shown_ && loaded_ && !destroyed_; }
  AdPosition Position() const { return position_; }
  AdSize Size() const { return size_; }

 private:
  friend class AdvertService;
  BannerView(AdvertService& service, std::string unitId, AdSize size, AdPosition position)
      : AdvertObject(service, std::move(unitId)), size_(size), position_(position) {}
  AdSize size_;
  AdPosition position_;
  bool shown_ = true;  // a new banner shows once loaded unless hidden
};

class FullScreenAdvert : public AdvertObject {
 public:
  // Shows a loaded advert. An advert shows once; load a new one afterwards.
  void Show();
  bool IsShowing() const { return showing_; }

  std::function<void(const AdError&)> OnAdFailedToShow;
  std::function<void()> OnAdOpening;
  std::function<void()> OnAdClosed;

 protected:
  using AdvertObject::AdvertObject;
  virtual const char* KindLabel() const = 0;
  // Events between opening and closing (reward, leaving the app).
  virtual void OnOpened() {}
  virtual void OnWatchedToTheEnd() {}

 private:
  friend class AdvertService;
  void Close(bool watchedToTheEnd);
  bool showing_ = false;
};

class RewardedAd : public FullScreenAdvert {
 public:
  std::function<void(const Reward&)> OnUserEarnedReward;

 private:
  friend class AdvertService;
  using FullScreenAdvert::FullScreenAdvert;
  const char* KindLabel() const override { return "rewarded video"; }
  void OnWatchedToTheEnd() override;
};

class InterstitialAd : public FullScreenAdvert {
 public:
  std::function<void()> OnAdLeavingApplication;

 private:
  friend class AdvertService;
  using FullScreenAdvert::FullScreenAdvert;
  const char* KindLabel() const override { return "interstitial"; }
  void OnOpened() override;
};

// "An advert overlay is showing, with this label, until this game time."
struct AdvertOverlay {
  std::string label;
  double untilTime = 0;
};

struct BannerStrip {
  std::string label;
  AdPosition position = AdPosition::Bottom;
  AdSize size = AdSize::SmartBanner;
};

class AdvertService {
 public:
  AdvertService(MainQueue& queue, AdvertSettings settings = {});

  void Initialize(std::function<void()> onInitializationComplete);
  bool IsInitialized() const { return initialized_; }

  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position);
  std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId);
  std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& unitId);

  // Advances the service's game clock: answers loads and closes adverts that are due.
  void Tick(double dt);
  double Now() const { return now_; }

  std::optional<AdvertOverlay> Overlay() const;
  std::optional<BannerStrip> Banner() const;  // the newest visible banner

  const AdvertSettings& Settings() const { return settings_; }
  AdvertSwitches switches;

 private:
  friend class AdvertObject;
  friend class FullScreenAdvert;
  struct PendingLoad {
    std::weak_ptr<AdvertObject> advert;
    uint64_t generation = 0;
    double due = 0;
  };
  struct Showing {
    std::weak_ptr<FullScreenAdvert> advert;
    std::string label;
    double until = 0;
    bool toTheEnd = true;
  };
  void RequestLoad(AdvertObject& advert);
  bool StartShowing(FullScreenAdvert& advert, const char* kindLabel);
  void StopShowing(const FullScreenAdvert& advert);
  MainQueue& Queue() { return queue_; }

  MainQueue& queue_;
  AdvertSettings settings_;
  bool initialized_ = false;
  double now_ = 0;
  std::vector<PendingLoad> pending_;
  std::optional<Showing> showing_;
  std::vector<std::weak_ptr<BannerView>> banners_;
};

}  // namespace platform
