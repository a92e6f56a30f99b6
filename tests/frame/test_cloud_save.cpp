// The cloud copy on the saved-games stand-in: saving signed in and not, the result pop-up and its date,
// restoring with and without a cloud copy, failures giving the controls back.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "frame/CloudSaveManager.h"
#include "frame/DataManager.h"
#include "frame/GameManager.h"
#include "frame/SaveJson.h"
#include "frame/UIManager.h"
#include "harness/Fingers.h"
#include "harness/GameHarness.h"
#include "platform/render/render.h"
#include "items/ItemManager.h"
#include "platform/files.h"
#include "platform/saved_games.h"

namespace game {
namespace {

class CloudSaveTest : public ::testing::Test {
 protected:
  CloudSaveTest() { h.Frames(2); }  // the sign-in completes
  bool PopUpShown() const { return cloud.cloudCompleteSet.activeSelf(); }
  bool Waiting() const { return cloud.saveIngTxt.activeSelf() || !h.scene->fadeBlack.interactable(); }
  bool LocalFileExists() const {
    data.WaitForSaveFile();
    return h.owned.dataFolder->Exists(DataManager::kFileName);
  }

  GameHarness h;
  CloudSaveManager& cloud = *h.scene->cloudSaveManager;
  DataManager& data = *h.scene->dataManager;
  GameManager& gm = *h.scene->gameManager;
  platform::SavedGamesService& service = *h.owned.savedGames;
};

TEST_F(CloudSaveTest, SignedInSaveWritesLocallyThenShowsTheResultAndTheDate) {
  ASSERT_TRUE(service.IsAuthenticated());
  gm.SetMoney(4242);
  cloud.Save("Y");
  EXPECT_TRUE(LocalFileExists());
  EXPECT_TRUE(Waiting());
  h.Frames(3);
  ASSERT_TRUE(PopUpShown());
  EXPECT_TRUE(cloud.cloudCompleteBtn[0].activeSelf());
  EXPECT_FALSE(cloud.cloudCompleteBtn[1].activeSelf());
  EXPECT_EQ(cloud.cloudCompleteTitleTxt.text(), "- 클라우드 저장 완료 -");
  EXPECT_EQ(data.saveData.lastCloudSaveDate, "2026-03-02 10:00:00");
  // The cloud holds the JSON itself, with the money, and the commit carries a played time.
  EXPECT_EQ(nlohmann::json::parse(cloud.myData_String)["Money"], 4242);
  EXPECT_EQ(service.VersionCount(CloudSaveManager::FILE_NAME), 1);

  EXPECT_TRUE(h.Tap(cloud.cloudCompleteBtn[0]));
  EXPECT_FALSE(PopUpShown());
  EXPECT_FALSE(Waiting());
  data.SaveDataToJson();  // the next local save carries the date
  ASSERT_TRUE(data.LoadFromFile());
  EXPECT_EQ(h.scene->uIManager->lastCloudSaveDate, "2026-03-02 10:00:00");
}

TEST_F(CloudSaveTest, ASaveResultStandsAloneAndClosesByItself) {
  struct Case {
    const char* what;
    bool commitFails;
  };
  for (const Case& c : {Case{"saved", false}, Case{"failed", true}}) {
    service.switches.commitFails = c.commitFails;
    cloud.Save("Y");
    h.Frames(3);
    ASSERT_TRUE(PopUpShown()) << c.what;
    EXPECT_FALSE(cloud.saveIngTxt.activeSelf()) << c.what << ": the waiting line under the result";
    h.RunFor(CloudSaveManager::kSaveResultSeconds - 0.5f);
    EXPECT_TRUE(PopUpShown()) << c.what;
    h.RunFor(1.0f);
    EXPECT_FALSE(PopUpShown()) << c.what;
    EXPECT_FALSE(Waiting()) << c.what;
  }
  // A restore's result stays for its OK: closing it ends the game.
  service.switches.commitFails = false;
  cloud.Save("N");
  h.Frames(3);
  cloud.Load("Y");
  h.Frames(3);
  ASSERT_TRUE(PopUpShown());
  EXPECT_FALSE(cloud.saveIngTxt.activeSelf());
  h.RunFor(10.0f);
  EXPECT_TRUE(PopUpShown());
}

TEST_F(CloudSaveTest, NotSignedInSavesLocallyOnly) {
  service.SignOut();
  cloud.Save("Y");
  h.Frames(3);
  EXPECT_TRUE(LocalFileExists());
  EXPECT_FALSE(PopUpShown());
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(service.VersionCount(CloudSaveManager::FILE_NAME), 0);
}

TEST_F(CloudSaveTest, AQuietSaveCommitsWithoutPopUpOrDate) {
  cloud.Save("N");
  h.Frames(3);
  EXPECT_EQ(service.VersionCount(CloudSaveManager::FILE_NAME), 1);
  EXPECT_FALSE(PopUpShown());
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(data.saveData.lastCloudSaveDate, "");
}

TEST_F(CloudSaveTest, FailuresEndWithAResultAndGiveTheControlsBack) {
  struct Case {
    const char* what;
    bool openFails, commitFails;
  };
  for (const Case& c : {Case{"open", true, false}, Case{"commit", false, true}}) {
    service.switches.openFails = c.openFails;
    service.switches.commitFails = c.commitFails;
    cloud.Save("Y");
    h.Frames(3);
    EXPECT_TRUE(PopUpShown()) << c.what;
    EXPECT_EQ(cloud.cloudCompleteTitleTxt.text(), "- 클라우드 저장 실패 -") << c.what;
    EXPECT_TRUE(h.Tap(cloud.cloudCompleteBtn[0]));
    EXPECT_FALSE(Waiting()) << c.what;
  }
}

TEST_F(CloudSaveTest, LoadWithNoCloudCopyChangesNothing) {
  gm.SetMoney(10);
  cloud.Load("Y");
  h.Frames(3);
  EXPECT_EQ(gm.Money(), 10);
  EXPECT_FALSE(PopUpShown());
  EXPECT_FALSE(Waiting());
}

// Signed out, Load takes the local file, and the player chose it: every value it holds comes back, those
// the store keeps (the money, the quest line, the group room's date, ...) as much as the rooms' own,
// however much the game changed since.
TEST_F(CloudSaveTest, ASignedOutLoadAfterLaterChangesBringsBackEverySavedValue) {
  using Json = nlohmann::ordered_json;
  service.SignOut();
  gm.SetMoney(900);
  gm.SetPopularity(40);
  data.SaveDataToJson();
  const Json saved = Json::parse(*DecodeSaveFile(*[&] {
    data.WaitForSaveFile();
    return h.owned.dataFolder->ReadAllText(DataManager::kFileName);
  }()));

  // Later play changes every member: numbers move on, flags flip, dates go back a day.
  auto changed = [](const Json& v) -> Json {
    if (v.is_boolean()) return !v.get<bool>();
    if (v.is_number_integer()) return v.get<int64_t>() + 1;
    if (v.is_number_float()) return v.get<double>() + 0.5;
    if (v.is_string()) return v.get<std::string>().empty() ? std::string("20260301") : "x" + v.get<std::string>();
    return v;
  };
  Json later = saved;
  for (auto& [name, value] : later.items()) {
    if (value.is_array()) {
      for (auto& entry : value) entry = changed(entry);
    } else {
      value = changed(value);
    }
  }
  later["ExitDate"] = "20260301";
  std::optional<SaveData> record = WholeSaveFromJsonText(later.dump(2), data.saveBlocks);
  ASSERT_TRUE(record);
  data.saveData = *record;
  data.LoadDataGenerate();
  h.Frames(2);
  ASSERT_EQ(gm.Money(), 901);

  cloud.Load("Y");  // at once: nothing to wait for
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(gm.Money(), 900);
  EXPECT_EQ(gm.Popularity(), 40);
  data.SaveDataGenerate();
  const Json back = Json::parse(SaveDataToJsonText(data.saveData, data.saveBlocks));
  for (const auto& [name, value] : saved.items()) {
    if (name == "timeAfterLastPlay" || name == "StoreGeneration" || name == "continueAdCnt" ||
        name == "buyPopUpLevel" || name == "lastCloudSaveDate") {
      continue;  // written by the save alone, never read back
    }
    if (name == "PurchaseGrants") {  // a granted purchase is never forgotten, so never granted twice
      EXPECT_EQ(back[name], later[name]);
      continue;
    }
    if (value.is_array()) {  // a list its owner has grown since keeps the file's entries first
      ASSERT_GE(back[name].size(), value.size()) << name;
      EXPECT_EQ(Json(std::vector<Json>(back[name].begin(), back[name].begin() + value.size())), value) << name;
    } else {
      EXPECT_EQ(back[name], value) << name;
    }
  }
}

TEST_F(CloudSaveTest, LoadRestoresTheCloudCopyWritesTheFileAndEndsTheGame) {
  gm.SetMoney(900);
  h.scene->itemManager->bookCafeItemBuyBool[7] = true;
  cloud.Save("N");
  h.Frames(3);
  gm.SetMoney(1);
  h.scene->itemManager->bookCafeItemBuyBool[7] = false;
  data.SaveDataToJson();

  cloud.Load("Y");
  h.Frames(3);
  EXPECT_EQ(gm.Money(), 900);
  EXPECT_TRUE(h.scene->itemManager->bookCafeItemBuyBool[7]);
  ASSERT_TRUE(PopUpShown());
  EXPECT_TRUE(cloud.cloudCompleteBtn[1].activeSelf());
  EXPECT_FALSE(cloud.cloudCompleteBtn[0].activeSelf());
  // The file already holds the restored state (once its writer is done), so a kill now loses nothing.
  data.WaitForSaveFile();
  const auto file = DecodeSaveFile(*h.owned.dataFolder->ReadAllText(DataManager::kFileName));
  ASSERT_TRUE(file);
  EXPECT_EQ(nlohmann::json::parse(*file)["Money"], 900);

  EXPECT_TRUE(h.Tap(cloud.cloudCompleteBtn[1]));
  EXPECT_TRUE(h.engine.QuitRequested());
}

// Played from the dialog by taps: the waiting line and the result show over the dialog, the result takes the
// taps where it covers it, and the back key closes a save's result but leaves a restore's for its OK.
TEST_F(CloudSaveTest, TheDialogsWaitAndResultShowOverIt) {
  UIManager& ui = *h.scene->uIManager;
  platform::HeadlessScreen screen(540, 960);
  const auto press = [&](platform::GameObject button) {
    ASSERT_TRUE(Reaches(h, button)) << button.name();
    const platform::Vec3 at = button.position();
    h.engine.input.InjectTouch(platform::TouchPhase::Began, {at.x, at.y});
    h.Frames(1);
    h.engine.input.InjectTouch(platform::TouchPhase::Ended, {at.x, at.y});
    h.Frames(1);
  };
  const auto above = [&](platform::GameObject a, platform::GameObject b) {
    return a.GetSiblingIndex() > b.GetSiblingIndex();
  };
  const auto backKey = [&] {
    h.engine.input.InjectKey(platform::Key::Escape, true);
    h.Frames(1);
    h.engine.input.InjectKey(platform::Key::Escape, false);
    h.Frames(2);
  };
  h.scene->uIManager->NoticeSetUIExit();
  for (const char* what : {"save", "load"}) {
    SCOPED_TRACE(what);
    const bool save = std::string(what) == "save";
    ui.CloudUICall(save ? "Save" : "Load");
    h.Frames(1);
    press(ui.cloudSaveLoadBtn[save ? 0 : 1]);
    ASSERT_TRUE(cloud.saveIngTxt.activeInHierarchy());
    EXPECT_TRUE(above(cloud.saveIngTxt, ui.cloudUISet)) << "the waiting line is drawn over the dialog";
    EXPECT_FALSE(ui.cloudSaveLoadBtn[save ? 0 : 1].interactable()) << "the dialog waits";
    screen.Draw(h.engine.objects);
    EXPECT_TRUE(screen.SavePng(::testing::TempDir() + "cloud_" + what + "_waiting.png"));
    h.Frames(3);
    ASSERT_TRUE(PopUpShown());
    EXPECT_TRUE(ui.cloudUISet.activeInHierarchy());
    EXPECT_TRUE(above(cloud.cloudCompleteSet, ui.cloudUISet));
    EXPECT_TRUE(above(cloud.cloudCompleteFadeBlack, ui.cloudUISet)) << "the dialog lies under the result's dimming";
    EXPECT_TRUE(Reaches(h, cloud.cloudCompleteBtn[save ? 0 : 1]));
    EXPECT_EQ(cloud.cloudCompleteTitleTxt.text(), save ? "- 클라우드 저장 완료 -" : "- 클라우드 복원 완료 -");
    screen.Draw(h.engine.objects);
    EXPECT_TRUE(screen.SavePng(::testing::TempDir() + "cloud_" + what + "_result.png"));
    backKey();
    EXPECT_EQ(PopUpShown(), !save) << "a save's result closes by the back key, a restore's waits for its OK";
    EXPECT_TRUE(ui.cloudUISet.activeInHierarchy());
  }
  ASSERT_TRUE(TouchAt(h, cloud.cloudCompleteBtn[1]));
  EXPECT_TRUE(h.engine.QuitRequested());
}

TEST_F(CloudSaveTest, ACloudCopyThatIsNotJsonRestoresNothing) {
  ASSERT_TRUE(service.AddConflictingVersion(CloudSaveManager::FILE_NAME, {'e', 'y', 'J', '9'}, 1e9, 1));
  gm.SetMoney(55);
  cloud.Load("Y");
  h.Frames(3);
  EXPECT_EQ(gm.Money(), 55);
  EXPECT_FALSE(PopUpShown());
  EXPECT_FALSE(Waiting());
}

}  // namespace
}  // namespace game
