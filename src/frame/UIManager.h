#pragma once
// The UI shell around the places: place navigation, the item panel's tabs, notices, options and the
// rating prompt.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "frame/WindowStack.h"
#include "frame/place_tables.h"
#include "scene/Manager.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace game {

// Addresses the shell opens; configuration with the game's own defaults.
struct ShellLinks {
  std::string storeURL = "https://play.google.com/store/apps/details?id=game.catcafe";
  std::string noticeURL = "https://catcafe.game/notice";
  std::string blogURL = "https://catcafe.game/blog";
  std::string supportMail = "support@catcafe.game";
};

class UIManager : public Manager {
 public:
  // The rating prompt asks once, after an hour of play.
  static constexpr float kAppraisalSeconds = 3600.0f;

  explicit UIManager(platform::Scheduler* scheduler = nullptr);

  void Awake() override;
  std::span<const WindowRow> Windows() const override;
  // The windows open over the places are restacked after the game's steps, before the frame is drawn.
  void LateUpdate() override;
  // Moves the cafe's tables, cushions and cat target for a screen exactly 1440 pixels wide (at creation).
  void WideScreenLayout();
  void Start() override;

  // "Kitchen", "BookCafe", "GroupRoom", "ComicBook", "Launderette", "Garret" or "SilverVine".
  void MovePlace(const std::string& Place);
  void OnPlaceEnter(const std::string& place) override;
  void OnDimTapped() override;
  // 0 interior, 1 recipes, 2 comic books, 3 backgrounds.
  void NoticeSetUICall();
  void NoticeSetUIExit();
  // The notice is on screen, or the start-up is about to show it: other pop-ups wait for it.
  bool NoticeHoldsScreen() const;
  // The notice went away: a pop-up it held back comes up now.
  void AfterNotice();
  // What the notice tells the player about their saved progress.
  enum class SaveNotice {
    kCannotWrite,    // a change or the save file could not be written: progress cannot be saved
    kFileSetAside,   // the save file could not be read; it is kept aside and the game goes on from the kept copy
    kStoreSetAside,  // the saved values were damaged; they are kept aside and rebuilt from the save file
  };
  // Shows the notice with the line (below any line it already shows).
  void SaveNoticeCall(SaveNotice notice);
  void ApplyLanguage(const std::string& _Language);
  void OptionUIExit();
  void SaveNExitUIExit();
  void CloudUIExit();

  // The no-internet notice.
  void InternetBool();
  void Retry();
  // Save and quit.
  // The phone's back key (Escape on the desktop).
  void BackKey();
  // The windows of the places (the shell's builder adds them): the one opened last on top.
  WindowStack windows;
  void SaveNExitUICall();
  void SaveNExit();
  // Options: sound switches "sfxBtn" and "bgmBtn", the notification switch.
  void OptionUICall();
  void SoundManager(const std::string& btnType);
  void PushMsgBool();
  // "Save" opens the cloud save dialog; any other status the load dialog.
  void CloudUICall(const std::string& status);
  // The rating prompt.
  void AppraisalUICall();
  void AppraisalUIExit();
  void AppraisalURl();
  void BlogLinkNotice();
  void BlogLink();
  // The bug-report mail.
  void MailAddress();
  static std::string EscapeURL(const std::string& url);
  // A refused tap's reason: one short line over every window for a moment.
  void SayWhy(const std::string& line);
  void SayWhy(const std::array<std::string, 5>& line);
  // The same with the number written (with separators) where the line holds "{n}".
  void SayWhy(const std::array<std::string, 5>& line, int64_t number);
  // The line for a refused tap on a button that has no reason of its own.
  void SayWhyNotNow();
  void LocalizationUiCall();
  void LocalizationUiExit();
  // Slides a shop list sideways, 0-5.
  void MoreViewMove(int viewIndex);
  void SaveTest();
  void SaveTestExit();

  ShellLinks links;
  int width = 0;  // the screen width in pixels, read at creation
  // Cafe layout pieces moved for 1440-pixel-wide screens.
  std::vector<platform::GameObject> tableSet;
  std::vector<platform::GameObject> sittingCusion;
  std::vector<platform::GameObject> catTargetMove;

  bool internetBool = false;
  platform::GameObject internetNoticeSet;
  platform::GameObject internetNoticeSetFadeBlack;
  // 0 effects on, 1 effects off, 2 music on, 3 music off.
  std::vector<platform::GameObject> soundImage = std::vector<platform::GameObject>(4);
  // 0 notifications off, 1 notifications on.
  std::vector<platform::GameObject> alramImg = std::vector<platform::GameObject>(2);
  platform::GameObject cloudTitleTxt;
  platform::GameObject cloudDescTxt;
  std::vector<platform::GameObject> cloudSaveLoadBtn = std::vector<platform::GameObject>(2);  // 0 save, 1 load
  platform::GameObject appraisalSet;
  platform::GameObject appraisalSetFadeBlack;
  platform::GameObject localizationSet;
  platform::GameObject localizationSetFadeBlack;
  std::vector<platform::GameObject> bookCafeContent;
  std::vector<platform::GameObject> kitchenContent;
  std::vector<platform::GameObject> comicBookContent;
  platform::GameObject saveTest;
  platform::GameObject refusalSet;  // the refused tap's line
  platform::GameObject refusalTxt;
  int refusalShown = 0;             // which showing of the line the hiding routine belongs to
  // The shell's own labels and the text each shows; rewritten in the new language on a switch.
  struct ShellLabel {
    platform::GameObject label;
    std::string key;
  };
  std::vector<ShellLabel> shellLabels;
  void WriteShellTexts();
  platform::RoutineHandle uiCheckInitCorutine;


  std::string nowPlace;  // empty until the first move

  // The seven places, siblings under one parent; the one drawn last is on screen.
  platform::GameObject kitchenSet;
  platform::GameObject bookCafeSet;
  platform::GameObject groupRoomSet;
  platform::GameObject comicBookSet;
  platform::GameObject launderetteSet;
  platform::GameObject garretSet;
  platform::GameObject silverVineSet;
  std::vector<platform::GameObject> boxColliders;

  platform::GameObject catDictionary;  // root of the guest cat dictionary window
  platform::GameObject noticeSet;
  platform::GameObject noticeSetFadeBlack;
  platform::GameObject saveFailTxt;  // in the notice: progress cannot be saved
  platform::GameObject optionSet;
  platform::GameObject saveExitSet;
  platform::GameObject saveExitFadeBlack;
  platform::GameObject cloudUISet;

  // Saved.
  bool appraisalBool = false;   // the rating prompt has been shown
  float appraisalTime = 0.0f;   // play time counted towards the rating prompt
  std::string lastCloudSaveDate;
  bool noticeBool107 = false;   // the player has closed the notice
  bool startNoticeChecked = false;  // the start-up has shown the notice if it was due (not saved)
  bool alramBool = false;       // notifications switched on

 private:
  platform::GameObject PlaceRoot(place_tables::Place place) const;
  platform::Routine UiCheckInitCorutine();
  // One frame of the shell's checks: the connection notice, the back key and the coupon typing.
  void UiCheckInit();
  // One frame of the rating prompt's play-time count; it opens the prompt once the hour is played.
  void AppraiSalCheckInit();
  bool appraisalCounting_ = false;  // the count was started (the prompt was not yet seen at the start)
  platform::Routine RetryCorutine();
};

}  // namespace game
