/*
 * Runs the shell around the game's rooms: a per-frame check of the network, the back key and typed
 * coupon text, plus the windows for notices, options, cloud save, rating, language and quitting.
 * Awake measures the screen and adjusts the cafe, then Start launches the checking routine and
 * opens the notice if one is due. MovePlace is where swipes, the back key and other callers change
 * rooms; it records nowPlace, reorders the room roots and lets the scene run the arrival steps.
 * Several windows share the scene's one dim, so the order in which they open and close matters.
 */
#include "frame/UIManager.h"

#include <array>
#include <optional>

#include "frame/DataManager.h"
#include "frame/GameManager.h"
#include "frame/SwipeControlsManager.h"
#include "frame/shell_tables.h"
#include "frame/url_escape.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/engine.h"
#include "platform/phone.h"
#include "platform/reachability.h"
#include "platform/tween.h"
#include "platform/sound.h"
#include "platform/localization.h"
#include "platform/localized_text.h"

namespace game {

namespace {

// One text per language: Korean, English, Japanese, Simplified Chinese, Traditional Chinese. The
// other two tables keep the same order, as Pick chooses from any of them, and the first entry is
// the fallback when it finds none.
const std::array<std::string, 5> kSaveFailLine = {
    "기기에 기록할 수 없어서 진행 상황을 저장할 수 없다냥.\n저장 공간을 확인해 달라냥.",
    "Your progress cannot be saved: the game cannot write to this device.\nPlease check its free space. Meow.",
    "端末に書き込めないので、進行状況を保存できないにゃん。\n空き容量を確認してにゃん。",
    "无法写入设备，游戏进度不能保存喵~\n请检查存储空间喵~",
    "無法寫入裝置，遊戲進度不能儲存喵~\n請檢查儲存空間喵~",
};

const std::array<std::string, 5> kFileSetAsideLine = {
    "저장 파일을 읽을 수 없어서 지우지 않고 따로 보관해 두었다냥.\n그 전에 보관한 사본으로 이어서 한다냥.",
    "The save file could not be read, so it was kept aside, not deleted.\nYour game goes on from the copy kept before it. Meow.",
    "セーブファイルが読めなかったので、消さずに別に取っておいたにゃん。\nその前の控えから続けるにゃん。",
    "无法读取存档文件，已另行保存，没有删除喵~\n将从之前保留的副本继续游戏喵~",
    "無法讀取存檔檔案，已另行保存，沒有刪除喵~\n將從之前保留的副本繼續遊戲喵~",
};

const std::array<std::string, 5> kStoreSetAsideLine = {
    "저장된 값 파일이 손상되어 따로 보관해 두었다냥.\n저장 파일에서 다시 만들었다냥.",
    "The file of saved values was damaged, so it was kept aside.\nIt has been made again from the save file. Meow.",
    "保存された値のファイルが壊れていたので、別に取っておいたにゃん。\nセーブファイルから作り直したにゃん。",
    "保存数值的文件已损坏，已另行保存喵~\n已从存档文件重新建立喵~",
    "儲存數值的檔案已損壞，已另行保存喵~\n已從存檔檔案重新建立喵~",
};

}  // namespace

UIManager::UIManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  // Registered by name because Retry starts the routine, and the routine stops itself, through
  // that string.
  RegisterRoutine("RetryCorutine", [this](const platform::RoutineArg&) { return RetryCorutine(); });
}

void UIManager::Awake() {
  GetScheduler()->RegisterUpdate(this);
  width = services().screenSize ? services().screenSize().first : 1080;
  // Depends on width, so it has to follow the line that reads it.
  WideScreenLayout();
}

void UIManager::LateUpdate() { windows.Restack(); }

