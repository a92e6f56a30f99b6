// The renderer drawing a small object tree into a PNG: CJK labels, colour tags, sibling order,
// hidden objects, fills, alpha, placeholders, bars and advert overlays.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/adverts.h"
#include "platform/main_queue.h"
#include "platform/render/render.h"
#include "world_parts.h"

using platform::Color;
using platform::GameObject;
using platform::HeadlessScreen;
using render_test::Label;

namespace {

constexpr int kW = 540, kH = 960;  // half the reference canvas: one pixel is two canvas units
constexpr uint32_t kPaper = 0xFFFFFF;

struct Box {
  int x0, y0, x1, y1;  // pixels, inclusive-exclusive
};

// The pixel box of a canvas rectangle centred at (cx, cy).
Box PixelsOf(float cx, float cy, float w, float h) {
  float sx = kW / 1080.0f, sy = kH / 1920.0f;
  return {static_cast<int>((cx - w / 2 + 540) * sx), static_cast<int>((960 - cy - h / 2) * sy),
          static_cast<int>((cx + w / 2 + 540) * sx), static_cast<int>((960 - cy + h / 2) * sy)};
}

int R(uint32_t c) { return (c >> 16) & 0xFF; }
int G(uint32_t c) { return (c >> 8) & 0xFF; }
int B(uint32_t c) { return c & 0xFF; }
bool IsDark(uint32_t c) { return R(c) < 110 && G(c) < 110 && B(c) < 110; }
bool IsRed(uint32_t c) { return R(c) > 170 && G(c) < 130 && B(c) < 130 && R(c) - G(c) > 80; }

template <class Pred>
int Count(const HeadlessScreen& s, Box b, Pred pred) {
  int n = 0;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) n += pred(s.PixelAt(x, y)) ? 1 : 0;
  return n;
}

GameObject Panel(platform::World& w, const std::string& name, Color c, float x, float y, float size, GameObject parent = {}) {
  GameObject o = w.Create(name, parent);
  o.SetLocalPosition({x, y, 0});
  o.SetSizeDelta({size, size});
  o.Add<platform::Image>().color = c;
  return o;
}

std::string OutputPath(const std::string& name) { return (std::filesystem::path(testing::TempDir()) / name).string(); }

class RenderPng : public testing::Test {
 protected:
  void SetUp() override {
    GameObject paper = w.Create("Paper");
    paper.SetSizeDelta({1080, 1920});
    paper.Add<platform::Image>().color = {1, 1, 1, 1};
  }
  platform::World w;
};

TEST(RenderFont, CoversAllFiveLanguages) {
  std::string path = platform::FindTextFont();
  ASSERT_FALSE(path.empty()) << "fonts-wqy-microhei is missing";
  ASSERT_EQ(TTF_WasInit() || TTF_Init() == 0, true);
  TTF_Font* font = TTF_OpenFontIndex(path.c_str(), 20, 0);
  ASSERT_NE(font, nullptr);
  // Hangul, kana, a simplified-only and a traditional-only character, and Latin.
  for (Uint32 c : {0xC548u, 0x306Bu, 0x732Bu, 0x8C93u, 0x4E66u, 0x66F8u, static_cast<Uint32>('M')})
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << std::hex << c;
  TTF_CloseFont(font);
}

