// The garret cats 0-6 on the cafe floor: met at their invitation, they stand in the cafe in the look of
// its background, over a restart too, and let the player's taps through.
#include <filesystem>
#include <string>

#include "cafe/BookCafeManager.h"
#include "garret/GarretFixture.h"
#include "platform/input.h"

namespace game {
namespace {

using GarretCafeTest = GarretFixture;

// Invites a cat as the player does, up in the garret, a finger on each button through the hit test: the dictionary, its
// portrait, the invite button, then the cat's line.
void Invite(GarretWorld& world, int id) {
  GarretManager& g = world.garret;
  world.ui.MovePlace("Garret");
  world.h.Frames(2);
  ASSERT_TRUE(world.h.TapOnScreen(g.garretCatDictionary)) << id;
  world.h.RunFor(0.5);
  ASSERT_TRUE(world.h.TapOnScreen(g.gCatDictionaryCatImg[static_cast<size_t>(id)])) << id;
  world.h.RunFor(0.5);
  ASSERT_TRUE(world.h.TapOnScreen(id < 7 ? g.garretCatComeBtn : g.garretCatSilverVineFruitComeBtn)) << id;
  world.h.RunFor(0.5);
  ASSERT_TRUE(world.h.TapOnScreen(world.talk.talkSet)) << id;
  world.h.RunFor(0.5);
}

bool Shown(const std::vector<platform::GameObject>& figures, int k) {
  return figures[static_cast<size_t>(k)].activeInHierarchy();
}

TEST_F(GarretCafeTest, AnInvitedCatStandsOnTheCafeFloorAtOnceInTheLookOfItsBackground) {
  OpenGarret(1, {});
  Boot();
  gm.SetPopularity(2'000);
  bag.silverVineFruit0 = 5;
  ui.MovePlace("Garret");
  BookCafeManager& cafe = *h.scene->bookCafeManager;
  struct Case {
    int id;
    bool hanokBought;
  };
  // Cat 0 comes with room 0, cats 1-6 with popularity; the fruit cats (7 on) are no guests of the cafe.
  const Case cases[] = {{0, false}, {3, true}, {6, false}, {7, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    items.specialBuyBool.assign(4, false);
    items.specialBuyBool[0] = c.hanokBought;
    Invite(*this, c.id);
    ui.MovePlace("BookCafe");
    h.Frames(1);
    if (c.id < 7) {
      EXPECT_TRUE(cafe.guestCatFirstVisitBool[static_cast<size_t>(16 + c.id)]);  // met, as the guest dictionary reads it
      EXPECT_EQ(Shown(cafe.roomCatHanok, c.id), c.hanokBought);
      EXPECT_EQ(Shown(cafe.roomCat, c.id), !c.hanokBought);
    }
    ui.MovePlace("Garret");
  }
  // Only the three invited guest cats stand in the cafe; the fruit cat stays upstairs.
  ui.MovePlace("BookCafe");
  h.Frames(1);
  int standing = 0;
  for (int k = 0; k < 7; ++k) standing += Shown(cafe.roomCat, k) + Shown(cafe.roomCatHanok, k);
  EXPECT_EQ(standing, 3);
  for (int g = 16; g < 23; ++g)
    EXPECT_EQ(cafe.guestCatFirstVisitBool[static_cast<size_t>(g)], g == 16 || g == 19 || g == 22) << g;

  // Buying the cafe's background turns the plain figures into the hanok look.
  items.specialBuyBool.assign(4, false);
  gm.EarnCashMoney(1'000);
  items.SelectSpecialItemPopup(0);
  items.SpecialItemBuy();
  h.RunFor(2.5);
  Shot("cafe_garret_cats_hanok.png");
  EXPECT_TRUE(Shown(cafe.roomCatHanok, 0));
  EXPECT_FALSE(Shown(cafe.roomCat, 0));

  // A figure takes no tap: the floor under it answers as before.
  for (int k : {0, 3, 6}) {
    const platform::Vec3 at = cafe.roomCatHanok[static_cast<size_t>(k)].position();
    EXPECT_NE(platform::Input::HitTest(h.engine.objects, {at.x, at.y}), cafe.roomCatHanok[static_cast<size_t>(k)]) << k;
    EXPECT_NE(platform::Input::HitTest(h.engine.objects, {at.x, at.y}), cafe.roomCat[static_cast<size_t>(k)]) << k;
  }
}

TEST_F(GarretCafeTest, TheMetCatsStandInTheCafeAgainAfterARestart) {
  for (const bool hanok : {false, true}) {
    SCOPED_TRACE(hanok);
    const std::string dir = h.dataDir() + (hanok ? "/hanok" : "/plain");
    std::filesystem::create_directories(dir);
    {
      GarretWorld first(dir);
      first.OpenGarret(1, {});
      first.Boot();
      first.gm.SetPopularity(1'000);
      first.items.specialBuyBool.assign(4, false);
      first.items.specialBuyBool[0] = hanok;
      Invite(first, 0);
      Invite(first, 2);
      first.h.Quit();
    }
    GarretWorld second(dir);
    second.Boot();
    second.ui.MovePlace("BookCafe");
    second.h.Frames(1);
    const BookCafeManager& cafe = *second.h.scene->bookCafeManager;
    for (int k = 0; k < 7; ++k) {
      const bool met = k == 0 || k == 2;
      EXPECT_EQ(Shown(cafe.roomCat, k), met && !hanok) << k;
      EXPECT_EQ(Shown(cafe.roomCatHanok, k), met && hanok) << k;
    }
  }
}

TEST_F(GarretCafeTest, TheCafeFloorWithTheSevenMetGarretCats) {
  h.services.localization->SetCurrentLanguage("English");
  OpenGarret(1, {});
  Boot();
  gm.SetPopularity(2'000);
  for (int id = 0; id < 7; ++id) Invite(*this, id);
  // A furnished cafe: the tables, the counter and the cat tower.
  for (const ItemVO& row : items.bookCafeItemList) {
    if (row.itemID % 4 != 1) continue;
    gm.EarnMoney(row.itemPrice);
    items.selectItemId = row.itemID;
    items.selectItemPrice = row.itemPrice;
    items.ItemBuy();
  }
  h.RunFor(2);
  items.FadeBlickExit();
  talk.talkSet.SetActive(false);
  ui.MovePlace("BookCafe");
  h.RunFor(1);
  Shot("cafe_garret_cats.png");
  const BookCafeManager& cafe = *h.scene->bookCafeManager;
  for (int k = 0; k < 7; ++k) EXPECT_TRUE(Shown(cafe.roomCat, k)) << k;
}

}  // namespace
}  // namespace game