void UIManager::WideScreenLayout() {
  // The wide screen's cafe: tables lower, cushions higher, the cats' target further right.
  if (width == 1440) {
    for (size_t i = 0; i < tableSet.size(); ++i) {
      platform::Vec3 table = tableSet[i].localPosition();
      tableSet[i].SetLocalPosition({table.x, -90, table.z});
      // Cushions are paired with tables by index; a table without a cushion is still moved.
      if (i < sittingCusion.size()) {
        platform::Vec3 cushion = sittingCusion[i].localPosition();
        sittingCusion[i].SetLocalPosition({cushion.x, 80, cushion.z});
      }
    }
    if (!catTargetMove.empty()) {
      platform::Vec3 target = catTargetMove[0].localPosition();
      // Only the first target moves, and only its x changes.
      catTargetMove[0].SetLocalPosition({150, target.y, target.z});
    }
  }
}

void UIManager::Start() {
  uiCheckInitCorutine = StartCoroutine(UiCheckInitCorutine());
  // The notice waits until the tutorial is finished and no longer appears once the player has
  // closed it.
  if (!noticeBool107 && scene().questManager->tutorialClearBool) NoticeSetUICall();
  // From here on NoticeHoldsScreen goes by the window itself and no longer by whether the notice
  // is still due.
  startNoticeChecked = true;
  // A player who has not seen the rating prompt yet: its play-time count runs from now on, every frame
  // just after the frame's checks (in the same routine, so a frame costs one resume for both).
  if (!appraisalBool) {
    // Hands the counting to the routine's loop; the direct call below is the count's first step.
    appraisalCounting_ = true;
    AppraiSalCheckInit();
  }
}

void UIManager::UiCheckInit() {
  InternetBool();
  const platform::Input& input = services().engine->input;
  if (input.GetKeyDown(platform::Key::Escape)) BackKey();
  // Typed keys reach the coupon only while the notice window is really visible, parents included.
  // Backspace is passed as a separate flag and counts even when no text was typed.
  if ((!input.inputString().empty() || input.GetKeyDown(platform::Key::Backspace)) && noticeSet.activeInHierarchy())
    scene().gameManager->TypeCoupon(input.inputString(), input.GetKeyDown(platform::Key::Backspace));
}

platform::Routine UIManager::UiCheckInitCorutine() {
  // The first step, at the start, is the checks alone: the count's first step follows the notice.
  UiCheckInit();
  co_await platform::Wait(0);
  while (true) {
    UiCheckInit();
    if (appraisalCounting_) AppraiSalCheckInit();
    co_await platform::Wait(0);
  }
}

void UIManager::InternetBool() {
  // Losing the connection opens the window by itself, but regaining it only sets the flag. The
  // window stays up until the player taps retry.
  if (services().reachability->Current() == platform::NetworkReachability::NotReachable) {
    internetBool = false;
    internetNoticeSet.SetActive(true);
    internetNoticeSetFadeBlack.SetActive(true);
  } else {
    internetBool = true;
  }
}

void UIManager::Retry() { StartCoroutine("RetryCorutine"); }

platform::Routine UIManager::RetryCorutine() {
  internetNoticeSet.SetActive(false);
  internetNoticeSetFadeBlack.SetActive(false);
  // Checked right after hiding: while still offline this puts the window back within the same
  // step, and once online it stays hidden.
  InternetBool();
  co_await platform::Wait(1.0f);
  // The per-frame check keeps internetBool current during the one-second wait, so this shows the
  // state at its end, not the one at the tap.
  internetNoticeSet.SetActive(!internetBool);
  internetNoticeSetFadeBlack.SetActive(!internetBool);
  StopCoroutine("RetryCorutine");
}

void UIManager::BackKey() {
  // A window open over the place is closed first, as its close button closes it. Away from the cafe floor the
  // key goes back as the place's back button does; on the floor, with another window open or with the quit
  // question already up, it offers to save and quit.
  if (!saveExitFadeBlack.activeSelf() && windows.CloseTop()) return;
  if (!saveExitFadeBlack.activeSelf() && scene().swipeControlsManager->GoBack()) return;
  // Each step above returns when it succeeds, so one press does one thing and the quit question
  // comes last.
  SaveNExitUICall();
}

