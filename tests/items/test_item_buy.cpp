// Buying and using catalogue rows: payment and its guard, caps, cuts, quest steps, ownership and marks,
// the closing of windows, and the recipe pop-up's machine rule.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cafe/BookCafeManager.h"
#include "cafe/KitchenManager.h"
#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "harness/RigTest.h"
#include "items/ItemCatalogue.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/localization.h"

namespace game {
namespace {

using platform::GameObject;

// Fixture that buys and uses rows by direct calls. ItemBuy and ItemUse take no arguments and work
// on the selected row, so the helpers copy a catalogue row into the select fields first and then
// make the call.
class ItemBuyTest : public RigTest {
 protected:
  void SetUp() override {
    RigTest::SetUp();
    items.MakeItemGenerate();
    items.KitchenConditionRecipe();
    // Cleared by default, because which windows close after a buy depends on it; a case that needs
    // the tutorial still running sets it back.
    quest.tutorialClearBool = true;
    for (GameObject* o : {&items.buyConFirmBtn, &items.useConFirmBtn}) {
      *o = Obj("Button", true);
      o->Add<platform::Button>();
    }
    for (GameObject* o : {&items.buyPopUpItemLiftCondition, &items.moneyWarningTxt, &items.popularityWarningTxt,
                          &items.useConFirmTxt, &items.itemBuyPopUpAblityTxt})
      (*o = Obj("Text", true)).Add<platform::Text>();
    items.scene().fadeBlack = Obj("FadeBlack", true);
    items.commonUpgradePopUp = Obj("Upgrade", true);
  }
  // Looks through the six lists in turn. An unknown id marks the test failed and gives back the
  // first kitchen row, so the caller still gets a valid reference.
  const ItemVO& Row(int id) const {
    for (const std::vector<ItemVO>* list : {&items.kitchenItemList, &items.bookCafeItemList, &items.groupRoomItemList,
                                            &items.comicBookItemList, &items.recipeItemList, &items.comicBookRoomItemList})
      if (const ItemVO* row = FindItemById(*list, id)) return *row;
    ADD_FAILURE() << "no row " << id;
    return items.kitchenItemList.front();
  }
  void Select(int id) {
    const ItemVO& row = Row(id);
    items.selectItemId = row.itemID;
    items.selectItemPrice = row.itemPrice;
    items.selectItemItemAbility_0 = row.itemAbility_0;
    items.selectItemItemAbility_1 = row.itemAbility_1;
    items.selectItemLiftCondition = row.itemLifeCondition;
  }
  // Sets the balance rather than adding to it, so whatever earlier buys left is forgotten. A test
  // about money passes its own amount, such as the exact price.
  void Buy(int id, int64_t money = 10'000'000) {
    gameManager.SetMoney(money);
    Select(id);
    items.ItemBuy();
  }
  void Use(int id) {
    Select(id);
    items.ItemUse();
  }

