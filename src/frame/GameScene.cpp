/*
 * Owns the managers of the game scene, links them to one another and to the services, and passes
 * the app's life-cycle events on to them. The constructor creates the managers, Build hands out
 * screen objects and links, Awake wakes the managers, and StartWhenReady, called again until it
 * returns true, starts them once the network time is known. Pause, Resume and Quit do nothing
 * before that start. The flags awoken_, started_ and quit_ keep a step from running twice, while
 * the paused state is read from the engine.
 */
#include "frame/GameScene.h"

#include <algorithm>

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
#include "minigames/FlatBirdDataManager.h"
#include "minigames/MoleGameManager.h"
#include "minigames/FishGameManager.h"
#include "minigames/DdongVoidManager.h"
#include "shop/AdManager.h"
#include "shop/AdRewardManager.h"
#include "shop/AdFullPageManager.h"
#include "shop/CashShopManager.h"
#include "shop/IAPManager.h"
#include "shop/InAppManager.h"
#include "shop/DayCheckManager.h"
#include "frame/TimeServer.h"
#include "frame/CameraResolution.h"
#include "frame/CaptureShare.h"
#include "platform/files.h"
#include "frame/SceneLayout.h"

namespace game {

// Creates the managers without telling them about each other; those links wait for Wire. The
// engine must already be set in the services, since its scheduler is needed on the first line, and
// both the engine and the time server have to outlive the scene, which keeps pointers into them.
GameScene::GameScene(const GameServices& services, TimeServer& timeServer)
    : services_(services), timeServer_(timeServer) {
  platform::Scheduler* scheduler = &services_.engine->scheduler;
  // The managers from here to DayCheckManager take the scheduler alone, so the order of these
  // lines follows the list in Managers() and does not express a dependency.
  gameManager = std::make_unique<GameManager>(scheduler);
  dataManager = std::make_unique<DataManager>(scheduler);
  uIManager = std::make_unique<UIManager>(scheduler);
  talkManager = std::make_unique<TalkManager>(scheduler);
  loadingManager = std::make_unique<LoadingManager>(scheduler);
  sceneMoveManager = std::make_unique<SceneMoveManager>(scheduler);
  cloudSaveManager = std::make_unique<CloudSaveManager>(scheduler);
  swipeControlsManager = std::make_unique<SwipeControlsManager>(scheduler);
  bookCafeManager = std::make_unique<BookCafeManager>(scheduler);
  kitchenManager = std::make_unique<KitchenManager>(scheduler);
  itemManager = std::make_unique<ItemManager>(scheduler);
  bagManager = std::make_unique<BagManager>(scheduler);
  arbeitManager = std::make_unique<ArbeitManager>(scheduler);
  missionManager = std::make_unique<MissionManager>(scheduler);
  questManager = std::make_unique<QuestManager>(scheduler);
  quizManager = std::make_unique<QuizManager>(scheduler);
  guestCatManager = std::make_unique<GuestCatManager>(scheduler);
  catStoryManager = std::make_unique<CatStoryManager>(scheduler);
  comicBookManager = std::make_unique<ComicBookManager>(scheduler);
  groupRoomManager = std::make_unique<GroupRoomManager>(scheduler);
  garretManager = std::make_unique<GarretManager>(scheduler);
  silverVineManager = std::make_unique<SilverVineManager>(scheduler);
  miniGameManager = std::make_unique<MiniGameManager>(scheduler);
  flatBirdManager = std::make_unique<FlatBirdManager>(scheduler);
  flatBirdDataManager = std::make_unique<FlatBirdDataManager>(scheduler);
  moleGameManager = std::make_unique<MoleGameManager>(scheduler);
  fishGameManager = std::make_unique<FishGameManager>(scheduler);
  ddongVoidManager = std::make_unique<DdongVoidManager>(scheduler);
  adManager = std::make_unique<AdManager>(scheduler);
  adRewardManager = std::make_unique<AdRewardManager>(scheduler);
  adFullPageManager = std::make_unique<AdFullPageManager>(scheduler);
  cashShopManager = std::make_unique<CashShopManager>(scheduler);
  iAPManager = std::make_unique<IAPManager>(scheduler);
  inAppManager = std::make_unique<InAppManager>(scheduler);
  dayCheckManager = std::make_unique<DayCheckManager>(scheduler);
  // The callback captures this, so it reads services_ at the moment it is called and not now. The
  // scene must therefore stay at the same address for as long as cameraResolution can call it.
  cameraResolution = std::make_unique<CameraResolution>(scheduler, [this] {
    // When no screenSize function was supplied, the size falls back to 1080 wide by 1920 high, a
    // portrait screen. The pair type is spelled out so that both branches of the choice agree.
    auto [width, height] = services_.screenSize ? services_.screenSize() : std::pair<int, int>{1080, 1920};
    return CameraResolution::Size{width, height};
  });
  CaptureShareSettings share;
  // With a data folder rooted at "/data/app" the cache folder becomes "/data/app/cache". Without a
  // data folder the setting keeps the default it has in CaptureShareSettings.
  if (services_.dataFolder) share.cacheFolder = services_.dataFolder->Root() + "/cache";
  // The phone services and the capture function are passed here and not in Wire, so they must be
  // in the services before the scene is constructed.
  captureShare = std::make_unique<CaptureShare>(scheduler, services_.phone, services_.captureScreen, share);
}

// Defaulted here and not in the header because unique_ptr needs the complete manager types to
// delete them, and their headers are included above. Members are destroyed in the reverse of their
// declaration order in the class, so a manager's destructor must not follow its links: the manager
// at the other end may already be gone.
GameScene::~GameScene() = default;

// Builds a new list of non-owning pointers on each call. The position in it matters: Start, pause,
// resume and quit follow it, and the indices given to Awake refer to it, from 0 for GameManager to
// 36 for CaptureShare. Moving an entry changes what a given Awake order means, and a manager left
// out of the list would get none of these calls.
std::vector<GameScene::Entry> GameScene::Managers() const {
  return {
      {"GameManager", gameManager.get()},
      {"DataManager", dataManager.get()},
      {"UIManager", uIManager.get()},
      {"TalkManager", talkManager.get()},
      {"LoadingManager", loadingManager.get()},
      {"SceneMoveManager", sceneMoveManager.get()},
      {"CloudSaveManager", cloudSaveManager.get()},
      {"SwipeControlsManager", swipeControlsManager.get()},
      {"BookCafeManager", bookCafeManager.get()},
      {"KitchenManager", kitchenManager.get()},
      {"ItemManager", itemManager.get()},
      {"BagManager", bagManager.get()},
      {"ArbeitManager", arbeitManager.get()},
      {"MissionManager", missionManager.get()},
      {"QuestManager", questManager.get()},
      {"QuizManager", quizManager.get()},
      {"GuestCatManager", guestCatManager.get()},
      {"CatStoryManager", catStoryManager.get()},
      {"ComicBookManager", comicBookManager.get()},
      {"GroupRoomManager", groupRoomManager.get()},
      {"GarretManager", garretManager.get()},
      {"SilverVineManager", silverVineManager.get()},
      {"MiniGameManager", miniGameManager.get()},
      {"FlatBirdManager", flatBirdManager.get()},
      {"FlatBirdDataManager", flatBirdDataManager.get()},
      {"MoleGameManager", moleGameManager.get()},
      {"FishGameManager", fishGameManager.get()},
      {"DdongVoidManager", ddongVoidManager.get()},
      {"AdManager", adManager.get()},
      {"AdRewardManager", adRewardManager.get()},
      {"AdFullPageManager", adFullPageManager.get()},
      {"CashShopManager", cashShopManager.get()},
      {"IAPManager", iAPManager.get()},
      {"InAppManager", inAppManager.get()},
      {"DayCheckManager", dayCheckManager.get()},
      {"CameraResolution", cameraResolution.get()},
      {"CaptureShare", captureShare.get()},
  };
}

// Needs the managers from the constructor. It should run before Awake, so that the managers' hooks
// find their screen objects and links in place.
void GameScene::Build() {
  BuildScreen();
  Wire();
}

namespace {
// The managers whose state is saved, as the local and the cloud save reach them.
void WireSavedManagers(SavedManagers& m, const GameScene& s) {
  // DataManager and CloudSaveManager are both filled through this one function, so the local and
  // the cloud save cover the same 24 managers. A new manager with saved state is added here once
  // and reaches both. The pointers are borrowed; the scene keeps ownership.
  m.gameManager = s.gameManager.get();
  m.questManager = s.questManager.get();
  m.missionManager = s.missionManager.get();
  m.itemManager = s.itemManager.get();
  m.uIManager = s.uIManager.get();
  m.arbeitManager = s.arbeitManager.get();
  m.bookCafeManager = s.bookCafeManager.get();
  m.kitchenManager = s.kitchenManager.get();
  m.groupRoomManager = s.groupRoomManager.get();
  m.comicBookManager = s.comicBookManager.get();
  m.quizManager = s.quizManager.get();
  m.miniGameManager = s.miniGameManager.get();
  m.catStoryManager = s.catStoryManager.get();
  m.guestCatManager = s.guestCatManager.get();
  m.dayCheckManager = s.dayCheckManager.get();
  m.fishGameManager = s.fishGameManager.get();
  m.ddongVoidManager = s.ddongVoidManager.get();
  m.moleGameManager = s.moleGameManager.get();
  m.bagManager = s.bagManager.get();
  m.garretManager = s.garretManager.get();
  m.cashShopManager = s.cashShopManager.get();
  m.adManager = s.adManager.get();
  m.silverVineManager = s.silverVineManager.get();
  m.flatBirdManager = s.flatBirdManager.get();
}
}  // namespace

// Every manager's references to the others and to the services it uses.
void GameScene::Wire() {
  WireSavedManagers(*dataManager, *this);
  WireSavedManagers(*cloudSaveManager, *this);
  // Set apart from the shared list because only the cloud save is given this link; DataManager has
  // no need of a pointer to itself.
  cloudSaveManager->dataManager = dataManager.get();
  {
    // Each block below calls its own manager m inside its own braces. Many managers have members
    // of the same name, so a line pasted into the wrong block can still compile and link the wrong
    // manager.
    GameManager& m = *gameManager;
    m.itemManager = itemManager.get();
    // BookCafeManager points back to GameManager in its own block. Such circles are why the links
    // are set after construction: no creation order could hand each manager the others ready made.
    m.bookCafeManager = bookCafeManager.get();
    m.adManager = adManager.get();
    m.dataManager = dataManager.get();
    m.catStoryManager = catStoryManager.get();
    m.groupRoomManager = groupRoomManager.get();
    m.comicBookManager = comicBookManager.get();
    m.garretManager = garretManager.get();
    m.missionManager = missionManager.get();
    m.flatBirdManager = flatBirdManager.get();
    // This is the same time server that StartWhenReady asks, so once Start runs, GameManager's
    // last-play stamp and time away can rely on a known network time. MissionManager,
    // GroupRoomManager and FlatBirdManager are given the same one.
    m.timeServer = &timeServer_;
    // GameManager keeps no balance in memory, so its money getters and setters depend on this
    // pointer and must not be used before Wire has run.
    m.store = services_.store;
    m.sound = services_.sound;
    m.localization = services_.localization;
    // The tweens are a member of the engine, so this address is good for as long as the engine
    // lives. CatStoryManager and GroupRoomManager get the same object.
    m.tweens = &services_.engine->tweens;
    m.phone = services_.phone;
    m.timeZone = services_.zone;
  }
  {
    UIManager& m = *uIManager;
    m.gameManager = gameManager.get();
    m.questManager = questManager.get();
    m.itemManager = itemManager.get();
    m.dataManager = dataManager.get();
    m.cloudSaveManager = cloudSaveManager.get();
    m.bagManager = bagManager.get();
    m.arbeitManager = arbeitManager.get();
    m.comicBookManager = comicBookManager.get();
    m.groupRoomManager = groupRoomManager.get();
    m.garretManager = garretManager.get();
    m.silverVineManager = silverVineManager.get();
    m.flatBirdManager = flatBirdManager.get();
  }
  {
    TalkManager& m = *talkManager;
    m.questManager = questManager.get();
    m.arbeitManager = arbeitManager.get();
    m.bookCafeManager = bookCafeManager.get();
    m.groupRoomManager = groupRoomManager.get();
    m.comicBookManager = comicBookManager.get();
    m.catStoryManager = catStoryManager.get();
    m.bagManager = bagManager.get();
    m.garretManager = garretManager.get();
    m.silverVineManager = silverVineManager.get();
  }
  {
    SwipeControlsManager& m = *swipeControlsManager;
    m.uIManager = uIManager.get();
    m.catStoryManager = catStoryManager.get();
    m.itemManager = itemManager.get();
    m.questManager = questManager.get();
    m.flatBirdManager = flatBirdManager.get();
    m.silverVineManager = silverVineManager.get();
  }
  {
    // The longest of the per-manager blocks, with 22 links. Most of these managers link back to
    // the cafe, so changing when one of them is created or replaced means checking both
    // directions.
    BookCafeManager& m = *bookCafeManager;
    m.gameManager = gameManager.get();
    m.talkManager = talkManager.get();
    m.itemManager = itemManager.get();
    m.questManager = questManager.get();
    m.guestCatManager = guestCatManager.get();
    m.kitchenManager = kitchenManager.get();
    m.uIManager = uIManager.get();
    m.arbeitManager = arbeitManager.get();
    m.missionManager = missionManager.get();
    m.comicBookManager = comicBookManager.get();
    m.catStoryManager = catStoryManager.get();
    m.fishGameManager = fishGameManager.get();
    m.moleGameManager = moleGameManager.get();
    m.ddongVoidManager = ddongVoidManager.get();
    m.miniGameManager = miniGameManager.get();
    m.groupRoomManager = groupRoomManager.get();
    m.bagManager = bagManager.get();
    m.garretManager = garretManager.get();
    m.dayCheckManager = dayCheckManager.get();
    m.cashShopManager = cashShopManager.get();
    m.flatBirdManager = flatBirdManager.get();
    m.silverVineManager = silverVineManager.get();
  }
  {
    KitchenManager& m = *kitchenManager;
    m.gameManager = gameManager.get();
    m.bookCafeManager = bookCafeManager.get();
    m.itemManager = itemManager.get();
    m.questManager = questManager.get();
    m.missionManager = missionManager.get();
    m.arbeitManager = arbeitManager.get();
    m.catStoryManager = catStoryManager.get();
    m.talkManager = talkManager.get();
    m.uIManager = uIManager.get();
  }
  {
    ItemManager& m = *itemManager;
    m.gameManager = gameManager.get();
    m.uIManager = uIManager.get();
    m.questManager = questManager.get();
    m.missionManager = missionManager.get();
    m.bookCafeManager = bookCafeManager.get();
    m.kitchenManager = kitchenManager.get();
    m.bagManager = bagManager.get();
    m.arbeitManager = arbeitManager.get();
    m.guestCatManager = guestCatManager.get();
    m.catStoryManager = catStoryManager.get();
    m.comicBookManager = comicBookManager.get();
    m.groupRoomManager = groupRoomManager.get();
    m.garretManager = garretManager.get();
    m.adManager = adManager.get();
    m.cashShopManager = cashShopManager.get();
    m.dayCheckManager = dayCheckManager.get();
  }
  {
    BagManager& m = *bagManager;
    m.store = services_.store;
    m.bookCafeManager = bookCafeManager.get();
    m.itemManager = itemManager.get();
    m.talkManager = talkManager.get();
    m.questManager = questManager.get();
    m.guestCatManager = guestCatManager.get();
    m.silverVineManager = silverVineManager.get();
    m.cashShopManager = cashShopManager.get();
  }
  {
    ArbeitManager& m = *arbeitManager;
    m.store = services_.store;
    m.gameManager = gameManager.get();
    m.itemManager = itemManager.get();
    m.questManager = questManager.get();
    m.bookCafeManager = bookCafeManager.get();
    m.talkManager = talkManager.get();
    m.missionManager = missionManager.get();
    m.uIManager = uIManager.get();
    m.kitchenManager = kitchenManager.get();
    m.catStoryManager = catStoryManager.get();
    m.bagManager = bagManager.get();
  }
  {
    MissionManager& m = *missionManager;
    m.store = services_.store;
    m.gameManager = gameManager.get();
    m.itemManager = itemManager.get();
    m.bookCafeManager = bookCafeManager.get();
    m.questManager = questManager.get();
    m.quizManager = quizManager.get();
    m.bagManager = bagManager.get();
    // Missions read time from the same server as GameManager, so the two cannot disagree because
    // of separate clocks.
    m.timeServer = &timeServer_;
    m.adManager = adManager.get();
    m.dayCheckManager = dayCheckManager.get();
    m.miniGameManager = miniGameManager.get();
    m.fishGameManager = fishGameManager.get();
    m.ddongVoidManager = ddongVoidManager.get();
    m.flatBirdManager = flatBirdManager.get();
    m.cashShopManager = cashShopManager.get();
    m.silverVineManager = silverVineManager.get();
    m.groupRoomManager = groupRoomManager.get();
    m.comicBookManager = comicBookManager.get();
  }
  {
    QuestManager& m = *questManager;
    m.store = services_.store;
    m.talkManager = talkManager.get();
    m.gameManager = gameManager.get();
    m.itemManager = itemManager.get();
    m.bookCafeManager = bookCafeManager.get();
    m.uIManager = uIManager.get();
    m.kitchenManager = kitchenManager.get();
    m.missionManager = missionManager.get();
    m.dayCheckManager = dayCheckManager.get();
    m.catStoryManager = catStoryManager.get();
  }
  {
    GuestCatManager& m = *guestCatManager;
    m.localization = services_.localization;
    m.uIManager = uIManager.get();
    m.itemManager = itemManager.get();
    m.bookCafeManager = bookCafeManager.get();
    m.adManager = adManager.get();
    m.catStoryManager = catStoryManager.get();
    m.questManager = questManager.get();
  }
  {
    CatStoryManager& m = *catStoryManager;
    m.tweens = &services_.engine->tweens;
    m.gameManager = gameManager.get();
    m.itemManager = itemManager.get();
    m.missionManager = missionManager.get();
    m.bookCafeManager = bookCafeManager.get();
    m.uIManager = uIManager.get();
    m.talkManager = talkManager.get();
    m.guestCatManager = guestCatManager.get();
    m.groupRoomManager = groupRoomManager.get();
    m.comicBookManager = comicBookManager.get();
    m.arbeitManager = arbeitManager.get();
    m.fishGameManager = fishGameManager.get();
    m.moleGameManager = moleGameManager.get();
    m.ddongVoidManager = ddongVoidManager.get();
    m.miniGameManager = miniGameManager.get();
    m.questManager = questManager.get();
    m.adManager = adManager.get();
    m.bagManager = bagManager.get();
    m.garretManager = garretManager.get();
  }
  {
    ComicBookManager& m = *comicBookManager;
    m.store = services_.store;
    m.localization = services_.localization;
    m.sound = services_.sound;
    m.itemManager = itemManager.get();
    m.bookCafeManager = bookCafeManager.get();
    m.adManager = adManager.get();
    m.uIManager = uIManager.get();
    m.gameManager = gameManager.get();
    m.missionManager = missionManager.get();
    m.talkManager = talkManager.get();
    m.questManager = questManager.get();
    m.groupRoomManager = groupRoomManager.get();
    m.catStoryManager = catStoryManager.get();
    m.bagManager = bagManager.get();
    m.garretManager = garretManager.get();
  }
  {
    GroupRoomManager& m = *groupRoomManager;
    m.store = services_.store;
    m.localization = services_.localization;
    m.tweens = &services_.engine->tweens;
    m.sound = services_.sound;
    m.timeServer = &timeServer_;
    m.gameManager = gameManager.get();
    m.itemManager = itemManager.get();
    m.uIManager = uIManager.get();
    m.adManager = adManager.get();
    m.bookCafeManager = bookCafeManager.get();
    m.talkManager = talkManager.get();
    m.questManager = questManager.get();
    m.missionManager = missionManager.get();
    m.comicBookManager = comicBookManager.get();
    m.catStoryManager = catStoryManager.get();
    m.bagManager = bagManager.get();
    m.garretManager = garretManager.get();
  }
  {
    GarretManager& m = *garretManager;
    m.gameManager = gameManager.get();
    m.bookCafeManager = bookCafeManager.get();
    m.itemManager = itemManager.get();
    m.catStoryManager = catStoryManager.get();
    m.uIManager = uIManager.get();
    m.talkManager = talkManager.get();
    m.missionManager = missionManager.get();
    m.questManager = questManager.get();
    m.groupRoomManager = groupRoomManager.get();
    m.comicBookManager = comicBookManager.get();
    m.bagManager = bagManager.get();
    m.silverVineManager = silverVineManager.get();
  }
  {
    SilverVineManager& m = *silverVineManager;
    m.gameManager = gameManager.get();
    m.bookCafeManager = bookCafeManager.get();
    m.catStoryManager = catStoryManager.get();
    m.comicBookManager = comicBookManager.get();
    m.flatBirdManager = flatBirdManager.get();
    m.bagManager = bagManager.get();
    m.cashShopManager = cashShopManager.get();
    m.talkManager = talkManager.get();
    m.questManager = questManager.get();
    m.missionManager = missionManager.get();
  }
  {
    MiniGameManager& m = *miniGameManager;
    m.gameManager = gameManager.get();
    m.ddongVoidManager = ddongVoidManager.get();
    m.bagManager = bagManager.get();
  }
  {
    FlatBirdManager& m = *flatBirdManager;
    // Shared with the other managers that take a time server; the scene holds it by reference and
    // does not own it.
    m.timeServer = &timeServer_;
    m.bookCafeManager = bookCafeManager.get();
    m.gameManager = gameManager.get();
    m.silverVineManager = silverVineManager.get();
    m.missionManager = missionManager.get();
    m.bagManager = bagManager.get();
    m.cashShopManager = cashShopManager.get();
  }
  {
    AdRewardManager& m = *adRewardManager;
    m.gameManager = gameManager.get();
    m.arbeitManager = arbeitManager.get();
    m.missionManager = missionManager.get();
    m.groupRoomManager = groupRoomManager.get();
    m.comicBookManager = comicBookManager.get();
    m.cashShopManager = cashShopManager.get();
    m.bagManager = bagManager.get();
    m.flatBirdManager = flatBirdManager.get();
    m.silverVineManager = silverVineManager.get();
  }
  {
    AdFullPageManager& m = *adFullPageManager;
    m.missionManager = missionManager.get();
  }
  {
    CashShopManager& m = *cashShopManager;
    m.itemManager = itemManager.get();
    m.gameManager = gameManager.get();
    m.bagManager = bagManager.get();
    // CashShopManager and InAppManager point at each other, here and in the next block. Replacing
    // either object means updating both links.
    m.inAppManager = inAppManager.get();
    m.adManager = adManager.get();
  }
  {
    InAppManager& m = *inAppManager;
    m.gameManager = gameManager.get();
    m.cashShopManager = cashShopManager.get();
    m.adManager = adManager.get();
  }
  {
    // The last block. A manager without one, such as QuizManager or AdManager, receives no links
    // from Wire, though other managers do point to it.
    DayCheckManager& m = *dayCheckManager;
    m.gameManager = gameManager.get();
    m.itemManager = itemManager.get();
    m.bookCafeManager = bookCafeManager.get();
    m.questManager = questManager.get();
    m.localization = services_.localization;
    m.sound = services_.sound;
  }
}

void GameScene::BuildScreen() {
  // The layout is a local value. A handle that is not copied into a member below, or used by
  // BindSceneButtons, is not kept by this function, so a new screen object needs its own line
  // here.
  SceneLayout layout = BuildSceneLayout(services_.engine->objects);
  canvas = layout.canvas;
  UIManager& ui = *uIManager;
  ui.bookCafeSet = layout.bookCafeSet;
  ui.kitchenSet = layout.kitchenSet;
  ui.groupRoomSet = layout.groupRoomSet;
  ui.comicBookSet = layout.comicBookSet;
  ui.launderetteSet = layout.launderetteSet;
  ui.garretSet = layout.garretSet;
  ui.silverVineSet = layout.silverVineSet;
  // The notice window goes to two managers: to UIManager here and to GameManager below, which also
  // has the notice's coupon field. Both must be given the same object.
  ui.noticeSet = layout.noticeSet;

  GameManager& gm = *gameManager;
  gm.moneyTxt = layout.moneyTxt;
  gm.popularityTxt = layout.popularityTxt;
  gm.cashMoneyTxt = layout.cashMoneyTxt;
  gm.autoMoneyTipBtn = layout.autoMoneyTipBtn;
  gm.autoMoneyTxt = layout.autoMoneyTxt;
  gm.autoMoneySet = layout.autoMoneySet;
  gm.autoMoneyUITxt = layout.autoMoneyUITxt;
  gm.autoMoneyMoveBox = layout.autoMoneyMoveBox;
  gm.noticeSet = layout.noticeSet;
  gm.cuponTxt = layout.cuponTxt;
  gm.warningTxt = layout.warningTxt;

  // The money label has a second user: GameManager writes the balance into it, and BookCafeManager
  // takes it as its money position. If the label is exchanged, both need the new one.
  bookCafeManager->moneyResourcePosition = layout.moneyTxt;
  itemManager->fadeBlack = layout.fadeBlack;
  // Gets the whole scene, so it can reach any manager. The managers exist by now, but Build calls
  // Wire only after this returns, so the binding itself must not follow links between them.
  BindSceneButtons(layout, *this);
}

// Wakes the managers once, in the caller's order if it has one index per manager, otherwise in
// list order. Build is expected to have run. A second call returns at once, whatever order it
// brings.
void GameScene::Awake(const std::vector<size_t>& order) {
  if (awoken_) return;
  // Set before the loop, so a manager whose Awake leads back here does not start a second round.
  awoken_ = true;
  std::vector<Entry> entries = Managers();
  std::vector<size_t> sequence = order;
  // Only the length is compared. An empty order, or one of 36 entries for 37 managers, is dropped
  // as a whole and replaced by 0, 1, 2 up to 36. An order of the right length is used as it
  // stands, so the caller must supply each index exactly once and below the number of managers.
  if (sequence.size() != entries.size()) {
    sequence.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) sequence[i] = i;
  }
  for (size_t i : sequence) {
    // Logged before the call, so if an Awake does not come back, the last log line names the
    // manager it was in.
    lifecycleLog_.push_back(std::string("Awake ") + entries[i].name);
    entries[i].manager->Awake();
  }
}

