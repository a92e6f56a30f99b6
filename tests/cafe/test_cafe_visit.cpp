// A guest's whole visit through the kitchen and the money boxes, the snack bar, the sink and the
// serving-level marks, in the whole scene.
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "comic_room/ComicBookManager.h"

#include "cafe/BookCafeManager.h"
#include "cafe/KitchenManager.h"
#include "cafe/cafe_tables.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/sound.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;

class CafeVisitTest : public ::testing::Test {
 protected:
  static GameHarness::Options Options() {
    GameHarness::Options o;
    o.start = false;
    o.seed = 11;
    return o;
  }
  void OwnStarters() {
    items.bookBuyBool[0] = true;    // 4001
    items.recipeBuyBool[0] = true;  // 5001
  }
  void StartCafe(int seats) {
    for (int i = 0; i < 6; ++i) cafe.tableSet[static_cast<size_t>(i)].SetActive(i < seats);
    cafe.guestCatFirstVisitBool.assign(39, true);
    kitchen.coffeeMachine[0].SetActive(true);
    kitchen.sink[0].SetActive(true);
    h.ClearTutorial();
    h.Boot();
  }
  double Now() const { return h.engine.scheduler.Time(); }
  // Runs frame by frame until the condition holds (at most `limit` seconds); the time it took.
  double Until(const std::function<bool()>& condition, double limit = 60) {
    const double from = Now();
    while (!condition() && Now() - from < limit) h.Frames(1);
    EXPECT_TRUE(condition()) << "still waiting after " << limit << " s";
    return Now();
  }

  GameHarness h{Options()};
  BookCafeManager& cafe = *h.scene->bookCafeManager;
  KitchenManager& kitchen = *h.scene->kitchenManager;
  ItemManager& items = *h.scene->itemManager;
  MissionManager& missions = *h.scene->missionManager;
  GameManager& game = *h.scene->gameManager;
};

TEST_F(CafeVisitTest, AWholeVisitFromTheDoorToTheMoneyBox) {
  OwnStarters();
  StartCafe(1);
  ASSERT_TRUE(cafe.tableSetBool[0]);
  cafe.tableSet[0].SetActive(false);  // nobody else comes in while this guest is in
  const platform::GameObject guest = cafe.guestCatClone[0];
  EXPECT_EQ(cafe.bookKindCat[0], 0);

  const double bookShown = Until([&] { return cafe.guestCatAskBookItem[0].activeSelf(); });
  ASSERT_TRUE(h.Tap(cafe.guestCatAskBookItem[0]));
  const double bookTap = Now() - kFrame;  // the tap landed in the frame just run
  EXPECT_GT(bookTap, bookShown - kFrame);
  const double bookPaid = Until([&] { return cafe.boxMoney[0] > 0; });
  EXPECT_NEAR(bookPaid - bookTap, 6.4, 2 * kFrame);
  EXPECT_EQ(cafe.boxMoney[0], 100);
  EXPECT_EQ(cafe.guestCatTableMoneyBox[0].childCount(), 2);  // the box picture and one coin

  const double dishShown = Until([&] { return cafe.guestCatAskCookItem[0].activeSelf(); });
  EXPECT_NEAR(dishShown - bookTap, 8.0, 2 * kFrame);
  ASSERT_TRUE(h.Tap(cafe.guestCatAskCookItem[0]));
  const double dishTap = Now() - kFrame;
  EXPECT_TRUE(kitchen.makeRecipeBool[0]);  // the coffee machine cooks the mixed coffee
  EXPECT_TRUE(kitchen.makeRecipeItemSet[0].activeSelf());
  EXPECT_TRUE(cafe.recipeObj[0].activeSelf());
  const double cooked = Until([&] { return !kitchen.makeRecipeBool[0]; });
  EXPECT_NEAR(cooked - dishTap, 2.0, 2 * kFrame);
  EXPECT_NEAR(kitchen.bookCafeMakeRecipeItemImg[0].GetImage()->fillAmount, 1.0f, 0.01f);

  const double dishPaid = Until([&] { return cafe.boxMoney[0] > 100; });
  EXPECT_NEAR(dishPaid - cooked, 7.4, 2 * kFrame);
  EXPECT_EQ(cafe.boxMoney[0], 200);
  h.Frames(1);
  EXPECT_FALSE(cafe.tableSetBool[0]);  // the last dish paid frees the seat
  EXPECT_FALSE(cafe.recipeObj[0].activeSelf());

  // The guest leaves 1 s after its dish has cooked.
  const double leaving = cooked + 1.0;
  const double dishInSink = Until([&] { return kitchen.sinkDishesCnt == 1; });
  EXPECT_NEAR(dishInSink - leaving, 8.0, 2 * kFrame);
  EXPECT_EQ(kitchen.sinkDisheSlider[0].GetSlider()->value(), 1.0f);
  EXPECT_EQ(guest.Get<platform::PathAgent>()->target, cafe.guestCatExitTarget);

  // The comic room's hand-over is the one wait that ends at 16 s; the room takes the guest in (with no
  // table there, it walks through), so one routine ends and one begins.
  h.RunFor(leaving + 16.0 - 2 * kFrame - Now());
  const size_t before = h.engine.scheduler.LiveRoutineCount();
  const size_t roomGuests = h.scene->comicBookManager->guestCatParent.childCount();
  h.Frames(3);
  EXPECT_EQ(h.engine.scheduler.LiveRoutineCount(), before);
  EXPECT_EQ(h.scene->comicBookManager->guestCatParent.childCount(), roomGuests + 1);
  const double gone = Until([&] { return !guest.IsValid(); });
  EXPECT_NEAR(gone - leaving, 18.5, 2 * kFrame);

  // Collecting the box: its exact amount, counted once, a second tap in the flight adds nothing.
  cafe.tableSet[0].SetActive(true);  // the table (and its box) is back; the next guest is seconds away
  const int64_t money = game.Money();
  ASSERT_TRUE(h.Tap(cafe.guestCatTableMoneyBox[0]));
  EXPECT_TRUE(cafe.moneyPlusTxt[0].activeSelf());
  EXPECT_EQ(cafe.moneyPlusTxt[0].text(), "+ 200");
  h.Tap(cafe.guestCatTableMoneyBox[0]);
  h.RunFor(1.2);
  EXPECT_EQ(game.Money(), money + 200);
  EXPECT_EQ(missions.MoneyRamassageCnt(), 1);
  EXPECT_EQ(cafe.boxMoney[0], 0);
  EXPECT_EQ(cafe.guestCatTableMoneyBox[0].childCount(), 1);
  EXPECT_FALSE(cafe.moneyPlusTxt[0].activeSelf());
  h.Tap(cafe.guestCatTableMoneyBox[0]);  // empty now
  h.RunFor(1.2);
  EXPECT_EQ(missions.MoneyRamassageCnt(), 1);
}

