// The store's copy of the save record, and the store values the file keeps for a store made again: a
// start takes the newer of the file and the copy, an older file never wipes what the store knows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/DataManager.h"
#include "frame/GameManager.h"
#include "garret/GarretManager.h"
#include "harness/GameHarness.h"
#include "missions/MissionManager.h"
#include "platform/files.h"
#include "platform/kv_store.h"
#include "shop/IAPManager.h"

namespace game {
namespace {

TestSessionOptions OnFolder(const std::string& folder) {
  TestSessionOptions options;
  options.dataDir = folder;
  options.store = [folder]() -> std::unique_ptr<platform::KeyValueStore> {
    return platform::SqliteKeyValueStore::Open(folder + "/prefs.sqlite");
  };
  return options;
}

class StoreRecord : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/catcafe-store-record-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::string folder;
};

TEST_F(StoreRecord, AStartAfterAPaymentWithNoSaveFindsTheMarkThatWentWithIt) {
  {
    SceneRig rig(OnFolder(folder));
    rig.scene->dataManager->Awake();
    rig.scene->garretManager->garretOpenBool = false;
    rig.scene->gameManager->SetMoney(1'000);
    rig.scene->dataManager->SaveDataToJson();  // the file: not open, 1,000
    // Paid and opened in one frame; the run ends with no save (a kill).
    rig.scene->gameManager->SetMoney(400);
    rig.scene->garretManager->garretOpenBool = true;
    rig.owned.store->Flush();
    rig.scene->dataManager->WaitForSaveFile();
  }
  SceneRig rig(OnFolder(folder));
  rig.scene->dataManager->Awake();
  EXPECT_EQ(rig.scene->gameManager->Money(), 400);
  EXPECT_TRUE(rig.scene->garretManager->garretOpenBool);
}

TEST_F(StoreRecord, AFileWrittenAfterTheLastPaymentWinsOverTheStoresCopy) {
  {
    SceneRig rig(OnFolder(folder));
    rig.scene->dataManager->Awake();
    rig.scene->gameManager->SetMoney(400);
    rig.scene->garretManager->garretOpenBool = true;
    rig.owned.store->Commit();  // the copy: open
    // A change that pays nothing (a store value other than money, and a mark), then the quit's save.
    rig.scene->gameManager->SetPopularity(5);
    rig.scene->garretManager->garretOpenBool = false;
    rig.scene->dataManager->SaveDataToJson();
    rig.scene->dataManager->WaitUntilKept();
    // The store moves on after the save, with nothing paid, and the run is killed.
    rig.scene->gameManager->SetPopularity(6);
    rig.owned.store->Flush();
  }
  SceneRig rig(OnFolder(folder));
  rig.scene->dataManager->Awake();
  EXPECT_EQ(rig.scene->gameManager->Money(), 400);
  EXPECT_EQ(rig.scene->gameManager->Popularity(), 6);
  EXPECT_FALSE(rig.scene->garretManager->garretOpenBool);
}

// A file written before it kept these store values, as new as the store: the store's values stay.
TEST_F(StoreRecord, AFileFromBeforeTheStoreValuesWereKeptThereLeavesThemAlone) {
  std::string oldFile;
  {
    SceneRig rig(OnFolder(folder));
    rig.scene->missionManager->SetComicBookRentalCnt(7);
    rig.scene->missionManager->SetQuizRightAnswerLevel(3);
    rig.scene->iAPManager->SetPurchaseGrants("standin-00000001\nstandin-00000002");
    rig.scene->dataManager->SaveDataToJson();
    rig.scene->dataManager->WaitUntilKept();
    auto text = rig.owned.dataFolder->ReadAllText(DataManager::kFileName);
    ASSERT_TRUE(text);
    oldFile = *DecodeSaveFile(*text);
  }
  for (const char* member : {"ComicBookRentalCnt", "QuizRightAnswerLevel", "PurchaseGrants"}) {
    const size_t at = oldFile.find(std::string("\"") + member + "\"");
    ASSERT_NE(at, std::string::npos) << member;
    const size_t end = oldFile.find('\n', at);
    oldFile.erase(at, end - at + 1);  // its line, with the one before keeping its comma: still one object
  }
  {
    SceneRig rig(OnFolder(folder));
    ASSERT_TRUE(rig.owned.dataFolder->WriteAllText(DataManager::kFileName, oldFile));
  }
  SceneRig rig(OnFolder(folder));
  ASSERT_TRUE(rig.scene->dataManager->LoadFromFile());
  EXPECT_EQ(rig.scene->missionManager->ComicBookRentalCnt(), 7);
  EXPECT_FLOAT_EQ(rig.scene->missionManager->QuizRightAnswerLevel(), 3);
  EXPECT_TRUE(rig.scene->iAPManager->Granted("standin-00000002"));
}

TEST(PurchaseGrants, ARestoredListAddsToTheGrantsAndNeverTakesOneAway) {
  SceneRig rig;
  IAPManager& iap = *rig.scene->iAPManager;
  iap.SetPurchaseGrants("a\nb");
  iap.SetPurchaseGrants("b\nc\n");
  iap.SetPurchaseGrants("");
  EXPECT_EQ(iap.PurchaseGrants(), "a\nb\nc");
  for (const char* id : {"a", "b", "c"}) EXPECT_TRUE(iap.Granted(id)) << id;
  EXPECT_FALSE(iap.Granted(""));
}

}  // namespace
}  // namespace game
