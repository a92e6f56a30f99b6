/*
 * Builds the loading scene's objects under one canvas and ties them to the LoadingManager. Handles
 * the loader later shows, hides or writes to go into its fields, and each button calls one of its
 * methods. The build therefore has to run before LoadingSceneStart, which may open the internet
 * notice at once. The loader's services must be set by then too, since Say reads the language from
 * them.
 */
#include "frame/LoadingScreens.h"

#include <string>

#include "frame/LoadingManager.h"
#include "frame/shell_tables.h"
#include "platform/localization.h"
#include "platform/render/viewport.h"
#include "platform/ui_kit.h"
#include "scene/GameServices.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::World;
using namespace platform::ui;

namespace {

// A shell text in the player's language (Korean for a language outside the list).
std::string Say(const LoadingManager& loader, const char* key) {
  const std::string* text = loader.services().localization->Pick(shell_tables::ShellText(key));
  return text ? *text : shell_tables::ShellText(key)[0];
}

// A window with a title, a text and one or two buttons; returns the window, the buttons through `first`
// and `second`.
GameObject Notice(World& w, const std::string& name, GameObject canvas, const std::string& title,
                  const std::string& desc, const std::string& firstCaption, GameObject& first,
                  const std::string& secondCaption, GameObject& second) {
  // The full-screen dim panel is the parent of the whole window, so one SetActive on the returned
  // object shows or hides everything.
  GameObject back = Panel(w, name, canvas, {0, 0, 0}, {platform::kCanvasWidth, platform::kCanvasHeight},
                          {0, 0, 0, 0.55f});
  GameObject window = WindowFrame(w, name + "Window", back, {0, 0, 0}, {860, 640});
  Label(w, name + "Title", window, {0, 230, 0}, {800, 80}, 48, kDarkBrown, title);
  Label(w, name + "Desc", window, {0, 40, 0}, {780, 260}, 38, kInk, desc);
  // A single button sits in the middle. Two sit at -190 and 190; being 320 wide, they span -350 to
  // -30 and 30 to 350, which leaves a gap of 60 inside the 860-wide window.
  const float firstX = secondCaption.empty() ? 0.0f : -190.0f;
  first = ButtonBox(w, name + "FirstBtn", window, {firstX, -220, 0}, {320, 110}, kGreenButton, firstCaption);
  // With an empty second caption `second` is left untouched, so the caller must not use it as a
  // button.
  if (!secondCaption.empty()) {
    second = ButtonBox(w, name + "SecondBtn", window, {190, -220, 0}, {320, 110}, kCloseRed,
                       secondCaption);
  }
  back.SetActive(false);
  return back;
}

}  // namespace

// The button listeners capture the loader by reference, so it must outlive them.
void BuildLoadingScreens(World& w, GameObject canvas, LoadingManager& loader) {
  Panel(w, "LoadingBack", canvas, {0, 0, 0}, {platform::kCanvasWidth, platform::kCanvasHeight},
        {0.96f, 0.89f, 0.76f, 1});
  Panel(w, "LoadingLogo", canvas, {0, 300, 0}, {480, 480}, kWhite, "UI/Logo");
  Label(w, "LoadingTitle", canvas, {0, -10, 0}, {800, 110}, 80, kDarkBrown, "별솔서가");

  // The loading bar, hidden until the game scene loads.
  loader.sliderUI = Panel(w, "LoadingSlider", canvas, {0, -560, 0}, {800, 50}, {0.80f, 0.70f, 0.55f, 1});
  GameObject fill = Panel(w, "LoadingSliderFill", loader.sliderUI, {0, 0, 0}, {800, 50}, {0.95f, 0.62f, 0.25f, 1});
  fill.GetImage()->type = platform::ImageType::Filled;
  fill.GetImage()->fillAmount = 0;
  // ShowProgress sets only the slider; this callback passes the value on to the fill image. The
  // handle is captured by value because the local variable ends with this function.
  loader.sliderUI.Add<platform::Slider>().onValueChanged = [fill](float v) { fill.GetImage()->fillAmount = v; };
  loader.loadingSliderTxt = Label(w, "LoadingSliderTxt", loader.sliderUI, {0, 0, 0}, {300, 50}, 34, kInk, "0%");
  loader.loadingTxt = Label(w, "LoadingTxt", canvas, {0, -480, 0}, {800, 60}, 38, kDarkBrown, Say(loader, "loading"));
  // Hides the fill and the percentage along with the bar, as both are its children. The caption
  // hangs on the canvas and is not affected.
  loader.sliderUI.SetActive(false);
  // Created without a text; StartGameLoad writes the app's version into it.
  loader.versionTxt = Label(w, "VersionTxt", canvas, {380, -900, 0}, {260, 50}, 30, kDarkBrown);

  GameObject play = ButtonBox(w, "ToPlayButton", canvas, {0, -700, 0}, {360, 120}, kGreenButton, Say(loader, "play"));
  // Stored so that StartGameLoad can hide the button when the progress load begins.
  loader.toPlayButtonUI = play;
  play.GetButton()->AddListener([&loader] { loader.ToPlayButton(); });

  // The maker's notice page.
  GameObject notice = ButtonBox(w, "BlogLinkBtn", canvas, {-400, -880, 0}, {200, 80}, kGameOrange);
  Label(w, "BlogLinkBtnTxt", notice, {0, 0, 0}, {200, 80}, 32, kWhite, Say(loader, "noticeLink"));
  notice.GetButton()->AddListener([&loader] { loader.OpenBlogURL(); });

  GameObject retry, exit;
  // Notice hands back the two buttons through `retry` and `exit`, so the listeners can be added
  // only after it returns. The "exit" text must not be empty, or `exit` would hold no button.
  loader.internetNoticeSet = Notice(w, "InternetNoticeSet", canvas, Say(loader, "internetNoticeTitle"),
                                    Say(loader, "internetNoticeDesc"), Say(loader, "retry"), retry,
                                    Say(loader, "exit"), exit);
  retry.GetButton()->AddListener([&loader] { loader.Retry(); });
  exit.GetButton()->AddListener([&loader] { loader.GameExit(); });

  GameObject store, quit;
  // Neither button leads into the load: one opens the store page, the other asks the engine to
  // quit.
  loader.newVersionAvailable = Notice(w, "NewVersionAvailable", canvas, Say(loader, "newVersionTitle"),
                                      Say(loader, "newVersionDesc"), Say(loader, "storeButton"), store,
                                      Say(loader, "exit"), quit);
  store.GetButton()->AddListener([&loader] { loader.OpenMaketURL(); });
  quit.GetButton()->AddListener([&loader] { loader.GameExit(); });

  // The splash covers the screen at start and fades out before the version check.
  loader.firstImg = Panel(w, "FirstImg", canvas, {0, 0, 0}, {platform::kCanvasWidth, platform::kCanvasHeight},
                          {1, 0.97f, 0.92f, 1});
}

}  // namespace game
