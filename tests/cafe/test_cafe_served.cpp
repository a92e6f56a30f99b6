// The cafe as a player sees it once guests are served: dishes drawn on the tables, faces in view.
#include <gtest/gtest.h>

#include "cafe/BookCafeManager.h"
#include "cafe/KitchenManager.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "missions/TutorialPointer.h"
#include "platform/kv_store.h"
#include "platform/render/render.h"
#include "shop/DayCheckManager.h"

namespace game {
namespace {

using platform::GameObject;

// Boots a cafe with three seats, seven machines and a few owned items, so that the tests start
// from a place where guests can come and be served. The setup has to precede Boot, which is why
// the harness is created without starting.
class CafeServed : public ::testing::Test {
 protected:
  CafeServed() : h(Options()) {
    items.bookBuyBool.assign(45, false);
    items.recipeBuyBool.assign(62, false);
    for (int i = 0; i < 3; ++i) {
      items.bookBuyBool[static_cast<size_t>(i)] = true;
      items.recipeBuyBool[static_cast<size_t>(i * 3)] = true;
    }
    cafe.guestCatFirstVisitBool.assign(39, true);
    for (auto* tiers : {&cafe.nOneTable, &cafe.nTwoTable, &cafe.nThreeTable}) (*tiers)[0].SetActive(true);
    for (size_t s = 0; s < 3; ++s) cafe.tableSet[s].SetActive(true);
    for (auto* tiers : {&kitchen.coffeeMachine, &kitchen.ramenMachine, &kitchen.ovenMachine, &kitchen.popConMachine,
                        &kitchen.riceCookerMachine, &kitchen.drinkingMachine, &kitchen.friedMachine})
      (*tiers)[0].SetActive(true);
    h.ClearTutorial();
    h.Boot();
  }
  // Static because it is called while h is being constructed, before the fixture's other members
  // exist.
  static GameHarness::Options Options() {
    GameHarness::Options o;
    o.start = false;
    o.language = "English";
    return o;
  }
  // Unlike a plain check, this ignores whether the tap landed, since it is called repeatedly and
  // the next round tries again.
  void CloseWindows() {
    h.scene->dayCheckManager->DayCheckUIExit();
    h.scene->itemManager->FadeBlickExit();
    if (h.scene->uIManager->noticeSet.activeSelf()) h.Tap("NoticeExitBtn");
  }
  // Serves every wish shown: books first, then dishes, until three tables have their dish.
  int ServeUntilDishes(double seconds) {
    int dishes = 0;
    // Polls in steps of half a game second, so 120 s allows 240 rounds. The click handlers are
    // called directly, which keeps serving independent of where the wish bubbles are drawn.
    for (double t = 0; t < seconds; t += 0.5) {
      CloseWindows();
      for (int s = 0; s < 3; ++s) {
        const size_t seat = static_cast<size_t>(s);
        if (cafe.guestCatAskBookItem[seat].activeInHierarchy()) cafe.GuestCatAskBookItemClick(s);
        if (cafe.guestCatAskCookItem[seat].activeInHierarchy()) cafe.GuestCatAskCookItemClick(s);
      }
      // Counted afresh in each round because a dish can leave its table while another seat still
      // waits. Success needs all three on the tables at the same moment.
      dishes = 0;
      for (size_t s = 0; s < 3; ++s) dishes += cafe.recipeObj[s].activeInHierarchy() ? 1 : 0;
      // Returns before running more time, so the caller finds the dishes still standing.
      if (dishes == 3) return dishes;
      h.RunFor(0.5);
    }
    return dishes;
  }

