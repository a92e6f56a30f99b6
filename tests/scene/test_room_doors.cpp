// The rooms' doors: the catch-ups on resume, the arrival steps of a place move and the close-all of a
// tap on the shared dim run in the scene's order, each room's own steps in their own order. A witness between every two managers notes what
// the rooms show at that moment, so the order in which their values change is the order of the steps.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cafe/BookCafeManager.h"
#include "cafe/KitchenManager.h"
#include "catalogue/GuestCatManager.h"
#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "garret/GarretManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "harness/GameHarness.h"
#include "harness/RigTest.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "items/furniture_slot.h"
#include "items/item_purchase.h"
#include "items/upgrade_tables.h"
#include "minigames/FlatBirdManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "missions/quest_steps.h"
#include "platform/kv_store.h"
#include "platform/ui_kit.h"
#include "scene/room_parts.h"
#include "shop/CashShopManager.h"
#include "shop/DayCheckManager.h"
#include "stories/CatStoryManager.h"
#include "workers/ArbeitManager.h"

namespace game {
namespace {

class Witness : public Manager {
 public:
  explicit Witness(std::function<void()> note) : note_(std::move(note)) {}
  void OnPlaceEnter(const std::string&) override { note_(); }
  void OnResumeCatchUp(int32_t) override { note_(); }
  void OnDimTapped() override { note_(); }

 private:
  std::function<void()> note_;
};

class RoomDoors : public RigTest {
 protected:
  // What the rooms hold, one value per step under watch.
  using Look = std::vector<double>;

  // Puts a witness before the first manager and after every manager of the scene (once), and notes
  // what the rooms show now.
  void Watch(std::function<Look()> look) {
    look_ = std::move(look);
    looks_ = {look_()};
    if (!witnesses_.empty()) return;
    std::vector<Manager*> order;
    auto add = [&] {
      witnesses_.push_back(std::make_unique<Witness>([this] { looks_.push_back(look_()); }));
      order.push_back(witnesses_.back().get());
    };
    add();
    for (Manager* m : rig.scene->managerOrder) {
      order.push_back(m);
      add();
    }
    rig.scene->managerOrder = order;
  }
  // The steps in the order their values changed; a step that changed twice or with another is a fault.
  std::vector<std::string> StepsInOrder(const std::vector<std::string>& names) {
    std::vector<std::string> steps;
    for (size_t k = 1; k < looks_.size(); ++k) {
      std::string changed;
      for (size_t v = 0; v < names.size(); ++v) {
        if (looks_[k][v] != looks_[k - 1][v]) changed += (changed.empty() ? "" : "+") + names[v];
      }
      if (!changed.empty()) steps.push_back(changed);
    }
    return steps;
  }