TEST_F(RenderPng, DrawsCjkLabelsOrderAndHiddenObjects) {
  Label(w, "Korean", "안녕하세요 고양이", 700);
  Label(w, "Japanese", "こんにちは猫カフェ", 500);
  Label(w, "Chinese", "<color=#E6463C>红色</color>黑色", 300);
  // Two overlapping panels: the later sibling is in front.
  Panel(w, "Back", {1, 0, 0, 1}, -250, -200, 300);
  Panel(w, "Front", {0, 0, 1, 1}, -100, -200, 300);
  // Hidden: an inactive panel, and an active panel inside an inactive parent.
  Panel(w, "Hidden", {0, 1, 0, 1}, 300, -200, 200).SetActive(false);
  GameObject closed = w.Create("Closed");
  closed.SetActive(false);
  Panel(w, "InsideClosed", {0, 1, 0, 1}, 300, -500, 200, closed);

  HeadlessScreen screen(kW, kH);
  ASSERT_TRUE(screen.Valid());
  screen.Draw(w);
  std::string png = OutputPath("render_cjk.png");
  ASSERT_TRUE(screen.SavePng(png));

  // Each label draws dark pixels inside its rectangle, and none in the strip just above or below it.
  for (float y : {700.0f, 500.0f}) {
    EXPECT_GT(Count(screen, PixelsOf(0, y, 900, 120), IsDark), 300) << y;
    EXPECT_EQ(Count(screen, PixelsOf(0, y + 90, 900, 60), IsDark), 0) << y;
    EXPECT_EQ(Count(screen, PixelsOf(0, y - 90, 900, 60), IsDark), 0) << y;
  }
  // The colour tag: red only in the tagged first half of the line, the rest in the label's black.
  Box chinese = PixelsOf(0, 300, 900, 120);
  int red = Count(screen, chinese, IsRed), dark = Count(screen, chinese, IsDark);
  EXPECT_GT(red, 150);
  EXPECT_GT(dark, 150);
  int redRight = 0, darkLeft = 0;
  for (int y = chinese.y0; y < chinese.y1; ++y)
    for (int x = chinese.x0; x < chinese.x1; ++x) {
      uint32_t c = screen.PixelAt(x, y);
      if (IsRed(c) && x >= kW / 2) ++redRight;
      if (IsDark(c) && x < kW / 2) ++darkLeft;
    }
  EXPECT_EQ(redRight, 0);
  EXPECT_EQ(darkLeft, 0);

  // Overlap (canvas x -250..50 overlaps -100's panel from -250 to 50): front panel wins.
  auto at = [&](float cx, float cy) { return screen.PixelAt(static_cast<int>((cx + 540) / 2), static_cast<int>((960 - cy) / 2)); };
  EXPECT_EQ(at(-300, -200), 0xFF0000u);
  EXPECT_EQ(at(-50, -200), 0x0000FFu);
  EXPECT_EQ(at(300, -200), kPaper);
  EXPECT_EQ(at(300, -500), kPaper);

  // The file is a 24-bit RGB PNG of the screen's size.
  SDL_Surface* back = IMG_Load(png.c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, kW);
  EXPECT_EQ(back->h, kH);
  EXPECT_EQ(back->format->BytesPerPixel, 3);
  SDL_FreeSurface(back);
}

TEST_F(RenderPng, FillAlphaScaleAndPlaceholders) {
  GameObject bar = Panel(w, "Bar", {0, 0, 0, 1}, 0, 600, 400);
  bar.GetImage()->type = platform::ImageType::Filled;
  bar.GetImage()->fillAmount = 0.25f;
  Panel(w, "Shade", {0, 0, 0, 0.5f}, 0, 0, 200);
  GameObject parent = w.Create("Scaled");
  parent.SetLocalPosition({-300, -500, 0});
  parent.SetLocalScale(2);
  Panel(w, "Small", {0, 0.5f, 0, 1}, 50, 0, 50, parent);  // at (-200, -500), drawn 100 wide
  GameObject half = w.Create("HalfSize");
  half.SetLocalPosition({0, 300, 0});
  half.SetLocalScale(0.5f);
  Label(w, "Shrunk", "고양이 猫 ねこ", 0, half);  // drawn 450 x 60 around (0, 300)
  GameObject icon = Panel(w, "Icon", {1, 1, 1, 1}, 250, -500, 300);
  icon.GetImage()->sprite = "ItemIcon/missing_9999";

  HeadlessScreen screen(kW, kH);
  screen.Draw(w);
  ASSERT_TRUE(screen.SavePng(OutputPath("render_fill.png")));
  auto at = [&](float cx, float cy) { return screen.PixelAt(static_cast<int>((cx + 540) / 2), static_cast<int>((960 - cy) / 2)); };

  // A quarter fill grows from the left edge: -200..-100 is drawn, the rest is paper.
  EXPECT_EQ(at(-190, 600), 0x000000u);
  EXPECT_EQ(at(-110, 600), 0x000000u);
  EXPECT_EQ(at(-90, 600), kPaper);
  EXPECT_EQ(at(190, 600), kPaper);
  // Half-transparent black on white is mid grey.
  EXPECT_NEAR(R(at(0, 0)), 128, 2);
  // Scaled child: its centre and size follow the parent's scale.
  EXPECT_EQ(at(-200, -500), 0x008000u);
  EXPECT_EQ(at(-160, -500), 0x008000u);
  EXPECT_EQ(at(-140, -500), kPaper);
  // A scaled label shrinks with its parent and stays inside its scaled rectangle.
  EXPECT_GT(Count(screen, PixelsOf(0, 300, 450, 60), IsDark), 100);
  EXPECT_EQ(Count(screen, PixelsOf(-340, 300, 230, 120), IsDark), 0);
  EXPECT_EQ(Count(screen, PixelsOf(340, 300, 230, 120), IsDark), 0);
  EXPECT_EQ(Count(screen, PixelsOf(0, 370, 450, 60), IsDark), 0);
  // A missing sprite is a coloured box with its name written inside.
  Box box = PixelsOf(250, -500, 300, 300);
  EXPECT_NE(at(250 - 140, -500 + 140), kPaper);
  EXPECT_GT(Count(screen, box, IsDark), 50);
}

