// The shop in the whole scene: the open list and an item pop-up drawn headless, the pop-ups' buttons
// and lines, the tutorial pointer, the close-all, and the lists' scrolling by drag and wheel.
#include <array>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "cafe/BookCafeManager.h"
#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "harness/GameHarness.h"
#include "harness/PointerChecks.h"
#include "shop/DayCheckManager.h"
#include "items/ItemCatalogue.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "platform/render/render.h"

namespace game {
namespace {

using platform::GameObject;

class ShopScreensTest : public ::testing::Test {
 protected:
  static GameHarness::Options Options() {
    GameHarness::Options o;
    o.start = false;
    return o;
  }
  void SetUp() override {
    h.owned.store->SetInt("QuestIndex", 40);
    h.scene->questManager->tutorialClearBool = true;
    h.scene->dayCheckManager->toDayCheckBool = true;  // checked in today: no board at start
    h.Boot();
    h.Frames(2);
  }
  void OpenShop(const std::string& place) {
    items.CommonUpgradePopUpCall(place);
    h.Frames(2);
  }
  // The screen point of an object's centre (canvas units).
  static platform::Vec2 At(GameObject o) { return {o.position().x, o.position().y}; }
  ComicBookManager& comic() { return *h.scene->comicBookManager; }
  void Language(const std::string& name) { h.owned.localization->SetCurrentLanguage(name); }
  void Save(platform::HeadlessScreen& screen, const std::string& name) {
    screen.Draw(h.engine.objects);
    ASSERT_TRUE(screen.SavePng(::testing::TempDir() + name));
  }

