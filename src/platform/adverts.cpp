/*
 * Simulates adverts on a game clock: a load request or a shown advert becomes a record with a due
 * time, and Tick settles the records whose time has come. Advert objects hold their own state
 * flags and callbacks, while the service holds the clock, the pending loads, the single showing
 * slot and the banner list. Advert callbacks go through Deliver, which posts them to the main
 * queue. The service keeps weak pointers, so an advert lives only as long as its owner holds it. A
 * full-screen advert needs LoadAd, its delivered answer, then Show, and a new load before each
 * further showing.
 */
#include "platform/adverts.h"

#include <algorithm>

#include "platform/main_queue.h"

namespace platform {

namespace {
// Game-time comparisons after many small frame steps.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// ---- shared load ----

void AdvertObject::LoadAd() {
  if (destroyed_) return;
  loaded_ = false;
  // Makes answers to earlier requests stale: after two requests the number is 2, and AnswerLoad's
  // event ignores an answer carrying 1. This must come before RequestLoad, which records the
  // number.
  ++loadGeneration_;
  service_.RequestLoad(*this);
}

void AdvertObject::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  loaded_ = false;
  if (auto* fullScreen = dynamic_cast<FullScreenAdvert*>(this)) service_.StopShowing(*fullScreen);
}

void AdvertObject::Deliver(std::function<void(AdvertObject&)> event) {
  service_.Queue().Post([weak = weak_from_this(), event = std::move(event)] {
    // The weak pointer keeps a queued event from prolonging the advert's life, and testing
    // destroyed_ when the event runs lets Destroy silence events that were already queued.
    auto self = weak.lock();
    if (self && !self->destroyed_) event(*self);
  });
}

void AdvertObject::AnswerLoad(uint64_t generation) {
  bool filled = !service_.switches.noFill;
  Deliver([generation, filled](AdvertObject& self) {
    if (generation != self.loadGeneration_) return;  // a newer request replaced this one
    if (filled) {
      self.loaded_ = true;
      if (self.OnAdLoaded) self.OnAdLoaded();
    } else if (self.OnAdFailedToLoad) {
      self.OnAdFailedToLoad(AdError{3, "No fill."});
    }
  });
}

// ---- full-screen adverts ----

void FullScreenAdvert::Show() {
  if (destroyed_) return;
  auto failed = [this](int code, const char* message) {
    Deliver([error = AdError{code, message}](AdvertObject& self) {
      auto& advert = static_cast<FullScreenAdvert&>(self);
      if (advert.OnAdFailedToShow) advert.OnAdFailedToShow(error);
    });
  };
  if (!loaded_) return failed(1, "The advert is not loaded.");
  // Being refused here leaves loaded_ set, so the same advert can still be shown once the other
  // one is gone.
  if (showing_ || service_.Overlay()) return failed(2, "Another advert is showing.");
  loaded_ = false;  // shown or failed, this advert is spent
  if (service_.switches.showFails) return failed(0, "The advert failed to show.");
  if (!service_.StartShowing(*this, KindLabel())) return failed(2, "Another advert is showing.");
  showing_ = true;
  // Posted before OnOpened, so that the opening event is queued ahead of whatever the subclass
  // posts there.
  Deliver([](AdvertObject& self) {
    auto& advert = static_cast<FullScreenAdvert&>(self);
    if (advert.OnAdOpening) advert.OnAdOpening();
  });
  OnOpened();
}

void FullScreenAdvert::Close(bool watchedToTheEnd) {
  showing_ = false;
  if (watchedToTheEnd) OnWatchedToTheEnd();
  Deliver([](AdvertObject& self) {
    auto& advert = static_cast<FullScreenAdvert&>(self);
    if (advert.OnAdClosed) advert.OnAdClosed();
  });
}

void RewardedAd::OnWatchedToTheEnd() {
  Deliver([](AdvertObject& self) {
    auto& advert = static_cast<RewardedAd&>(self);
    if (advert.OnUserEarnedReward) advert.OnUserEarnedReward(Reward{});
  });
}

void InterstitialAd::OnOpened() {
  if (!service_.switches.leaveApplication) return;
  Deliver([](AdvertObject& self) {
    auto& advert = static_cast<InterstitialAd&>(self);
    if (advert.OnAdLeavingApplication) advert.OnAdLeavingApplication();
  });
}

// ---- the service ----

AdvertService::AdvertService(MainQueue& queue, AdvertSettings settings)
    : queue_(queue), settings_(std::move(settings)) {}

void AdvertService::Initialize(std::function<void()> onInitializationComplete) {
  queue_.Post([this, done = std::move(onInitializationComplete)] {
    initialized_ = true;
    if (done) done();
  });
}

std::shared_ptr<BannerView> AdvertService::CreateBanner(const std::string& unitId, AdSize size, AdPosition position) {
  // Built with new because the constructor is private: the service is a friend, but make_shared is
  // not.
  std::shared_ptr<BannerView> banner(new BannerView(*this, unitId, size, position));
  std::erase_if(banners_, [](const std::weak_ptr<BannerView>& b) { return b.expired(); });
  banners_.push_back(banner);
  return banner;
}

std::shared_ptr<RewardedAd> AdvertService::CreateRewardedAd(const std::string& unitId) {
  return std::shared_ptr<RewardedAd>(new RewardedAd(*this, unitId));
}

std::shared_ptr<InterstitialAd> AdvertService::CreateInterstitialAd(const std::string& unitId) {
  return std::shared_ptr<InterstitialAd>(new InterstitialAd(*this, unitId));
}

void AdvertService::RequestLoad(AdvertObject& advert) {
  if (switches.loadLatencySeconds <= 0) {
    advert.AnswerLoad(advert.loadGeneration_);
    return;
  }
  pending_.push_back({advert.weak_from_this(), advert.loadGeneration_, now_ + switches.loadLatencySeconds});
}

bool AdvertService::StartShowing(FullScreenAdvert& advert, const char* kindLabel) {
  if (Overlay()) return false;
  Showing showing;
  showing.advert = std::static_pointer_cast<FullScreenAdvert>(advert.shared_from_this());
  showing.label = std::string("Advert stand-in: ") + kindLabel + "\n" + advert.UnitId();
  showing.toTheEnd = !switches.closeEarly;
  // The end is fixed at the start, so changing closeEarly later has no effect on this showing.
  // From time 10 the defaults give 14, or 11 when closing early.
  showing.until = now_ + (switches.closeEarly ? switches.earlyCloseSeconds : settings_.showSeconds);
  showing_ = showing;
  return true;
}

void AdvertService::StopShowing(const FullScreenAdvert& advert) {
  if (!showing_) return;
  auto current = showing_->advert.lock();
  if (!current || current.get() == &advert) showing_.reset();
}

void AdvertService::Tick(double dt) {
  // A negative step is ignored, so the clock never runs backwards; a zero step still settles what
  // is due.
  if (dt > 0) now_ += dt;
  // Loads answer in the order they are due.
  std::stable_sort(pending_.begin(), pending_.end(),
                   [](const PendingLoad& a, const PendingLoad& b) { return a.due < b.due; });
  while (!pending_.empty() && pending_.front().due <= now_ + kTimeEpsilon) {
    PendingLoad load = pending_.front();
    // The record is copied out and removed before the answer, so no reference into the vector is
    // held if another load is added.
    pending_.erase(pending_.begin());
    if (auto advert = load.advert.lock()) advert->AnswerLoad(load.generation);
  }
  if (showing_ && showing_->until <= now_ + kTimeEpsilon) {
    Showing done = *showing_;
    // The slot is emptied before Close, so Overlay already reports nothing when the closing events
    // are posted.
    showing_.reset();
    if (auto advert = done.advert.lock()) advert->Close(done.toTheEnd);
  }
}

std::optional<AdvertOverlay> AdvertService::Overlay() const {
  if (!showing_) return std::nullopt;
  auto advert = showing_->advert.lock();
  // A dead or destroyed advert counts as no overlay, so a leftover record cannot block
  // StartShowing, which overwrites it.
  if (!advert || advert->IsDestroyed()) return std::nullopt;
  return AdvertOverlay{showing_->label, showing_->until};
}

std::optional<BannerStrip> AdvertService::Banner() const {
  for (auto it = banners_.rbegin(); it != banners_.rend(); ++it) {
    auto banner = it->lock();
    if (banner && banner->IsVisible()) {
      return BannerStrip{"Advert stand-in: banner\n" + banner->UnitId(), banner->Position(), banner->Size()};
    }
  }
  return std::nullopt;
}

}  // namespace platform