void UIManager::SaveNExitUICall() {
  // Over everything, a line of the dialogue box too: its answer must not lie under the speaker.
  saveExitFadeBlack.SetAsLastSibling();
  // Raised after the dim: where the two share a parent, the reverse order would put the dim over
  // the question.
  saveExitSet.SetAsLastSibling();
  saveExitFadeBlack.SetActive(true);
  // The dim blocks the screen at once, while the question grows to full size over half a second.
  services().tweens->DOScale(saveExitSet, 1.0f, 0.5f);
}

void UIManager::SaveNExit() {
  // The order counts: the play date is updated before the save so that the save can include it,
  // and quitting is requested only after the save call has returned.
  scene().gameManager->UpdateLastPlayDate();
  scene().dataManager->SaveDataToJson();
  services().engine->RequestQuit();
}

// Picture 1 stands for alarms on and picture 0 for off. PushMsgBool reads the setting back from
// these pictures, so they must match alramBool before the window is shown.
void UIManager::OptionUICall() {
  alramImg[1].SetActive(alramBool);
  alramImg[0].SetActive(!alramBool);
  scene().fadeBlack.SetActive(true);
  optionSet.SetActive(true);
}

// The visible picture is itself the state: 0 and 1 are effects on and off, 2 and 3 music on and
// off. With picture 0 showing, a tap sets the effects volume to 0 and swaps to picture 1. Any
// other button name changes nothing.
void UIManager::SoundManager(const std::string& btnType) {
  platform::Sound& sound = *services().sound;
  if (btnType == "sfxBtn") {
    const bool on = soundImage[0].activeSelf();
    sound.SetEffectsVolume(on ? 0.0f : 1.0f);
    soundImage[0].SetActive(!on);
    soundImage[1].SetActive(on);
  } else if (btnType == "bgmBtn") {
    const bool on = soundImage[2].activeSelf();
    sound.SetMusicVolume(on ? 0.0f : 1.0f);
    soundImage[2].SetActive(!on);
    soundImage[3].SetActive(on);
  }
}

void UIManager::PushMsgBool() {
  // The off picture showing means this tap switches alarms on, and the reverse.
  const bool switchOn = alramImg[0].activeSelf();
  alramBool = switchOn;
  alramImg[0].SetActive(!switchOn);
  alramImg[1].SetActive(switchOn);
}

void UIManager::CloudUICall(const std::string& status) {
  scene().fadeBlack.SetActive(true);
  // Closes just the options panel. The dim stays up because the cloud window now needs it, and
  // CloudUIExit takes it down.
  OptionUIExit();
  cloudUISet.SetActive(true);
  const bool save = status == "Save";
  const shell_tables::CloudTexts* texts = shell_tables::CloudDialogTexts(services().localization->CurrentLanguage());
  // Without texts for the current language the labels keep what they had; the buttons below are
  // still set.
  if (texts) {
    cloudTitleTxt.SetText(save ? texts->saveTitle : texts->loadTitle);
    cloudDescTxt.SetText(save ? texts->saveDesc : texts->loadDesc);
  }
  // Button 0 saves and button 1 loads. Any status other than "Save" opens the load form.
  cloudSaveLoadBtn[0].SetActive(save);
  cloudSaveLoadBtn[1].SetActive(!save);
}

void UIManager::AppraiSalCheckInit() {
  if (appraisalBool) return;
  // The count stops once it reaches kAppraisalSeconds, so with frames shorter than a second it
  // rests inside the one-second window tested below. If pop-ups are held off at that moment, the
  // prompt opens on the first frame that allows it.
  if (appraisalTime < kAppraisalSeconds) appraisalTime += services().engine->scheduler.DeltaTime();
  if (appraisalTime >= kAppraisalSeconds && appraisalTime < kAppraisalSeconds + 1.0f && !scene().PopUpsHeldOff()) {
    AppraisalUICall();
  }
}

void UIManager::AppraisalUICall() {
  appraisalSet.SetActive(true);
  appraisalSetFadeBlack.SetActive(true);
  // Set on opening, not on closing, so the count ends here and the prompt does not come up again
  // even if it is left unanswered.
  appraisalBool = true;
}