  ItemManager& items = *rig.scene->itemManager;
  QuestManager& quest = *rig.scene->questManager;
  BookCafeManager& cafe = *rig.scene->bookCafeManager;
  KitchenManager& kitchen = *rig.scene->kitchenManager;
  ComicBookManager& comic = *rig.scene->comicBookManager;
  MissionManager& missions = *rig.scene->missionManager;
};

// The expected caps are not simply the larger of cap and tier: the first counter tier lifts 0 to
// 10000 but leaves 3000 at 3000, while the second lifts 10000 to 25000.
TEST_F(ItemBuyTest, TipCapsRiseToTheirTierAndNeverFall) {
  struct Case {
    int id;
    int capBefore, capAfter;
  };
  const Case counter[] = {{2001, 0, 10000}, {2001, 3000, 3000}, {2002, 10000, 25000},
                          {2003, 60000, 60000}, {2004, 60000, 80000}};
  for (const Case& c : counter) {
    SCOPED_TRACE(c.id);
    // Row 2001 comes twice, and an owned row is not bought again. Without clearing the flags its
    // second case would keep 3000 merely because nothing was bought.
    items.bookCafeItemBuyBool.assign(56, false);
    gameManager.SetMoneyPerSecMax(c.capBefore);
    Buy(c.id);
    EXPECT_EQ(gameManager.MoneyPerSecMax(), c.capAfter);
  }
  const Case librarian[] = {{6601, 0, 5000}, {6601, 3000, 3000}, {6602, 5000, 15000}, {6604, 70000, 70000}};
  for (const Case& c : librarian) {
    SCOPED_TRACE(c.id);
    items.comicBookRoomItemBuyBool.assign(48, false);
    comic.comicBookMoneyPerSecMax = c.capBefore;
    Buy(c.id);
    EXPECT_EQ(comic.comicBookMoneyPerSecMax, c.capAfter);
  }
  // Using a lower tier again leaves the cap.
  Use(2001);
  // 80000 is what the last counter case left, when 2004 lifted 60000. The librarian loop in
  // between did not touch it, and using 2001 does not pull it back to 10000.
  EXPECT_EQ(gameManager.MoneyPerSecMax(), 80000);
}

TEST_F(ItemBuyTest, MachineAndCookingTableTiersCutCookingTimeOnlyWhenBought) {
  for (int id : {1002, 1003, 1004, 1042, 1043, 1044}) Buy(id);
  // The six rows bought are tiers two to four of two kitchen slots, and their shares add up to 39.
  EXPECT_FLOAT_EQ(items.recipeTimeDecrease, 39.0f);
  Use(1001);
  Use(1041);
  // Same sum after using the two first tiers: a cut belongs to having bought a tier, not to the
  // tier on show.
  EXPECT_FLOAT_EQ(items.recipeTimeDecrease, 39.0f);
  EXPECT_TRUE(kitchen.coffeeMachine.size() == 4);
  // Each tier adds its own share: the third ramen tier without the second adds 1.
  Buy(1047);
  EXPECT_FLOAT_EQ(items.recipeTimeDecrease, 40.0f);
  // The comic room's shelves cut rental time, and the cut is summed again at start.
  Buy(6102);
  Buy(6103);
  EXPECT_FLOAT_EQ(items.comicBookTimeDecrease, 3.0f);
  // Zeroed first, so that the 3 afterwards can only come from the recount.
  items.comicBookTimeDecrease = 0;
  items.ComicBookTimeDecreaseRecount();
  EXPECT_FLOAT_EQ(items.comicBookTimeDecrease, 3.0f);
}

TEST_F(ItemBuyTest, ARecipeNeedsItsExactMachineTier) {
  rig.owned.localization->SetCurrentLanguage("English");
  items.kitchenItemBuyBool[1046 - 1001] = false;
  // Flags are indexed by id minus the first id of the list, so 1047 is at 46. Owning the higher
  // tier does not stand in for 1046, which both recipes ask for.
  items.kitchenItemBuyBool[1047 - 1001] = true;  // ramen tier 3 without tier 2
  for (int id : {5024, 5025}) {
    SCOPED_TRACE(id);
    gameManager.SetMoney(1'000'000);
    Select(id);
    items.buyConFirmBtn.SetInteractable(true);
    items.RecipeItemkitchenItem();
    EXPECT_FALSE(items.buyConFirmBtn.interactable());
    EXPECT_EQ(items.buyPopUpItemLiftCondition.text(), "Needs a level 2 ramen machine");
    EXPECT_FLOAT_EQ(items.buyPopUpItemLiftCondition.GetText()->color.r, 250 / 255.0f);
  }
  // With the machine owned the button opens and the text turns grey, until money runs short.
  items.kitchenItemBuyBool[1046 - 1001] = true;
  // The selection is still 5025 from the last turn of the loop, and the money is still 1,000,000,
  // so only the machine flag has changed.
  items.RecipeItemkitchenItem();
  EXPECT_TRUE(items.buyConFirmBtn.interactable());
  EXPECT_FLOAT_EQ(items.buyPopUpItemLiftCondition.GetText()->color.r, 108 / 255.0f);
  // The text names the gap between price and balance: price minus (price minus 300) is 300.
  // Popularity is judged apart from money, so its text still says it is met.
  gameManager.SetMoney(items.selectItemPrice - 300);
  items.RecipeItemkitchenItem();
  EXPECT_FALSE(items.buyConFirmBtn.interactable());
  EXPECT_EQ(items.moneyWarningTxt.text(), "300 short");
  EXPECT_EQ(items.popularityWarningTxt.text(), "Met");
}

TEST_F(ItemBuyTest, TheFirstRecipeIsFreeAndCountsAsARecipe) {
  items.kitchenItemBuyBool[0] = true;
  // With price 0 a balance of 0 is enough, because having exactly the price counts as being able
  // to pay.
  gameManager.SetMoney(0);
  Select(5001);
  items.RecipeItemkitchenItem();
  EXPECT_TRUE(items.buyConFirmBtn.interactable());
  EXPECT_EQ(items.buyPopUpItemLiftCondition.text(), " 커피 기계 1단계 구매 필요");
  const int before = missions.NewRecipeBuyCnt();
  const int popularity = gameManager.Popularity();
  items.ItemBuy();
  EXPECT_EQ(gameManager.Money(), 0);
  // A recipe is recorded in two flag lists under the same index, 5001 minus 5001 = 0, and its
  // serving level becomes 1.
  EXPECT_TRUE(items.recipeItemBuyBool[0]);
  EXPECT_TRUE(items.recipeBuyBool[0]);
  EXPECT_EQ(cafe.recipeServingLevel[0], 1);
  EXPECT_EQ(missions.NewRecipeBuyCnt(), before + 1);
  EXPECT_EQ(gameManager.Popularity(), popularity);  // recipes add no popularity
}

TEST_F(ItemBuyTest, ABuyPaysOnceAndNeverDrivesMoneyBelowZero) {
  const ItemVO& table = Row(2009);  // 2,500
  Buy(2009, table.itemPrice);
  EXPECT_EQ(gameManager.Money(), 0);  // exactly the price
  EXPECT_TRUE(items.bookCafeItemBuyBool[8]);
  EXPECT_EQ(gameManager.Popularity(), 3);
  EXPECT_EQ(gameManager.MoneyPerSec(), 4);
  // A second tap while the pop-up closes buys nothing.
  gameManager.SetMoney(table.itemPrice);
  // The selection still names 2009 and the balance covers its price again, so lack of money cannot
  // be what stops this buy.
  items.ItemBuy();
  EXPECT_EQ(gameManager.Money(), table.itemPrice);
  EXPECT_EQ(gameManager.Popularity(), 3);
  // Short of money nothing happens.
  Buy(2013, Row(2013).itemPrice - 1);
  EXPECT_EQ(gameManager.Money(), Row(2013).itemPrice - 1);
  EXPECT_FALSE(items.bookCafeItemBuyBool[12]);
}

TEST_F(ItemBuyTest, BooksOwnTheirTwinsCountAndShowTheirMarksAtOnce) {
  items.comicBookBuyConFirmImg.assign(45, GameObject());
  items.comicBookBuyUseImg.assign(45, GameObject());
  items.comicBookItemImg.assign(45, GameObject());
  for (size_t i = 0; i < 45; ++i) {
    items.comicBookBuyConFirmImg[i] = Obj("Owned");
    items.comicBookBuyUseImg[i] = Obj("Use");
    items.comicBookItemImg[i] = Obj("Icon", true);
    items.comicBookItemImg[i].Add<platform::Image>();
  }
  const int before = missions.NewBookBuyCnt();
  Buy(4003);
  EXPECT_TRUE(items.comicBookItemBuyBool[2]);
  EXPECT_TRUE(items.bookBuyBool[2]);
  EXPECT_EQ(cafe.comicBookServingLevel[2], 1);
  EXPECT_EQ(missions.NewBookBuyCnt(), before + 1);
  EXPECT_TRUE(items.comicBookBuyConFirmImg[2].activeSelf());
  EXPECT_TRUE(items.comicBookBuyUseImg[2].activeSelf());
  EXPECT_FALSE(items.comicBookItemImg[2].GetImage()->raycastTarget);
  EXPECT_FALSE(items.comicBookBuyConFirmImg[3].activeSelf());
  EXPECT_TRUE(items.comicBookItemImg[3].GetImage()->raycastTarget);
}

TEST_F(ItemBuyTest, TheLastQuestsBookSetsItsFlagWhateverTheNextQuest) {
  quest.nextQuest.questID = 1040;
  EXPECT_FALSE(quest.lastQuestBool);
  Buy(4007);
  EXPECT_TRUE(quest.lastQuestBool);
}

TEST_F(ItemBuyTest, FurnitureClosesEveryWindowBooksOnlyThePopUpAfterTheTutorial) {
  struct Case {
    int id;
    bool tutorialCleared;
    bool shopStaysOpen;
  };
  // After the tutorial the kitchen and cafe rows close everything, while a book, a recipe and a
  // group room row leave the shop open. With the tutorial still running even a book closes it, as
  // 4011 shows.
  for (const Case& c : {Case{1009, true, false}, Case{2029, true, false}, Case{4010, true, true},
                        Case{5002, true, true}, Case{3001, true, true}, Case{4011, false, false}}) {
    SCOPED_TRACE(c.id);
    quest.tutorialClearBool = c.tutorialCleared;
    items.scene().fadeBlack.SetActive(true);
    items.commonUpgradePopUp.SetActive(true);
    Buy(c.id);
    EXPECT_TRUE(items.ItemOwned(c.id));
    EXPECT_EQ(items.commonUpgradePopUp.activeSelf(), c.shopStaysOpen);
    EXPECT_EQ(items.scene().fadeBlack.activeSelf(), c.shopStaysOpen);
  }
}

TEST_F(ItemBuyTest, UsingAnOwnedTierShowsItAndKeepsEveryBonus) {
  for (int id : {1009, 1010, 1011}) Buy(id);
  // Read after the three buys, so the bonuses of all three tiers are included; going back to the
  // first tier must not change them.
  const int popularity = gameManager.Popularity();
  const int income = gameManager.MoneyPerSec();
  const int64_t money = gameManager.Money();
  items.buyAfterExit = Obj("BuyAfterExit", true);
  items.buyAfterExit.Add<platform::Toggle>().SetIsOn(false);
  items.commonUpgradePopUp.SetActive(true);
  items.scene().fadeBlack.SetActive(true);
  Use(1009);
  EXPECT_TRUE(kitchen.kitchenAirConditionerBool[0]);
  EXPECT_FALSE(kitchen.kitchenAirConditionerBool[2]);
  EXPECT_EQ(gameManager.Popularity(), popularity);
  EXPECT_EQ(gameManager.MoneyPerSec(), income);
  EXPECT_EQ(gameManager.Money(), money);
  EXPECT_TRUE(items.commonUpgradePopUp.activeSelf());  // the toggle is off: only the pop-up closes
  items.buyAfterExit.GetToggle()->SetIsOn(true);
  Use(1010);
  EXPECT_FALSE(items.commonUpgradePopUp.activeSelf());
}

TEST_F(ItemBuyTest, TheKitchenPopUpsUseButtonAndEffectLine) {
  rig.owned.localization->SetCurrentLanguage("English");
  Buy(1006);
  Buy(1007);
  // 1007 was bought last and is therefore in use. 1006 is owned too but not on show, so its button
  // offers the swap.
  Select(1007);
  items.KitchenRecipeTimeDecrease();
  EXPECT_EQ(items.itemBuyPopUpAblityTxt.text(), "+1500 fish per dish washed");
  EXPECT_FALSE(items.useConFirmBtn.interactable());
  EXPECT_EQ(items.useConFirmTxt.text(), "In use");
  Select(1006);
  items.KitchenRecipeTimeDecrease();
  EXPECT_TRUE(items.useConFirmBtn.interactable());
  EXPECT_EQ(items.useConFirmTxt.text(), "Replacement");
  // 1042 was not bought here: the effect line does not need the row to be owned.
  Select(1042);
  items.KitchenRecipeTimeDecrease();
  EXPECT_EQ(items.itemBuyPopUpAblityTxt.text(), "Cooking time -15%");
}

}  // namespace
}  // namespace game
