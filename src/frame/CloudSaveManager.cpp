/*
 * Carries the whole save between the game and one named file in the player's cloud saves. Save and
 * Load lock the controls and open that same file; isSaving tells their common callback which way
 * to go. Saving gathers the values through saveBlocks and commits them as JSON bytes, while
 * loading reads the bytes, checks them, restores the values and then writes the local file. Each
 * path that locked the controls must end in ShowResult or CloudCompleteSaveUIExit, or the player
 * would be left with dead buttons.
 */
#include "frame/CloudSaveManager.h"

#include <array>
#include <cstdio>

#include "frame/DataManager.h"
#include "frame/SaveJson.h"
#include "frame/TimeServer.h"
#include "frame/UIManager.h"
#include "items/ItemManager.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "platform/saved_games.h"

namespace game {

namespace {

using Texts = std::array<std::string, 5>;

const Texts kSaving = {"저 장 중 입니다.\n잠시만 기다려 주세요.", "Saving your game.\nPlease wait a moment.",
                       "保存中です.\n少々お待ちください.", "保存中.\n请稍等.", "保存中.\n請稍等."};
const Texts kRestoring = {"클라우드 복원중 입니다.\n잠시만 기다려 주세요.",
                          "Restoring from the cloud.\nPlease wait a moment.", "クラウドを復元中です.\n少々お待ちください.",
                          "正在恢复云端.\n请稍等.", "正在恢復雲端.\n請稍等."};
const Texts kSavedTitle = {"- 클라우드 저장 완료 -", "- Cloud save complete -", "- クラウド保存完了 -", "- 云存储完成 -",
                           "- 雲存儲完成 -"};
const Texts kSavedDesc = {"클라우드 저장을 성공하였습니다.", "Your game was saved to the cloud.", "クラウド保存に成功しました.",
                          "云存储成功.", "雲存儲成功."};
const Texts kSaveFailedTitle = {"- 클라우드 저장 실패 -", "- Cloud save failed -", "- クラウド保存失敗 -",
                                "- 云存储失败 -", "- 雲存儲失敗 -"};
const Texts kSaveFailedDesc = {
    "클라우드 저장을 실패하였습니다.\n인터넷 연결 확인 후 게임을 재 실행후 다시 시도 해주세요.",
    "The cloud save failed.\nPlease check your internet connection, restart the game and try again.",
    "クラウド保存に失敗しました.\nインターネット接続確認後,ゲームを再実行してからもう一度実行してください.",
    "保存云失败.\n请确认网络连接后重新运行游戏后再试.", "保存雲失敗.\n請確認網絡連接後重新運行遊戲後再試."};
const Texts kRestoredTitle = {"- 클라우드 복원 완료 -", "- Cloud restore complete -",
                              "- クラウドデータの復元に成功しました -", "- 云端修复完成 -", "- 雲端修復完成 -"};
const Texts kRestoredDesc = {"클라우드 데이터 복원에 성공하였습니다.\n게임이 종료됩니다. 다시 실행해주세요.",
                             "Your cloud data has been restored.\nThe game will now close. Please start it again.",
                             "クラウドデータの復元に成功しました.\nゲームが終了します. ゲームをまた始めてください.",
                             "云数据修复成功.\n请重新运行", "雲數據修復成功.\n請重新運行."};

// When Pick finds no text for the language, the label keeps what it showed before.
void SetPicked(const platform::Localization& language, platform::GameObject label, const Texts& texts) {
  if (const std::string* text = language.Pick(texts)) label.SetText(*text);
}

// The fields are padded with zeros, so a four-digit year gives 19 characters, well inside the
// buffer, and such texts sort in time order.
std::string DateTimeText(const platform::DateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.Year(), t.Month(), t.Day(), t.Hour(),
                t.Minute(), t.Second());
  return text;
}

}  // namespace

CloudSaveManager::CloudSaveManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

void CloudSaveManager::Awake() {
  // ShowResult starts this method by name after a delay, so the name here must match the one in
  // Invoke and CancelInvoke.
  RegisterMethod("CloudCompleteSaveUIExit", [this] { CloudCompleteSaveUIExit(); });
  platform::SavedGamesService& cloud = *services().savedGames;
  cloud.Configure(/*enableSavedGames=*/true, /*debugLog=*/true);
  // The answer is not kept: Save and Load each ask IsAuthenticated when they run.
  cloud.Authenticate(/*silent=*/false, [](bool) {});
}

