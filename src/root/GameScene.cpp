/*
 * Owns the game's managers and drives them through one life: construction registers them, Build
 * makes their screens, Awake and Start run once each, Pause and Resume may alternate, and Quit
 * saves. Registration order is the default order of the lifecycle loops, so moving a Register line
 * changes the order in which managers wake, start, pause and quit. Flags turn early or repeated
 * lifecycle calls into no-ops. Managers can reach one another through the plain pointers of the
 * scene context, which stay valid as long as the scene owns their targets.
 */
#include "root/GameScene.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/engine.h"
#include "frame/GameManager.h"
#include "frame/DataManager.h"
#include "frame/UIManager.h"
#include "frame/TalkManager.h"
#include "frame/LoadingManager.h"
#include "frame/SceneMoveManager.h"
#include "frame/CloudSaveManager.h"
#include "frame/SwipeControlsManager.h"
#include "cafe/BookCafeManager.h"
#include "cafe/KitchenManager.h"
#include "items/ItemManager.h"
#include "items/BagManager.h"
#include "workers/ArbeitManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "missions/QuizManager.h"
#include "catalogue/GuestCatManager.h"
#include "stories/CatStoryManager.h"
#include "comic_room/ComicBookManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "garret/GarretManager.h"
#include "garret/SilverVineManager.h"
#include "minigames/MiniGameManager.h"
#include "minigames/FlatBirdManager.h"
#include "minigames/PlayerMove.h"
#include "minigames/MiniGameScreens.h"
#include "minigames/SubmarineScreens.h"
#include "minigames/FishGameScreens.h"
#include "minigames/MoleGameScreens.h"
#include "minigames/FlatBirdDataManager.h"
#include "minigames/MoleGameManager.h"
#include "minigames/FishGameManager.h"
#include "minigames/DdongVoidManager.h"
#include "shop/AdManager.h"
#include "shop/AdRewardManager.h"
#include "shop/CashShopScreens.h"
#include "shop/AdFullPageManager.h"
#include "shop/CashShopManager.h"
#include "shop/IAPManager.h"
#include "shop/InAppManager.h"
#include "shop/DayCheckManager.h"
#include "frame/TimeServer.h"
#include "frame/CameraResolution.h"
#include "frame/CaptureShare.h"
#include "platform/files.h"
#include "platform/kv_store.h"
#include "platform/render/viewport.h"
#include "cafe/CafeScreens.h"
#include "items/BagScreens.h"
#include "items/UpgradeScreens.h"
#include "group_rooms/GroupRoomScreens.h"
#include "platform/sound.h"
#include "frame/FrameScreens.h"
#include "items/ShopScreens.h"
#include "comic_room/ComicBookScreens.h"
#include "missions/MissionScreens.h"
#include "frame/SaveBlocks.h"
#include "missions/QuestScreens.h"
#include "frame/ShellScreens.h"
#include "frame/TalkScreens.h"
#include "workers/WorkerScreens.h"
#include "garret/GarretScreens.h"
#include "stories/StoryScreens.h"
#include "catalogue/CatalogueScreens.h"
#include "scene/Manager.h"

