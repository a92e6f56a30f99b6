// The played cafe the benchmarks measure the game on: a save the game makes itself on the harness.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "serve_everything.h"
#include "cafe/BookCafeManager.h"
#include "cafe/KitchenManager.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "root/GameScene.h"

namespace bench {

// A cafe after the tutorial, not yet booted: six tables, the first five guest kinds unlocked and met, every
// machine and the sink in place.
inline void FurnishCafe(game::GameHarness& h) {
  game::BookCafeManager& cafe = *h.scene->bookCafeManager;
  game::KitchenManager& kitchen = *h.scene->kitchenManager;
  game::ItemManager& items = *h.scene->itemManager;
  for (int b : {0, 1, 2, 3, 4}) items.bookBuyBool[static_cast<size_t>(b)] = true;
  for (int r : {0, 3, 6, 9, 12}) items.recipeBuyBool[static_cast<size_t>(r)] = true;
  items.kitchenItemBuyBool[4] = true;
  cafe.guestCatFirstVisitBool.assign(39, true);
  for (auto& table : cafe.tableSet) table.SetActive(true);
  for (auto* tiers : {&kitchen.coffeeMachine, &kitchen.ramenMachine, &kitchen.ovenMachine, &kitchen.popConMachine,
                      &kitchen.riceCookerMachine, &kitchen.drinkingMachine, &kitchen.friedMachine})
    (*tiers)[0].SetActive(true);
  kitchen.sink[0].SetActive(true);
  h.owned.store->SetInt("QuestIndex", 33);  // past the tutorial: no tutorial step steers the floor
  h.scene->questManager->tutorialClearBool = true;
}

// The harness on the store file and save of `dataDir`, as a start finds them there, not yet booted.
inline game::GameHarness::Options OnStoreFile(const std::string& dataDir, uint32_t seed = 1) {
  game::GameHarness::Options options;
  options.start = false;
  options.seed = seed;
  options.dataDir = dataDir;
  const std::string file = dataDir + "/" + platform::SqliteKeyValueStore::kDefaultFileName;
  options.store = [file]() -> std::unique_ptr<platform::KeyValueStore> {
    return platform::SqliteKeyValueStore::Open(file, nullptr);
  };
  return options;
}

// A cafe after the tutorial, on a store file in `dataDir`, played for two minutes with every wish served.
inline std::unique_ptr<game::GameHarness> PlayCafe(const std::string& dataDir) {
  auto h = std::make_unique<game::GameHarness>(OnStoreFile(dataDir));
  FurnishCafe(*h);
  game::BookCafeManager& cafe = *h->scene->bookCafeManager;
  game::KitchenManager& kitchen = *h->scene->kitchenManager;
  h->Boot();
  double sinceServe = 0;
  h->engine.AddFrameSystem([&cafe, &kitchen, sinceServe](float dt) mutable {
    sinceServe += dt;
    if (sinceServe < 0.5) return;
    sinceServe = 0;
    bench::ServeEverything(cafe, kitchen);
  });
  h->RunFor(120);
  return h;
}

}  // namespace bench