// Adds the time since the last count to the stored total, then moves the mark so that no stretch
// counts twice. With 100 stored, the mark at 40 and the clock at 65, the total becomes 125; a
// second call at 65 adds nothing.
double CloudSaveManager::PlayedSeconds() {
  platform::KeyValueStore& store = *services().store;
  const double now = services().engine->scheduler.Time();
  const double total = static_cast<double>(store.GetFloat(kPlayedSecondsKey)) + (now - playedCountedUntil_);
  playedCountedUntil_ = now;
  store.SetFloat(kPlayedSecondsKey, static_cast<float>(total));
  return total;
}

void CloudSaveManager::Save(const std::string& status) {
  saveStatus = status;
  platform::SavedGamesService& cloud = *services().savedGames;
  const bool signedIn = cloud.IsAuthenticated();
  DataManager& data = *scene().dataManager;
  // The local save comes before the sign-in check, so a player who is not signed in still gets
  // one. The return below happens before the controls are locked, so it has nothing to undo.
  data.SaveDataToJson();
  if (!signedIn) return;
  data.LoadPlayerDataToJson();

  saveIngTxt.SetActive(true);
  SetPicked(*services().localization, saveIngTxt, kSaving);
  scene().fadeBlack.SetInteractable(false);
  for (const platform::GameObject& button : saveLoadBtn) button.SetInteractable(false);

  // Set before the open, because OnSavedGameOpened reads it to tell a save from a restore.
  isSaving = true;
  cloud.OpenWithAutomaticConflictResolution(
      FILE_NAME, platform::DataSource::ReadCacheOrNetwork, platform::ConflictResolutionStrategy::UseLongestPlaytime,
      [this](platform::SavedGameRequestStatus s, const platform::SavedGameMetadata& game) { OnSavedGameOpened(s, game); });
}

void CloudSaveManager::Load(const std::string& status) {
  // Buttons 1 and 2 are used, so the list needs at least three entries; a shorter one is left
  // alone.
  if (saveLoadBtn.size() > 2) {
    saveLoadBtn[1].SetInteractable(false);
    saveLoadBtn[2].SetInteractable(false);
  }
  saveIngTxt.SetActive(true);
  SetPicked(*services().localization, saveIngTxt, kRestoring);
  loadStatus = status;
  scene().fadeBlack.SetInteractable(false);

  platform::SavedGamesService& cloud = *services().savedGames;
  // Without a sign-in the cloud is not asked at all, and the restore is left to DataManager.
  if (!cloud.IsAuthenticated()) {
    scene().dataManager->LoadChosenByPlayer();
    CloudCompleteSaveUIExit();  // nothing to wait for: the controls come back
    return;
  }
  isSaving = false;
  cloud.OpenWithAutomaticConflictResolution(
      FILE_NAME, platform::DataSource::ReadCacheOrNetwork, platform::ConflictResolutionStrategy::UseLongestPlaytime,
      [this](platform::SavedGameRequestStatus s, const platform::SavedGameMetadata& game) { OnSavedGameOpened(s, game); });
}

void CloudSaveManager::OnSavedGameOpened(platform::SavedGameRequestStatus status,
                                         const platform::SavedGameMetadata& game) {
  platform::SavedGamesService& cloud = *services().savedGames;
  const bool opened = status == platform::SavedGameRequestStatus::Success;
  if (isSaving) {
    if (!opened) {
      scene().dataManager->SaveDataToJson();
      ShowResult(0);  // the save did not reach the cloud: say so, and give the controls back
      SetPicked(*services().localization, cloudCompleteTitleTxt, kSaveFailedTitle);
      SetPicked(*services().localization, cloudCompleteDescTxt, kSaveFailedDesc);
      return;
    }
    // Must run before the conversion to text, which reads myData.
    SaveDataGenerate();
    myData_String = SaveDataToJsonText(myData, saveBlocks);
    // The bytes are the JSON text as it stands, with no terminator or header;
    // OnSavedGameDataReadComplete turns them back the same way.
    myData_Binary.assign(myData_String.begin(), myData_String.end());
    platform::SavedGameMetadataUpdate update;
    // The file is opened with UseLongestPlaytime, so this total is what lets a conflict between
    // two copies be settled.
    update.totalTimePlayedSeconds = PlayedSeconds();
    cloud.CommitUpdate(game, update, myData_Binary,
                       [this](platform::SavedGameRequestStatus s, const platform::SavedGameMetadata&) {
                         OnSavedGameDataWrittenComplete(s);
                       });
    return;
  }
  if (!opened) {
    scene().dataManager->LoadChosenByPlayer();
    CloudCompleteSaveUIExit();
    return;
  }
  cloud.ReadBinaryData(game, [this](platform::SavedGameRequestStatus s, const std::vector<uint8_t>& data) {
    OnSavedGameDataReadComplete(s, data);
  });
}

