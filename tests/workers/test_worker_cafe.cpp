// The serving and accounting cats on a real cafe floor: guests arrive, wish, and the two workers serve
// them and collect what they pay, through the very taps a player makes.
#include <gtest/gtest.h>

#include "cafe/BookCafeManager.h"
#include "cafe/cafe_tables.h"
#include "frame/GameManager.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/kv_store.h"
#include "workers/ArbeitManager.h"

namespace game {
namespace {

TEST(WorkersOnTheFloor, ServingCatServesArrivingGuestsAndTheAccountingCatCollectsTheirPay) {
  GameHarness::Options options;
  options.start = false;
  options.seed = 7;
  GameHarness h(options);
  BookCafeManager& cafe = *h.scene->bookCafeManager;
  ItemManager& items = *h.scene->itemManager;
  ArbeitManager& a = *h.scene->arbeitManager;
  MissionManager& missions = *h.scene->missionManager;
  GameManager& gm = *h.scene->gameManager;

  // A cafe past the tutorial with every seat open and the first guest kind's books and dish owned.
  const cafe_tables::UnlockRow& row = cafe_tables::UnlockRows()[0];
  items.bookBuyBool.resize(45, false);
  items.recipeBuyBool.resize(62, false);
  items.bookBuyBool[0] = items.bookBuyBool[static_cast<size_t>(row.books[0] - 4001)] = true;
  items.recipeBuyBool[0] = items.recipeBuyBool[static_cast<size_t>(row.recipe - 5001)] = true;
  cafe.guestCatFirstVisitBool.assign(39, true);
  for (size_t i = 0; i < 6; ++i) cafe.tableSet[i].SetActive(true);
  h.ClearTutorial();

  for (size_t w : {0u, 1u}) {
    a.arbeitCatEmployBool[w] = true;
    a.bookCafeArbeitCat[w].SetActive(true);
  }
  a.bookCafeArbeitCatWorkCnt = 15;
  a.bookCafeArbeitCatBookSpeed = 11;
  a.bookCafeArbeitCatLevelExp = 360;
  a.bookCafeArbeitCatStrawWorkCnt = 14;
  a.bookCafeArbeitCatMoneySpeed = 11;
  a.bookCafeArbeitCatStrwLevelExp = 336;
  h.Boot();
  const int64_t money = gm.Money();

  h.RunFor(90);
  EXPECT_GT(missions.ComicBookShowCnt(), 0);  // books served, by nobody but the serving cat
  EXPECT_LT(a.bookCafeArbeitCatWorkCnt, 15);
  EXPECT_EQ(a.bookCafeArbeitCatExp, 15 - a.bookCafeArbeitCatWorkCnt);
  EXPECT_GT(missions.MoneyRamassageCnt(), 0);  // boxes emptied by the accounting cat
  EXPECT_GT(gm.Money(), money);
  EXPECT_LT(a.bookCafeArbeitCatStrawWorkCnt, 14);
}

}  // namespace
}  // namespace game