// Meant to be called repeatedly. False means that Awake has not run or the network time is still
// unknown, and the caller should try again; true means the managers have been started, now or by
// an earlier call.
bool GameScene::StartWhenReady() {
  if (started_) return true;
  // Time is a condition because managers work with it from Start on; GameManager, for one,
  // measures the time away against the network clock.
  if (!awoken_ || !timeServer_.TimeKnown()) return false;
  // Raised before the loop, so a nested call from some manager's Start returns true and does not
  // start the managers again. It also means Pause and Quit are already accepted while the loop is
  // running.
  started_ = true;
  // Uses list order even when Awake was given another one. By now each Awake has been called, so a
  // Start may build on what other managers set up there, but not on the Start of a manager further
  // down the list.
  for (const Entry& e : Managers()) {
    lifecycleLog_.push_back(std::string("Start ") + e.name);
    e.manager->Start();
  }
  return true;
}

// Ignored before the managers have started and while the engine is already paused, so two pause
// events in a row reach the managers once.
void GameScene::Pause() {
  if (!started_ || services_.engine->Paused()) return;
  lifecycleLog_.push_back("Pause");
  // The managers are told while the engine is still running, and only then is it stopped. With the
  // order reversed, their pause handling would run against a paused engine.
  for (const Entry& e : Managers()) e.manager->OnApplicationPause(true);
  services_.engine->Pause();
}

void GameScene::Resume() {
  // The counterpart of the check in Pause: a resume with no pause before it is dropped, so
  // managers do not catch up on time away that never happened.
  if (!started_ || !services_.engine->Paused()) return;
  lifecycleLog_.push_back("Resume");
  // The engine goes first, the mirror image of Pause, so that it is running again when the
  // managers handle their return, for example when GameManager catches up after time in the
  // background.
  services_.engine->Resume();
  for (const Entry& e : Managers()) e.manager->OnApplicationPause(false);
}

// Tells the managers once that the app is ending. It does not look at the paused state, so
// quitting from the background works without a resume first. It neither stops the engine nor
// destroys the managers.
void GameScene::Quit() {
  // A quit before the start returns without setting quit_, so a later quit, once the managers have
  // started, still reaches them.
  if (quit_ || !started_) return;
  quit_ = true;
  lifecycleLog_.push_back("Quit");
  for (const Entry& e : Managers()) e.manager->OnApplicationQuit();
}

}  // namespace game
