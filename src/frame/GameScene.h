#pragma once
// The game scene: one of every manager, their screen objects and references, and the lifecycle
// of creation, start, frames, pause, resume and quit.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/GameServices.h"
#include "frame/Managers.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace game {

class GameScene {
 public:
  GameScene(const GameServices& services, TimeServer& timeServer);
  ~GameScene();
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

  std::unique_ptr<GameManager> gameManager;
  std::unique_ptr<DataManager> dataManager;
  std::unique_ptr<UIManager> uIManager;
  std::unique_ptr<TalkManager> talkManager;
  std::unique_ptr<LoadingManager> loadingManager;
  std::unique_ptr<SceneMoveManager> sceneMoveManager;
  std::unique_ptr<CloudSaveManager> cloudSaveManager;
  std::unique_ptr<SwipeControlsManager> swipeControlsManager;
  std::unique_ptr<BookCafeManager> bookCafeManager;
  std::unique_ptr<KitchenManager> kitchenManager;
  std::unique_ptr<ItemManager> itemManager;
  std::unique_ptr<BagManager> bagManager;
  std::unique_ptr<ArbeitManager> arbeitManager;
  std::unique_ptr<MissionManager> missionManager;
  std::unique_ptr<QuestManager> questManager;
  std::unique_ptr<QuizManager> quizManager;
  std::unique_ptr<GuestCatManager> guestCatManager;
  std::unique_ptr<CatStoryManager> catStoryManager;
  std::unique_ptr<ComicBookManager> comicBookManager;
  std::unique_ptr<GroupRoomManager> groupRoomManager;
  std::unique_ptr<GarretManager> garretManager;
  std::unique_ptr<SilverVineManager> silverVineManager;
  std::unique_ptr<MiniGameManager> miniGameManager;
  std::unique_ptr<FlatBirdManager> flatBirdManager;
  std::unique_ptr<FlatBirdDataManager> flatBirdDataManager;
  std::unique_ptr<MoleGameManager> moleGameManager;
  std::unique_ptr<FishGameManager> fishGameManager;
  std::unique_ptr<DdongVoidManager> ddongVoidManager;
  std::unique_ptr<AdManager> adManager;
  std::unique_ptr<AdRewardManager> adRewardManager;
  std::unique_ptr<AdFullPageManager> adFullPageManager;
  std::unique_ptr<CashShopManager> cashShopManager;
  std::unique_ptr<IAPManager> iAPManager;
  std::unique_ptr<InAppManager> inAppManager;
  std::unique_ptr<DayCheckManager> dayCheckManager;
  std::unique_ptr<CameraResolution> cameraResolution;
  std::unique_ptr<CaptureShare> captureShare;

  // Assembles the scene: screen objects and references. Managers exist from construction on.
  void Build();
  // Every creation step. `order` (indices into Managers()) lets tests shuffle them; empty: scene order.
  void Awake(const std::vector<size_t>& order = {});
  // The start steps, once the network time is known (first answer or the device-clock fallback).
  // Returns whether the scene has started; call it every frame until it has.
  bool StartWhenReady();
  bool Started() const { return started_; }
  // The app going to the background and coming back, and quitting.
  void Pause();
  void Resume();
  void Quit();

  struct Entry {
    const char* name;
    platform::Behaviour* manager;
  };
  std::vector<Entry> Managers() const;
  // "Awake <name>", "Start <name>", "Pause", "Resume", "Quit" in the order they ran.
  const std::vector<std::string>& LifecycleLog() const { return lifecycleLog_; }

  const GameServices& Services() const { return services_; }
  TimeServer& Time() { return timeServer_; }
  platform::GameObject canvas;

 private:
  void Wire();
  void BuildScreen();

  GameServices services_;
  TimeServer& timeServer_;
  bool awoken_ = false;
  bool started_ = false;
  bool quit_ = false;
  std::vector<std::string> lifecycleLog_;
};

}  // namespace game