TEST_F(CafeVisitTest, TheKitchenCooksAnOrderForItsSeconds) {
  StartCafe(0);
  kitchen.ramenMachine[1].SetActive(true);  // the second ramen tier is in use
  kitchen.MakeCook({3, 5004, 2.25f, 1});
  EXPECT_TRUE(kitchen.makeRecipeBool[1]);
  EXPECT_TRUE(kitchen.makeRecipeTableBool[3]);
  EXPECT_TRUE(kitchen.ramenMachine[1].GetAnimator()->GetBool("isCook"));
  EXPECT_EQ(kitchen.makeSet[1].localPosition(), (platform::Vec3{0, 80, 0}));
  h.RunFor(1.125);
  EXPECT_NEAR(kitchen.makeRecipeItemImg[1].GetImage()->fillAmount, 0.5f, 0.02f);
  h.RunFor(1.125 - 2 * kFrame);
  EXPECT_TRUE(kitchen.makeRecipeBool[1]);
  h.Frames(2);
  EXPECT_FALSE(kitchen.makeRecipeBool[1]);
  EXPECT_FALSE(kitchen.ramenMachine[1].GetAnimator()->GetBool("isCook"));
  EXPECT_FALSE(kitchen.makeRecipeItemSet[1].activeSelf());
  EXPECT_FLOAT_EQ(kitchen.makeRecipeItemImg[1].GetImage()->fillAmount, 0.0f);
  EXPECT_TRUE(kitchen.makeRecipeTableBool[3]);  // the seat's mark waits for the payment
  // An order for no seat or no machine cooks nothing; the routine started without an order is a fault.
  kitchen.MakeCook({9, 5004, 1, 1});
  kitchen.MakeCook({3, 5004, 1, 7});
  kitchen.MakeCook({3, 5004, 1, -1});
  EXPECT_FALSE(kitchen.makeRecipeBool[1]);
  EXPECT_THROW(kitchen.StartCoroutine("MakeCookCorutine", std::string("3,5004,2.25,Ramen,")), std::invalid_argument);
}

