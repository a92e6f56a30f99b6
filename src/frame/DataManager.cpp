#include "frame/DataManager.h"

#include <cstdio>
#include <filesystem>

#include "cafe/BookCafeManager.h"
#include "cafe/KitchenManager.h"
#include "comic_room/ComicBookManager.h"
#include "frame/SaveJson.h"
#include "group_rooms/GroupRoomManager.h"
#include "items/ItemManager.h"
#include "platform/base64.h"
#include "platform/files.h"
#include "platform/kv_store.h"
#include "workers/ArbeitManager.h"

namespace game {

namespace {

using Objects = std::vector<platform::GameObject>;

void Show(const Objects& objects, size_t i, bool shown) {
  if (i < objects.size()) objects[i].SetActive(shown);
}

bool Flag(const std::vector<bool>& flags, size_t i) { return i < flags.size() && flags[i]; }

// A furniture slot as the interior restore shows it: flags from the record, tier objects, in-use marks.
struct TierRow {
  const std::vector<bool>& flags;
  const Objects& objects;
  const Objects& useMarks;
};

void ShowTier(const TierRow& row, size_t t) {
  Show(row.objects, t, Flag(row.flags, t));
  Show(row.useMarks, t, Flag(row.flags, t));
}

// The group room's pieces by level: the element each level shows (-1: none), lower ones hidden.
struct GroupRoomRow {
  const Objects& objects;
  int shownAt[4];
};

void ShowGroupRoomLevel(const GroupRoomRow& row, int level) {
  const int shown = row.shownAt[level - 1];
  const int lowest = shown < 0 ? 3 : shown;
  for (int i = 0; i < lowest; ++i) Show(row.objects, static_cast<size_t>(i), false);
  if (shown >= 0) Show(row.objects, static_cast<size_t>(shown), true);
}

}  // namespace

std::string EncodeSaveFile(const std::string& jsonText) { return platform::Base64Encode(jsonText); }

std::optional<std::string> DecodeSaveFile(const std::string& fileText) {
  if (fileText.empty()) return std::nullopt;
  if (fileText.front() == '{') return fileText;
  return platform::Base64Decode(fileText);
}

DataManager::DataManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

void DataManager::Awake() {
  if (services().dataFolder->Exists(kFileName) || services().dataFolder->Exists(platform::DataFolder::BackupName(kFileName)))
    LoadPlayerDataToJson();
}

int64_t DataManager::StoreGeneration() const { return services().store->Generation(); }

void DataManager::SaveDataToJson() {
  // Never written over a save that could not be read: the player's game is in it.
  if (saveFileUnreadable) return;
  SaveDataGenerate();
  const std::string text = EncodeSaveFile(SaveDataToJsonText(saveData, saveBlocks));
  if (services().dataFolder->WriteAllText(kFileName, text)) return;
  if (!saveWriteFailed_) std::fprintf(stderr, "catcafe: could not write the save file %s\n", kFileName);
  saveWriteFailed_ = true;
}

void DataManager::LoadPlayerDataToJson() { LoadFromFile(); }

DataManager::FileRead DataManager::ReadRecord(const std::string& name) const {
  const platform::DataFolder& folder = *services().dataFolder;
  auto text = folder.ReadAllText(name);
  if (!text) return {std::nullopt, "it could not be read"};
  auto json = DecodeSaveFile(*text);
  if (!json) return {std::nullopt, "it is not a save of this game"};
  std::string why;
  auto record = WholeSaveFromJsonText(*json, saveBlocks, &why);
  if (!record) return {std::nullopt, why};
  return {std::move(record), {}};
}

std::string DataManager::SetAside(const std::string& name) const {
  const platform::DataFolder& folder = *services().dataFolder;
  const auto from = folder.Resolve(name);
  if (!from) return {};
  for (int n = 1; n < 1000; ++n) {
    const std::string aside = name + kSetAsideMark + (n == 1 ? "" : "-" + std::to_string(n));
    const auto to = folder.Resolve(aside);
    std::error_code ec;
    if (!to || std::filesystem::exists(std::filesystem::symlink_status(*to, ec))) continue;
    std::filesystem::rename(*from, *to, ec);
    return ec ? std::string() : aside;
  }
  return {};
}

bool DataManager::LoadFromFile() {
  const platform::DataFolder& folder = *services().dataFolder;
  const std::string backup = platform::DataFolder::BackupName(kFileName);
  const bool mainThere = folder.Exists(kFileName);
  const bool backupThere = folder.Exists(backup);
  if (!mainThere && !backupThere) return false;  // a new game: nothing to restore
  FileRead main = mainThere ? ReadRecord(kFileName) : FileRead{};
  std::optional<SaveData> record = std::move(main.record);
  if (!record) {
    FileRead kept = backupThere ? ReadRecord(backup) : FileRead{};
    if (!kept.record) {
      // Nothing is moved or written: the player may yet make the files readable.
      saveFileUnreadable = true;
      unreadableReason = mainThere ? std::string(kFileName) + ": " + main.why : "";
      if (backupThere) unreadableReason += (unreadableReason.empty() ? "" : "; ") + backup + ": " + kept.why;
      std::fprintf(stderr, "catcafe: the save file could not be read (%s)\n", unreadableReason.c_str());
      return false;
    }
    if (mainThere) {
      // The unreadable file must never become the kept copy at the next save, nor be lost.
      setAsideName_ = SetAside(kFileName);
      std::fprintf(stderr, "catcafe: the save file could not be read (%s); it is kept as %s, and the game goes on "
                   "from the copy kept before it\n",
                   main.why.c_str(), setAsideName_.empty() ? "it was" : setAsideName_.c_str());
      if (setAsideName_.empty()) {
        saveFileUnreadable = true;
        unreadableReason = std::string(kFileName) + ": " + main.why + ", and it could not be moved aside";
        return false;
      }
    }
    record = std::move(kept.record);
  }
  saveFileUnreadable = false;
  saveData = std::move(*record);
  // The store keeps its values as they change, the file only at a save: after a run that ended
  // without one (a crash, a kill), or from the kept copy, the store is the newer of the two.
  platform::KeyValueStore& store = *services().store;
  const bool storeNewer = store.Generation() > saveData.StoreGeneration;
  if (!storeNewer) store.RaiseGeneration(saveData.StoreGeneration);
  Restore(/*intoStore=*/!storeNewer);
  return true;
}

void DataManager::SaveDataGenerate() {
  for (const SaveBlock& block : saveBlocks) {
    for (const auto& save : block.saves) save(saveData);
  }
}

void DataManager::LoadDataGenerate() { Restore(/*intoStore=*/true); }

void DataManager::Restore(bool intoStore) {
  for (const SaveBlock& block : saveBlocks) {
    for (size_t i = 0; i < block.restores.size(); ++i) {
      if (intoStore || !block.restoreIntoStore[i]) block.restores[i](saveData);
    }
  }
  // The restored values reach the store's file as one change.
  services().store->Commit();
  InteriorLoad(saveData);
  scene().AfterRestore();
}

void DataManager::InteriorLoad(const SaveData& d) {
  BookCafeManager& cafe = *scene().bookCafeManager;
  KitchenManager& kitchen = *scene().kitchenManager;
  ComicBookManager& comic = *scene().comicBookManager;
  GroupRoomManager& group = *scene().groupRoomManager;
  ItemManager& items = *scene().itemManager;

  const TierRow cafeRows[] = {
      {d.nOneTableBool, cafe.nOneTable, cafe.nOneTableUseImg},
      {d.nTwoTableBool, cafe.nTwoTable, cafe.nTwoTableUseImg},
      {d.nThreeTableBool, cafe.nThreeTable, cafe.nThreeTableUseImg},
      {d.nFourTableBool, cafe.nFourTable, cafe.nFourTableUseImg},
      {d.nFiveTableBool, cafe.nFiveTable, cafe.nFiveTableUseImg},
      {d.nSixTableBool, cafe.nSixTable, cafe.nSixTableUseImg},
      {d.airConditionerBool, cafe.airConditioner, cafe.airConditionerUseImg},
      {d.footHoldBool, cafe.footHold, cafe.footHoldUseImg},
      {d.snackBarBool, cafe.snackBar, cafe.snackBarUseImg},
      {d.stairsBool, cafe.stairs, cafe.stairsUseImg},
      {d.wallBool, cafe.walls, cafe.wallUseImg},
      {d.bookcafeWindowBool, cafe.windows, cafe.windowUseImg},
  };
  const TierRow kitchenRows[] = {
      {d.coffeeMachineBool, kitchen.coffeeMachine, kitchen.coffeeMachineUseImg},
      {d.ramenMachineBool, kitchen.ramenMachine, kitchen.ramenMachineUseImg},
      {d.friedMachineBool, kitchen.friedMachine, kitchen.friedMachineUseImg},
      {d.windowBool, kitchen.Window, kitchen.WindowUseImg},
      {d.materialBool, kitchen.material, kitchen.materialUseImg},
      {d.drinkingMachineBool, kitchen.drinkingMachine, kitchen.drinkingMachineUseImg},
      {d.riceCookerMachineBool, kitchen.riceCookerMachine, kitchen.riceCookerMachineUseImg},
      {d.saucePailBool, kitchen.saucePail, kitchen.saucePailUseImg},
      {d.kitchenAirConditionerBool, kitchen.airConditioner, kitchen.airConditionerUseImg},
      {d.refrigeratorBool, kitchen.refrigerator, kitchen.refrigeratorUseImg},
      {d.sinkBool, kitchen.sink, kitchen.sinkUseImg},
      {d.popConMachineBool, kitchen.popConMachine, kitchen.popConMachineUseImg},
      {d.ovenMachineBool, kitchen.ovenMachine, kitchen.ovenMachineUseImg},
      {d.wasteBasketBool, kitchen.wasteBasket, kitchen.wasteBasketUseImg},
      {d.kitchCounterBool, kitchen.kitchCounter, kitchen.kitchCounterUseImg},
  };
  const TierRow comicRows[] = {
      {d.nOneBookSelfBool, comic.nOneBookSelf, comic.nOneBookSelfUseImg},
      {d.nTwoBookSelfBool, comic.nTwoBookSelf, comic.nTwoBookSelfUseImg},
      {d.nThreeBookSelfBool, comic.nThreeBookSelf, comic.nThreeBookSelfUseImg},
      {d.nFourBookSelfBool, comic.nFourBookSelf, comic.nFourBookSelfUseImg},
      {d.nFiveBookSelfBool, comic.nFiveBookSelf, comic.nFiveBookSelfUseImg},
      {d.nSixBookSelfBool, comic.nSixBookSelf, comic.nSixBookSelfUseImg},
      {d.returnBookBool, comic.returnBook, comic.returnBookUseImg},
      {d.treeBool, comic.tree, comic.treeUseImg},
      {d.ladderBool, comic.ladder, comic.ladderUseImg},
      {d.wallBookBool, comic.wallBook, comic.wallBookUseImg},
  };

  // 1. Four rounds, one per tier.
  for (size_t t = 0; t < 4; ++t) {
    const bool counter = Flag(d.countBool, t);
    Show(cafe.counter, t, counter);
    Show(cafe.groupRoomCounter, t, counter);
    Show(cafe.counterUseImg, t, counter);
    if (counter && t == 2) {
      cafe.electronic.SetActive(true);
      cafe.groupRoomElectronic.SetActive(true);
    }
    if (counter && t == 3) {
      cafe.hanokElectronic.SetActive(true);
      cafe.groupRoomHanokElectronic.SetActive(true);
    }
    if (!counter) {
      cafe.hanokElectronic.SetActive(false);
      cafe.groupRoomHanokElectronic.SetActive(false);
    }
    for (const TierRow& row : cafeRows) ShowTier(row, t);
    for (const TierRow& row : kitchenRows) ShowTier(row, t);
    for (const TierRow& row : comicRows) {
      if (!row.flags.empty()) ShowTier(row, t);
    }
    if (!d.librarianTableBool.empty()) {
      ShowTier({d.librarianTableBool, comic.librarianTable, comic.librarianTableUseImg}, t);
      if (Flag(d.librarianTableBool, t)) comic.ceoCat.SetActive(true);
    }
    if (Flag(d.gateBool, t)) {
      // Each gate tier has its own pattern over the six gate pieces.
      static constexpr int kHideBelow[4] = {0, 1, 3, 5};
      static constexpr int kShow[4][2] = {{0, -1}, {1, 2}, {3, 4}, {5, -1}};
      for (int i = 0; i < kHideBelow[t]; ++i) Show(comic.gate, static_cast<size_t>(i), false);
      for (int i : kShow[t]) {
        if (i >= 0) Show(comic.gate, static_cast<size_t>(i), true);
      }
      Show(comic.gateUseImg, t, true);
    }
  }
  if (!d.librarianTableBool.empty()) {
    bool anyLibrarian = false;
    for (size_t t = 0; t < 4; ++t) anyLibrarian = anyLibrarian || Flag(d.librarianTableBool, t);
    comic.tipBtn.SetActive(anyLibrarian);
  }

  // 2. The group room by its level.
  if (d.groupRoomBuyLevel >= 1 && d.groupRoomBuyLevel <= 4) {
    const GroupRoomRow rows[] = {
        {group.groupRoomExTend, {0, 1, 2, 3}},         {group.groupRoomTable, {0, 1, -1, 3}},
        {group.groupRoomSittingCushion, {0, 1, 2, 3}}, {group.groupRoomFlowerPot, {0, 1, 2, -1}},
        {group.groupRoomMassageChair, {0, 1, 2, 3}},   {group.groupRoomFootHold, {0, 1, 2, 3}},
        {group.groupRoomWatch, {0, 1, 2, 3}},
    };
    for (const GroupRoomRow& row : rows) ShowGroupRoomLevel(row, d.groupRoomBuyLevel);
    if (d.groupRoomBuyLevel == 1) group.reservationTableBtn.SetActive(true);
  }

  // 3. Cushions.
  for (size_t i = 0; i < d.sittingCushionBool.size() && i < cafe.sittingCushion.size(); ++i)
    cafe.sittingCushion[i].SetActive(d.sittingCushionBool[i]);

  // 4. Attic curtains.
  if (cafe.FirstAtticBuyBpool) cafe.firstCurtain.SetActive(false);
  if (cafe.SecondAtticBuyBpool) cafe.secondCurtain.SetActive(false);

  // 5. The garret cats met in the cafe (guest indices 16-22).
  for (size_t j = 0; j < 7; ++j) {
    if (!Flag(cafe.guestCatFirstVisitBool, 16 + j)) continue;
    Show(Flag(items.specialBuyBool, 0) ? cafe.roomCatHanok : cafe.roomCat, j, true);
  }

  // 6. Hired worker cats.
  ArbeitManager& workers = *scene().arbeitManager;
  for (size_t j = 0; j < workers.arbeitCatEmployBool.size(); ++j) {
    if (workers.arbeitCatEmployBool[j]) Show(workers.bookCafeArbeitCat, j, true);
  }

  // 7. Reservation slots.
  for (size_t j = 0; j < group.reservationSet.size(); ++j)
    group.reservationSet[j].SetActive(Flag(group.reservationSetBool, j));

  // 8. and 9. Special backgrounds.
  if (items.specialUseBool.empty()) items.specialUseBool.assign(100, false);
  for (size_t j = 0; j < d.specialBuyBool.size(); ++j) {
    if (!Flag(items.specialBuyBool, j)) continue;
    Show(items.specialItemConfirmImg, j, true);
    if (j < items.bgImg.size()) {
      const std::vector<std::string>& sprites = Flag(items.specialUseBool, j) ? items.specialSprite : items.basicSprite;
      if (j < sprites.size()) items.bgImg[j].SetSprite(sprites[j]);
    }
  }
}

}  // namespace game