namespace game {

// Makes one manager on the engine's scheduler and records it in the context's slot, the managers'
// order and the owning list. The raw pointers are taken before the owner is moved into the list;
// they stay valid because moving a unique_ptr, or growing the list, does not move the manager
// itself.
template <class M, class... Args>
void GameScene::Register(M*& slot, const char* name, Args&&... args) {
  auto manager = std::make_unique<M>(&services_.engine->scheduler, std::forward<Args>(args)...);
  slot = manager.get();
  // Types not derived from Manager get no scene, services or name here and are left out of
  // managerOrder; they are still owned and still receive the lifecycle calls.
  if constexpr (std::is_base_of_v<Manager, M>) {
    manager->AttachScene(this, &services_, name);
    managerOrder.push_back(manager.get());
  }
  owned_.push_back({name, std::move(manager)});
}

GameScene::GameScene(const GameServices& services, TimeServer& time) : services_(services) {
  timeServer = &time;
  Register(gameManager, "GameManager");
  Register(dataManager, "DataManager");
  Register(uIManager, "UIManager");
  Register(talkManager, "TalkManager");
  Register(loadingManager, "LoadingManager");
  Register(sceneMoveManager, "SceneMoveManager");
  Register(cloudSaveManager, "CloudSaveManager");
  Register(swipeControlsManager, "SwipeControlsManager");
  Register(bookCafeManager, "BookCafeManager");
  Register(kitchenManager, "KitchenManager");
  Register(itemManager, "ItemManager");
  Register(bagManager, "BagManager");
  Register(arbeitManager, "ArbeitManager");
  Register(missionManager, "MissionManager");
  Register(questManager, "QuestManager");
  Register(quizManager, "QuizManager");
  Register(guestCatManager, "GuestCatManager");
  Register(catStoryManager, "CatStoryManager");
  Register(comicBookManager, "ComicBookManager");
  Register(groupRoomManager, "GroupRoomManager");
  Register(garretManager, "GarretManager");
  Register(silverVineManager, "SilverVineManager");
  Register(miniGameManager, "MiniGameManager");
  Register(flatBirdManager, "FlatBirdManager");
  Register(flatBirdDataManager, "FlatBirdDataManager");
  Register(playerMove, "PlayerMove");
  Register(moleGameManager, "MoleGameManager");
  Register(fishGameManager, "FishGameManager");
  Register(ddongVoidManager, "DdongVoidManager");
  Register(adManager, "AdManager");
  Register(adRewardManager, "AdRewardManager");
  Register(adFullPageManager, "AdFullPageManager");
  Register(cashShopManager, "CashShopManager");
  Register(iAPManager, "IAPManager");
  Register(inAppManager, "InAppManager");
  Register(dayCheckManager, "DayCheckManager");
  // The size is asked for on each call rather than stored, so a changed screen is seen at the next
  // one. Without a size source, 1080 by 1920 is assumed.
  Register(cameraResolution, "CameraResolution", [this] {
    auto [width, height] = services_.screenSize ? services_.screenSize() : std::pair<int, int>{1080, 1920};
    return CameraResolution::Size{width, height};
  });
  CaptureShareSettings share;
  if (services_.dataFolder) share.cacheFolder = services_.dataFolder->Root() + "/cache";
  Register(captureShare, "CaptureShare", services_.phone, services_.captureScreen, share);
  // The local and the cloud save walk the same blocks in the file's order.
  dataManager->saveBlocks = SaveBlocksOf(*this);
  cloudSaveManager->saveBlocks = dataManager->saveBlocks;
}

// Members go in reverse order of declaration, so the managers are destroyed while the copy of the
// services they point to still exists.
GameScene::~GameScene() = default;

// The entries are borrowed pointers in registration order; a position here is the index that
// Awake's order refers to.
std::vector<GameScene::Entry> GameScene::Managers() const {
  std::vector<Entry> entries;
  entries.reserve(owned_.size());
  for (const Owned& o : owned_) entries.push_back({o.name, o.manager.get()});
  return entries;
}

void GameScene::Build() {
  // The check comes before anything is created, so a refused build leaves the world and the canvas
  // untouched.
  std::vector<std::string> unset = Unset();
  if (!unset.empty()) {
    std::string names;
    for (const std::string& n : unset) names += (names.empty() ? "" : ", ") + n;
    throw std::logic_error("the scene cannot be built, unset: " + names);
  }
  platform::World& world = services_.engine->objects;
  canvas = world.Create("Canvas");
  canvas.SetSizeDelta({platform::kCanvasWidth, platform::kCanvasHeight});
  // Each subsystem builds its own screens, in drawing order.
  BuildFrameScreens(world, canvas, *this);
  BuildCafeScreens(world, *this);
  BuildShopScreens(world, canvas, *this);
  BuildComicRoomScreens(world, canvas, *this);
  BuildQuestScreens(world, canvas, *this);
  BuildMissionScreens(world, canvas, *this);
  BuildUpgradeScreens(world, canvas, *this);
  BuildGroupRoomScreens(world, canvas, *this);
  BuildBagScreens(world, canvas, *this);
  BuildWorkerScreens(world, canvas, *this);
  BuildGarretScreens(world, canvas, *this);
  BuildCashShopScreens(world, canvas, *this);
  BuildStoryScreens(world, canvas, *this);
  BuildCatalogueScreens(world, canvas, *this);
  BuildSubmarineScreens(world, canvas, *this);
  BuildMiniGameScreens(world, canvas, *this);  // after the quest menus: the kitchen's way in joins them
  BuildGardenScreens(world, canvas, *this);  // after the submarine's window: its lesson points into it
  BuildFishGameScreens(world, canvas, *this);
  BuildMoleGameScreens(world, canvas, *this);
  BuildShellScreens(world, canvas, *this);
  BuildTalkScreens(world, canvas, *this);  // the dialogue box covers every screen: keep it last
}

void GameScene::Awake(const std::vector<size_t>& order) {
  if (awoken_) return;
  awoken_ = true;
  std::vector<Entry> entries = Managers();
  std::vector<size_t> sequence = order;
  // An order of any other length, the empty default included, is replaced by 0, 1, 2 and so on.
  // One of the right length is used as it stands, so it must hold each index exactly once.
  if (sequence.size() != entries.size()) {
    sequence.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) sequence[i] = i;
  }
  for (size_t i : sequence) {
    // Logged before the call, so a step that throws is still the last line of the log.
    lifecycleLog_.push_back(std::string("Awake ") + entries[i].name);
    entries[i].manager->Awake();
  }
}

