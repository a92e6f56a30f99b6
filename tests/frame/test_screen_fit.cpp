// The game side of the screen: the camera refitting its 9:16 viewport when the screen changes, the
// screenshot share drawn by the real renderer, the plain-text invitation, and objects that pop.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "frame/CameraResolution.h"
#include "frame/CaptureShare.h"
#include "frame/PopState.h"
#include "platform/engine.h"
#include "platform/phone.h"
#include "platform/render/render.h"

namespace fs = std::filesystem;

namespace {

// Drives the screen code one 1/60 s frame at a time and checks the viewport, the pixels and what
// reaches the phone. The camera tests resize a fake screen between steps. The share tests tap a
// button, step one frame so that the waiting capture can run, then read the recording phone or the
// folders on disk. Their fixture renders through the same camera rectangle that the camera code
// fitted, so its Start must come before a capture. The last test needs no engine, just a world
// with a parent and a child.
constexpr float kFrame = 1.0f / 60.0f;

TEST(CameraResolution, RefitsOnlyWhenTheScreenChanges) {
  platform::Engine engine;
  game::CameraResolution::Size screen{1080, 1920};
  // The size callback reads the local variable by reference, so assigning to it is how this test
  // resizes the screen. Nothing tells the camera; it has to notice on its next check.
  game::CameraResolution camera(&engine.scheduler, [&] { return screen; });
  EXPECT_EQ(camera.ScreenSizeX, 0);
  camera.Start();  // the first check always fits
  EXPECT_EQ(camera.rect, (platform::ViewportRect{0, 0, 1, 1}));
  EXPECT_EQ(camera.ScreenSizeX, 1080);
  EXPECT_EQ(camera.ScreenSizeY, 1920);

  // A taller phone: bars above and below from the next frame on.
  screen = {1080, 2340};
  engine.Step(kFrame);
  // Too tall means full width and a reduced height: (1080 / 2340) / (9 / 16) = 0.8205. The rest is
  // split evenly, (1 - 0.8205) / 2 = 0.0897 below and above.
  EXPECT_FLOAT_EQ(camera.rect.width, 1);
  EXPECT_NEAR(camera.rect.height, 0.8205128, 1e-6);
  EXPECT_NEAR(camera.rect.y, 0.0897436, 1e-6);
  EXPECT_EQ(camera.ScreenSizeY, 2340);

  // An unchanged size leaves the viewport untouched, frame after frame.
  camera.rect = {0.1f, 0.2f, 0.3f, 0.4f};
  // The odd rectangle is a marker. Had the camera refitted at 1080 x 2340, the width would be back
  // at 1 instead of 0.3.
  engine.Step(kFrame);
  engine.Step(kFrame);
  EXPECT_EQ(camera.rect, (platform::ViewportRect{0.1f, 0.2f, 0.3f, 0.4f}));

  // A tablet: bars left and right.
  screen = {1536, 2048};
  engine.Step(kFrame);
  // Too wide turns the sum round: (9 / 16) / (1536 / 2048) = 0.75 of the width, with (1 - 0.75) /
  // 2 = 0.125 on either side.
  EXPECT_NEAR(camera.rect.width, 0.75, 1e-6);
  EXPECT_NEAR(camera.rect.x, 0.125, 1e-6);
  EXPECT_FLOAT_EQ(camera.rect.height, 1);

  // A minimised window keeps the last fit, and the next real size is fitted.
  screen = {0, 0};
  engine.Step(kFrame);
  EXPECT_NEAR(camera.rect.width, 0.75, 1e-6);
  screen = {1080, 1920};
  engine.Step(kFrame);
  EXPECT_EQ(camera.rect, (platform::ViewportRect{0, 0, 1, 1}));
  EXPECT_TRUE(camera.rescaleCameraCorutine.Running());
}

class CaptureShareTest : public testing::Test {
 protected:
  using GameObject = platform::GameObject;
  void SetUp() override {
    // The process id keeps test runs going on at the same time out of each other's folders.
    // Whatever an earlier run left is removed first, because the tests count files here.
    folder = fs::path(testing::TempDir()) / ("capture_share_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    // A tall phone shown at a quarter of its pixels: 270 x 585 with bars above and below.
    camera.Start();
    GameObject paper = engine.objects.Create("Paper");
    paper.SetSizeDelta({1080, 1920});
    paper.Add<platform::Image>().color = {1, 1, 1, 1};
    shareButton = engine.objects.Create("ShareButton");
    shareButton.SetSizeDelta({300, 150});
    shareButton.Add<platform::Button>().AddListener([this] { share->ClickShare(); });
    inviteButton = engine.objects.Create("InviteButton");
    // Both buttons are 150 high and their centres are 400 apart, so they do not overlap and a tap
    // meets the one it is meant for.
    inviteButton.SetLocalPosition({0, -400, 0});
    inviteButton.SetSizeDelta({300, 150});
    inviteButton.Add<platform::Button>().AddListener([this] { share->Share(); });
  }
  void TearDown() override { fs::remove_all(folder); }

  // Call this before tapping: the button listeners go through the share pointer, which is empty
  // until then. They look it up at the tap, so SetUp can wire them first.
  void Make(platform::PhoneServices* phone, game::CaptureShare::ScreenCapture capture) {
    game::CaptureShareSettings settings;
    settings.cacheFolder = (folder / "cache").string();
    share = std::make_unique<game::CaptureShare>(&engine.scheduler, phone, std::move(capture), settings);
  }
  // The camera rectangle is read when the capture runs, not when the callback is made. The counter
  // shows how often the share code asked for a picture.
  game::CaptureShare::ScreenCapture RealCapture() {
    return [this](const std::string& path) {
      ++captures;
      return platform::RenderToPng(engine.objects, 270, 585, path, {.viewport = camera.rect, .adverts = nullptr});
    };
  }
  // The tap merely starts the share; the step carries the frame to its end, where the capture and
  // the share happen.
  void TapAndFinishFrame(GameObject button) {
    ASSERT_TRUE(platform::Input::Tap(button));
    engine.Step(kFrame);
  }

  platform::Engine engine;
  // Built from the engine's scheduler, so the engine has to stay declared above it.
  game::CameraResolution camera{&engine.scheduler, [] { return game::CameraResolution::Size{270, 585}; }};
  std::unique_ptr<game::CaptureShare> share;
  GameObject shareButton, inviteButton;
  fs::path folder;
  int captures = 0;
};

TEST_F(CaptureShareTest, ScreenshotGoesToTheShareSheetWithTheStoreLink) {
  platform::RecordingPhone phone;
  Make(&phone, RealCapture());
  TapAndFinishFrame(shareButton);
  ASSERT_EQ(phone.shares.size(), 1u);
  const auto& s = phone.shares[0];
  EXPECT_EQ(fs::path(s.filePath).filename(), "shared img.png");
  EXPECT_EQ(fs::path(s.filePath).parent_path(), folder / "cache");
  EXPECT_EQ(s.subject, "별솔서가");
  EXPECT_EQ(s.text, game::CaptureShareSettings{}.storeLink);
  EXPECT_EQ(s.link, game::CaptureShareSettings{}.storeLink);

  // The whole screen, letterbox bars included, as a 24-bit picture.
  SDL_Surface* png = IMG_Load(s.filePath.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 270);
  EXPECT_EQ(png->h, 585);
  EXPECT_EQ(png->format->BytesPerPixel, 3);
  auto rgb = [&](int x, int y) {
    // Rows are found by pitch, since a surface may pad them beyond width * 3 bytes. Three bytes
    // per pixel is what the check above established.
    const auto* p = static_cast<const uint8_t*>(png->pixels) + y * png->pitch + x * 3;
    return (p[0] << 16) | (p[1] << 8) | p[2];
  };
  // The bars are 0.0897 * 585 = 52.5 pixels high, so rows 5 and 580 lie inside them and row 100
  // falls on the white paper.
  EXPECT_EQ(rgb(135, 5), 0x000000);      // top bar
  EXPECT_EQ(rgb(135, 580), 0x000000);    // bottom bar
  EXPECT_EQ(rgb(135, 100), 0xFFFFFF);    // the game picture
  SDL_FreeSurface(png);
}

TEST_F(CaptureShareTest, TwoQuickTapsShareTwiceAndTheFileIsReplaced) {
  platform::PhoneSettings settings;
  settings.outboxFolder = (folder / "outbox").string();
  platform::DesktopPhone phone(settings);
  Make(&phone, RealCapture());
  // No frame is stepped between the two taps, so both shares are pending when the frame ends and
  // neither may swallow the other.
  ASSERT_TRUE(platform::Input::Tap(shareButton));
  TapAndFinishFrame(shareButton);
  EXPECT_EQ(captures, 2);
  int attachments = 0, notes = 0;
  for (const auto& entry : fs::directory_iterator(folder / "outbox")) {
    std::string name = entry.path().filename().string();
    // Matched by ending, because the outbox keeps both copies under different names while the
    // cache reuses a single one.
    attachments += name.ends_with("shared img.png") ? 1 : 0;
    notes += name.ends_with(".txt") ? 1 : 0;
  }
  EXPECT_EQ(attachments, 2);
  EXPECT_EQ(notes, 2);
  // One file in the cache, no temporary left behind.
  int cached = 0;
  for (const auto& entry : fs::directory_iterator(folder / "cache")) cached += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(cached, 1);
}

TEST_F(CaptureShareTest, AFailedCaptureSharesNothing) {
  platform::RecordingPhone phone;
  Make(&phone, [](const std::string&) { return false; });
  TapAndFinishFrame(shareButton);
  EXPECT_TRUE(phone.shares.empty());
}

TEST_F(CaptureShareTest, PlainTextInvitation) {
  platform::RecordingPhone phone;
  Make(&phone, RealCapture());
  TapAndFinishFrame(inviteButton);
  ASSERT_EQ(phone.shares.size(), 1u);
  EXPECT_EQ(phone.shares[0].filePath, "");
  EXPECT_EQ(phone.shares[0].subject, "별솔서가으로 초대합니다!");
  EXPECT_EQ(phone.shares[0].text, game::CaptureShareSettings{}.storeLink);
  EXPECT_EQ(phone.shares[0].chooserTitle, "Share Via");
  // The invitation carries no picture, so the capture callback must stay untouched.
  EXPECT_EQ(captures, 0);
}

TEST(PopState, LeavingTheStateDestroysTheWholeObject) {
  platform::World world;
  platform::GameObject coin = world.Create("CoinPop");
  // Created as a child of the coin, to show that the destruction reaches below the object holding
  // the animator.
  platform::GameObject sparkle = world.Create("Sparkle", coin);
  platform::Animator& animator = coin.Add<platform::Animator>();
  game::PopState pop;
  pop.OnStateExit(animator, "Pop", 0);
  EXPECT_FALSE(coin.IsValid());
  EXPECT_FALSE(sparkle.IsValid());
  EXPECT_EQ(world.LiveCount(), 0u);
}

}  // namespace