// A long text kept in its box: shut, only the whole lines its height holds; fitted, every line, smaller. A
// text not kept runs on below its box.
TEST_F(RenderPng, ATextKeptInItsBoxNeverRunsPastIt) {
  std::string talk;
  for (int line = 0; line < 12; ++line) talk += "Ruzu : Thank you for coming again, meow~ 고양이 猫\n";
  struct Case {
    const char* name;
    float x;
    bool kept, fitted;
  };
  const Case cases[] = {{"Runs", -360, false, false}, {"Cut", 0, true, false}, {"Fitted", 360, true, true}};
  for (const Case& c : cases) {
    GameObject box = w.Create(c.name);
    box.SetLocalPosition({c.x, 400, 0});
    box.SetSizeDelta({340, 300});  // the box spans y 250..550
    auto& t = box.Add<platform::Text>();
    t.text = talk;
    t.fontSize = 40;
    t.color = {0, 0, 0, 1};
    t.alignment = platform::TextAnchor::UpperLeft;
    t.keepInBox = c.kept;
    t.bestFit = c.fitted;
  }
  HeadlessScreen screen(kW, kH);
  screen.Draw(w);
  ASSERT_TRUE(screen.SavePng(OutputPath("render_kept_text.png")));
  const Box below[] = {PixelsOf(-360, 100, 340, 300), PixelsOf(0, 100, 340, 300), PixelsOf(360, 100, 340, 300)};
  EXPECT_GT(Count(screen, below[0], IsDark), 200) << "a text not kept runs past its box";
  for (int i : {1, 2}) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_GT(Count(screen, PixelsOf(cases[i].x, 400, 340, 300), IsDark), 200);
    EXPECT_EQ(Count(screen, below[i], IsDark), 0);
  }
}

TEST_F(RenderPng, SpritesFromTheAssetsFolder) {
  // A content root of our own with one 4 x 2 sprite: left half green, right half blue.
  std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "render_assets";
  std::filesystem::create_directories(root / "assets" / "Test");
  SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(art, nullptr);
  SDL_Rect left{0, 0, 2, 2}, right{2, 0, 2, 2};
  SDL_FillRect(art, &left, SDL_MapRGBA(art->format, 0, 255, 0, 255));
  SDL_FillRect(art, &right, SDL_MapRGBA(art->format, 0, 0, 255, 255));
  ASSERT_EQ(IMG_SavePNG(art, (root / "assets" / "Test" / "tile.png").c_str()), 0);
  SDL_FreeSurface(art);
  const char* before = std::getenv("CATCAFE_ROOT");
  std::string saved = before ? before : "";
  setenv("CATCAFE_ROOT", root.c_str(), 1);

  GameObject tile = Panel(w, "Tile", {1, 1, 1, 1}, 0, 0, 400);
  tile.GetImage()->sprite = "Test/tile";
  GameObject tinted = Panel(w, "Tinted", {1, 1, 1, 0.5f}, 0, -500, 400);
  tinted.GetImage()->sprite = "Test/tile";
  tinted.GetImage()->type = platform::ImageType::Filled;
  tinted.GetImage()->fillAmount = 0.5f;
  HeadlessScreen screen(kW, kH);
  screen.Draw(w);
  if (before) setenv("CATCAFE_ROOT", saved.c_str(), 1); else unsetenv("CATCAFE_ROOT");

  auto at = [&](float cx, float cy) { return screen.PixelAt(static_cast<int>((cx + 540) / 2), static_cast<int>((960 - cy) / 2)); };
  EXPECT_EQ(at(-150, 0), 0x00FF00u);  // the sprite stretched over its rectangle
  EXPECT_EQ(at(150, 0), 0x0000FFu);
  // Half alpha over paper, filled to its left half only.
  EXPECT_NEAR(G(at(-150, -500)), 255, 1);
  EXPECT_NEAR(R(at(-150, -500)), 128, 2);
  EXPECT_EQ(at(150, -500), kPaper);
}