void UIManager::AppraisalUIExit() {
  appraisalSet.SetActive(false);
  appraisalSetFadeBlack.SetActive(false);
  appraisalBool = true;
}

void UIManager::AppraisalURl() {
  services().phone->OpenURL(links.storeURL);
  appraisalSet.SetActive(false);
  appraisalSetFadeBlack.SetActive(false);
  appraisalBool = true;
}

void UIManager::BlogLinkNotice() { services().phone->OpenURL(links.noticeURL); }

void UIManager::BlogLink() { services().phone->OpenURL(links.blogURL); }

std::string UIManager::EscapeURL(const std::string& url) { return PercentEncode(url); }

void UIManager::MailAddress() {
  const platform::DeviceInfo device = services().phone->Device();
  const std::string subject =
      EscapeURL(std::string(shell_tables::MailSubject(services().localization->CurrentLanguage())));
  // Escaped as a whole, so that line breaks, or an '&' in a device name, stay part of the body
  // instead of splitting the mail link. The joining "&body=" must stay unescaped for the same
  // reason.
  const std::string body = EscapeURL("\n\n\n\n________Device Model : " + device.deviceModel + "\n\nDevice OS : " +
                                     device.operatingSystem + "\n\nNow VerSion : " + device.appVersion +
                                     "\n\n________");
  services().phone->OpenURL("mailto:" + links.supportMail + "?subject=" + subject + "&body=" + body);
}

void UIManager::LocalizationUiCall() {
  localizationSet.SetActive(true);
  localizationSetFadeBlack.SetActive(true);
}

void UIManager::LocalizationUiExit() {
  localizationSet.SetActive(false);
  localizationSetFadeBlack.SetActive(false);
}

void UIManager::MoreViewMove(int viewIndex) {
  std::vector<platform::GameObject>* lists[] = {&bookCafeContent, &kitchenContent, &comicBookContent};
  // Checked before lists is indexed, as it has three entries and viewIndex / 2 picks one.
  if (viewIndex < 0 || viewIndex > 5) return;
  // Even indexes slide the list to one side and odd ones to the other. Index 3 is 3 / 2 = 1, the
  // kitchen list, with remainder 1, so it moves to x = 230.
  const float x = viewIndex % 2 == 0 ? -230.0f : 230.0f;
  for (const platform::GameObject& element : *lists[viewIndex / 2]) services().tweens->DOLocalMoveX(element, x, 0.5f);
}

void UIManager::SaveTest() { saveTest.SetActive(true); }

void UIManager::SaveTestExit() { saveTest.SetActive(false); }

platform::GameObject UIManager::PlaceRoot(place_tables::Place place) const {
  using P = place_tables::Place;
  switch (place) {
    case P::Kitchen: return kitchenSet;
    case P::BookCafe: return bookCafeSet;
    case P::GroupRoom: return groupRoomSet;
    case P::ComicBook: return comicBookSet;
    case P::Launderette: return launderetteSet;
    case P::Garret: return garretSet;
    case P::SilverVine: return silverVineSet;
  }
  // Reached only by a value outside the enum; the result is an empty object.
  return {};
}

void UIManager::MovePlace(const std::string& Place) {
  // Recorded before the scene is told, so arrival steps that read nowPlace already see the new
  // room.
  nowPlace = Place;
  services().sound->PostEvent("Click");
  const std::optional<place_tables::Place> place = place_tables::PlaceOf(Place);
  // A name that is not in the place table reorders nothing and runs no arrival steps.
  if (!place) return;
  const auto& order = place_tables::SiblingOrder(*place);
  // Indexes are given out from 0 upwards, so placing one root does not disturb those already
  // placed, and the last entry of the order ends up in front.
  for (int i = 0; i < place_tables::kPlaceCount; ++i) PlaceRoot(order[static_cast<size_t>(i)]).SetSiblingIndex(i);
  // Each room does its own arrival steps.
  scene().EnterPlace(Place);
}