void CloudSaveManager::OnSavedGameDataReadComplete(platform::SavedGameRequestStatus status,
                                                   const std::vector<uint8_t>& data) {
  // A successful read with no bytes counts as no copy, so the empty text never reaches the parser.
  if (status != platform::SavedGameRequestStatus::Success || data.empty()) {
    CloudCompleteSaveUIExit();  // no cloud copy: nothing changes, the controls come back
    return;
  }
  myData_String.assign(data.begin(), data.end());
  // A copy short of a whole game would wipe the player's: it changes nothing, as a missing one.
  std::optional<SaveData> record = WholeSaveFromJsonText(myData_String, saveBlocks);
  if (!record) {
    CloudCompleteSaveUIExit();
    return;
  }
  // The record replaces myData only once it has passed the check, and LoadDataGenerate then
  // restores from myData, so the order matters.
  myData = std::move(*record);
  LoadDataGenerate();
  // The file follows at once, so the store and the file never disagree after a kill.
  scene().dataManager->SaveDataToJson();
  // Only "Y" brings up the result window; another status gives the controls back without a
  // message.
  if (loadStatus == "Y") {
    ShowResult(1);
    SetPicked(*services().localization, cloudCompleteTitleTxt, kRestoredTitle);
    SetPicked(*services().localization, cloudCompleteDescTxt, kRestoredDesc);
  } else {
    CloudCompleteSaveUIExit();
  }
}

void CloudSaveManager::OnSavedGameDataWrittenComplete(platform::SavedGameRequestStatus status) {
  const platform::Localization& language = *services().localization;
  if (status != platform::SavedGameRequestStatus::Success) {
    ShowResult(0);
    SetPicked(language, cloudCompleteTitleTxt, kSaveFailedTitle);
    SetPicked(language, cloudCompleteDescTxt, kSaveFailedDesc);
    return;
  }
  if (saveStatus == "Y") {
    ShowResult(0);
    SetPicked(language, cloudCompleteTitleTxt, kSavedTitle);
    SetPicked(language, cloudCompleteDescTxt, kSavedDesc);
    // Set after the commit succeeded, so a failed save keeps the earlier date. The copy just sent
    // was built before this and carries the date SaveDataGenerate took from the UI manager.
    scene().dataManager->saveData.lastCloudSaveDate = DateTimeText(scene().timeServer->ServerTime());
  } else {
    CloudCompleteSaveUIExit();
  }
}

// Shows the result window with one of its two buttons: 0 for the outcome of a save, 1 for a
// finished restore. Callers set the title and text afterwards.
void CloudSaveManager::ShowResult(int button) {
  // The wait is over: its line goes, so it never stands under the result.
  saveIngTxt.SetActive(false);
  cloudCompleteFadeBlack.SetActive(true);
  cloudCompleteSet.SetActive(true);
  cloudCompleteBtn[0].SetActive(button == 0);
  cloudCompleteBtn[1].SetActive(button == 1);
  // A save's result closes by itself; a restore's waits for its OK, which ends the game.
  if (button == 0) Invoke("CloudCompleteSaveUIExit", kSaveResultSeconds);
}

// Lets every block write its part into myData, in block order. The record is not cleared first, so
// a field that no block writes keeps its earlier value.
void CloudSaveManager::SaveDataGenerate() {
  for (const SaveBlock& block : saveBlocks) {
    for (const auto& save : block.saves) save(myData);
  }
  // Comes after the blocks, so this date wins over one a block may have written.
  myData.lastCloudSaveDate = scene().uIManager->lastCloudSaveDate;
}

void CloudSaveManager::LoadDataGenerate() {
  for (const SaveBlock& block : saveBlocks) {
    for (const auto& restore : block.restores) restore(myData);
  }
  // Runs once, after the last block, so that it sees all the restored values together.
  scene().AfterRestore();
}

// Closes the result window and unlocks the controls. It also serves paths that never opened the
// window, where hiding it again changes nothing.
void CloudSaveManager::CloudCompleteSaveUIExit() {
  // If the window is closed before its timer runs out, the waiting call must go, or it could close
  // a later result too early and unlock the controls during another save.
  CancelInvoke("CloudCompleteSaveUIExit");
  scene().fadeBlack.SetInteractable(true);
  cloudCompleteFadeBlack.SetActive(false);
  cloudCompleteSet.SetActive(false);
  saveIngTxt.SetActive(false);
  for (const platform::GameObject& button : saveLoadBtn) button.SetInteractable(true);
}

// Leaves the controls locked, since the game is about to quit and start again from the restored
// save.
void CloudSaveManager::CloudCompleteLoadUIExit() {
  cloudCompleteFadeBlack.SetActive(false);
  cloudCompleteSet.SetActive(false);
  services().engine->RequestQuit();
}

}  // namespace game