TEST(RenderScreen, BarsAroundTheCanvasAndAdvertOverlay) {
  platform::World w;
  GameObject paper = w.Create("Paper");
  paper.SetSizeDelta({1080, 1920});
  paper.Add<platform::Image>().color = {1, 1, 1, 1};

  // 1536 x 2048 scaled to 384 x 512: bars of 48 pixels left and right.
  HeadlessScreen wide(384, 512);
  wide.Draw(w);
  EXPECT_EQ(wide.PixelAt(10, 256), 0x000000u);
  EXPECT_EQ(wide.PixelAt(373, 256), 0x000000u);
  EXPECT_EQ(wide.PixelAt(50, 256), kPaper);
  EXPECT_EQ(wide.PixelAt(333, 256), kPaper);

  // A showing full-screen advert covers everything with its label.
  platform::MainQueue queue;
  platform::AdvertService adverts(queue);
  adverts.switches.loadLatencySeconds = 0;
  adverts.Initialize([] {});
  auto rewarded = adverts.CreateRewardedAd(adverts.Settings().rewardedUnitId);
  rewarded->LoadAd();
  queue.RunPending();
  ASSERT_TRUE(rewarded->IsLoaded());
  rewarded->Show();
  queue.RunPending();
  ASSERT_TRUE(adverts.Overlay().has_value());
  HeadlessScreen phone(270, 480);
  phone.Draw(w, {.viewport = std::nullopt, .adverts = &adverts});
  ASSERT_TRUE(phone.SavePng(OutputPath("render_advert.png")));
  EXPECT_LT(R(phone.PixelAt(5, 5)), 40);
  int light = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 270; ++x) light += R(phone.PixelAt(x, y)) > 200 ? 1 : 0;
  EXPECT_GT(light, 30);  // the label's white letters
}

TEST(RenderScreen, RenderToPngWritesAndReplacesTheFile) {
  platform::World w;
  std::string path = OutputPath("render_replace.png");
  ASSERT_TRUE(platform::RenderToPng(w, 90, 160, path));
  ASSERT_TRUE(platform::RenderToPng(w, 180, 320, path));
  SDL_Surface* back = IMG_Load(path.c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 180);
  SDL_FreeSurface(back);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  EXPECT_FALSE(platform::RenderToPng(w, 90, 160, "/nonexistent-folder/x.png"));
}

}  // namespace

// Rooms stacked as the game stacks its places: the one on top paints the whole screen, so the ones under
// it show nothing; a room sliding in, or one seen through, leaves what is under it to show.
struct Rooms {
  float topX = 0;       // the top room's offset (a room sliding in)
  float topAlpha = 1;   // the top room's floor colour alpha
  bool lowerShown = true;
};

void BuildRooms(platform::World& w, const Rooms& r) {
  GameObject places = w.Create("Places");
  const char* pictures[] = {"Place/Kitchen", "", "Place/GroupRoom", "", "Place/ComicBook", "Place/Garret", "Place/BookCafe"};
  for (int i = 0; i < 7; ++i) {
    GameObject room = w.Create("Room" + std::to_string(i), places);
    room.SetSizeDelta({1080, 1920});
    const bool top = i == 6;
    room.SetLocalPosition({top ? r.topX : 0, 0, 0});
    auto& image = room.Add<platform::Image>();
    image.sprite = pictures[i];
    image.color = {0.3f + 0.1f * i, 0.5f, 0.9f - 0.1f * i, top ? r.topAlpha : 1};
    Panel(w, "Table", {0.1f * i, 0.2f, 0.3f, 1}, -300.0f + 90 * i, -200, 160, room);
    Label(w, "Sign", "Room " + std::to_string(i), 600, room);
    if (!top) room.SetActive(r.lowerShown);
  }
  Label(w, "TopBar", "9,250", 880);
}

// Pixels that differ between the rooms drawn with the lower ones shown and with them switched off.
int DifferingPixels(Rooms r, int frames) {
  platform::World all, onlyTop;
  BuildRooms(all, r);
  r.lowerShown = false;
  BuildRooms(onlyTop, r);
  HeadlessScreen a(kW, kH), b(kW, kH);
  for (int f = 0; f < frames; ++f) {
    a.Draw(all);
    b.Draw(onlyTop);
  }
  int differing = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) differing += a.PixelAt(x, y) != b.PixelAt(x, y) ? 1 : 0;
  return differing;
}

TEST(RenderScreen, RoomsUnderTheRoomOnScreenChangeNoPixelFromTheFirstFrameOn) {
  for (int frames : {1, 2, 5}) EXPECT_EQ(DifferingPixels({}, frames), 0) << frames << " frames";
}

TEST(RenderScreen, RoomsShowWhereTheRoomOnTopLeavesThemUncoveredOrSeeThrough) {
  EXPECT_GT(DifferingPixels({.topX = 300}, 3), kW * kH / 10);      // sliding in
  EXPECT_GT(DifferingPixels({.topAlpha = 0.5f}, 3), kW * kH / 10);  // seen through
}
