#pragma once
// The platform services one run of the game uses, as the scene hands them to its managers.
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace platform {
class Engine;
class KeyValueStore;
class DataFolder;
class Sound;
class Localization;
class Random;
class TimeZone;
class DeviceClock;
class HttpClient;
class Reachability;
class SavedGamesService;
class AdvertService;
class PurchaseService;
class PhoneServices;
class MainQueue;
class Tweens;
}  // namespace platform

namespace game {

struct GameServices {
  platform::Engine* engine = nullptr;
  platform::Tweens* tweens = nullptr;  // the engine's tweens
  platform::KeyValueStore* store = nullptr;
  platform::DataFolder* dataFolder = nullptr;
  platform::Sound* sound = nullptr;
  platform::Localization* localization = nullptr;
  platform::Random* random = nullptr;
  const platform::TimeZone* zone = nullptr;
  const platform::DeviceClock* deviceClock = nullptr;
  platform::HttpClient* http = nullptr;
  platform::Reachability* reachability = nullptr;
  platform::SavedGamesService* savedGames = nullptr;
  platform::AdvertService* adverts = nullptr;
  platform::PurchaseService* purchases = nullptr;
  platform::PhoneServices* phone = nullptr;
  // The screen's size in pixels (the window, or the headless picture).
  std::function<std::pair<int, int>()> screenSize;
  // Draws the current frame into a PNG file.
  std::function<bool(const std::string& pngPath)> captureScreen;
};

// Owns a full set of services. The executable makes the real ones; tests make doubles.
struct OwnedServices {
  OwnedServices();
  ~OwnedServices();
  OwnedServices(const OwnedServices&) = delete;
  OwnedServices& operator=(const OwnedServices&) = delete;

  std::unique_ptr<platform::KeyValueStore> store;
  std::unique_ptr<platform::DataFolder> dataFolder;
  std::unique_ptr<platform::Sound> sound;
  std::unique_ptr<platform::Localization> localization;
  std::unique_ptr<platform::Random> random;
  std::unique_ptr<platform::TimeZone> zone;
  std::unique_ptr<platform::DeviceClock> deviceClock;
  std::unique_ptr<platform::HttpClient> http;
  std::unique_ptr<platform::Reachability> reachability;
  std::unique_ptr<platform::SavedGamesService> savedGames;
  std::unique_ptr<platform::AdvertService> adverts;
  std::unique_ptr<platform::PurchaseService> purchases;
  std::unique_ptr<platform::PhoneServices> phone;
  // The store's file was damaged and was kept aside under this name at the start (empty: it was
  // not); the game told the player once.
  std::string storeSetAside;

  GameServices View(platform::Engine* engine) const;
};

}  // namespace game