TEST_F(CafeVisitTest, ABusyMachineMakesTheSecondOrderWait) {
  OwnStarters();
  StartCafe(0);
  for (size_t seat : {0u, 1u}) cafe.guestCatMakeCookRecipeID[seat] = 5001;
  cafe.GuestCatAskCookItemClick(0);
  cafe.GuestCatAskCookItemClick(1);
  EXPECT_TRUE(cafe.recipeObj[1].activeSelf());  // its dish is on the table at once
  EXPECT_TRUE(kitchen.makeRecipeTableBool[0]);
  EXPECT_FALSE(kitchen.makeRecipeTableBool[1]);
  // The machine frees at 2 s; the retries come at 1 s and 2 s, and the second order starts at 2 s.
  h.RunFor(1.5);
  EXPECT_FALSE(kitchen.makeRecipeTableBool[1]);
  Until([&] { return kitchen.makeRecipeTableBool[1]; }, 1.0);
  h.RunFor(2.1);
  EXPECT_FALSE(kitchen.makeRecipeBool[0]);
}

TEST_F(CafeVisitTest, ABoosterCooksAtOnceEvenWhenTheOrderWaits) {
  OwnStarters();
  StartCafe(0);
  cafe.cookBoosterCnt = 1;
  cafe.guestCatMakeCookRecipeID[0] = 5001;
  cafe.guestCatMakeCookRecipeID[1] = 5001;
  kitchen.makeRecipeBool[0] = true;  // the coffee machine is busy with another order
  cafe.GuestCatAskCookItemClick(1);
  EXPECT_EQ(cafe.cookBoosterCnt, 0);
  h.RunFor(1.0 + 2 * kFrame);
  kitchen.makeRecipeBool[0] = false;
  h.RunFor(1.0);
  // The retry still cooks in no time: the order spoke for the booster at the tap.
  EXPECT_TRUE(kitchen.makeRecipeTableBool[1]);
  EXPECT_FALSE(kitchen.makeRecipeBool[0]);
  EXPECT_FLOAT_EQ(kitchen.bookCafeMakeRecipeItemImg[1].GetImage()->fillAmount, 1.0f);
}

TEST_F(CafeVisitTest, TheSnackBarTakesOneGuestAndItsOwnPay) {
  OwnStarters();
  items.bookCafeItemBuyBool[36] = true;  // 2037
  items.bookCafeItemBuyBool[38] = true;  // 2039
  StartCafe(0);
  cafe.snackBar[0].SetActive(true);
  for (int seat : {0, 1}) {
    cafe.guestCatClone[static_cast<size_t>(seat)] = h.engine.objects.Clone(cafe.guestCat[0], cafe.guestCatParent);
    cafe.guestCatClone[static_cast<size_t>(seat)].SetActive(true);
    cafe.guestCatMakeCookRecipeID[static_cast<size_t>(seat)] = 5001;
    cafe.GuestCatAskCookItemClick(seat);
  }
  // Both dishes share the coffee machine; the first guest goes to the snack bar, the second leaves.
  h.RunFor(6);
  EXPECT_EQ(cafe.snackBarWaitCnt, 1);
  h.RunFor(25);
  EXPECT_EQ(cafe.boxMoney[cafe_tables::kSnackBarBox], 600);
  EXPECT_EQ(kitchen.sinkDishesCnt, 1);  // only the guest that walked out left a dish
  EXPECT_EQ(cafe.snackBarWaitCnt, 0);
  EXPECT_FALSE(cafe.guestCatClone[0].IsValid());
}

TEST_F(CafeVisitTest, AKindFiveGuestPaysItsFirstDishAtItsOwnPrice) {
  OwnStarters();
  for (int i : {3, 6, 9, 12, 15}) items.recipeBuyBool[static_cast<size_t>(i)] = true;  // 5004 ... 5016
  StartCafe(0);
  cafe.bookKindCat[2] = 5;
  cafe.cookDoublePosition[2] = true;
  cafe.tableSetBool[2] = true;
  cafe.guestCatMakeCookRecipeID[2] = 5016;
  cafe.GuestCatAskCookItemClick(2);
  const ItemVO& first = items.recipeItemList[15];
  h.RunFor(first.itemAbility_0 + 7.5);
  EXPECT_EQ(cafe.boxMoney[2], first.itemAbility_1);
  EXPECT_FALSE(cafe.cookDoublePosition[2]);
  EXPECT_TRUE(cafe.tableSetBool[2]);  // it stays for its second dish
  EXPECT_EQ(cafe.guestCatMakeCookRecipeID[2], 5016);
  h.RunFor(2.0);
  EXPECT_TRUE(cafe.guestCatAskCookItem[2].activeSelf());
  // The second wish, drawn when the first dish cooked, is this seeded run's 5013.
  EXPECT_EQ(cafe.guestCatMakeCookRecipeID[2], 5013);
}