bool GameScene::StartWhenReady() {
  if (started_) return true;
  if (!awoken_ || !timeServer->TimeKnown()) return false;
  // Set before the loop, so a call made from inside a start step returns true instead of starting
  // the managers a second time.
  started_ = true;
  for (const Entry& e : Managers()) {
    lifecycleLog_.push_back(std::string("Start ") + e.name);
    e.manager->Start();
  }
  // The last-play stamp comes after every start step: each room's catch-up has read the time away.
  gameManager->UpdateLastPlayDate();
  return true;
}

// The managers hear of the pause while the engine still runs; the engine and then the sound stop
// afterwards. The engine's own paused state is what is tested, so a second Pause in a row does
// nothing.
void GameScene::Pause() {
  if (!started_ || services_.engine->Paused()) return;
  lifecycleLog_.push_back("Pause");
  for (const Entry& e : Managers()) e.manager->OnApplicationPause(true);
  services_.engine->Pause();
  services_.sound->SetPaused(true);
}

// The mirror of Pause: engine and sound run again before the managers are told, so their resume
// steps act on a running engine.
void GameScene::Resume() {
  if (!started_ || !services_.engine->Paused()) return;
  lifecycleLog_.push_back("Resume");
  services_.engine->Resume();
  services_.sound->SetPaused(false);
  for (const Entry& e : Managers()) e.manager->OnApplicationPause(false);
}

// A scene that never started saves nothing here, so quitting while the game is still loading
// writes no half-begun state.
void GameScene::Quit() {
  if (quit_ || !started_) return;
  quit_ = true;
  lifecycleLog_.push_back("Quit");
  // What the services have answered by now lands before the quit steps and their save: a run that
  // ends before its first frame still takes the store's pending purchases.
  services_.engine->mainQueue->RunPending();
  for (const Entry& e : Managers()) e.manager->OnApplicationQuit();
  // Saved after every quit step (the stamp, the rooms' exit dates), and on disk before the run ends. The
  // store goes to the disk while the save file does.
  dataManager->SaveDataToJson();
  services_.store->StartSync();
  dataManager->WaitUntilKept();
}

}  // namespace game