  GameHarness h{Options()};
  ItemManager& items = *h.scene->itemManager;
  GameManager& game = *h.scene->gameManager;
  QuestManager& quest = *h.scene->questManager;
};

TEST_F(ShopScreensTest, TheOpenShopListAndAnItemPopUpAsPictures) {
  items.bookCafeItemBuyBool[0] = items.bookCafeItemBuyBool[4] = true;
  h.scene->bookCafeManager->CounterBuyUpgrade(2001);
  OpenShop("BookCafe");
  ASSERT_TRUE(items.commonUpgradePopUp.activeInHierarchy());
  EXPECT_EQ(items.bookCafeItemPriceTxt[8].text(), "2,500");
  EXPECT_EQ(items.bookCafeItemPriceTxt[4].text(), "0");
  EXPECT_TRUE(items.bookCafeBuyConFirmImg[0].activeInHierarchy());
  EXPECT_FALSE(items.bookCafePriceImg[0].activeSelf());  // an owned entry's price tag is hidden
  EXPECT_TRUE(h.scene->bookCafeManager->counterUseImg[0].activeInHierarchy());
  platform::HeadlessScreen screen(540, 960);
  ASSERT_TRUE(screen.Valid());
  Save(screen, "shop_list.png");

  game.SetMoney(23000);
  ASSERT_TRUE(h.Tap(items.bookCafeItemImg[9]));  // table 2, tier 2
  h.Frames(20);
  EXPECT_FLOAT_EQ(items.buyPopUpSet.localScale().x, 1.0f);
  EXPECT_TRUE(items.buyPopupFadeBlack.activeSelf());
  Save(screen, "shop_item_popup.png");
  ASSERT_TRUE(h.Tap("BuyPopUpExitBtn"));
  h.Frames(20);
  EXPECT_FLOAT_EQ(items.buyPopUpSet.localScale().x, 0.0f);
}

TEST_F(ShopScreensTest, BuyPopUpsSayWhatIsShortAndOpenTheButtonOnlyWhenNothingIs) {
  struct Case {
    const char* language;
    int64_t money;
    int popularity;
    bool kitchen;  // the kitchen's pop-up, else the comic books'
    int listIndex;
    bool buyable;
    std::string moneyLine, popularityLine;
  };
  const Case cases[] = {
      // Kitchen 1002 costs 23,000 and asks popularity 175, which the money rule never tests.
      {"Korean", 20000, 0, true, 1, false, "3000 부족", "만족"},
      {"Korean", 23000, 0, true, 1, true, "만족", "만족"},
      // Book 4006: 3,200, popularity 130.
      {"English", 100000, 110, false, 5, false, "Met", "20 short"},
      {"English", 1000, 100, false, 5, false, "2200 short", "30 short"},
      {"English", 3200, 130, false, 5, true, "Met", "Met"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.money));
    Language(c.language);
    game.SetMoney(c.money);
    game.SetPopularity(c.popularity);
    if (c.kitchen) {
      items.SelectKitchenItemPopUp(c.listIndex);
    } else {
      items.SelectComicBookItemPopUp(c.listIndex);
    }
    EXPECT_EQ(items.buyConFirmBtn.interactable(), c.buyable);
    EXPECT_EQ(items.moneyWarningTxt.text(), c.moneyLine);
    EXPECT_EQ(items.popularityWarningTxt.text(), c.popularityLine);
    items.ItemPopUpExit();
  }
  // The comic book's condition text turns red while popularity is short.
  game.SetPopularity(100);
  items.SelectComicBookItemPopUp(5);
  EXPECT_FLOAT_EQ(items.buyPopUpItemLiftCondition.GetText()->color.r, 250 / 255.0f);
  EXPECT_EQ(items.buyPopUpItemLiftCondition.text(), "130 needed");
}

TEST_F(ShopScreensTest, TheTableChainWarnsInsteadOfOpening) {
  items.ItemPopUpExit();
  h.Frames(20);
  for (GameObject tier : h.scene->bookCafeManager->nTwoTable) tier.SetActive(false);
  items.SelectBookCafeItemPopUp(12);  // table 3, tier 1
  h.Frames(20);
  EXPECT_FLOAT_EQ(items.buyPopUpSet.localScale().x, 0.0f);
  EXPECT_EQ(items.selectItemId, 2013);
  EXPECT_GT(items.warningSetPanel.localScale().x, 0.5f);
  EXPECT_EQ(items.warningText.text(), "2번 탁자을 먼저 구매해 주라냥!!");
  h.RunFor(2.2);
  EXPECT_FLOAT_EQ(items.warningSetPanel.localScale().x, 0.0f);
  // Its second tier has no chain.
  items.SelectBookCafeItemPopUp(13);
  h.Frames(20);
  EXPECT_FLOAT_EQ(items.buyPopUpSet.localScale().x, 1.0f);
}

TEST_F(ShopScreensTest, PricesOfZeroAndTheOwnedPopUpsLabels) {
  Language("English");
  items.SelectRecipeItemPopUp(0);  // 5001 costs nothing
  EXPECT_EQ(items.buyPopUpItemPrice.text(), "0");
  EXPECT_EQ(items.recipeItemPriceTxt[0].text(), "0");
  EXPECT_EQ(items.poplutyRecipeTimeTxt.text(), "Cooking time");
  EXPECT_FALSE(items.buyPopUpPoplutyImg.activeSelf());
  items.ItemPopUpExit();
  EXPECT_EQ(items.poplutyRecipeTimeTxt.text(), "Popularity up");
  EXPECT_TRUE(items.buyPopUpPoplutyImg.activeSelf());

  // An owned cafe tier in use: the use button is shut and says so.
  items.bookCafeItemBuyBool[0] = true;
  h.scene->bookCafeManager->CounterBuyUpgrade(2001);
  items.SelectBookCafeItemConfirmPopUp(0);
  EXPECT_TRUE(items.useConFirmBtn.activeSelf());
  EXPECT_FALSE(items.buyConFirmBtn.activeSelf());
  EXPECT_FALSE(items.useConFirmBtn.interactable());
  EXPECT_EQ(items.useConFirmTxt.text(), "In use");
  EXPECT_EQ(items.itemBuyPopUpAblityTxt.text(), "Counter tip limit 10,000");
  EXPECT_EQ(items.buyPopUpItemPrice.text(), "Bought");
  // A buy pop-up right after hides the use button and the effect line again.
  items.SelectKitchenItemPopUp(20);
  EXPECT_TRUE(items.buyConFirmBtn.activeSelf());
  EXPECT_FALSE(items.useConFirmBtn.activeSelf());
  EXPECT_FALSE(items.itemBuyPopUpAblityTxt.activeSelf());
}

TEST_F(ShopScreensTest, TheTipIncomeLabelReadsAsWritten) {
  struct Case {
    const char* language;
    const char* label;
  };
  for (const Case& c : {Case{"English", "Tips: more fish earned"}, Case{"Japanese", "チップの魚収入アップ"}}) {
    Language(c.language);
    items.SelectKitchenItemPopUp(0);
    EXPECT_EQ(items.itemMaxDescTxt.text(), c.label) << c.language << ", kitchen";
    items.ItemPopUpExit();
    items.SelectBookCafeItemPopUp(0);
    EXPECT_EQ(items.itemMaxDescTxt.text(), c.label) << c.language << ", cafe";
    items.ItemPopUpExit();
  }
}

TEST_F(ShopScreensTest, ALanguageChangeRenamesOnlyBooksAndRecipes) {
  const std::string icon = items.recipeItemImg[3].GetImage()->sprite;
  const std::string price = items.recipeItemPriceTxt[3].text();
  const std::string korean = items.recipeNameTxt[3].text();
  Language("English");
  h.scene->uIManager->ApplyLanguage("English");
  EXPECT_NE(items.recipeNameTxt[3].text(), korean);
  EXPECT_EQ(items.recipeNameTxt[3].text(), items.recipeItemList[3].itemEnName);
  EXPECT_EQ(items.recipeItemImg[3].GetImage()->sprite, icon);
  EXPECT_EQ(items.recipeItemPriceTxt[3].text(), price);
  Language("Klingon");
  items.ItemUIInit();
  EXPECT_EQ(items.recipeNameTxt[3].text(), items.recipeItemList[3].itemEnName);
}

TEST_F(ShopScreensTest, ThePointerFollowsTheTutorialsQuestWhenThePopUpCloses) {
  struct Case {
    int questId;
    const char* page;
    GameObject entry;  // empty: the hand stays where it was
  };
  const platform::Vec3 start{11, 22, 0};
  for (const Case& c : {Case{1004, "BookCafe", items.bookCafeItemImg[44]}, Case{1016, "Kitchen", items.kitchenItemImg[0]},
                        Case{1005, "BookCafe", {}}}) {
    SCOPED_TRACE(c.questId);
    items.CommonUpgradePopUpCall(c.page);
    quest.pointer.Hide(quest.shopPopUpPoint);
    quest.shopPopUpPoint.SetActive(true);
    quest.shopPopUpPoint.SetLocalPosition(start);
    quest.nextQuest.questID = c.questId;
    items.ItemPopUpExit();
    h.RunFor(1.1);
    if (c.entry.IsValid()) {
      EXPECT_TRUE(HandOn(quest.shopPopUpPoint, c.entry)) << "scrolled into view and pointed at";
    } else {
      EXPECT_EQ(quest.shopPopUpPoint.localPosition(), start);
    }
  }
}

TEST_F(ShopScreensTest, TheCloseAllShutsTheShopAndTheQuestPanelFromQuest1017) {
  OpenShop("Kitchen");
  quest.questSet.SetActive(true);
  quest.nextQuest.questID = 1016;
  items.FadeBlickExit();
  EXPECT_FALSE(items.commonUpgradePopUp.activeSelf());
  EXPECT_FALSE(items.scene().fadeBlack.activeSelf());
  EXPECT_TRUE(quest.questSet.activeSelf());
  quest.nextQuest.questID = 1017;
  OpenShop("Kitchen");
  ASSERT_TRUE(h.Tap(items.scene().fadeBlack));  // a tap on the dim panel is the close-all
  EXPECT_FALSE(items.commonUpgradePopUp.activeSelf());
  EXPECT_FALSE(quest.questSet.activeSelf());
}

TEST_F(ShopScreensTest, AListScrollsToItsLastRowAndNoFurtherAndASmallDragStillTaps) {
  OpenShop("Kitchen");
  GameObject content = items.scrollViewContent[0];
  GameObject view = content.parent().parent();
  const float limit = content.sizeDelta().y - view.sizeDelta().y;
  ASSERT_GT(limit, 0.0f);
  const platform::Vec2 centre = At(view);
  // Long drags upwards reach the last row and stop there.
  for (int i = 0; i < 12; ++i) h.Swipe({centre.x, centre.y - 400}, {centre.x, centre.y + 400});
  EXPECT_FLOAT_EQ(content.localPosition().y, limit);
  GameObject last = items.kitchenItemImg[59];
  EXPECT_LT(std::abs(last.position().y - view.position().y), view.sizeDelta().y / 2);
  // The wheel brings it back up, no further than the top.
  for (int i = 0; i < 200; ++i) h.engine.input.InjectWheel(centre, 1);
  h.Frames(1);
  EXPECT_FLOAT_EQ(content.localPosition().y, 0.0f);

  // A drag of a few pixels on a row is still a tap on it.
  game.SetMoney(0);
  const platform::Vec2 row = At(items.kitchenItemImg[4]);
  h.Swipe(row, {row.x, row.y + 12}, 3);
  h.Frames(20);
  EXPECT_EQ(items.selectItemId, 1005);
  EXPECT_FLOAT_EQ(items.buyPopUpSet.localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(content.localPosition().y, 12.0f);
  items.ItemPopUpExit();
  h.Frames(20);
  // A long drag from a row scrolls and opens nothing.
  items.selectItemId = 0;
  h.Swipe(row, {row.x, row.y + 300});
  h.Frames(20);
  EXPECT_EQ(items.selectItemId, 0);
  // Rows scrolled out of the viewport take no taps.
  ASSERT_GT(items.kitchenItemImg[0].position().y, view.position().y + view.sizeDelta().y / 2);
  h.Swipe(At(items.kitchenItemImg[0]), At(items.kitchenItemImg[0]), 1);
  h.Frames(20);
  EXPECT_EQ(items.selectItemId, 0);
}

TEST_F(ShopScreensTest, OwnedComicRoomTiersAndTheServingPanel) {
  comic().ladderBool = {false, true, false, false};
  items.SelectComicBookRoomItemConFirmPopUp(41);  // 6052, the ladder's tier 2, in use
  EXPECT_EQ(items.selectItemId, 6052);
  EXPECT_FALSE(items.useConFirmBtn.interactable());
  EXPECT_EQ(items.useConFirmTxt.text(), "사용중");
  Language("English");
  comic().ladderBool = {true, false, false, false};
  items.SelectComicBookRoomItemConFirmPopUp(41);
  EXPECT_TRUE(items.useConFirmBtn.interactable());
  EXPECT_EQ(items.useConFirmTxt.text(), "Replacement");

  // An owned book whose level was 0 opens at level 1; at level 5 the panel reads MAX.
  BookCafeManager& cafe = *h.scene->bookCafeManager;
  cafe.comicBookServingLevel.assign(500, 0);
  cafe.comicBookServingCnt.assign(500, 0);
  items.SelectComicBookItemConFirmPopUp(2);
  EXPECT_EQ(cafe.comicBookServingLevel[2], 1);
  EXPECT_TRUE(items.servingSet.activeSelf());
  EXPECT_FALSE(items.buyConFirmBtn.activeSelf());
  EXPECT_FALSE(items.useConFirmBtn.activeSelf());
  EXPECT_EQ(items.servingSliderTxt.text(), "0 / " + std::to_string(cafe.comicBookServingScope[1]));
  EXPECT_FALSE(items.servingPriceUpBtn.interactable());
  cafe.comicBookServingLevel[2] = 5;
  items.SelectComicBookItemConFirmPopUp(2);
  EXPECT_EQ(items.servingSliderTxt.text(), "MAX / MAX");
  EXPECT_EQ(items.servingPriceUpBtnTxt.text(), "M A X");
  EXPECT_EQ(items.buyPopUpItemAbility_1.text(),
            "+ " + std::to_string(items.comicBookItemList[2].itemAbility_1 + cafe.comicBookServingPrice[5]));
  items.ItemPopUpExit();
  EXPECT_FALSE(items.servingSet.activeSelf());
}

TEST_F(ShopScreensTest, TheKitchenConditionTextChangesOnlyForTheFirstRow) {
  items.kitchenConditionTxt.SetText("");
  items.SelectKitchenItemPopUp(0);
  EXPECT_EQ(items.kitchenConditionTxt.text(), "아메리카노, 카페라떼");
  items.kitchenConditionTxt.SetText("kept");
  items.SelectKitchenItemPopUp(1);
  EXPECT_EQ(items.kitchenConditionTxt.text(), "kept");
  EXPECT_EQ(items.itemBuyPopUpAblityTxt.text(), "조리시간 2% 감소");
  EXPECT_TRUE(items.itemBuyPopUpAblityTxt.activeSelf());
}


// The serving level's "!" marks stand on the screens the player sees: the book's entry, its tab and the
// shop button of the cafe and of the kitchen; they come with a full count and go with the price-up.
TEST(ShopServingMarksTest, TheMarksShowOnTheEntryTheTabAndBothShopButtonsAndGoWithThePriceUp) {
  GameHarness h{GameHarness::PastTheTutorial(true)};
  ItemManager& items = *h.scene->itemManager;
  BookCafeManager& cafe = *h.scene->bookCafeManager;
  QuestManager& quest = *h.scene->questManager;
  h.Frames(2);

  struct Case {
    const char* kind;
    std::vector<int>* count;
    std::vector<int>* level;
    const std::array<int, 6>* scope;
    std::vector<GameObject>* entryMarks;
    GameObject tabMark;
    std::vector<GameObject>* icons;
    int firstId;
    int topTab;
  };
  const Case cases[] = {
      {"book", &cafe.comicBookServingCnt, &cafe.comicBookServingLevel, &cafe.comicBookServingScope,
       &items.comicBookServingExImg, items.comicBookTabExImg, &items.comicBookItemImg, 4001, 2},
      {"recipe", &cafe.recipeServingCnt, &cafe.recipeServingLevel, &cafe.recipeServingScope, &items.recipeServingExImg,
       items.recipeTabExImg, &items.recipeItemImg, 5001, 1},
  };
  ASSERT_EQ(items.bottomShopExImg.size(), 2u);
  EXPECT_TRUE(items.bottomShopExImg[0].parent() == quest.bottomBtns[0]);
  EXPECT_TRUE(items.bottomShopExImg[1].parent() == quest.kitchenBottomBtns[0]);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ASSERT_TRUE(c.tabMark.IsValid());
    ASSERT_EQ(c.entryMarks->size(), c.icons->size());
    // The entry's mark hangs on the entry of that row.
    EXPECT_EQ((*c.entryMarks)[3].parent().name(), "ShopEntry" + std::to_string(c.firstId + 3));
    c.count->assign(500, 0);
    c.level->assign(500, 0);
    (*c.level)[3] = 1;
    (*c.count)[3] = (*c.scope)[1] - 1;
    h.RunFor(0.3);
    EXPECT_FALSE((*c.entryMarks)[3].activeSelf());
    EXPECT_FALSE(c.tabMark.activeSelf());
    EXPECT_FALSE(items.bottomShopExImg[0].activeSelf());

    (*c.count)[3] = (*c.scope)[1];
    h.RunFor(0.3);
    EXPECT_TRUE(items.bottomShopExImg[0].activeInHierarchy());  // on the cafe floor
    EXPECT_TRUE(items.bottomShopExImg[1].activeSelf());         // the kitchen's, shown there
    items.CommonUpgradePopUpCall("BookCafe");
    h.Frames(2);
    h.scene->itemManager->TopTabChange(c.topTab);
    h.Frames(2);
    EXPECT_TRUE(c.tabMark.activeInHierarchy());
    EXPECT_TRUE((*c.entryMarks)[3].activeInHierarchy());
    EXPECT_FALSE((*c.entryMarks)[2].activeSelf());
    EXPECT_FALSE((*c.entryMarks)[4].activeSelf());
    platform::HeadlessScreen screen(540, 960);
    screen.Draw(h.engine.objects);
    EXPECT_TRUE(screen.SavePng(::testing::TempDir() + "shop_serving_marks_" + c.kind + "_" +
                               std::to_string(getpid()) + ".png"));

    // The owned pop-up's price-up takes every mark down; a count short of the next scope keeps them down.
    items.selectItemId = c.firstId + 3;
    items.comicBookRecipeItemId = 3;
    items.RecipeComicBookPriceUp();
    EXPECT_EQ((*c.level)[3], 2);
    h.RunFor(0.3);
    EXPECT_FALSE((*c.entryMarks)[3].activeSelf());
    EXPECT_FALSE(c.tabMark.activeSelf());
    EXPECT_FALSE(items.bottomShopExImg[0].activeSelf());
    EXPECT_FALSE(items.bottomShopExImg[1].activeSelf());
    (*c.level)[3] = 0;
    items.FadeBlickExit();
    h.Frames(2);
  }
}

}  // namespace
}  // namespace game