TEST_F(CafeVisitTest, WashesPayTheBestSinksAmount) {
  items.kitchenItemBuyBool[4] = true;  // 1005
  items.kitchenItemBuyBool[6] = true;  // 1007
  StartCafe(0);
  h.scene->uIManager->kitchenSet.SetActive(true);  // the player is in the kitchen
  h.scene->uIManager->bookCafeSet.SetActive(false);
  struct Case {
    int dishes;
    int after;
    double seconds;
  };
  const Case cases[] = {{5, 3, 1.5}, {9, 6, 2.0}, {2, 0, 1.0}};
  int washes = 0;
  for (const Case& c : cases) {
    kitchen.sinkDishesCnt = 0;
    for (int i = 0; i < c.dishes + 2; ++i) kitchen.SinkDishesFull();  // a full sink takes no more than 9
    kitchen.sinkDishesCnt = c.dishes;
    kitchen.SinkDishesRefresh();
    const int boxBefore = kitchen.sinkBoxMoney;
    ASSERT_TRUE(h.Tap(kitchen.sink[0]));
    EXPECT_EQ(kitchen.sinkDishesCnt, c.after) << c.dishes;
    EXPECT_FALSE(kitchen.sink[0].interactable());
    h.RunFor(c.seconds - 3 * kFrame);
    EXPECT_FALSE(kitchen.sink[0].interactable()) << c.dishes;
    h.Frames(3);
    EXPECT_TRUE(kitchen.sink[0].interactable()) << c.dishes;
    h.RunFor(0.3);
    EXPECT_EQ(kitchen.sinkBoxMoney - boxBefore, 1500) << c.dishes;
    EXPECT_EQ(missions.DishWashingCnt(), ++washes);
  }
  // Nine is the most the sink holds.
  kitchen.sinkDishesCnt = 8;
  kitchen.SinkDishesFull();
  kitchen.SinkDishesFull();
  EXPECT_EQ(kitchen.sinkDishesCnt, 9);

  const int64_t money = game.Money();
  ASSERT_TRUE(h.Tap(kitchen.sinkMoneyBox));
  h.Tap(kitchen.sinkMoneyBox);
  h.RunFor(1.2);
  EXPECT_EQ(game.Money(), money + 4500);
  EXPECT_EQ(kitchen.sinkBoxMoney, 0);
  EXPECT_EQ(missions.MoneyRamassageCnt(), 0);  // the sink box counts for no mission
}

TEST_F(CafeVisitTest, ServingLevelMarksShowOnceTheScopeIsReached) {
  StartCafe(0);
  items.bottomShopExImg = {h.engine.objects.Create("BottomMark0"), h.engine.objects.Create("BottomMark1")};
  items.comicBookTabExImg = h.engine.objects.Create("ComicBookTabMark");
  for (size_t i = 0; i < 45; ++i) items.comicBookServingExImg[i] = h.engine.objects.Create("BookMark");
  for (platform::GameObject& mark : items.bottomShopExImg) mark.SetActive(false);
  items.comicBookTabExImg.SetActive(false);
  for (platform::GameObject& mark : items.comicBookServingExImg) mark.SetActive(false);

  const int scope1 = cafe.comicBookServingScope[1];
  cafe.comicBookServingLevel[0] = 1;
  cafe.comicBookServingCnt[0] = scope1 - 1;
  cafe.comicBookServingLevel[1] = 0;  // never a mark at level 0 ...
  cafe.comicBookServingCnt[1] = 100000;
  cafe.comicBookServingLevel[2] = 5;  // ... or at level 5
  cafe.comicBookServingCnt[2] = 100000;
  h.RunFor(0.5);
  EXPECT_FALSE(items.comicBookServingExImg[0].activeSelf());
  EXPECT_FALSE(items.comicBookTabExImg.activeSelf());

  cafe.comicBookServingCnt[0] = scope1;
  h.RunFor(0.1 + kFrame);
  EXPECT_TRUE(items.comicBookServingExImg[0].activeSelf());
  EXPECT_TRUE(items.comicBookTabExImg.activeSelf());
  EXPECT_TRUE(items.bottomShopExImg[0].activeSelf() && items.bottomShopExImg[1].activeSelf());
  EXPECT_FALSE(items.comicBookServingExImg[1].activeSelf());
  EXPECT_FALSE(items.comicBookServingExImg[2].activeSelf());

  // The price-up press raises the level and takes the marks down.
  items.selectItemId = 4001;
  items.comicBookRecipeItemId = 0;
  items.RecipeComicBookPriceUp();
  EXPECT_EQ(cafe.comicBookServingLevel[0], 2);
  EXPECT_FALSE(items.comicBookServingExImg[0].activeSelf());
  EXPECT_FALSE(items.bottomShopExImg[0].activeSelf());
  h.RunFor(0.2);
  EXPECT_FALSE(items.comicBookServingExImg[0].activeSelf());  // the count is short of level 2's scope
}

