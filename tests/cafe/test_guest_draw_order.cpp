// Guest figures move between the drawing groups of the counter, the snack bar and the tables on
// their trigger contacts, with waits by screen width; and a real walk past a table does it.
#include <gtest/gtest.h>

#include "cafe/BookCafeManager.h"
#include "cafe/GuestCat.h"
#include "harness/GameHarness.h"
#include "harness/RigTest.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/kv_store.h"

namespace game {
namespace {

using platform::GameObject;

class GuestDrawOrderTest : public RigTest {
 protected:
  void SetUp() override {
    RigTest::SetUp();
    for (GameObject* group : {&counter, &snack, &tables}) {
      *group = Obj("Group", true);
      Obj("Furniture", true).SetParent(*group);  // what the group draws besides guests
    }
    figure = Obj("Guest", true);
    order = &figure.Add<GuestCat>();
    order->cafe = &cafe;
    order->counterParent = counter;
    order->snackbarParent = snack;
    order->tableParent = tables;
    for (const char* layer : {"Counter", "SnackBar", "Table", "Floor"}) {
      GameObject t = Obj(layer, true);
      t.SetLayer(layer);
      trigger[layer] = t;
    }
  }
  void Touch(const char* layer) { order->OnTriggerEnter2D(trigger[layer]); }
  bool InFront(GameObject group) const { return figure.parent() == group && figure.GetSiblingIndex() == group.childCount() - 1; }
  bool Behind(GameObject group) const { return figure.parent() == group && figure.GetSiblingIndex() == 0; }

  BookCafeManager& cafe = *rig.scene->bookCafeManager;
  GameObject counter, snack, tables, figure;
  GuestCat* order = nullptr;
  std::map<std::string, GameObject> trigger;
};

TEST_F(GuestDrawOrderTest, EachTriggerHasItsGroupAndItsWaitByScreenWidth) {
  struct Case {
    int width;
    const char* layer;
    bool inFrontAtOnce;
    double wait;
  };
  const Case cases[] = {
      {1080, "Table", true, 1.5}, {1440, "Table", true, 0.5}, {720, "Table", false, 0},
      {1080, "SnackBar", true, 2.0}, {1440, "SnackBar", true, 2.5}, {720, "SnackBar", true, 2.0},
      {1080, "Counter", false, 1.5}, {1440, "Counter", false, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layer) + " " + std::to_string(c.width));
    cafe.width = c.width;
    figure.SetParent({});
    const GameObject group = std::string(c.layer) == "Table" ? tables : std::string(c.layer) == "SnackBar" ? snack : counter;
    Touch(c.layer);
    // At the tables a seated guest ends in front of the group (a face over its cushion); elsewhere behind.
    const bool table = group == tables;
    const auto settled = [&] { return table ? InFront(group) : Behind(group); };
    if (c.inFrontAtOnce) EXPECT_TRUE(InFront(group));
    else if (c.wait == 0) EXPECT_TRUE(settled());  // an odd screen: into the group and at once to its place
    else EXPECT_FALSE(figure.parent() == group);   // the counter: nothing at once
    if (c.wait > 0) {
      engine.RunFor(c.wait - 0.05);
      EXPECT_FALSE(Behind(group));
      engine.RunFor(0.1);
    }
    EXPECT_TRUE(settled());
  }
}

TEST_F(GuestDrawOrderTest, TheEarliestContactSetsTheTimingAndOtherLayersDoNothing) {
  cafe.width = 1080;
  Touch("Floor");
  EXPECT_FALSE(figure.parent().IsValid());
  Touch("SnackBar");
  engine.RunFor(1.5);
  Touch("SnackBar");  // a second contact: in front again, but the first one's wait ends both
  EXPECT_TRUE(InFront(snack));
  engine.RunFor(0.55);
  EXPECT_TRUE(Behind(snack));
  figure.SetAsLastSibling();
  engine.RunFor(2.0);
  EXPECT_TRUE(InFront(snack));  // the later contact was ended with the first
}

TEST(GuestDrawOrderScene, AGuestWalkingToItsSeatPassesIntoTheTablesGroup) {
  GameHarness::Options o;
  o.start = false;
  GameHarness h(o);
  BookCafeManager& cafe = *h.scene->bookCafeManager;
  ItemManager& items = *h.scene->itemManager;
  items.bookBuyBool[0] = items.recipeBuyBool[0] = true;
  cafe.guestCatFirstVisitBool.assign(39, true);
  h.owned.store->SetInt("QuestIndex", 40);
  h.scene->questManager->tutorialClearBool = true;
  cafe.nOneTable[0].SetActive(true);
  for (int seat = 0; seat < 6; ++seat) cafe.tableSet[static_cast<size_t>(seat)].SetActive(seat == 0);
  h.Boot();
  const GameObject tables = h.Find("CafeTables");
  bool passed = false;
  for (int f = 0; f < 60 * 8 && !passed; ++f) {
    h.Frames(1);
    for (GameObject guest : cafe.guestCatClone)
      if (guest.IsValid() && guest.parent() == tables) passed = true;
  }
  EXPECT_TRUE(passed);
}

}  // namespace
}  // namespace game
