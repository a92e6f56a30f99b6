// The cash shop, the rewarded adverts, the purchases and the check-in, played through the whole game.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "harness/Fingers.h"
#include "harness/GameHarness.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "minigames/FlatBirdManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/adverts.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "platform/purchases.h"
#include "platform/render/render.h"
#include "platform/ui_kit.h"
#include "shop/AdManager.h"
#include "shop/AdRewardManager.h"
#include "shop/CashShopManager.h"
#include "shop/DayCheckManager.h"
#include "shop/IAPManager.h"
#include "shop/InAppManager.h"
#include "shop/cash_shop_tables.h"

namespace game {
namespace {

namespace t = cash_shop_tables;

struct Played {
  explicit Played(GameHarness::Options options = {}, bool checkedInToday = true) : h([&] {
    options.start = false;
    return options;
  }()) {
    h.ClearTutorial();
    h.scene->dayCheckManager->toDayCheckBool = checkedInToday;
    h.Boot();
    h.scene->uIManager->NoticeSetUIExit();  // the start's notice
    h.RunFor(1);  // the advert service answers its first loads
  }
  GameManager& gm() { return *h.scene->gameManager; }
  CashShopManager& shop() { return *h.scene->cashShopManager; }
  AdRewardManager& adverts() { return *h.scene->adRewardManager; }
  GameHarness h;
};

TEST(CashShopPlay, TheMoneyOfferFollowsPopularityAtEachBound) {
  const struct {
    int32_t popularity;
    int64_t money;
  } cases[] = {{0, 5000},     {250, 5000},   {251, 10000}, {550, 10000}, {551, 20000},
               {1200, 20000}, {1201, 35000}, {2000, 35000}, {2001, 50000}};
  for (const auto& c : cases) EXPECT_EQ(t::MoneyOfferAmount(c.popularity), c.money) << c.popularity;
}

// Each rewarded advert, watched to the end, grants its reward once and leaves its buttons working.
TEST(CashShopPlay, EveryRewardedAdvertGrantsItsRewardOnceAndItsButtonWorksAgain) {
  struct Case {
    const char* type;
    std::function<void(Played&)> before;
    std::function<platform::GameObject(Played&)> button;
    std::function<void(Played&)> granted;
  };
  const Case cases[] = {
      {"Tip", [](Played& p) { p.gm().SetAutoMoney(300); },
       [](Played& p) { return p.adverts().bookCafeTipBtn; },
       [](Played& p) { EXPECT_EQ(p.gm().Money(), 600); }},
      {"Cash", [](Played&) {}, [](Played& p) { return p.shop().cashAdViewCntBtn; },
       [](Played& p) {
         EXPECT_EQ(p.gm().CashMoney(), 5);
         EXPECT_EQ(p.shop().cashAdViewCnt, 1);
         EXPECT_TRUE(p.shop().itemBuySucessPopup.activeSelf());
       }},
      {"Money", [](Played& p) { p.gm().SetPopularity(600); }, [](Played& p) { return p.shop().moneyAdViewCntBtn; },
       [](Played& p) { EXPECT_EQ(p.gm().Money(), 20000); }},
      {"ItemAll", [](Played&) {}, [](Played& p) { return p.shop().itemAllAdViewCntBtn; },
       [](Played& p) {
         BagManager& bag = *p.h.scene->bagManager;
         EXPECT_EQ(bag.catNip, 1);
         EXPECT_EQ(bag.sandWatch10Min, 1);
         EXPECT_EQ(bag.vitaNang, 1);
         EXPECT_EQ(bag.cookBooster10Cnt, 1);
         EXPECT_EQ(bag.groupRoomTicketResale, 1);
         EXPECT_TRUE(bag.bagPlusExImg.activeSelf());
       }},
      {"FlatbirdHeart", [](Played& p) { p.h.scene->flatBirdManager->presentGameHeart = 0; },
       [](Played& p) { return p.h.scene->flatBirdManager->heartPlusAdBtn[0]; },
       [](Played& p) { EXPECT_EQ(p.h.scene->flatBirdManager->presentGameHeart, 5); }},
      // The weekly ladder's first present, doubled: 2 cans of water, 10,000 money and 2 fish cans.
      {"Present",
       [](Played& p) {
         p.h.scene->flatBirdManager->totalScore = 100;
         p.h.scene->flatBirdManager->PresentGetUICall(0);
       },
       [](Played& p) { return p.h.scene->flatBirdManager->presentGetAdBtn[0]; },
       [](Played& p) {
         EXPECT_EQ(p.gm().Money(), 10000);
         EXPECT_EQ(p.gm().CashMoney(), 2);
         EXPECT_TRUE(p.h.scene->flatBirdManager->presentGetBool[0]);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Played p;
    c.before(p);
    const int adViews = p.h.scene->missionManager->AdViewCnt();
    p.adverts().Show(c.type);
    const bool hasButton = static_cast<bool>(c.button(p));
    if (hasButton) {
      EXPECT_FALSE(c.button(p).interactable()) << "the button is off while its advert is asked for";
    }
    p.adverts().Show(c.type);  // a second tap meanwhile asks for nothing more
    p.h.RunFor(10);            // the advert plays to its end and closes, and the reward lands
    c.granted(p);
    EXPECT_EQ(p.h.scene->missionManager->AdViewCnt(), adViews + 1);
    EXPECT_FALSE(p.adverts().RequestPending());
    if (hasButton && std::string(c.type) != "ItemAll") {
      EXPECT_TRUE(c.button(p).interactable());
    }
  }
}

TEST(CashShopPlay, AnAdvertClosedEarlyOrNotFilledGrantsNothingAndFreesItsButton) {
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "closed early" : "no fill");
    Played p;
    platform::AdvertService& service = *p.h.owned.adverts;
    if (run == 0) {
      service.switches.closeEarly = true;
    } else {
      service.switches.noFill = true;
      p.adverts().videoAd = p.adverts().ReloadAd();  // the next load finds no advert
      p.h.RunFor(1);
    }
    p.gm().SetAutoMoney(300);
    const int adViews = p.h.scene->missionManager->AdViewCnt();
    p.adverts().Show("Tip");
    p.h.RunFor(6);
    if (run == 1) {  // nothing ever loads; the next failed load frees the button
      p.adverts().videoAd->LoadAd();
      p.h.RunFor(1);
    }
    EXPECT_EQ(p.gm().Money(), 0);
    EXPECT_EQ(p.h.scene->missionManager->AdViewCnt(), adViews);
    EXPECT_TRUE(p.adverts().bookCafeTipBtn.interactable());
    EXPECT_FALSE(p.adverts().RequestPending());
  }
}

// The service has no advert at the start: the load is asked again by itself, a tap meanwhile says
// there is none and leaves its button free, and once a retry finds one a tap plays it.
TEST(CashShopPlay, AFailedFirstLoadIsAskedAgainAndATapMeanwhileSaysSo) {
  GameHarness::Options options;
  options.start = false;
  GameHarness h(options);
  h.owned.adverts->switches.noFill = true;
  h.ClearTutorial();
  h.scene->dayCheckManager->toDayCheckBool = true;
  h.Boot();
  h.scene->uIManager->NoticeSetUIExit();
  h.RunFor(1);  // the first load finds no advert
  CashShopManager& shop = *h.scene->cashShopManager;
  AdRewardManager& adverts = *h.scene->adRewardManager;
  UIManager& ui = *h.scene->uIManager;
  shop.CashShopUICall();
  shop.CashShopTabChange(0);

  ASSERT_TRUE(h.Tap(shop.moneyAdViewCntBtn));
  EXPECT_TRUE(ui.refusalSet.activeSelf());
  EXPECT_EQ(ui.refusalTxt.text(), "아직 광고가 준비되지 않았어요. 잠시 후 다시 눌러 주세요.");
  EXPECT_FALSE(adverts.RequestPending());
  EXPECT_TRUE(shop.moneyAdViewCntBtn.interactable());

  h.RunFor(6);  // the first retry finds none either
  EXPECT_FALSE(adverts.videoAd->IsLoaded());
  h.owned.adverts->switches.noFill = false;
  h.RunFor(12);  // the next retry, after a longer wait, finds one
  ASSERT_TRUE(adverts.videoAd->IsLoaded());
  ASSERT_TRUE(h.Tap(shop.moneyAdViewCntBtn));
  EXPECT_TRUE(adverts.RequestPending());
  h.RunFor(10);
  EXPECT_EQ(h.scene->gameManager->Money(), 5000);
  EXPECT_EQ(shop.moneyAdViewCnt, 1);
  EXPECT_FALSE(adverts.RequestPending());
}

TEST(CashShopPlay, TheShopsOffersStopAtTheirDailyCaps) {
  Played p;
  for (int i = 0; i < 2; ++i) {
    p.adverts().Show("Money");
    p.h.RunFor(6);
    p.shop().ItemBuySucessPopUpExit();
  }
  EXPECT_EQ(p.gm().Money(), 10000);
  EXPECT_FALSE(p.shop().moneyAdViewCntBtn.interactable());
  EXPECT_EQ(p.shop().moneyAdViewCntTxt.text(), "(2 / 2)");
  p.shop().CashShopUICall();
  EXPECT_FALSE(p.shop().moneyAdViewCntBtn.interactable());
  EXPECT_TRUE(p.shop().cashAdViewCntBtn.interactable());
  // A third tap is refused, and says why.
  UIManager& ui = *p.h.scene->uIManager;
  EXPECT_FALSE(p.h.Tap(p.shop().moneyAdViewCntBtn));
  EXPECT_TRUE(ui.refusalSet.activeInHierarchy());
  EXPECT_EQ(ui.refusalTxt.text(), t::kOfferUsedUp[0]);
}

TEST(CashShopPlay, CountedItemsFollowTheCashAndEveryChargeIsChecked) {
  Played p;
  CashShopManager& shop = p.shop();
  BagManager& bag = *p.h.scene->bagManager;
  p.gm().SetCashMoney(10);
  shop.CashShopUICall();
  shop.SpecialItemDescPopupUICall(8);  // the 10-min hourglass, 10 cans
  EXPECT_TRUE(shop.itemDescBuyBtn.interactable());
  EXPECT_FALSE(shop.magicWatchCntBtn[0].interactable()) << "10 cans buy one, not two";
  shop.MagicWatchPlusMinusBtn(1);  // minus at 1 stays at 1
  EXPECT_EQ(shop.magicWatchBuyCnt, 1);
  EXPECT_EQ(shop.magicWatchPrice, 10);

  p.gm().SetCashMoney(300);
  shop.SpecialItemDescPopupUICall(11);  // the hourglass set, 80 each
  shop.MagicWatchPlusMinusBtn(0);
  shop.MagicWatchPlusMinusBtn(0);
  EXPECT_EQ(shop.itemBuyBtnTxt.text(), "240");
  ASSERT_TRUE(p.h.Tap(shop.itemDescBuyBtn));
  EXPECT_EQ(p.gm().CashMoney(), 60);
  EXPECT_EQ(bag.sandWatch10Min, 3);
  EXPECT_EQ(bag.sandWatch30Min, 3);
  EXPECT_EQ(bag.sandWatch1Hour, 3);
  EXPECT_EQ(shop.itemBuySucessDescTxt.text(), "x3");
  shop.ItemBuySucessPopUpExit();

  // The cans spent elsewhere while the pop-up was open: the buy refuses and says why.
  shop.SpecialItemDescPopupUICall(3);  // 400,000 money for 240 cans: not affordable with 60
  EXPECT_FALSE(shop.itemDescBuyBtn.interactable());
  EXPECT_TRUE(shop.itemDescShortTxt.activeSelf());
  // The short button looks off, and a tap on it gives the shortage, not the general refusal.
  EXPECT_EQ(shop.itemDescBuyBtn.GetImage()->color, platform::ui::kOffGrey);
  EXPECT_FALSE(p.h.Tap(shop.itemDescBuyBtn));
  EXPECT_EQ(p.h.scene->uIManager->refusalTxt.text(), t::kTooFewCans[0]);
  shop.SpecialItemBuy();
  EXPECT_EQ(p.gm().CashMoney(), 60);
  EXPECT_EQ(p.gm().Money(), 0);
  EXPECT_FALSE(shop.itemBuySucessPopup.activeSelf());
}

TEST(CashShopPlay, EnglishShowsTheShopInEnglish) {
  GameHarness::Options options;
  options.language = "English";
  Played p(options);
  p.gm().SetPopularity(2001);
  ASSERT_TRUE(p.h.Tap("CashShopBtn"));
  EXPECT_TRUE(p.shop().cashShopSet.activeSelf());
  EXPECT_EQ(p.shop().moneyDescTxt[0].text(), "50,000");
  EXPECT_EQ(p.shop().moneyPriceTxt[0].text(), "Watch ad");
  EXPECT_EQ(p.shop().cashDescTxt[8].text(), "Remove banner ads");
  EXPECT_EQ(p.shop().moneyDescTxt[24].text(), "Sampler item set x1");
  // The cash page's prices are the store's own.
  EXPECT_EQ(p.shop().cashPriceTxt[1].text(), p.h.owned.purchases->WithID(t::ProductId(1))->metadata.localizedPriceString);
  EXPECT_EQ(p.shop().cashPriceTxt[0].text(), "Watch ad");
}

// Purchases on a data folder and a store file that outlive the run, as a restart finds them.
struct Disk {
  Disk() {
    dir = ::testing::TempDir() + "cash_shop_disk_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~Disk() { std::filesystem::remove_all(dir); }
  GameHarness::Options Options() const {
    GameHarness::Options o;
    o.dataDir = dir;
    const std::string file = dir + "/prefs.sqlite";
    o.store = [file] { return platform::SqliteKeyValueStore::Open(file); };
    return o;
  }
  std::string dir;
};

TEST(CashShopPlay, APackIsDoubledOnItsFirstPurchaseOnly) {
  Disk disk;
  {
    Played p(disk.Options());
    p.h.scene->iAPManager->Purchase(t::ProductId(1));
    p.h.Frames(3);
    EXPECT_EQ(p.gm().CashMoney(), 40);
    EXPECT_TRUE(p.h.scene->inAppManager->firstBuyImg.activeSelf());
    EXPECT_EQ(p.shop().itemBuySucessDescTxt.text(), "x20");
    p.shop().ItemBuySucessPopUpExit();
    p.h.scene->iAPManager->Purchase(t::ProductId(1));
    p.h.Frames(3);
    EXPECT_EQ(p.gm().CashMoney(), 60);
    EXPECT_FALSE(p.h.scene->inAppManager->firstBuyImg.activeSelf());
    p.h.Quit();
  }
  Played again(disk.Options());
  again.shop().CashShopUICall();
  EXPECT_FALSE(again.shop().cashCanFirstBuySet[0].activeSelf()) << "the first purchase is remembered";
  EXPECT_TRUE(again.shop().cashCanFirstBuySet[1].activeSelf());
}

TEST(CashShopPlay, APurchaseCutOffBeforeItCompletesIsGrantedOnceAfterARestart) {
  Disk disk;
  {
    Played p(disk.Options());
    platform::PurchaseService& store = *p.h.owned.purchases;
    store.InitiatePurchase(t::ProductId(7));  // the store records it; the game has not seen it yet
    ASSERT_EQ(store.PendingTransactionIds().size(), 1u);
    // The game grants it, then the run ends before the store hears that it is complete.
    platform::PurchaseEventArgs args;
    args.purchasedProduct = *store.WithID(t::ProductId(7));
    args.purchasedProduct.transactionID = store.PendingTransactionIds()[0];
    p.h.scene->iAPManager->ProcessPurchase(args);
    EXPECT_EQ(p.gm().CashMoney(), 600);
  }  // no quit: the run is cut off
  Played again(disk.Options());
  again.h.Frames(3);  // the store hands the unfinished purchase over again
  EXPECT_EQ(again.gm().CashMoney(), 600) << "granted once";
  EXPECT_TRUE(again.h.owned.purchases->PendingTransactionIds().empty()) << "and now complete";
}

TEST(CashShopPlay, BannerRemovalIsKeptAndAFailedPurchaseSaysSo) {
  Played p;
  p.h.scene->iAPManager->Purchase(t::ProductId(t::kBannerRow));
  p.h.Frames(3);
  EXPECT_TRUE(p.h.scene->adManager->bannerDelBool);
  EXPECT_FALSE(p.shop().bannerBuyBtn.interactable());
  EXPECT_EQ(p.shop().bannerBuyBtnTxt.text(), "구매완료");
  p.h.scene->adManager->ToggleAd(true);
  ASSERT_TRUE(p.h.scene->adManager->banner);
  EXPECT_FALSE(p.h.scene->adManager->banner->IsShown());

  p.h.owned.purchases->switches.purchaseFails = platform::PurchaseFailureReason::PaymentDeclined;
  p.h.scene->iAPManager->Purchase(t::ProductId(1));
  p.h.Frames(3);
  EXPECT_TRUE(p.shop().itemBuySucessPopup.activeSelf());
  EXPECT_EQ(p.shop().itemBuySucessTitleTxt.text(), "구매 실패");
  EXPECT_EQ(p.shop().itemBuySucessDescTxt.text(), "구매에 실패하였습니다.\n다시 시도해주세요.");
  EXPECT_FALSE(p.shop().itemBuySucessImg.activeSelf());
  EXPECT_EQ(p.gm().CashMoney(), 0);
}

TEST(CashShopPlay, TenCheckInsPayTheBoardInOrderAndANewDayOpensTheBoard) {
  Played p({}, /*checkedInToday=*/false);
  DayCheckManager& day = *p.h.scene->dayCheckManager;
  EXPECT_TRUE(day.dayCheckSet.activeSelf()) << "the board opens at start on an open day";
  EXPECT_TRUE(day.dayCheckExImg.activeSelf());
  const int64_t money[10] = {1000, 1500, 2000, 5000, 0, 10000, 20000, 0, 30000, 0};
  const int32_t cash[10] = {0, 0, 0, 0, 5, 0, 0, 5, 0, 10};
  int64_t moneyTotal = 0;
  int32_t cashTotal = 0;
  for (int d = 0; d < 10; ++d) {
    SCOPED_TRACE(d);
    ASSERT_TRUE(p.h.Tap(day.todayCheckBtn));
    EXPECT_FALSE(day.todayCheckBtn.interactable());
    day.DayCheck();  // a second press the same day only clicks
    EXPECT_EQ(day.dayCheckCount, d + 1);
    p.h.RunFor(3.5);
    moneyTotal += money[d];
    cashTotal += cash[d];
    EXPECT_EQ(p.gm().Money(), moneyTotal);
    EXPECT_EQ(p.gm().CashMoney(), cashTotal);
    EXPECT_TRUE(day.stampIn[static_cast<size_t>(d)].activeSelf());
    // The next day: the new-day reset opens today's check-in again.
    day.DayCheck24Init();
    day.DayCheckUIInit();
  }
  EXPECT_EQ(day.dayCheckCount, 0) << "the board is cleared on the day after the tenth stamp";
  EXPECT_FALSE(day.stampIn[9].activeSelf());
}

TEST(CashShopPlay, ANewNetworkDayOpensTheBoardWithTheCheckButton) {
  Played p;
  DayCheckManager& day = *p.h.scene->dayCheckManager;
  EXPECT_FALSE(day.dayCheckSet.activeSelf());
  p.h.AdvanceNetworkTime(24 * 3600);
  p.h.RunFor(31);  // the new-day check
  EXPECT_FALSE(day.toDayCheckBool);
  EXPECT_TRUE(day.dayCheckSet.activeSelf());
  EXPECT_TRUE(day.todayCheckBtn.interactable());
  EXPECT_EQ(day.todayCheckBtnTxt.text(), "출석 체크");
}

// Both pages hold more rows than the view: drags bring the last row in and stop there, the wheel goes back to
// the first, and the rows that were out of reach are bought by taps.
TEST(CashShopPlay, BothPagesScrollToTheirLastRowWhichTapsThenBuy) {
  Played p;
  p.gm().SetCashMoney(5000);
  ASSERT_TRUE(TouchAt(p.h, p.h.Find("CashShopBtn")));
  ASSERT_TRUE(p.shop().cashShopSet.activeInHierarchy());
  const platform::GameObject view = p.shop().cashShopScrollRect;
  const platform::Vec2 centre{view.position().x, view.position().y};
  auto dragUp = [&](int times) {
    for (int i = 0; i < times; ++i) p.h.Swipe({centre.x, centre.y - 450}, {centre.x, centre.y + 450});
  };

  // The fish page: the last of its 29 rows, below the edge, then reached; one drag more moves nothing.
  const platform::GameObject lastRow = p.shop().moneyPriceTxt[t::kSpecialRows - 1].parent();
  const platform::GameObject firstRow = p.shop().moneyPriceTxt[1].parent();
  EXPECT_FALSE(Reaches(p.h, lastRow));
  dragUp(8);
  ASSERT_TRUE(Reaches(p.h, lastRow));
  const float bottom = view.position().y - view.sizeDelta().y / 2;
  const float lastBottom = lastRow.parent().position().y - lastRow.parent().sizeDelta().y / 2;
  EXPECT_GE(lastBottom, bottom) << "the last row shows whole";
  EXPECT_LT(lastBottom, bottom + 60) << "and the page stops at it";
  const float held = p.shop().moneyBack.localPosition().y;
  dragUp(1);
  EXPECT_FLOAT_EQ(p.shop().moneyBack.localPosition().y, held);
  EXPECT_FALSE(Reaches(p.h, firstRow)) << "rows scrolled out of the view take no taps";
  ASSERT_TRUE(TouchAt(p.h, lastRow));
  EXPECT_TRUE(p.shop().itemDescPopup.activeInHierarchy());
  EXPECT_EQ(p.shop().selectItem, t::kSpecialRows - 1);
  ASSERT_TRUE(TouchAt(p.h, p.shop().itemDescBuyBtn));
  EXPECT_LT(p.gm().CashMoney(), 5000) << "the last row's item was bought";
  p.h.RunFor(0.5);
  ASSERT_TRUE(p.shop().itemBuySucessPopup.activeInHierarchy());
  ASSERT_TRUE(TouchAt(p.h, p.h.Find("ItemBuySucessBtn")));
  for (int i = 0; i < 60; ++i) p.h.engine.input.InjectWheel(centre, 1);
  p.h.Frames(1);
  EXPECT_FLOAT_EQ(p.shop().moneyBack.localPosition().y, 0.0f);
  EXPECT_TRUE(Reaches(p.h, firstRow));

  // The cash page: the banner removal under the edge, reached by a drag and bought by a tap.
  ASSERT_TRUE(TouchAt(p.h, p.shop().cashTab[1]));
  ASSERT_TRUE(p.shop().cashBack.activeInHierarchy());
  EXPECT_FALSE(Reaches(p.h, p.shop().bannerBuyBtn));
  dragUp(2);
  ASSERT_TRUE(TouchAt(p.h, p.shop().bannerBuyBtn));
  p.h.Frames(3);
  EXPECT_TRUE(p.h.scene->adManager->bannerDelBool);

  // Closed and opened again, each page starts at its first row.
  ASSERT_TRUE(TouchAt(p.h, p.h.Find("CashShopExitBtn")));
  ASSERT_TRUE(TouchAt(p.h, p.h.Find("CashShopBtn")));
  EXPECT_FLOAT_EQ(p.shop().moneyBack.localPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(p.shop().cashBack.localPosition().y, 0.0f);
}

TEST(CashShopPlay, TheShopAndTheBoardAreDrawn) {
  Played p({}, /*checkedInToday=*/false);
  platform::HeadlessScreen screen(540, 960);
  ASSERT_TRUE(screen.Valid());
  screen.Draw(p.h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "day_check_board.png"));
  p.h.scene->dayCheckManager->DayCheckUIExit();
  p.h.scene->fadeBlack.SetActive(false);
  ASSERT_TRUE(p.h.Tap("CashShopBtn"));
  screen.Draw(p.h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "cash_shop_money.png"));
  p.shop().CashShopTabChange(1);
  screen.Draw(p.h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "cash_shop_cash.png"));
  p.shop().CashShopTabChange(0);
  p.shop().SpecialItemDescPopupUICall(11);
  screen.Draw(p.h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "cash_shop_pop_up.png"));
}

}  // namespace
}  // namespace game