// Between two looks a mark that another window turned off comes back while its item still qualifies,
// and every count, level or scope written in place (a serving, a restore, the price-up) is seen.
TEST_F(CafeVisitTest, ServingMarksFollowEveryWriteAndComeBackWhenHidden) {
  StartCafe(0);
  items.comicBookTabExImg = h.engine.objects.Create("ComicBookTabMark");
  items.recipeTabExImg = h.engine.objects.Create("RecipeTabMark");
  for (size_t i = 0; i < 45; ++i) items.comicBookServingExImg[i] = h.engine.objects.Create("BookMark");
  for (size_t i = 0; i < 62; ++i) items.recipeServingExImg[i] = h.engine.objects.Create("RecipeMark");
  auto hideAll = [&] {
    for (platform::GameObject& mark : items.comicBookServingExImg) mark.SetActive(false);
    for (platform::GameObject& mark : items.recipeServingExImg) mark.SetActive(false);
    items.comicBookTabExImg.SetActive(false);
    items.recipeTabExImg.SetActive(false);
  };
  hideAll();
  cafe.comicBookServingLevel[0] = 1;
  cafe.comicBookServingCnt[0] = cafe.comicBookServingScope[1];
  h.RunFor(0.1 + kFrame);
  ASSERT_TRUE(items.comicBookServingExImg[0].activeSelf());

  struct Write {
    const char* what;
    std::function<void()> apply;
    platform::GameObject mark;
    bool shown;
  };
  const Write writes[] = {
      {"nothing changed", [] {}, items.comicBookServingExImg[0], true},
      {"a count short of the scope", [&] { cafe.recipeServingLevel[3] = 1; cafe.recipeServingCnt[3] = 1; },
       items.recipeServingExImg[3], false},
      {"the count reaching it", [&] { cafe.recipeServingCnt[3] = cafe.recipeServingScope[1]; },
       items.recipeServingExImg[3], true},
      {"a restore's lower count", [&] { cafe.comicBookServingCnt[0] = 0; }, items.comicBookServingExImg[0], false},
      {"a level raised in place", [&] { cafe.comicBookServingLevel[7] = 2; cafe.comicBookServingCnt[7] = cafe.comicBookServingScope[2]; },
       items.comicBookServingExImg[7], true},
      {"a lower scope", [&] { cafe.comicBookServingScope[1] = 0; }, items.comicBookServingExImg[0], true},
  };
  for (const Write& w : writes) {
    hideAll();
    w.apply();
    h.RunFor(0.1 + kFrame);
    EXPECT_EQ(w.mark.activeSelf(), w.shown) << w.what;
  }
  EXPECT_TRUE(items.comicBookTabExImg.activeSelf());
  EXPECT_TRUE(items.recipeTabExImg.activeSelf());
}

TEST_F(CafeVisitTest, ServingLevelsRaiseTheIncome) {
  OwnStarters();
  StartCafe(0);
  cafe.recipeServingLevel[0] = 3;
  cafe.guestCatMakeCookRecipeID[4] = 5001;
  cafe.bookKindCat[4] = 1;
  cafe.StartCoroutine("GuestCatItemMoney", platform::RoutineArg::Object(BookCafeManager::ServedAt{4, BookCafeManager::Served::Cook}));
  h.RunFor(6.5);
  EXPECT_EQ(cafe.boxMoney[4], 100 + cafe.recipeServingPrice[2]);
  // The rich guest: six coins, half again on top.
  cafe.bookKindCat[5] = 14;
  cafe.guestCatMakeBookID[5] = 4001;
  cafe.StartCoroutine("GuestCatItemMoney", platform::RoutineArg::Object(BookCafeManager::ServedAt{5, BookCafeManager::Served::Book}));
  h.RunFor(7.6);
  EXPECT_EQ(cafe.boxMoney[5], 150);
  EXPECT_EQ(cafe.guestCatTableMoneyBox[5].childCount(), 7);
}

}  // namespace
}  // namespace game