  std::function<Look()> look_;
  std::vector<std::unique_ptr<Witness>> witnesses_;
  std::vector<Look> looks_;
};

TEST_F(RoomDoors, ResumeCatchUpsRunInTheScenesOrder) {
  GameManager& gm = gameManager;
  ComicBookManager& comic = *rig.scene->comicBookManager;
  GroupRoomManager& group = *rig.scene->groupRoomManager;
  GarretManager& garret = *rig.scene->garretManager;
  FlatBirdManager& submarine = *rig.scene->flatBirdManager;
  gm.SetMoneyPerSec(60);
  gm.SetMoneyPerSecMax(100'000);
  comic.comicBookMoneyPerSec = 60;
  comic.comicBookMoneyPerSecMax = 100'000;
  comic.bookRentalTime.assign(500, 0.0f);
  comic.bookRentalBookSelfBool = {true, false, false, false, false, false};
  comic.bookRentalingIndex = {0, 0, 0, 0, 0, 0};
  comic.bookRentalTime[0] = 1000;
  group.groupRoomBuyLevel = 1;
  group.SetReservationTalkIndex(1000);
  group.reservationIdSave = 0;
  group.reservationTime[0] = 1000;
  garret.garretOpenBool = true;
  garret.returnVisitTime.assign(100, 0.0f);
  garret.returnVisitTime[0] = 1000;
  submarine.presentGameHeart = 10;
  submarine.presentHeartTime = 720;

  Watch([&] {
    return Look{double(gm.autoMoney()),           double(comic.comicBookAutoMoney), comic.bookRentalTime[0],
                group.reservationTime[0],         garret.returnVisitTime[0],        double(submarine.presentGameHeart)};
  });
  AwayFor(720);
  gm.OnApplicationPause(false);

  // The tip jar first, then each room in the scene's order, the submarine's hearts last. The comic
  // room's door does its tips, then its rentals. The rooms' catch-ups share no value, so the order
  // between two rooms changes nothing a player sees; this pins it all the same.
  EXPECT_EQ(StepsInOrder({"tip jar", "comic tips", "comic rentals", "group room", "garret", "submarine"}),
            (std::vector<std::string>{"tip jar", "comic tips+comic rentals", "group room", "garret", "submarine"}));
  EXPECT_EQ(gm.autoMoney(), 720);
  EXPECT_EQ(comic.comicBookAutoMoney, 720);
  EXPECT_FLOAT_EQ(comic.bookRentalTime[0], 280);
  EXPECT_FLOAT_EQ(group.reservationTime[0], 280);
  EXPECT_FLOAT_EQ(garret.returnVisitTime[0], 280);
  EXPECT_EQ(submarine.presentGameHeart, 11);
}

TEST_F(RoomDoors, PlaceStepsRunAfterTheRestackInTheScenesOrder) {
  UIManager& ui = *rig.scene->uIManager;
  ComicBookManager& comic = *rig.scene->comicBookManager;
  GroupRoomManager& group = *rig.scene->groupRoomManager;
  GarretManager& garret = *rig.scene->garretManager;
  platform::World& world = engine.objects;
  const platform::GameObject places = world.Create("Places");
  for (platform::GameObject* root : {&ui.kitchenSet, &ui.bookCafeSet, &ui.groupRoomSet, &ui.comicBookSet,
                                     &ui.launderetteSet, &ui.garretSet, &ui.silverVineSet})
    *root = world.Create("Place", places);
  ui.boxColliders = {Obj("collider", true)};
  for (platform::GameObject* mark : {&comic.comicBookMoveExImg, &group.groupRoomMoveExImg, &group.reservationBtnExImg,
                                     &garret.garretMoveExImg})
    *mark = Obj("mark", true);

  Watch([&] {
    return Look{double(ui.bookCafeSet.GetSiblingIndex()), double(comic.comicBookMoveExImg.activeSelf()),
                double(group.groupRoomMoveExImg.activeSelf() + group.reservationBtnExImg.activeSelf()),
                double(garret.garretMoveExImg.activeSelf())};
  });
  ui.MovePlace("BookCafe");
  EXPECT_EQ(ui.nowPlace, "BookCafe");
  EXPECT_EQ(StepsInOrder({"cafe on top", "comic mark", "group marks", "garret mark"}),
            (std::vector<std::string>{"cafe on top", "comic mark", "group marks", "garret mark"}));

  // The launderette's colliders go before the rooms' own steps; an unknown name moves nothing.
  Watch([&] { return Look{double(ui.launderetteSet.GetSiblingIndex()), double(ui.boxColliders[0].activeSelf())}; });
  ui.MovePlace("Launderette");
  EXPECT_EQ(StepsInOrder({"launderette on top", "colliders off"}),
            (std::vector<std::string>{"launderette on top", "colliders off"}));
  looks_.clear();
  ui.MovePlace("Attic");
  EXPECT_TRUE(looks_.empty()) << "no room's door opens for an unknown place";
  EXPECT_EQ(ui.nowPlace, "Attic");
}

TEST_F(RoomDoors, ATapOnTheSharedDimClosesEveryRoomsWindowsInTheScenesOrder) {
  SceneContext& s = *rig.scene;
  struct Window {
    const char* room;
    platform::GameObject* window;
  };
  // One open window per room, in the scene's order; the options and the cloud window close in one step.
  const std::vector<Window> windows = {
      {"tip jar", &s.gameManager->autoMoneySet},        {"options", &s.uIManager->optionSet},
      {"options", &s.uIManager->cloudUISet},             {"upgrade", &s.itemManager->commonUpgradePopUp},
      {"bag", &s.bagManager->bagSet},                    {"workers", &s.arbeitManager->arbeitPopUp},
      {"missions", &s.missionManager->missionPopUpSet},  {"quest", &s.questManager->questSet},
      {"guest cats", &s.uIManager->catDictionary},       {"stories", &s.catStoryManager->catQuestSet},
      {"comic room", &s.comicBookManager->bookDictionarySet},
      {"group room", &s.groupRoomManager->reservationPopUp},
      {"group room", &s.groupRoomManager->groupRoomOpenSet},
      {"garret", &s.garretManager->garretWarningSet},    {"cash shop", &s.cashShopManager->cashShopSet},
      {"day check", &s.dayCheckManager->dayCheckSet}};
  std::vector<std::string> names;
  for (const Window& w : windows) {
    *w.window = Obj(w.room, true);
    names.push_back(w.room);
  }
  s.fadeBlack = Obj("dim", true);
  s.questManager->nextQuest.questID = quest_steps::kBuyMixedCoffee;

  Watch([&] {
    Look look;
    for (const Window& w : windows) look.push_back(w.window->activeSelf());
    return look;
  });
  s.itemManager->FadeBlickExit();
  std::vector<std::string> steps;
  for (const std::string& name : names)
    if (steps.empty() || steps.back() != name) steps.push_back(name);
  // Each room's windows change in one step of their own; a step named twice would mean two rooms at once.
  std::vector<std::string> changed = StepsInOrder(names);
  for (std::string& step : changed) step = step.substr(0, step.find('+'));
  EXPECT_EQ(changed, steps);
  for (const Window& w : windows) EXPECT_FALSE(w.window->activeSelf()) << w.room;
  EXPECT_FALSE(s.fadeBlack.activeSelf());

  // Before the mixed coffee the tutorial keeps its quest panel on screen.
  s.questManager->questSet.SetActive(true);
  s.fadeBlack.SetActive(true);
  s.questManager->nextQuest.questID = quest_steps::kBuyMixedCoffee - 1;
  s.itemManager->FadeBlickExit();
  EXPECT_TRUE(s.questManager->questSet.activeSelf());
  EXPECT_FALSE(s.fadeBlack.activeSelf());
}

// A room the shell and the shop have never heard of: it joins the scene's list and nothing else, and
// adds its window, the store key a new game forgets, its hold on the swipes, its new-mark on the cafe's
// kitchen button, its daily allowance, its hold on the day's check-in board, its furniture (one slot of
// four tiers, sold in the upgrade shop, on show as it says), its page in the upgrade window with its lesson
// there, what it does when a pop-up opens or a background changes, its part in the main lesson, the adverts
// it is asked for and its own check-in, through its own doors.
class WitnessRoom : public Manager {
 public:
  static inline WitnessRoom* room = nullptr;
  // A test that stops early at a failed assertion leaves no pointer to a room gone with its stack.
  ~WitnessRoom() {
    if (room == this) room = nullptr;
  }
  static constexpr const char* kVisitsKey = "WitnessRoomVisits";

  std::span<const WindowRow> Windows() const override {
    static constexpr WindowRow kRows[] = {
        {[](const SceneContext& s) { return room->BuildWindow(s.fadeBlack.parent()); }, SharedDim, "WitnessExitBtn"}};
    return kRows;
  }
  std::span<const char* const> NewGameKeys() const override {
    static constexpr const char* kKeys[] = {kVisitsKey};
    return kKeys;
  }
  bool HoldsOffSwipes(bool sideways) const override { return lessonOn && sideways; }
  std::span<const PlaceMarkRow> PlaceMarks() const override {
    static constexpr PlaceMarkRow kMarks[] = {{[](SceneContext&) { return &room->newMark; }, 0}};
    return kMarks;
  }
  void OnNewDay() override { freeVisits = kFreeVisitsADay; }
  bool HoldsOffCheckIn() const override { return lessonOn; }
  bool IsOpenPlace(std::string_view place) const override { return place == "Witness" && freeVisits > 0; }
  void OnMainLesson(LessonCue cue) override { cues.push_back(cue); }
  bool CheckedInToday() const override { return checkedIn; }
  void OnCheckInDue() override { ++checkInsDue; }

  static constexpr int kFirstPiece = 9001;
  static const FurnitureSlot kSlot;  // its one slot: the four tiers of one piece
  std::span<const ItemFamilyRow> ItemFamilies() const override {
    static constexpr ItemFamilyRow kFamily[] = {
        {kFirstPiece, kFirstPiece + 3, [](int id) { return id >= kFirstPiece && id < kFirstPiece + 4 ? &kSlot : nullptr; },
         [](const SceneContext&, int id) { return room->owned.contains(id); },
         [](SceneContext&, const ItemPurchase& p) {
           p.ShowTier();
           p.Pay();
           room->owned.insert(p.id);
         },
         nullptr, {}, true, false, [](const SceneContext&, int id) { return room->tierInUse == id; }, nullptr,
         [](const SceneContext&, int id) { return !room->shownTiers.empty() && room->shownTiers.back() == id; }}};
    return kFamily;
  }

  // Its page in the upgrade window: each step it is asked for is noted.
  std::span<const UpgradePageRow> UpgradePages() const override {
    static constexpr UpgradePageRow kPage[] = {{
        .page = "Witness",
        .opening = [](SceneContext&) { room->asked.push_back("opening"); },
        .keepsTabLocks = [](const SceneContext&) { return room->lessonOn; },
        .lessonLocks = [](SceneContext&) { room->asked.push_back("locks"); },
        .opens = [](const SceneContext&) { return room->pageOpen; },
        .shown = [](SceneContext&) { room->asked.push_back("shown"); },
        .buyPopUp = [](const SceneContext&) { return room->buyPopUp; },
    }};
    return kPage;
  }
  void OnAdvert(AdvertAsk ask) override {
    adverts.push_back(ask);
    if (ask != AdvertAsk::FullPage) banner.push_back(ask == AdvertAsk::BannerShown);
  }
  void OnBackgroundLook(std::string_view place, bool special) override {
    looks.push_back(std::string(place) + (special ? " special" : " basic"));
  }

  // The room's screen, built when the shell asks for it, over the canvas the shared dim is on.
  platform::GameObject BuildWindow(platform::GameObject canvas) {
    if (window.IsValid()) return window;
    platform::World& w = *canvas.world();
    window = platform::ui::WindowFrame(w, "WitnessSet", canvas, {0, 0, 0}, {600, 400});
    platform::ui::CloseButton(w, "WitnessExitBtn", window, {250, 150, 0})
        .GetButton()
        ->AddListener([this] { window.SetActive(false); });
    window.SetActive(false);
    return window;
  }

  static constexpr int kFreeVisitsADay = 3;
  platform::GameObject window;
  platform::GameObject newMark;
  bool lessonOn = false;
  int freeVisits = kFreeVisitsADay;
  std::vector<int> shownTiers;  // the tiers its show-tier operation was asked for, in order
  std::set<int> owned;
  int tierInUse = 0;
  bool pageOpen = false;
  std::vector<std::string> asked;  // its page's steps, in the order the window asked for them
  platform::GameObject buyPopUp;
  std::vector<bool> banner;
  std::vector<std::string> looks;
  std::vector<LessonCue> cues;       // the main lesson's moments it heard
  std::vector<AdvertAsk> adverts;    // the adverts asked for
  bool checkedIn = false;
  int checkInsDue = 0;
};

const FurnitureSlot WitnessRoom::kSlot{kFirstPiece, [](SceneContext&, int id) { room->shownTiers.push_back(id); }};

// Joins the scene's list (as the scene's build list would register it); the test then builds the screens.
void JoinScene(GameHarness& h, WitnessRoom& witness) {
  WitnessRoom::room = &witness;
  witness.AttachScene(h.scene, &h.services, "WitnessRoom");
  h.scene->managerOrder.push_back(&witness);
}

// A game past the tutorial with the witness in the scene's list, its screens built and booted.
std::unique_ptr<GameHarness> BootPastTheTutorialWith(WitnessRoom& witness) {
  GameHarness::Options options;
  options.build = false;
  options.start = false;
  options.tutorialCleared = true;
  auto h = std::make_unique<GameHarness>(options);
  JoinScene(*h, witness);
  h->scene->Build();
  h->Boot();
  h->Frames(2);
  return h;
}

TEST(WitnessRoomDoors, ItsWindowStacksAndClosesByTheBackKeyAndItsLessonHoldsTheSwipes) {
  WitnessRoom witness;
  const std::unique_ptr<GameHarness> booted = BootPastTheTutorialWith(witness);
  GameHarness& h = *booted;
  SceneContext& s = *h.scene;
  UIManager& ui = *s.uIManager;
  ASSERT_TRUE(witness.window.IsValid()) << "the shell asked the room for its window";
  EXPECT_EQ(witness.window.parent(), s.fadeBlack.parent());

  // Opened over the options window, it is the top one; the back key taps its own close button.
  ui.optionSet.SetActive(true);
  h.Frames(1);
  witness.window.SetActive(true);
  s.fadeBlack.SetActive(true);
  h.Frames(1);
  EXPECT_EQ(ui.windows.Top(), witness.window);
  EXPECT_GT(witness.window.GetSiblingIndex(), ui.optionSet.GetSiblingIndex());
  EXPECT_TRUE(ui.windows.CloseTop());
  EXPECT_FALSE(witness.window.activeSelf());
  EXPECT_EQ(ui.windows.Top(), ui.optionSet);
  ui.optionSet.SetActive(false);
  s.fadeBlack.SetActive(false);
  h.Frames(1);

  // Its lesson holds the sideways swipes only; without it a swipe moves the places again.
  auto swipeFromTheCafe = [&](platform::Vec2 by) {
    ui.nowPlace = "BookCafe";
    h.Swipe({0, 0}, by);
    return ui.nowPlace;
  };
  witness.lessonOn = true;
  EXPECT_EQ(swipeFromTheCafe({500, 0}), "BookCafe");
  EXPECT_EQ(swipeFromTheCafe({0, 500}), "ComicBook") << "an upward swipe is not the lesson's to hold";
  witness.lessonOn = false;
  EXPECT_EQ(swipeFromTheCafe({500, 0}), "Kitchen");
}

TEST(WitnessRoomDoors, TheShopSellsItsFurnitureThroughItsOwnFamily) {
  WitnessRoom witness;
  const std::unique_ptr<GameHarness> booted = BootPastTheTutorialWith(witness);
  GameHarness& h = *booted;
  SceneContext& s = *h.scene;
  ItemManager& shop = *s.itemManager;
  GameManager& game = *s.gameManager;
  const ItemFamilyRow* family = s.ItemFamilyOf(WitnessRoom::kFirstPiece + 2);
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(family->furnitureSlotOf(WitnessRoom::kFirstPiece + 2), &WitnessRoom::kSlot);
  EXPECT_EQ(s.ItemFamilyOf(WitnessRoom::kFirstPiece + 4), nullptr);

  game.EarnMoney(500);
  const int64_t before = game.Money();
  shop.selectItemId = WitnessRoom::kFirstPiece + 1;
  shop.selectItemPrice = 300;
  shop.ItemBuy();
  EXPECT_EQ(witness.shownTiers, std::vector<int>{WitnessRoom::kFirstPiece + 1});
  EXPECT_EQ(game.Money(), before - 300);
  EXPECT_TRUE(shop.ItemOwned(WitnessRoom::kFirstPiece + 1));
  EXPECT_FALSE(shop.ItemOwned(WitnessRoom::kFirstPiece));

  // Bought once: a second tap buys nothing; a use puts the tier back on show and costs nothing.
  shop.ItemBuy();
  EXPECT_EQ(game.Money(), before - 300);
  shop.ItemUse();
  EXPECT_EQ(witness.shownTiers, (std::vector<int>{WitnessRoom::kFirstPiece + 1, WitnessRoom::kFirstPiece + 1}));
  EXPECT_EQ(game.Money(), before - 300);

  // A tier dearer than the money in hand is not bought.
  shop.selectItemId = WitnessRoom::kFirstPiece + 2;
  shop.selectItemPrice = static_cast<int>(game.Money()) + 1;
  shop.ItemBuy();
  EXPECT_FALSE(shop.ItemOwned(WitnessRoom::kFirstPiece + 2));
  EXPECT_EQ(witness.shownTiers.size(), size_t{2});
}

TEST(WitnessRoomDoors, TheUpgradeWindowOpensOnItsPageOnceItSaysSoAndItsLessonKeepsTheTabLocks) {
  WitnessRoom witness;
  const std::unique_ptr<GameHarness> booted = BootPastTheTutorialWith(witness);
  GameHarness& h = *booted;
  ItemManager& shop = *h.scene->itemManager;
  ASSERT_GT(h.scene->questManager->nextQuest.questID, quest_steps::kPickUpMoney) << "past the tutorial";

  // Not open yet: the window falls back to the book cafe's page, asking the room again on the way.
  shop.CommonUpgradePopUpCall("Witness");
  EXPECT_EQ(witness.asked, (std::vector<std::string>{"opening", "locks", "opening", "locks"}));
  EXPECT_TRUE(shop.commonUpgradePopUp.activeSelf());
  EXPECT_TRUE(shop.bookCafeInteriorSet.activeSelf());
  shop.CommonUpgradePopUpExit();

  // Open: its page, and only its page, with its own part shown after the locks.
  witness.pageOpen = true;
  witness.asked.clear();
  shop.CommonUpgradePopUpCall("Witness");
  EXPECT_EQ(witness.asked, (std::vector<std::string>{"opening", "locks", "shown"}));
  for (platform::GameObject page : {shop.kitchenInteriorSet, shop.bookCafeInteriorSet, shop.groupRoomInteriorSet,
                                    shop.comicBookInteriorSet, shop.specialInteriorSet})
    EXPECT_FALSE(page.activeSelf()) << page.name();
  witness.asked.clear();
  shop.InteriorBottomTabChange("Witness");
  EXPECT_EQ(witness.asked, std::vector<std::string>{"shown"}) << "its lower tab shows its part too";
  shop.CommonUpgradePopUpExit();

  // Past the tutorial every tab lock comes off, unless its lesson is under way.
  platform::GameObject kitchenTab = shop.kitchenBottomBtn[0];
  kitchenTab.SetInteractable(false);
  witness.lessonOn = true;
  shop.CommonUpgradePopUpCall("Witness");
  EXPECT_FALSE(kitchenTab.interactable());
  shop.CommonUpgradePopUpExit();
  witness.lessonOn = false;
  shop.CommonUpgradePopUpCall("Witness");
  EXPECT_TRUE(kitchenTab.interactable());
}

TEST(WitnessRoomDoors, ItHearsThePopUpsAndTheBackgroundsAndItsBuyPopUpShutsWithTheShops) {
  WitnessRoom witness;
  const std::unique_ptr<GameHarness> booted = BootPastTheTutorialWith(witness);
  GameHarness& h = *booted;
  SceneContext& s = *h.scene;
  ItemManager& shop = *s.itemManager;
  witness.buyPopUp = s.fadeBlack.world()->Create("WitnessBuyPopUp", s.fadeBlack.parent());

  // A shop pop-up opens and closes: the room hears both, and its own buy pop-up shrinks with the shop's.
  shop.SelectKitchenItemPopUp(0);
  EXPECT_EQ(witness.banner, std::vector<bool>{true});
  shop.ItemPopUpExit();
  EXPECT_EQ(witness.banner, (std::vector<bool>{true, false}));
  h.RunFor(0.5);
  EXPECT_FLOAT_EQ(witness.buyPopUp.localScale().x, 0.0f);

  // Its slot's in-use flag sets the owned pop-up's use button.
  witness.tierInUse = WitnessRoom::kFirstPiece + 1;
  for (const auto& [id, usable] : {std::pair{WitnessRoom::kFirstPiece + 1, false}, {WitnessRoom::kFirstPiece + 2, true}}) {
    shop.selectItemId = id;
    shop.UseItemSelect();
    EXPECT_EQ(shop.useConFirmBtn.interactable(), usable) << id;
  }

  // A special background bought: every room hears its place and its look.
  s.gameManager->EarnCashMoney(upgrade_tables::kBackgroundPrice);
  shop.SelectSpecialItemPopup(1);
  shop.SpecialItemBuy();
  EXPECT_EQ(witness.looks, std::vector<std::string>{std::string(upgrade_tables::Background(1).place) + " special"});
}

TEST(WitnessRoomDoors, ANewGameForgetsTheRoomsKeyAndNoOther) {
  GameHarness::Options options;
  options.build = false;
  options.start = false;
  GameHarness h(options);
  WitnessRoom witness;
  JoinScene(h, witness);
  h.services.store->SetInt(WitnessRoom::kVisitsKey, 5);
  h.services.store->SetInt("WitnessRoomUnlisted", 7);
  h.scene->Build();
  h.Boot();
  h.Frames(2);
  EXPECT_FALSE(h.services.store->HasKey(WitnessRoom::kVisitsKey));
  EXPECT_EQ(h.services.store->GetInt("WitnessRoomUnlisted", 0), 7);
}

TEST(WitnessRoomDoors, ItsNewMarkStandsOnItsButtonAndItsDayRenewsWhileItsLessonHoldsTheCheckIn) {
  GameHarness::Options options;
  options.build = false;
  options.start = false;
  options.tutorialCleared = true;
  options.startTime = LocalDate(2020, 10, 5, 10, 0, 0);
  GameHarness h(options);
  WitnessRoom witness;
  JoinScene(h, witness);
  h.scene->Build();
  SceneContext& s = *h.scene;
  s.uIManager->noticeBool107 = true;  // no notice at the start: the board would come up at once
  h.Boot();
  h.Frames(2);

  // The shell made the mark on the kitchen button, hidden and letting taps through to the button.
  ASSERT_TRUE(witness.newMark.IsValid());
  EXPECT_EQ(witness.newMark.parent(), s.questManager->placeMoveBtn[0]);
  EXPECT_FALSE(witness.newMark.activeSelf());
  EXPECT_FALSE(witness.newMark.GetImage()->raycastTarget);

  // The day turns while its lesson runs: its allowance comes back with the shop's and the games', and
  // the check-in board waits for the lesson to end.
  s.dayCheckManager->DayCheckUIExit();  // the first day's board, closed
  witness.freeVisits = 0;
  s.cashShopManager->moneyAdViewCnt = 2;
  EXPECT_FALSE(s.PlaceOpen("Witness"));
  witness.lessonOn = true;
  h.AdvanceNetworkTime(24 * 3600);
  h.RunFor(31);
  EXPECT_EQ(witness.freeVisits, WitnessRoom::kFreeVisitsADay);
  EXPECT_EQ(s.cashShopManager->moneyAdViewCnt, 0);
  EXPECT_TRUE(s.PlaceOpen("Witness"));
  EXPECT_FALSE(s.PlaceOpen("GroupRoom")) << "a room answers for its own place only";
  EXPECT_FALSE(s.dayCheckManager->dayCheckSet.activeSelf());
  witness.lessonOn = false;
  h.RunFor(30);
  EXPECT_TRUE(s.dayCheckManager->dayCheckSet.activeSelf());
}

TEST(WitnessRoomDoors, ItTakesItsPartInTheMainLessonFromTheFirstStepToTheSkip) {
  GameHarness::Options options;
  options.build = false;
  options.start = false;
  GameHarness h(options);
  WitnessRoom witness;
  JoinScene(h, witness);
  h.scene->Build();
  h.Boot();
  h.Frames(2);
  SceneContext& s = *h.scene;
  QuestManager& quest = *s.questManager;
  witness.cues.clear();

  // The lesson's first step locks what it holds back: the stories' buttons wait, the room hears it.
  quest.SetQuestIndex(0);
  quest.nextQuest = quest.questList[0];
  ASSERT_EQ(quest.nextQuest.questID, 1000);
  quest.QuestProgress();
  EXPECT_EQ(witness.cues, std::vector<LessonCue>{LessonCue::Started});
  EXPECT_FALSE(s.catStoryManager->resourceBtns[0].interactable());

  // The skip: each room does its part; the starter pieces stand through their rooms' own show-tier steps.
  quest.TutorialSkip();
  EXPECT_EQ(witness.cues, (std::vector<LessonCue>{LessonCue::Started, LessonCue::Skipped}));
  EXPECT_TRUE(s.catStoryManager->resourceBtns[0].interactable());
  EXPECT_TRUE(s.dayCheckManager->dayCheckExImg.activeSelf());
  EXPECT_TRUE(s.bookCafeManager->counter[0].activeSelf());
  EXPECT_TRUE(s.MainLessonSpot(LessonSpot::GuestBook).interactable());
  EXPECT_EQ(s.MainLessonSpot(LessonSpot::Sink), s.kitchenManager->sink[0]) << "the kitchen answers for its sink";
  EXPECT_TRUE(witness.shownTiers.empty()) << "no starter piece of the witness's";
}

TEST(WitnessRoomDoors, ItsPieceOnShowItsAdvertsAndItsCheckInAnswerThroughItsDoors) {
  WitnessRoom witness;
  const std::unique_ptr<GameHarness> booted = BootPastTheTutorialWith(witness);
  GameHarness& h = *booted;
  SceneContext& s = *h.scene;
  MissionManager& missions = *s.missionManager;

  // On show as its family says: the tier its show-tier step showed last.
  EXPECT_FALSE(s.PieceShown(WitnessRoom::kFirstPiece + 1));
  s.gameManager->EarnMoney(500);
  s.itemManager->selectItemId = WitnessRoom::kFirstPiece + 1;
  s.itemManager->selectItemPrice = 100;
  s.itemManager->ItemBuy();
  EXPECT_TRUE(s.PieceShown(WitnessRoom::kFirstPiece + 1));
  EXPECT_FALSE(s.PieceShown(WitnessRoom::kFirstPiece));
  s.itemManager->FadeBlickExit();

  // The mission window asks for the banner while open, and its claim-all button for a full-page advert.
  witness.adverts.clear();
  missions.MissionUIPopUpCall();
  missions.missionAllAdCompleteBtn.SetInteractable(true);
  ASSERT_TRUE(h.Tap(missions.missionAllAdCompleteBtn));
  missions.MissionUIPopUpExit();
  EXPECT_EQ(witness.adverts,
            (std::vector<AdvertAsk>{AdvertAsk::BannerShown, AdvertAsk::FullPage, AdvertAsk::BannerHidden}));

  // A day's board waiting for a free screen: the room's own check-in settles it, else the board is due.
  s.uIManager->NoticeSetUIExit();
  s.dayCheckManager->DayCheckUIExit();
  s.dayCheckManager->toDayCheckBool = false;
  witness.checkInsDue = 0;  // the first day's board came up at the start
  witness.checkedIn = true;
  missions.dayCheckPopUpWaitBool = true;
  missions.CheckInPopUpOpen();
  EXPECT_FALSE(missions.dayCheckPopUpWaitBool);
  EXPECT_EQ(witness.checkInsDue, 0);
  EXPECT_FALSE(s.dayCheckManager->dayCheckSet.activeSelf());
  witness.checkedIn = false;
  missions.dayCheckPopUpWaitBool = true;
  missions.CheckInPopUpOpen();
  EXPECT_FALSE(missions.dayCheckPopUpWaitBool);
  EXPECT_EQ(witness.checkInsDue, 1);
  EXPECT_TRUE(s.dayCheckManager->dayCheckSet.activeSelf());
}

}  // namespace
}  // namespace game
