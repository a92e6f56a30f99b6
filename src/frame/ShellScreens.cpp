/*
 * Builds the shell's windows over the screens already on the canvas and stores their handles in
 * the UIManager, whose methods open and close them. BuildShellScreens runs the steps in order: the
 * new-marks, the windows, the refusal bar, the registration of the rooms' windows, and last the
 * texts. Labels with a text key are made blank and listed in the UIManager, so that one final call
 * fills them. The managers, the rooms' windows and the move buttons must exist beforehand. Button
 * listeners hold references to the managers and the scene, which therefore have to outlive the
 * buttons.
 */
#include "frame/ShellScreens.h"

#include <algorithm>
#include <string>
#include <vector>

#include "frame/CaptureShare.h"
#include "frame/CloudSaveManager.h"
#include "frame/UIManager.h"
#include "frame/shell_tables.h"
#include "frame/window_tables.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/render/viewport.h"
#include "platform/ui_kit.h"
#include "scene/room_parts.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::World;
using namespace platform::ui;

namespace {


// A label whose text is the shell text `key`, rewritten in the player's language on every switch.
GameObject ShellLabel(World& w, UIManager& ui, const std::string& name, GameObject parent, platform::Vec3 at,
                      platform::Vec2 size, int fontSize, Color color, const char* key) {
  // Made blank on purpose: the entry added to shellLabels is what WriteShellTexts uses to fill it
  // at the end of the build.
  GameObject label = Label(w, name, parent, at, size, fontSize, color);
  ui.shellLabels.push_back({label, key});
  return label;
}

// The box is made without a caption, since a fixed one would not follow a language switch; the
// keyed label takes its place as a child.
GameObject ShellButton(World& w, UIManager& ui, const std::string& name, GameObject parent, platform::Vec3 at,
                       platform::Vec2 size, Color color, const char* key) {
  GameObject button = ButtonBox(w, name, parent, at, size, color);
  ShellLabel(w, ui, name + "Txt", button, {0, 0, 0}, size, 36, kWhite, key);
  return button;
}

// An on/off switch: two looks on one button, the first shown at start.
GameObject Switch(World& w, const std::string& name, GameObject parent, platform::Vec3 at, GameObject& onLook,
                  GameObject& offLook, bool onShown) {
  // The button's own image has zero alpha: it is there to take the tap, while the two looks drawn
  // over it show the state.
  GameObject button = ButtonBox(w, name, parent, at, {200, 90}, {1, 1, 1, 0});
  // The handle goes straight into the caller's field, which lets the UIManager swap the looks
  // later without searching for them.
  onLook = Panel(w, name + "On", button, {0, 0, 0}, {200, 90}, kGreenButton);
  Label(w, name + "OnTxt", onLook, {0, 0, 0}, {200, 90}, 38, kWhite, "ON");
  offLook = Panel(w, name + "Off", button, {0, 0, 0}, {200, 90}, kOffGrey);
  Label(w, name + "OffTxt", offLook, {0, 0, 0}, {200, 90}, 38, kWhite, "OFF");
  // Both looks cover the button completely, so they must let taps through to it.
  onLook.GetImage()->raycastTarget = false;
  offLook.GetImage()->raycastTarget = false;
  // Exactly one look is active from the start; code that flips the switch has to change both.
  onLook.SetActive(onShown);
  offLook.SetActive(!onShown);
  return button;
}

void BuildOptions(World& w, GameObject canvas, SceneContext& scene) {
  UIManager& ui = *scene.uIManager;
  GameObject optionBtn = ButtonBox(w, "OptionBtn", canvas, {-460, 520, 0}, {110, 110}, {0.98f, 0.94f, 0.86f, 0.95f},
                                   {}, "UI/Option");
  // `ui` is itself a reference, so the listener refers to the manager and stays valid after this
  // function returns.
  optionBtn.GetButton()->AddListener([&ui] { ui.OptionUICall(); });
  // A button of the screen's frame, like the top bar: drawn with it, under every window.
  if (GameObject topBar = canvas.Find("TopBar")) optionBtn.SetSiblingIndex(topBar.GetSiblingIndex() + 1);

  ui.optionSet = WindowFrame(w, "OptionSet", canvas, {0, 0, 0}, {880, 1340});
  ShellLabel(w, ui, "OptionTitle", ui.optionSet, {0, 590, 0}, {800, 80}, 50, kDarkBrown, "optionTitle");
  GameObject close = CloseButton(w, "OptionExitBtn", ui.optionSet, {390, 610, 0});
  // The X closes as a tap on the dim behind does: the dim goes too, or it would eat the next tap.
  close.GetButton()->AddListener([&ui, &scene] {
    ui.OptionUIExit();
    // This is the shared dim, not one belonging to the options window, so closing the window does
    // not by itself clear it.
    scene.fadeBlack.SetActive(false);
  });

  // The switches: effects and music start on (the facility's volumes), notifications as saved.
  struct Row {
    const char* key;
    float y;
  };
  // The heights are repeated in the Switch calls below, so a row moved here needs its switch moved
  // too.
  const Row rows[] = {{"sfx", 440}, {"bgm", 320}, {"alram", 200}};
  for (const Row& r : rows) ShellLabel(w, ui, std::string("Option_") + r.key, ui.optionSet, {-170, r.y, 0}, {400, 80}, 42, kInk, r.key);
  // In soundImage the on look comes before the off look: 0 and 1 for effects, 2 and 3 for music.
  GameObject sfx = Switch(w, "SfxBtn", ui.optionSet, {200, 440, 0}, ui.soundImage[0], ui.soundImage[1], true);
  sfx.GetButton()->AddListener([&ui] { ui.SoundManager("sfxBtn"); });
  GameObject bgm = Switch(w, "BgmBtn", ui.optionSet, {200, 320, 0}, ui.soundImage[2], ui.soundImage[3], true);
  bgm.GetButton()->AddListener([&ui] { ui.SoundManager("bgmBtn"); });
  // Here the order is reversed: index 1 is the on look and index 0 the off look. The off look is
  // the one shown at build.
  GameObject alram = Switch(w, "AlramBtn", ui.optionSet, {200, 200, 0}, ui.alramImg[1], ui.alramImg[0], false);
  alram.GetButton()->AddListener([&ui] { ui.PushMsgBool(); });

  struct Action {
    const char* name;
    const char* key;
    float x, y;
  };
  // Two columns of buttons 360 wide at -200 and 200, spanning -380 to -20 and 20 to 380, in rows
  // 140 apart.
  const Action actions[] = {
      {"CloudSaveBtn", "cloudSave", -200, 40},   {"CloudLoadBtn", "cloudLoad", 200, 40},
      {"LanguageBtn", "language", -200, -100},   {"BugReportBtn", "bugReport", 200, -100},
      {"BlogBtn", "blog", -200, -240},           {"SaveNExitBtn", "saveNExit", 200, -240},
      {"ShareShotBtn", "shareShot", -200, -380}, {"ShareTextBtn", "shareText", 200, -380},
  };
  for (const Action& a : actions) {
    GameObject b = ShellButton(w, ui, a.name, ui.optionSet, {a.x, a.y, 0}, {360, 110}, kGreenButton, a.key);
    // A string copy makes the comparisons below compare text rather than pointers, and gives each
    // listener its own name once the loop and table are gone.
    const std::string name = a.name;
    // One listener body serves all eight buttons and picks its action by name. A name changed in
    // the table but not here leaves a button that does nothing.
    b.GetButton()->AddListener([&scene, name] {
      UIManager& shell = *scene.uIManager;
      if (name == "CloudSaveBtn") shell.CloudUICall("Save");
      if (name == "CloudLoadBtn") shell.CloudUICall("Load");
      if (name == "LanguageBtn") shell.LocalizationUiCall();
      // What the phone did shows on screen: here it writes to the outbox folder.
      if (name == "BugReportBtn") {
        shell.MailAddress();
        shell.SayWhy(shell_tables::ShellText("phoneMailWritten"));
      }
      if (name == "BlogBtn") {
        shell.BlogLink();
        shell.SayWhy(shell_tables::ShellText("phoneLinkOpened"));
      }
      if (name == "SaveNExitBtn") shell.SaveNExitUICall();
      // Sharing reports its outcome through onShared, set below, so no message is shown here.
      if (name == "ShareShotBtn") scene.captureShare->ClickShare();
      if (name == "ShareTextBtn") scene.captureShare->Share();
    });
  }
  scene.captureShare->onShared = [&ui](bool shared) {
    ui.SayWhy(shell_tables::ShellText(shared ? "phoneShareWritten" : "phoneShareFailed"));
  };
  ui.optionSet.SetActive(false);
}

void BuildSaveExit(World& w, GameObject canvas, UIManager& ui) {
  // Made before the window, so it is the earlier sibling and lies behind it.
  ui.saveExitFadeBlack = WindowDim(w, "SaveExitFadeBlack", canvas);
  // Opened by scaling up from nothing.
  ui.saveExitSet = WindowFrame(w, "SaveExitSet", canvas, {0, 0, 0}, {820, 520});
  // Zero scale alone hides this window; it is not deactivated here as the others are, so its
  // active flag does not tell whether it is open.
  ui.saveExitSet.SetLocalScale({0, 0, 0});
  ShellLabel(w, ui, "SaveExitDesc", ui.saveExitSet, {0, 80, 0}, {760, 200}, 44, kInk, "saveExitDesc");
  GameObject yes = ShellButton(w, ui, "SaveExitYesBtn", ui.saveExitSet, {-180, -150, 0}, {300, 110}, kGreenButton, "yes");
  yes.GetButton()->AddListener([&ui] { ui.SaveNExit(); });
  GameObject no = ShellButton(w, ui, "SaveExitNoBtn", ui.saveExitSet, {180, -150, 0}, {300, 110}, kCloseRed, "no");
  no.GetButton()->AddListener([&ui] { ui.SaveNExitUIExit(); });
}

void BuildCloudDialog(World& w, GameObject canvas, SceneContext& scene) {
  UIManager& ui = *scene.uIManager;
  CloudSaveManager& cloud = *scene.cloudSaveManager;
  ui.cloudUISet = WindowFrame(w, "CloudUISet", canvas, {0, 0, 0}, {860, 620});
  // The title and description have no text key and stay out of shellLabels, because the one window
  // serves both saving and loading.
  ui.cloudTitleTxt = Label(w, "CloudTitleTxt", ui.cloudUISet, {0, 220, 0}, {800, 80}, 46, kDarkBrown);
  ui.cloudDescTxt = Label(w, "CloudDescTxt", ui.cloudUISet, {0, 40, 0}, {800, 220}, 38, kInk);
  // The two confirm buttons share one position and size, so only one of them can usefully be
  // active at a time.
  ui.cloudSaveLoadBtn[0] = ShellButton(w, ui, "CloudSaveConfirmBtn", ui.cloudUISet, {0, -200, 0}, {320, 110}, kGreenButton, "cloudConfirm");
  ui.cloudSaveLoadBtn[0].GetButton()->AddListener([&cloud] { cloud.Save("Y"); });
  ui.cloudSaveLoadBtn[1] = ShellButton(w, ui, "CloudLoadConfirmBtn", ui.cloudUISet, {0, -200, 0}, {320, 110}, kGreenButton, "cloudConfirm");
  ui.cloudSaveLoadBtn[1].GetButton()->AddListener([&cloud] { cloud.Load("Y"); });
  GameObject close = CloseButton(w, "CloudExitBtn", ui.cloudUISet, {380, 260, 0});
  close.GetButton()->AddListener([&ui] { ui.CloudUIExit(); });
  // What the wait holds still: a save all three, a load its own button and the X.
  cloud.saveLoadBtn = {ui.cloudSaveLoadBtn[0], ui.cloudSaveLoadBtn[1], close};
  ui.cloudUISet.SetActive(false);
}

void BuildAppraisal(World& w, GameObject canvas, UIManager& ui) {
  ui.appraisalSetFadeBlack = WindowDim(w, "AppraisalSetFadeBlack", canvas);
  ui.appraisalSet = WindowFrame(w, "AppraisalSet", canvas, {0, 0, 0}, {860, 620});
  Panel(w, "AppraisalStars", ui.appraisalSet, {0, 200, 0}, {400, 100}, kWhite, "UI/Stars");
  ShellLabel(w, ui, "AppraisalDesc", ui.appraisalSet, {0, 20, 0}, {800, 200}, 40, kInk, "appraisalDesc");
  GameObject rate = ShellButton(w, ui, "AppraisalRateBtn", ui.appraisalSet, {-180, -200, 0}, {300, 110}, kGreenButton, "appraisalRate");
  rate.GetButton()->AddListener([&ui] { ui.AppraisalURl(); });
  GameObject later = ShellButton(w, ui, "AppraisalLaterBtn", ui.appraisalSet, {180, -200, 0}, {300, 110}, kCloseRed, "appraisalLater");
  later.GetButton()->AddListener([&ui] { ui.AppraisalUIExit(); });
  ui.appraisalSet.SetActive(false);
}

void BuildInternetNotice(World& w, GameObject canvas, UIManager& ui) {
  ui.internetNoticeSetFadeBlack = WindowDim(w, "InternetNoticeSetFadeBlack", canvas);
  ui.internetNoticeSet = WindowFrame(w, "GameInternetNoticeSet", canvas, {0, 0, 0}, {860, 620});
  ShellLabel(w, ui, "GameInternetNoticeTitle", ui.internetNoticeSet, {0, 220, 0}, {800, 80}, 46, kDarkBrown, "internetNoticeTitle");
  ShellLabel(w, ui, "GameInternetNoticeDesc", ui.internetNoticeSet, {0, 40, 0}, {800, 220}, 38, kInk, "internetNoticeDesc");
  // The window's one button: there is no X here, so the player's way on from it is Retry.
  GameObject retry = ShellButton(w, ui, "GameRetryBtn", ui.internetNoticeSet, {0, -200, 0}, {320, 110}, kGreenButton, "retry");
  retry.GetButton()->AddListener([&ui] { ui.Retry(); });
  ui.internetNoticeSet.SetActive(false);
}

void BuildLanguages(World& w, GameObject canvas, UIManager& ui) {
  ui.localizationSetFadeBlack = WindowDim(w, "LocalizationSetFadeBlack", canvas);
  ui.localizationSet = WindowFrame(w, "LocalizationSet", canvas, {0, 0, 0}, {820, 1120});
  ShellLabel(w, ui, "LocalizationTitle", ui.localizationSet, {0, 480, 0}, {760, 80}, 48, kDarkBrown, "localizationTitle");
  struct Choice {
    const char* language;
    const char* caption;  // each language named in itself
  };
  // The first strings are passed to ApplyLanguage exactly as spelled and also name the buttons.
  // Note the space in "Chinese (Hong Kong)" and its absence in "Chinese(Taiwan)"; tidying either
  // would change the value passed.
  const Choice choices[] = {{"Korean", "한국어"},          {"English", "English"},
                            {"Japanese", "日本語"},        {"Chinese", "中文(简体)"},
                            {"Chinese(Taiwan)", "中文(台灣)"}, {"Chinese (Hong Kong)", "中文(香港)"}};
  // Six buttons 140 apart run from 330 down to -370. The last one's lower edge is at -425, inside
  // the frame's -560; a seventh would reach -565 and stick out.
  float y = 330;
  for (const Choice& c : choices) {
    // A plain caption rather than a keyed one, so each language keeps its own name whatever
    // language is in use.
    GameObject b = ButtonBox(w, std::string("Language_") + c.language, ui.localizationSet, {0, y, 0}, {520, 110},
                             kGreenButton, c.caption);
    const std::string language = c.language;
    b.GetButton()->AddListener([&ui, language] { ui.ApplyLanguage(language); });
    y -= 140;
  }
  GameObject close = CloseButton(w, "LocalizationExitBtn", ui.localizationSet, {360, 510, 0});
  close.GetButton()->AddListener([&ui] { ui.LocalizationUiExit(); });
  ui.localizationSet.SetActive(false);
}

// The new-marks the rooms light on the cafe floor's move buttons, made from the left button on.
void BuildPlaceNewMarks(World& w, SceneContext& scene) {
  std::vector<PlaceMarkRow> marks = scene.PlaceMarks();
  // The stable sort keeps rows of the same button in the order PlaceMarks gave them: buttons 2, 0,
  // 2 become 0, 2, 2 with the first 2 still ahead.
  std::stable_sort(marks.begin(), marks.end(),
                   [](const PlaceMarkRow& a, const PlaceMarkRow& b) { return a.button < b.button; });
  for (const PlaceMarkRow& m : marks) {
    // A row whose button does not exist is skipped and its mark handle is left untouched; with
    // four move buttons, index 4 is already out of range.
    if (m.button >= scene.questManager->placeMoveBtn.size()) continue;
    GameObject button = scene.questManager->placeMoveBtn[m.button];
    // This refers to the room's own handle, so the assignment below gives the room the very mark
    // it will light.
    GameObject& mark = *m.mark(scene);
    mark = Panel(w, button.name() + "ExImg", button, {38, 38, 0}, {36, 36}, {0.90f, 0.25f, 0.20f, 1}, "UI/NewMark");
    // The mark sits on the button's corner and must not take the taps meant for it.
    mark.GetImage()->raycastTarget = false;
    mark.SetActive(false);
  }
}

}  // namespace

