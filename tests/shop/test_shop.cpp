// The banner, the check-in board and the cash shop.
#include <gtest/gtest.h>
#include <memory>
#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "frame/TimeServer.h"
#include "garret/GarretManager.h"
#include "garret/SilverVineManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "minigames/DdongVoidManager.h"
#include "minigames/FishGameManager.h"
#include "minigames/FlatBirdDataManager.h"
#include "minigames/FlatBirdManager.h"
#include "minigames/MiniGameManager.h"
#include "minigames/MoleGameManager.h"
#include "platform/adverts.h"
#include "platform/datetime.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "shop/AdManager.h"
#include "shop/CashShopManager.h"
#include "shop/DayCheckManager.h"
#include "shop/cash_shop_tables.h"
#include "stories/CatStoryManager.h"
#include "harness/GameHarness.h"
#include "harness/GameHarness.h"
#include "harness/RigTest.h"

namespace game {
namespace {

using Harness = RigTest;

// The store's price list is read off the table before any row is made: every row, in every language (and
// one outside them), priced as the row itself says.
TEST(CashPrices, TheTableGivesEachRowsOwnPrice) {
  namespace t = cash_shop_tables;
  const std::vector<CashItemVO> rows = t::CashItems();
  // Fatal on a mismatch, because the loops below index rows up to kCashRows - 1.
  ASSERT_EQ(rows.size(), static_cast<size_t>(t::kCashRows));
  // French stands for a language outside the table; both lookups must still agree on its price.
  for (const std::string language :
       {"Korean", "English", "Japanese", "Chinese", "Chinese(Taiwan)", "Chinese (Hong Kong)", "French"}) {
    for (int row = 0; row < t::kCashRows; ++row) {
      SCOPED_TRACE(language + " row " + std::to_string(row));
      // The left side looks the price up by row number alone, the right side takes it from the
      // built CashItemVO, so a change to one path without the other fails here with the language
      // and row in the trace.
      EXPECT_EQ(t::CulturePrice(row, language), t::CulturePrice(rows[static_cast<size_t>(row)], language));
    }
  }
  EXPECT_EQ(t::CulturePrice(t::kBannerRow, "Korean"), "₩2,900");
  // kCashRows is one past the last row; a lookup there gives an empty string.
  EXPECT_EQ(t::CulturePrice(t::kCashRows, "Korean"), "");
}

TEST_F(Harness, BannerStaysHiddenOnceRemovalIsBought) {
  platform::AdvertService& adverts = *rig.owned.adverts;
  AdManager& ads = *rig.scene->adManager;
  ads.ToggleAd(true);  // no banner yet: nothing to do
  ads.banner = adverts.CreateBanner("banner", platform::AdSize::SmartBanner, platform::AdPosition::Bottom);
  ads.ToggleAd(true);
  EXPECT_TRUE(ads.banner->IsShown());
  ads.ToggleAd(false);
  EXPECT_FALSE(ads.banner->IsShown());
  // The banner is already hidden by the toggle above, so the last ToggleAd(true) shows that a
  // request to show it is ignored once bannerDelBool is set.
  ads.bannerDelBool = true;
  ads.ToggleAd(true);
  EXPECT_FALSE(ads.banner->IsShown());
}

// Ten stamps make a finished board. It has to stay visible for the rest of the day of the tenth
// stamp, and is emptied only once a new check-in is open.
TEST_F(Harness, CheckInBoardClearsAFinishedCycleOnlyOnAnOpenDay) {
  rig.owned.localization->SetCurrentLanguage("English");
  DayCheckManager& check = *rig.scene->dayCheckManager;
  // DayCheckUIInit sets the button's interactable state and its label, so both objects get their
  // components before it runs.
  check.todayCheckBtn = Obj("todayCheckBtn");
  check.todayCheckBtn.Add<platform::Button>();
  check.todayCheckBtnTxt = Obj("todayCheckBtnTxt");
  check.todayCheckBtnTxt.Add<platform::Text>();
  check.dayCheckBool.assign(10, true);
  check.dayCheckCount = 10;
  // Today's check-in is already taken, so the first DayCheckUIInit keeps the count at 10 and only
  // turns the button off.
  check.toDayCheckBool = true;
  check.DayCheckUIInit();
  EXPECT_EQ(check.dayCheckCount, 10);
  EXPECT_FALSE(check.todayCheckBtn.interactable());
  EXPECT_EQ(check.todayCheckBtnTxt.text(), "Checked in");

  // The day reset has to come before the board is set up again: with the day open, the count goes
  // from 10 to 0, all ten stamps clear and the button works again.
  check.DayCheck24Init();
  check.DayCheckUIInit();
  EXPECT_EQ(check.dayCheckCount, 0);
  EXPECT_EQ(check.dayCheckBool, std::vector<bool>(10, false));
  EXPECT_TRUE(check.todayCheckBtn.interactable());
  EXPECT_EQ(check.todayCheckBtnTxt.text(), "Check in");
}

TEST_F(Harness, CashShopCloseScrollsBackAndHides) {
  CashShopManager& shop = *rig.scene->cashShopManager;
  shop.cashShopSet = Obj("cashShopSet", true);
  shop.moneyBack = Obj("moneyBack", true);
  // Closing resets only the vertical scroll: y goes from 800 to 0 while x keeps its 5.
  shop.moneyBack.SetLocalPosition({5, 800, 0});
  shop.CashShopUIExit();
  EXPECT_FALSE(shop.cashShopSet.activeSelf());
  EXPECT_EQ(shop.moneyBack.localPosition(), (platform::Vec3{5, 0, 0}));
}

}  // namespace
}  // namespace game
