// The special backgrounds: the pop-up, buying with cash, switching pictures, the preview's countdown and
// the saved flags; in the whole scene.
#include <gtest/gtest.h>

#include <string>

#include "cafe/BookCafeManager.h"
#include "frame/DataManager.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/localization.h"

namespace game {
namespace {

using platform::GameObject;

// Index of the room in bgImg, in the special flags and in SelectSpecialItemPopup. The pictures
// checked below show 0 for the cafe and 3 for the comic book room.
constexpr int kKitchen = 1;
constexpr int kGroupRoom = 2;

class SpecialBackgroundTest : public ::testing::Test {
 protected:
  std::string Picture(int i) const { return items.bgImg[static_cast<size_t>(i)].GetImage()->sprite; }
  void Language(const char* name) { h.owned.localization->SetCurrentLanguage(name); }

  // Members are initialised in the order they are declared, so the harness must stay above the
  // references that are bound to its scene.
  GameHarness h{GameHarness::PastTheTutorial()};
  ItemManager& items = *h.scene->itemManager;
  GameManager& game = *h.scene->gameManager;
  UIManager& ui = *h.scene->uIManager;
  BookCafeManager& cafe = *h.scene->bookCafeManager;
};

// Follows one background from too little cash through the purchase to switching pictures. The
// price is 35: with 34 the buy button is shut, and with 35 the purchase leaves 0.
TEST_F(SpecialBackgroundTest, TheKitchenBackgroundCostsThirtyFiveCashOnce) {
  Language("English");
  game.SetCashMoney(34);
  items.CommonUpgradePopUpCall("Kitchen");
  items.InteriorBottomTabChange("Special");
  ASSERT_TRUE(h.Tap(h.Find("InteriorPageSpecialEntry1")));
  // Gives the pop-up time to grow to full size before its scale is checked.
  h.RunFor(0.3);
  EXPECT_EQ(items.specialBuyPopUpSet.localScale().x, 1.0f);
  EXPECT_EQ(items.specialDescPopupTitleTxt.text(), "- Hanok kitchen -");
  EXPECT_EQ(items.specialBuyPriceTxt.text(), "35");
  EXPECT_TRUE(items.specialBuyBtn.activeSelf());
  EXPECT_FALSE(items.specialBuyBtn.interactable());
  EXPECT_TRUE(items.lookAheadBtn.activeSelf());
  EXPECT_FALSE(items.specialItemCondition.activeSelf());
  EXPECT_FALSE(items.specialBackBtn[0].activeSelf());
  // Tap reports false on a button that is not interactable, and the cash stays at 34.
  EXPECT_FALSE(h.Tap(items.specialBuyBtn));
  EXPECT_EQ(game.CashMoney(), 34);

  game.SetCashMoney(35);
  // Selecting the item again sets up the pop-up for the new balance.
  items.SelectSpecialItemPopup(kKitchen);
  EXPECT_TRUE(items.specialBuyBtn.interactable());
  // Read before the purchase, because buying starts the shake that moves the room.
  const platform::Vec3 rest = items.RoomSet[kKitchen].localPosition();
  ASSERT_TRUE(h.Tap(items.specialBuyBtn));
  EXPECT_EQ(game.CashMoney(), 0);
  EXPECT_EQ(Picture(kKitchen), "Place/KitchenHanok");
  EXPECT_TRUE(items.specialBuyBool[kKitchen]);
  EXPECT_TRUE(items.specialUseBool[kKitchen]);
  EXPECT_TRUE(items.specialItemConfirmImg[kKitchen].activeSelf());
  EXPECT_EQ(ui.nowPlace, "Kitchen");
  EXPECT_FALSE(items.commonUpgradePopUp.activeSelf());
  EXPECT_FALSE(items.scene().fadeBlack.activeSelf());
  // The room shakes for 2 s and comes back to rest.
  h.RunFor(1.0);
  EXPECT_NE(items.RoomSet[kKitchen].localPosition(), rest);
  // 2.1 s in all, just past the end of the shake.
  h.RunFor(1.1);
  EXPECT_EQ(items.RoomSet[kKitchen].localPosition(), rest);

  // A second tap (or a second purchase) pays nothing.
  game.SetCashMoney(100);
  // Takes no argument and works on the item selected last, still the kitchen. The bought flag
  // stops it, so all 100 remain.
  items.SpecialItemBuy();
  EXPECT_EQ(game.CashMoney(), 100);

  // Bought: the pop-up offers the two pictures instead.
  items.SelectSpecialItemPopup(kKitchen);
  EXPECT_FALSE(items.specialBuyBtn.activeSelf());
  EXPECT_EQ(items.specialBuyBtnTxt.text(), "Bought");
  EXPECT_FALSE(items.lookAheadBtn.activeSelf());
  // Button 0 puts back the basic picture and button 1 the bought one. The button of the picture
  // already in use is shut, so the two swap states after each switch.
  EXPECT_TRUE(items.specialBackBtn[0].interactable());
  EXPECT_FALSE(items.specialBackBtn[1].interactable());
  ASSERT_TRUE(h.Tap(items.specialBackBtn[0]));
  EXPECT_EQ(Picture(kKitchen), "Place/Kitchen");
  EXPECT_FALSE(items.specialUseBool[kKitchen]);
  items.SelectSpecialItemPopup(kKitchen);
  EXPECT_FALSE(items.specialBackBtn[0].interactable());
  EXPECT_TRUE(items.specialBackBtn[1].interactable());
  ASSERT_TRUE(h.Tap(items.specialBackBtn[1]));
  EXPECT_EQ(Picture(kKitchen), "Place/KitchenHanok");
}

// 500 cash rules out the price as the reason for the shut button: at level 3 only the room level
// is short. The preview stays open even so.
TEST_F(SpecialBackgroundTest, TheGroupRoomBackgroundWaitsForTheLastLevel) {
  game.SetCashMoney(500);
  h.scene->groupRoomManager->groupRoomBuyLevel = 3;
  items.SelectSpecialItemPopup(kGroupRoom);
  EXPECT_TRUE(items.specialItemCondition.activeSelf());
  EXPECT_EQ(items.specialItemCondition.text(), "- 단체방 4단계 구매 필요 -");
  EXPECT_TRUE(items.lookAheadBtn.activeSelf());
  EXPECT_TRUE(items.lookAheadBtn.interactable());
  EXPECT_FALSE(items.specialBuyBtn.interactable());
  h.scene->groupRoomManager->groupRoomBuyLevel = 4;
  items.SelectSpecialItemPopup(kGroupRoom);
  EXPECT_TRUE(items.specialBuyBtn.interactable());
}

TEST_F(SpecialBackgroundTest, TheCafeBackgroundDressesTheMetGarretCats) {
  // The plain cats start active and the Hanok ones inactive, so a swap shows in both flags of a
  // pair.
  for (size_t k = 0; k < 7; ++k) {
    cafe.roomCat[k] = h.engine.objects.Create("RoomCat" + std::to_string(k));
    cafe.roomCatHanok[k] = h.engine.objects.Create("RoomCatHanok" + std::to_string(k));
    cafe.roomCatHanok[k].SetActive(false);
  }
  // Everyone starts unmet. Garret cat k has its flag at 16 + k, so setting 16 and 18 marks cats 0
  // and 2 and leaves cat 1 as the control.
  cafe.guestCatFirstVisitBool.assign(39, false);
  cafe.guestCatFirstVisitBool[16] = true;  // garret cat 0
  cafe.guestCatFirstVisitBool[18] = true;  // garret cat 2
  game.SetCashMoney(40);
  items.SelectSpecialItemPopup(0);
  items.SpecialItemBuy();
  EXPECT_EQ(game.CashMoney(), 5);
  EXPECT_EQ(ui.nowPlace, "BookCafe");
  EXPECT_EQ(Picture(0), "Place/BookCafeHanok");
  for (size_t k : {0u, 2u}) {
    EXPECT_TRUE(cafe.roomCatHanok[k].activeSelf()) << k;
    EXPECT_FALSE(cafe.roomCat[k].activeSelf()) << k;
  }
  EXPECT_FALSE(cafe.roomCatHanok[1].activeSelf()) << "a garret cat not met yet is left alone";
  EXPECT_TRUE(cafe.roomCat[1].activeSelf());
  // The look follows the purchase, not the picture in use.
  items.SpecialItemBackUse(0);
  EXPECT_EQ(Picture(0), "Place/BookCafe");
  EXPECT_TRUE(cafe.roomCatHanok[0].activeSelf());
  // The serving lists exist after a purchase.
  EXPECT_EQ(cafe.recipeServingLevel.size() >= 62, true);
}

// The preview holds the old picture for one second, then shows the new one while the count runs
// from 5 to 0, and ends after seven seconds.
TEST_F(SpecialBackgroundTest, ThePreviewCountsDownAndEndsOnThePictureInUse) {
  items.SelectSpecialItemPopup(kKitchen);
  ASSERT_TRUE(h.Tap(items.lookAheadBtn));
  EXPECT_EQ(ui.nowPlace, "Kitchen");
  // A tap on the dim panel closes the shop, so the panel is locked while the preview runs.
  EXPECT_FALSE(items.scene().fadeBlack.interactable());
  EXPECT_FALSE(items.lookAheadCountTxt.activeSelf());
  EXPECT_EQ(Picture(kKitchen), "Place/Kitchen");
  h.RunFor(1.0);
  EXPECT_TRUE(items.lookAheadCountTxt.activeSelf());
  EXPECT_EQ(Picture(kKitchen), "Place/KitchenHanok");
  std::string seen;
  // Starts one second in and reads the text before each further second: 5 at 1 s, 4 at 2 s, down
  // to 0 at 6 s. The last step reaches 7 s, where the preview is over.
  for (int s = 0; s < 6; ++s) {
    seen += items.lookAheadCountTxt.text();
    h.RunFor(1.0);
  }
  EXPECT_EQ(seen, "543210");
  // Seven seconds in all, back on the basic picture with taps free again.
  EXPECT_FALSE(items.lookAheadCountTxt.activeSelf());
  // The hidden text is already back at 5 for the next preview.
  EXPECT_EQ(items.lookAheadCountTxt.text(), "5");
  EXPECT_EQ(Picture(kKitchen), "Place/Kitchen");
  EXPECT_TRUE(items.scene().fadeBlack.interactable());
  EXPECT_FALSE(items.scene().fadeBlack.activeSelf());

  // A bought group room background in use comes back after its preview.
  items.specialBuyBool[kGroupRoom] = true;
  // Four flags, one for each room, cleared so that only the group room is marked as in use.
  items.specialUseBool.assign(4, false);
  items.specialUseBool[kGroupRoom] = true;
  // The flags were set by hand without a purchase, so the picture has to be set by hand too.
  items.bgImg[kGroupRoom].SetSprite("Place/GroupRoomHanok");
  items.SelectSpecialItemPopup(kGroupRoom);
  EXPECT_TRUE(items.lookAheadBtn.activeSelf());
  items.LookAheadCashItemBackGround();
  h.RunFor(7.1);
  // The use flag decides the picture a preview ends on: the kitchen went back to its basic one,
  // this room to its bought one.
  EXPECT_EQ(Picture(kGroupRoom), "Place/GroupRoomHanok");
}

// The words come from the language tables and stay empty for a name they do not hold; the price is
// plain digits and is still written.
TEST_F(SpecialBackgroundTest, AnUnknownLanguageLeavesThePopUpsWordsEmptyButThePrice) {
  Language("Klingon");
  h.scene->groupRoomManager->groupRoomBuyLevel = 4;
  items.SelectSpecialItemPopup(kGroupRoom);
  EXPECT_EQ(items.specialDescPopupTitleTxt.text(), "");
  EXPECT_EQ(items.specialDescPopupDescTxt.text(), "");
  EXPECT_EQ(items.specialItemCondition.text(), "");
  EXPECT_EQ(items.specialBuyPriceTxt.text(), "35");
}

TEST_F(SpecialBackgroundTest, BoughtBackgroundsAndTheirUseComeBackFromTheSave) {
  game.SetCashMoney(35);
  items.SelectSpecialItemPopup(3);
  items.SpecialItemBuy();
  h.Quit();  // saves

  GameHarness::Options o;
  o.start = false;
  // The second game opens the folder the first one saved to.
  o.dataDir = h.dataDir();
  GameHarness again(o);
  // With start off, the harness waits for Boot, so the quest index can be stored before the game
  // loads it.
  again.owned.store->SetInt("QuestIndex", 33);
  again.Boot();
  ItemManager& restored = *again.scene->itemManager;
  EXPECT_TRUE(restored.specialBuyBool[3]);
  EXPECT_TRUE(restored.specialUseBool[3]);
  EXPECT_TRUE(restored.specialItemConfirmImg[3].activeSelf());
  EXPECT_EQ(restored.bgImg[3].GetImage()->sprite, "Place/ComicBookHanok");
  // The kitchen was not bought, so its flag must not come back with the comic book room's.
  EXPECT_FALSE(restored.specialBuyBool[1]);
}

}  // namespace
}  // namespace game