void UIManager::OnPlaceEnter(const std::string& place) {
  // The launderette's machines take no touches while the player stands in it.
  if (place_tables::PlaceOf(place) == place_tables::Place::Launderette) {
    for (const platform::GameObject& collider : boxColliders) collider.SetActive(false);
  }
}

void UIManager::NoticeSetUICall() {
  noticeSetFadeBlack.SetActive(true);
  noticeSet.SetActive(true);
}

void UIManager::NoticeSetUIExit() {
  noticeSetFadeBlack.SetActive(false);
  noticeSet.SetActive(false);
  noticeBool107 = true;  // closed: the start-up no longer shows it
  // Comes after the window is hidden and the flag is set, so NoticeHoldsScreen is already false
  // when the check-in board opens.
  AfterNotice();
}

bool UIManager::NoticeHoldsScreen() const {
  // Covers the time before Start has run: a manager that asks earlier learns that the notice is
  // about to open, though its window is not up yet.
  const bool dueAtStart = !startNoticeChecked && !noticeBool107 && scene().questManager->tutorialClearBool;
  return noticeSet.activeSelf() || dueAtStart;
}

void UIManager::AfterNotice() {
  // A check-in board held back by the notice comes up now, not at the next half-minute check.
  MissionManager& missions = *scene().missionManager;
  if (missions.dayCheckPopUpWaitBool) missions.CheckInPopUpOpen();
}

void UIManager::SaveNoticeCall(SaveNotice notice) {
  const std::array<std::string, 5>& texts = notice == SaveNotice::kCannotWrite    ? kSaveFailLine
                                            : notice == SaveNotice::kFileSetAside ? kFileSetAsideLine
                                                                                  : kStoreSetAsideLine;
  const std::string* line = services().localization->Pick(texts);
  const std::string text = line != nullptr ? *line : texts[0];
  // If a message is already showing, the new one is added below it after a blank line, so two
  // problems found together can both be read. Text left in a hidden label is replaced.
  saveFailTxt.SetText(saveFailTxt.activeSelf() && !saveFailTxt.text().empty() ? saveFailTxt.text() + "\n\n" + text : text);
  saveFailTxt.SetActive(true);
  // The message label has no window of its own to open; the notice window is opened to carry it.
  NoticeSetUICall();
}

void UIManager::WriteShellTexts() {
  for (const ShellLabel& l : shellLabels) {
    const auto& texts = shell_tables::ShellText(l.key);
    const std::string* text = services().localization->Pick(texts);
    // A label with no text for the current language falls back to the first entry, Korean in this
    // file's own tables.
    l.label.SetText(text ? *text : texts[0]);
  }
}

void UIManager::ApplyLanguage(const std::string& _Language) {
  // Has to come first, because the relabelling and WriteShellTexts below both read the current
  // language.
  services().localization->TrySetKnownLanguage(_Language);
  // Every label built with its five texts follows at once; the lists' names and prices come after.
  platform::RelabelAll(services().engine->objects, services().localization->CurrentLanguage());
  WriteShellTexts();
  // Each room rewrites the texts it built.
  scene().LanguageChanged();
  LocalizationUiExit();
}

void UIManager::OptionUIExit() { optionSet.SetActive(false); }

void UIManager::SaveNExitUIExit() {
  // The dim goes at once, so the game takes taps again while the question is still shrinking.
  saveExitFadeBlack.SetActive(false);
  services().tweens->DOScale(saveExitSet, 0.0f, 0.5f);
}

void UIManager::CloudUIExit() {
  scene().fadeBlack.SetActive(false);
  cloudUISet.SetActive(false);
}

// A tap on the shared dim closes this room's windows.
void UIManager::OnDimTapped() {
  // Closes all three without asking which is open; hiding a panel that is already hidden changes
  // nothing. CloudUIExit is the one that also takes down the shared dim.
  OptionUIExit();
  SaveNExitUIExit();
  CloudUIExit();
}

}  // namespace game