// Call this once the rooms have built their windows and the quest manager has its move buttons, as
// both are read here.
void BuildShellScreens(World& w, GameObject canvas, SceneContext& scene) {
  UIManager& ui = *scene.uIManager;
  BuildPlaceNewMarks(w, scene);
  BuildOptions(w, canvas, scene);
  BuildCloudDialog(w, canvas, scene);
  BuildSaveExit(w, canvas, ui);
  BuildAppraisal(w, canvas, ui);
  BuildLanguages(w, canvas, ui);
  BuildInternetNotice(w, canvas, ui);
  ui.saveTest = WindowFrame(w, "SaveTest", canvas, {0, 0, 0}, {600, 300});
  ui.saveTest.SetActive(false);
  // A refused tap's reason, over everything; it takes no taps itself.
  ui.refusalSet = Panel(w, "RefusalSet", canvas, {0, -560, 0}, {900, 150}, {0.22f, 0.16f, 0.12f, 0.92f});
  // The bar lies over the other screens, so without this it would block whatever is under it while
  // a reason shows.
  ui.refusalSet.GetImage()->raycastTarget = false;
  ui.refusalTxt = Label(w, "RefusalTxt", ui.refusalSet, {0, 0, 0}, {860, 130}, 38, kWhite);
  ui.refusalSet.SetActive(false);
  // The tapped object is ignored: the UIManager works out the reason by itself.
  w.onRefusedTap = [&ui](GameObject) { ui.SayWhyNotNow(); };
  // The places' windows, every one built by now, stack in the order they open.
  for (const WindowRow& row : scene.Windows()) {
    // The row holds a function, not a handle, so the window is looked up now, after it has been
    // built.
    const GameObject window = row.window(scene);
    // Dim and close button are optional. A row without them passes empty objects; otherwise the
    // close button is found by its name inside the window.
    ui.windows.Add(window, row.dim ? row.dim(scene) : GameObject(),
                   row.close.empty() ? GameObject() : window_tables::Inside(window, row.close));
    scene.questManager->pointer.AddCover(window);
  }
  // A lesson's hand does not float over these windows.
  for (GameObject window : {ui.optionSet, ui.saveExitSet}) scene.questManager->pointer.AddCover(window);
  // Has to come last: a keyed label added after this call would stay blank until the texts are
  // next written.
  ui.WriteShellTexts();
}

}  // namespace game
