// The game window on a real X display: a click reaches a button's handler, a drag is a swipe, keys
// arrive, the 9:16 picture survives a resize. Without a display the test runs itself under xvfb-run.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine.h"
#include "platform/render/render.h"

namespace {

constexpr const char* kChildFlag = "CATCAFE_WINDOW_TEST_CHILD";
constexpr float kFrame = 1.0f / 60.0f;

bool HaveDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

void PushMouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void PushKey(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// Window point of a canvas position in the last presented frame.
SDL_Point PointOf(const platform::Window& window, float cx, float cy) {
  platform::PixelRect vp = window.Viewport();
  return {static_cast<int>(vp.x + (cx + 540) / 1080 * vp.w), static_cast<int>(vp.y + (960 - cy) / 1920 * vp.h)};
}

void RunWindowChecks() {
  platform::Engine engine;
  int clicks = 0;
  platform::GameObject button = engine.objects.Create("ShareButton");
  button.SetLocalPosition({200, -300, 0});
  button.SetSizeDelta({300, 200});
  button.Add<platform::Image>().color = {0.9f, 0.5f, 0.2f, 1};
  button.Add<platform::Button>().AddListener([&] { ++clicks; });

  platform::Window window;
  ASSERT_TRUE(window.Open(450, 800));
  window.Present(engine.objects);
  EXPECT_EQ(window.Viewport(), (platform::PixelRect{0, 0, 450, 800}));

  auto frame = [&] {
    bool open = window.PumpEvents(engine.input);
    engine.Step(kFrame);
    window.Present(engine.objects);
    return open;
  };

  // A click on the button: press and release at the same spot.
  SDL_Point on = PointOf(window, 200, -300);
  PushMouse(SDL_MOUSEBUTTONDOWN, on.x, on.y);
  PushMouse(SDL_MOUSEBUTTONUP, on.x, on.y);
  EXPECT_TRUE(frame());
  EXPECT_EQ(clicks, 1);

  // A click beside it reaches nothing.
  SDL_Point off = PointOf(window, -300, 500);
  PushMouse(SDL_MOUSEBUTTONDOWN, off.x, off.y);
  PushMouse(SDL_MOUSEBUTTONUP, off.x, off.y);
  frame();
  EXPECT_EQ(clicks, 1);

  // A drag that starts on the button is a swipe with its phases, not a tap.
  SDL_Point far = PointOf(window, -200, -300);
  PushMouse(SDL_MOUSEBUTTONDOWN, on.x, on.y);
  PushMouse(SDL_MOUSEMOTION, far.x, far.y);
  frame();
  ASSERT_EQ(engine.input.touchCount(), 1);
  EXPECT_EQ(engine.input.GetTouch(0).phase, platform::TouchPhase::Moved);
  EXPECT_NEAR(engine.input.GetTouch(0).position.x, -200, 4);
  PushMouse(SDL_MOUSEBUTTONUP, far.x, far.y);
  frame();
  EXPECT_EQ(engine.input.GetTouch(0).phase, platform::TouchPhase::Ended);
  EXPECT_EQ(clicks, 1);

  // Escape is the back key; arrows and space arrive too.
  PushKey(SDLK_ESCAPE, true);
  PushKey(SDLK_LEFT, true);
  frame();
  EXPECT_TRUE(engine.input.GetKeyDown(platform::Key::Escape));
  EXPECT_TRUE(engine.input.GetKey(platform::Key::LeftArrow));
  PushKey(SDLK_ESCAPE, false);
  PushKey(SDLK_LEFT, false);
  frame();
  EXPECT_TRUE(engine.input.GetKeyUp(platform::Key::Escape));

  // Wider window: bars left and right, and a click still finds the button.
  SDL_SetWindowSize(SDL_GetWindowFromID(window.Id()), 800, 800);
  for (int i = 0; i < 3 && window.Width() != 800; ++i) frame();
  ASSERT_EQ(window.Width(), 800);
  frame();
  EXPECT_EQ(window.Viewport(), (platform::PixelRect{175, 0, 450, 800}));
  on = PointOf(window, 200, -300);
  PushMouse(SDL_MOUSEBUTTONDOWN, on.x, on.y);
  PushMouse(SDL_MOUSEBUTTONUP, on.x, on.y);
  frame();
  EXPECT_EQ(clicks, 2);

  // The screenshot has the window's size, bars included.
  std::string png = (std::filesystem::path(testing::TempDir()) / "window_shot.png").string();
  ASSERT_TRUE(window.SaveScreenshot(engine.objects, png));
  SDL_Surface* shot = IMG_Load(png.c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 800);
  EXPECT_EQ(shot->h, 800);
  SDL_FreeSurface(shot);

  // Closing the window ends the loop.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(window.PumpEvents(engine.input));
}

TEST(Window, ClickReachesButtonHandler) {
  if (HaveDisplay()) {
    RunWindowChecks();
    return;
  }
  ASSERT_EQ(std::getenv(kChildFlag), nullptr) << "xvfb-run gave no display";
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is missing";
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  ASSERT_EQ(self.find('\''), std::string::npos);
  // The session-bus library that SDL's video start-up loads keeps a buffer for the life of the process;
  // leak checks (sanitizer builds) are told so, and nothing else.
  std::string suppressions = (std::filesystem::path(testing::TempDir()) / "window_test_lsan.supp").string();
  ASSERT_EQ(suppressions.find('\''), std::string::npos);
  {
    std::FILE* f = std::fopen(suppressions.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("leak:libdbus-1.so\n", f);
    std::fclose(f);
  }
  const char* lsan = std::getenv("LSAN_OPTIONS");
  std::string lsanOptions = "suppressions=" + suppressions + (lsan && *lsan ? std::string(":") + lsan : std::string());
  ASSERT_EQ(lsanOptions.find('\''), std::string::npos);
  std::string command = std::string("env -u SDL_VIDEODRIVER '") + "LSAN_OPTIONS=" + lsanOptions + "' " + kChildFlag +
                        "=1 xvfb-run -a -s '-screen 0 1280x1024x24' '" + self +
                        "' --gtest_filter=Window.ClickReachesButtonHandler";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace
