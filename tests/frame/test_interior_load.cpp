// The interior each room shows after a restore, from the record's flags: counter tiers and their machines, the gate's
// patterns, the librarian's cat and tip button, the group room by level, the special backgrounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cafe/BookCafeManager.h"
#include "comic_room/ComicBookManager.h"
#include "frame/DataManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"

namespace game {
namespace {

// Each test hangs fresh objects on the managers' public lists, fills a SaveData with flags and
// calls Restore, after which the rooms have switched those objects on or off. Shown then reads the
// active flags back in list order, to be compared with the expected pattern. The objects must be
// in place before Restore, because the load works on what the lists hold at that moment. Many of
// them start in the opposite state to the expected one, so a load that did nothing would fail.
class InteriorLoadTest : public ::testing::Test {
 protected:
  std::vector<platform::GameObject> Objects(const std::string& name, int count, bool shown) {
    std::vector<platform::GameObject> list;
    for (int i = 0; i < count; ++i) {
      list.push_back(rig.engine.objects.Create(name + std::to_string(i)));
      list.back().SetActive(shown);
    }
    return list;
  }
  platform::GameObject Object(const std::string& name, bool shown) { return Objects(name, 1, shown)[0]; }
  // The local restore's path: the record into the managers, then each room shows what it holds.
  void Restore(const SaveData& d) {
    // Replaces the whole record, so flags a test leaves unset go in with SaveData's defaults and
    // not with those of an earlier Restore.
    data.saveData = d;
    data.LoadDataGenerate();
  }
  static std::vector<bool> Shown(const std::vector<platform::GameObject>& list) {
    std::vector<bool> shown;
    for (const auto& o : list) shown.push_back(o.activeSelf());
    return shown;
  }

  // Must stay the first member: the references below are bound through rig.scene, and members are
  // initialised in the order of declaration.
  SceneRig rig;
  DataManager& data = *rig.scene->dataManager;
  BookCafeManager& cafe = *rig.scene->bookCafeManager;
  ComicBookManager& comic = *rig.scene->comicBookManager;
  GroupRoomManager& group = *rig.scene->groupRoomManager;
};

TEST_F(InteriorLoadTest, ACounterAtTierTwoShowsItsPlainMachinesOnly) {
  cafe.counter = Objects("counter", 4, true);
  cafe.counterUseImg = Objects("counterUse", 4, true);
  cafe.groupRoomCounter = Objects("groupCounter", 4, true);
  cafe.electronic = Object("electronic", false);
  cafe.groupRoomElectronic = Object("groupElectronic", false);
  cafe.hanokElectronic = Object("hanok", true);
  cafe.groupRoomHanokElectronic = Object("groupHanok", true);
  SaveData d;
  d.countBool = {false, false, true, false};
  Restore(d);
  EXPECT_EQ(Shown(cafe.counter), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(Shown(cafe.counterUseImg), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(Shown(cafe.groupRoomCounter), (std::vector<bool>{false, false, true, false}));
  // Tier 2 turns on the plain pair, which started hidden, and turns off the hanok pair, which
  // started shown.
  EXPECT_TRUE(cafe.electronic.activeSelf() && cafe.groupRoomElectronic.activeSelf());
  EXPECT_FALSE(cafe.hanokElectronic.activeSelf() || cafe.groupRoomHanokElectronic.activeSelf());
}

TEST_F(InteriorLoadTest, GateTiersFollowTheirPatternsAndTheLibrarianBringsTheCat) {
  // Six gate objects serve four flags, so the two indexes differ: flag 3 leaves only object 5
  // shown, while the matching use mark keeps index 3.
  comic.gate = Objects("gate", 6, true);
  comic.gateUseImg = Objects("gateUse", 4, false);
  comic.librarianTable = Objects("librarian", 4, false);
  comic.librarianTableUseImg = Objects("librarianUse", 4, false);
  comic.ceoCat = Object("ceoCat", false);
  comic.tipBtn = Object("tipBtn", false);
  SaveData d;
  d.gateBool = {false, false, false, true};
  d.librarianTableBool = {true, false, false, false};
  Restore(d);
  EXPECT_EQ(Shown(comic.gate), (std::vector<bool>{false, false, false, false, false, true}));
  EXPECT_TRUE(comic.gateUseImg[3].activeSelf());
  EXPECT_TRUE(comic.librarianTable[0].activeSelf());
  EXPECT_TRUE(comic.ceoCat.activeSelf());
  EXPECT_TRUE(comic.tipBtn.activeSelf());
}

TEST_F(InteriorLoadTest, GroupRoomShowsItsLevelAndNothingAtLevelZero) {
  struct Case {
    int level;
    std::vector<bool> table, pots;
  };
  // Everything starts shown, so a true here can also mean untouched. Levels 0 and 1 leave both
  // lists as created; level 3 turns off tables 0 to 2 and pots 0 and 1.
  for (const Case& c : {Case{0, {true, true, true, true}, {true, true, true, true}},
                        Case{3, {false, false, false, true}, {false, false, true, true}},
                        Case{1, {true, true, true, true}, {true, true, true, true}}}) {
    // New objects for each case, since the previous restore has already changed the old ones.
    group.groupRoomTable = Objects("table", 4, true);
    group.groupRoomFlowerPot = Objects("pot", 4, true);
    SaveData d;
    d.groupRoomBuyLevel = c.level;
    Restore(d);
    // Level 3 hides every table below it and shows none; a pot at 2.
    EXPECT_EQ(Shown(group.groupRoomTable), c.table) << c.level;
    EXPECT_EQ(Shown(group.groupRoomFlowerPot), c.pots) << c.level;
  }
}

TEST_F(InteriorLoadTest, BoughtBackgroundsShowTheirMarkAndTheSpriteInUse) {
  ItemManager& items = *rig.scene->itemManager;
  items.specialItemConfirmImg = Objects("confirm", 4, false);
  items.bgImg = Objects("bg", 4, true);
  for (auto& o : items.bgImg) o.Add<platform::Image>();
  items.specialSprite = {"Bg/Special0", "Bg/Special1", "Bg/Special2", "Bg/Special3"};
  items.basicSprite = {"Bg/Basic0", "Bg/Basic1", "Bg/Basic2", "Bg/Basic3"};
  items.specialBuyBool = {true, true, false, false};
  // Emptied so that the size check below proves the restore itself fills the list. Index 1 can be
  // set only after that first run.
  items.specialUseBool.clear();
  SaveData d;
  d.specialBuyBool = items.specialBuyBool;
  Restore(d);
  EXPECT_EQ(items.specialUseBool.size(), 100u);
  items.specialUseBool[1] = true;
  Restore(d);
  EXPECT_EQ(Shown(items.specialItemConfirmImg), (std::vector<bool>{true, true, false, false}));
  // The three cases: 0 is bought but not in use and gets the basic sprite, 1 is bought and in use
  // and gets the special one, 2 is not bought and keeps the empty sprite it began with.
  EXPECT_EQ(items.bgImg[0].GetImage()->sprite, "Bg/Basic0");
  EXPECT_EQ(items.bgImg[1].GetImage()->sprite, "Bg/Special1");
  EXPECT_EQ(items.bgImg[2].GetImage()->sprite, "");
}

}  // namespace
}  // namespace game