  // Must stay above the references, which are bound through h.scene in declaration order.
  GameHarness h;
  BookCafeManager& cafe = *h.scene->bookCafeManager;
  KitchenManager& kitchen = *h.scene->kitchenManager;
  ItemManager& items = *h.scene->itemManager;
};

TEST_F(CafeServed, DishesAreDrawnAndFacesShowOverTheCushions) {
  ASSERT_EQ(ServeUntilDishes(120), 3);
  CloseWindows();
  platform::HeadlessScreen screen(540, 960);
  ASSERT_TRUE(screen.Valid());
  screen.Draw(h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "cafe_served.png"));
  for (size_t s = 0; s < 3; ++s) {
    SCOPED_TRACE(s);
    // The dish on the table is the ordered recipe's picture, not a blank square.
    EXPECT_FALSE(cafe.recipeObj[s].GetImage()->sprite.empty());
    // The seated guest is drawn after (over) the seat's cushion.
    const GameObject guest = cafe.guestCatClone[s];
    // The walk below skips inactive objects, so a hidden guest would otherwise be reported as
    // covered by the cushion.
    ASSERT_TRUE(guest.activeInHierarchy());
    bool cushionSeen = false, guestAfterCushion = false;
    h.engine.objects.ForEachInDrawOrder([&](GameObject o, bool active) {
      if (!active) return;
      if (o == cafe.tableSet[s]) cushionSeen = true;
      // Counts only if the cushion came earlier in the walk. A cushion that is inactive leaves
      // both flags false and fails the check too.
      if (o == guest && cushionSeen) guestAfterCushion = true;
    });
    EXPECT_TRUE(guestAfterCushion) << "the cushion covers the guest's face";
  }
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one ending at
// x 100 and one starting at 100 are clear of each other.
bool Overlap(GameObject a, GameObject b) {
  const CanvasRect r = RectOnCanvas(a), q = RectOnCanvas(b);
  return r.left < q.right && q.left < r.right && r.bottom < q.top && q.bottom < r.top;
}

// Buys the first tier of every row of a list, as the shop's buy button does.
void BuyFirstTiers(GameHarness& h, const std::vector<ItemVO>& rows) {
  ItemManager& items = *h.scene->itemManager;
  for (const ItemVO& row : rows) {
    // Tiers come in groups of four ids, and the first of a group leaves remainder 1: 1005 and 2037
    // are bought, 1007 is skipped.
    if (row.itemID % 4 != 1) continue;
    // Exactly the price is earned first so that money cannot stop the purchase. ItemBuy takes no
    // arguments, so the selected id and price must be set before it is called.
    h.scene->gameManager->EarnMoney(row.itemPrice);
    items.selectItemId = row.itemID;
    items.selectItemPrice = row.itemPrice;
    items.ItemBuy();
  }
  h.RunFor(2.0);
}

TEST_F(CafeServed, TheKitchenWithEveryMachineAndTheCafeWithEveryFurnitureBought) {
  BuyFirstTiers(h, items.kitchenItemList);
  CloseWindows();
  h.scene->uIManager->MovePlace("Kitchen");
  h.RunFor(1.0);
  platform::HeadlessScreen screen(540, 960);
  ASSERT_TRUE(screen.Valid());
  screen.Draw(h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "kitchen_all_machines.png"));
  // The fan stands clear of the tip jar and its line.
  const GameObject jar = h.scene->gameManager->autoMoneyTipBtn;
  // A copy, so adding the cafe's fans leaves the kitchen's own list unchanged. Fans of all tiers
  // are compared, because Overlap does not ask whether an object is active.
  std::vector<GameObject> fans = kitchen.airConditioner;
  fans.insert(fans.end(), cafe.airConditioner.begin(), cafe.airConditioner.end());
  for (GameObject fan : fans) {
    EXPECT_FALSE(Overlap(fan, jar)) << fan.name();
    EXPECT_FALSE(Overlap(fan, h.scene->gameManager->autoMoneyTxt)) << fan.name();
  }
  BuyFirstTiers(h, items.bookCafeItemList);
  CloseWindows();
  h.scene->uIManager->MovePlace("BookCafe");
  h.RunFor(1.0);
  screen.Draw(h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "cafe_all_furniture.png"));
  h.scene->uIManager->MovePlace("GroupRoom");
  h.RunFor(1.0);
  screen.Draw(h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "group_room.png"));
}

TEST_F(CafeServed, TheSnackBarsMoneyBoxStandsOnlyWithASnackBar) {
  // Boxes 0 to 5 belong to the six table seats, and the snack bar's follows them.
  const GameObject box = cafe.guestCatTableMoneyBox[6];
  EXPECT_FALSE(box.activeInHierarchy());
  cafe.SnackBarBuyUpgrade(2037);
  EXPECT_TRUE(box.activeInHierarchy());
}

TEST_F(CafeServed, TheCookingEffectShowsThenPlaysFromAThirdOfASecondToOnePointOne) {
  const GameObject effect = cafe.cookMakeEffect[1];
  // The routine runs up to its first wait inside this call, so the effect is already active before
  // a frame has passed.
  cafe.StartCoroutine("CookMakeEffectCorutine", 1);
  EXPECT_TRUE(effect.activeSelf());
  // The looks fall at 0.25, 0.35, 1.05 and 1.15 s, one on either side of the start at a third of a
  // second and of the end at 1.1 s.
  h.RunFor(0.25);
  EXPECT_FALSE(effect.GetAnimator()->GetBool("isEffect"));
  h.RunFor(0.1);
  EXPECT_TRUE(effect.GetAnimator()->GetBool("isEffect"));
  h.RunFor(0.7);
  EXPECT_TRUE(effect.activeSelf());
  h.RunFor(0.1);
  EXPECT_FALSE(effect.GetAnimator()->GetBool("isEffect"));
  EXPECT_FALSE(effect.activeSelf());
}

}  // namespace
}  // namespace game
