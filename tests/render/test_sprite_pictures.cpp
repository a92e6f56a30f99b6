// Pictures from the sprite table drawn into a PNG: colour glyphs in colour, every item and every cat told
// apart from the others, and a file under assets/ taking the place of the table's drawing.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/render/canvas_renderer.h"
#include "platform/render/render.h"
#include "platform/render/sprite_painter.h"
#include "platform/sprite_table.h"

using platform::GameObject;
using platform::HeadlessScreen;

namespace {

constexpr int kW = 540, kH = 960;  // one pixel is two canvas units

int R(uint32_t c) { return (c >> 16) & 0xFF; }
int G(uint32_t c) { return (c >> 8) & 0xFF; }
int B(uint32_t c) { return c & 0xFF; }

std::string OutputPath(const std::string& name) { return (std::filesystem::path(testing::TempDir()) / name).string(); }

GameObject Picture(platform::World& w, const std::string& sprite, float x, float y, float size) {
  GameObject o = w.Create(sprite);
  o.SetLocalPosition({x, y, 0});
  o.SetSizeDelta({size, size});
  o.Add<platform::Image>().sprite = sprite;
  return o;
}

// The distinct colours inside the pixel box of a canvas square centred at (x, y).
std::set<uint32_t> ColoursIn(const HeadlessScreen& s, float x, float y, float size) {
  std::set<uint32_t> colours;
  int x0 = static_cast<int>((x - size / 2 + 540) / 2), y0 = static_cast<int>((960 - y - size / 2) / 2);
  for (int py = y0; py < y0 + static_cast<int>(size / 2); ++py)
    for (int px = x0; px < x0 + static_cast<int>(size / 2); ++px) colours.insert(s.PixelAt(px, py));
  return colours;
}

class SpritePictures : public testing::Test {
 protected:
  void SetUp() override {
    GameObject paper = w.Create("Paper");
    paper.SetSizeDelta({1080, 1920});
    paper.Add<platform::Image>().color = {1, 1, 1, 1};
    ASSERT_FALSE(platform::FindEmojiFont().empty()) << "the colour emoji font (fonts-noto-color-emoji) is installed";
  }
  platform::World w;
};

TEST_F(SpritePictures, ColourGlyphsDrawInColourAndTwoItemsDiffer) {
  Picture(w, "ItemIcon/5007", -250, 300, 400);  // pepperoni pizza
  Picture(w, "ItemIcon/5019", 250, 300, 400);   // french fries
  Picture(w, "Unknown/Sprite", 0, -300, 400);   // not in the table: the labelled box
  HeadlessScreen screen(kW, kH);
  ASSERT_TRUE(screen.Valid());
  screen.Draw(w);
  std::string png = OutputPath("sprite_pictures.png");
  ASSERT_TRUE(screen.SavePng(png));
  std::cout << "picture: " << png << "\n";

  std::set<uint32_t> pizza = ColoursIn(screen, -250, 300, 400), fries = ColoursIn(screen, 250, 300, 400);
  EXPECT_GT(pizza.size(), 200u) << "a colour glyph draws shades, not a flat box";
  int saturated = 0;
  for (uint32_t c : pizza) saturated += R(c) - std::min(G(c), B(c)) > 100 ? 1 : 0;
  EXPECT_GT(saturated, 20) << "and real colour (the red of the pepperoni, the orange crust)";
  size_t shared = 0;
  for (uint32_t c : pizza) shared += fries.count(c);
  EXPECT_LT(shared * 2, pizza.size()) << "the pizza and the fries do not look alike";

  // A path the table misses still shows the flat labelled box: one colour with a little text on it.
  std::map<uint32_t, int> box;
  int x0 = (540 - 180) / 2, y0 = (960 + 300 - 180) / 2;
  for (int y = y0; y < y0 + 180; ++y)
    for (int x = x0; x < x0 + 180; ++x) ++box[screen.PixelAt(x, y)];
  int commonest = 0;
  for (const auto& [colour, n] : box) commonest = std::max(commonest, n);
  EXPECT_GT(commonest, 180 * 180 * 8 / 10);
}

TEST_F(SpritePictures, TheImageColourTintsThePaintedPicture) {
  w.FindByName("Paper").GetImage()->color = {0, 0, 0, 1};
  GameObject coin = Picture(w, "UI/Coin", 0, 0, 400);
  coin.GetImage()->color = {0, 0, 1, 1};
  HeadlessScreen screen(kW, kH);
  screen.Draw(w);
  int coloured = 0;
  for (uint32_t c : ColoursIn(screen, 0, 0, 300)) {
    EXPECT_LT(R(c) + G(c), 2 * 40) << std::hex << c;  // only blue is left of the gold coin
    coloured += B(c) > 60 ? 1 : 0;
  }
  EXPECT_GT(coloured, 10);
}

TEST_F(SpritePictures, AScaledPictureStaysSharpAndInItsRect) {
  // A sprite scaling in (as a pop-up does) is painted at a few sizes and drawn inside its rectangle.
  GameObject icon = Picture(w, "ItemIcon/5027", 0, 0, 200);
  HeadlessScreen screen(kW, kH);
  for (float s : {0.1f, 0.35f, 0.6f, 0.85f, 1.0f}) {
    icon.SetLocalScale({s, s, 1});
    screen.Draw(w);
  }
  std::set<uint32_t> inside = ColoursIn(screen, 0, 0, 200);
  EXPECT_GT(inside.size(), 100u);
  for (uint32_t c : ColoursIn(screen, 0, 160, 100)) EXPECT_EQ(c, 0xFFFFFFu) << "nothing drawn above the rect";
}

// Every drawing of one family painted small, over white.
std::vector<std::vector<uint32_t>> PaintAll(const std::vector<std::string>& paths, int size) {
  platform::EnsureRenderLibraries();
  platform::SpritePainter painter;
  std::vector<std::vector<uint32_t>> pictures;
  for (const std::string& path : paths) {
    SDL_Surface* s = painter.Paint(*platform::SpriteTable::Shipped().Find(path), size, size);
    std::vector<uint32_t> px(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
        float a = ((p >> 24) & 0xFF) / 255.0f;
        auto over = [a](uint32_t v) { return static_cast<uint32_t>(v * a + 255 * (1 - a)); };
        px[static_cast<size_t>(y) * size + x] = (over((p >> 16) & 0xFF) << 16) | (over((p >> 8) & 0xFF) << 8) | over(p & 0xFF);
      }
    SDL_FreeSurface(s);
    pictures.push_back(std::move(px));
  }
  return pictures;
}

int DifferingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    int d = std::max({std::abs(R(a[i]) - R(b[i])), std::abs(G(a[i]) - G(b[i])), std::abs(B(a[i]) - B(b[i]))});
    n += d > 40 ? 1 : 0;
  }
  return n;
}

std::vector<std::string> PathsOf(const std::vector<std::string>& families) {
  std::vector<std::string> paths;
  for (const std::string& p : platform::SpriteTable::Shipped().Paths())
    for (const std::string& f : families)
      if (p.rfind(f, 0) == 0) paths.push_back(p);
  return paths;
}

// The closest pair of pictures, so a failure names the two a player would mix up.
void ExpectAllDistinct(const std::vector<std::string>& paths, int size, int minimumPixels) {
  std::vector<std::vector<uint32_t>> pictures = PaintAll(paths, size);
  int closest = size * size;
  std::string pair;
  for (size_t i = 0; i < pictures.size(); ++i)
    for (size_t j = i + 1; j < pictures.size(); ++j) {
      int d = DifferingPixels(pictures[i], pictures[j]);
      if (d < closest) {
        closest = d;
        pair = paths[i] + " and " + paths[j];
      }
    }
  EXPECT_GE(closest, minimumPixels) << "look alike: " << pair;
}

// The box of the pixels a painted picture covers: left, top, right, bottom (exclusive).
struct Covered {
  int left, top, right, bottom;
};
Covered CoveredBox(SDL_Surface* s) {
  Covered box{s->w, s->h, 0, 0};
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
      if ((p >> 24) < 128) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    }
  return box;
}

// A piece's tier stars drawn on a square, a wide and a tall rect: the same row of stars, at the size the
// shorter side gives, centred across the top.
TEST(SpriteTableLooks, TierStarsStayTogetherAndCentredOnAnyRect) {
  std::string error;
  const platform::SpriteTable table = platform::SpriteTable::Parse(R"({"sprites": {"Piece/1": {"tier": 4}}})", &error);
  ASSERT_EQ(error, "");
  platform::EnsureRenderLibraries();
  platform::SpritePainter painter;
  auto paint = [&](int w, int h) {
    SDL_Surface* s = painter.Paint(*table.Find("Piece/1"), w, h);
    IMG_SavePNG(s, OutputPath("tier_stars_" + std::to_string(w) + "x" + std::to_string(h) + ".png").c_str());
    const Covered box = CoveredBox(s);
    SDL_FreeSurface(s);
    return box;
  };
  const Covered square = paint(120, 120);
  ASSERT_GT(square.right - square.left, 40) << "four stars drawn";
  for (auto [w, h] : {std::pair{480, 120}, std::pair{120, 360}}) {
    const Covered box = paint(w, h);
    EXPECT_NEAR(box.right - box.left, square.right - square.left, 2) << w << "x" << h << ": the row's width";
    EXPECT_NEAR(box.bottom - box.top, square.bottom - square.top, 2) << w << "x" << h << ": the stars' size";
    EXPECT_NEAR(box.top, square.top, 1) << w << "x" << h << ": at the top";
    EXPECT_NEAR((box.left + box.right) / 2.0, w / 2.0, 1.5) << w << "x" << h << ": centred across";
  }
}

// A row set lower on its piece ("tierY", a fraction of the height) stands there, still centred.
TEST(SpriteTableLooks, ATierRowSetLowerStandsAtItsHeight) {
  std::string error;
  const platform::SpriteTable table =
      platform::SpriteTable::Parse(R"({"sprites": {"Curtain/1": {"tier": 3, "tierY": 0.75}}})", &error);
  ASSERT_EQ(error, "");
  platform::EnsureRenderLibraries();
  platform::SpritePainter painter;
  SDL_Surface* s = painter.Paint(*table.Find("Curtain/1"), 400, 200);
  const Covered box = CoveredBox(s);
  SDL_FreeSurface(s);
  EXPECT_NEAR((box.top + box.bottom) / 2.0, 150, 2);
  EXPECT_NEAR((box.left + box.right) / 2.0, 200, 1.5);
}

TEST(SpriteTableLooks, EveryItemIconDiffersFromEveryOther) {
  std::vector<std::string> items = PathsOf({"ItemIcon/"});
  ASSERT_GE(items.size(), 295u);
  // At 64 pixels the smallest telling part (a table's numbered badge, a tier star) still covers this many pixels.
  ExpectAllDistinct(items, 64, 60);
}

TEST(SpriteTableLooks, EveryCatLooksDifferent) {
  // Guest cats, the narrator, the owner, the garret's own cats, the workers and the dialogue's special faces
  // (garret cats 0-6 are guest cats, drawn alike on purpose).
  std::vector<std::string> faces = PathsOf({"CatIcon/", "ArbeitCatIcon/"});
  for (int id = 7; id <= 20; ++id) faces.push_back("GarretCatIcon/" + std::to_string(id));
  for (const char* special : {"Talk/WarmCold", "Talk/CryingBerry", "Talk/FatStar", "Talk/MakeUpTongTong"}) faces.push_back(special);
  ASSERT_EQ(faces.size(), 41u + 4u + 14u + 4u);
  ExpectAllDistinct(faces, 64, 300);
  std::vector<std::string> figures = PathsOf({"CatBody/", "ArbeitCatBody/"});
  for (int id = 7; id <= 20; ++id) figures.push_back("GarretCatBody/" + std::to_string(id));
  ExpectAllDistinct(figures, 64, 100);
}

// A content root of the test's own: a table with one entry and one picture file for the same path.
class ScratchContent {
 public:
  ScratchContent() : dir_(std::filesystem::path(testing::TempDir()) / ("sprite_root_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_ / "assets" / "ItemIcon");
    std::filesystem::create_directories(dir_ / "data");
    std::ofstream(dir_ / "data" / "sprites.json")
        << R"({"sprites": {"ItemIcon/5007": {"glyph": "🍕"}, "ItemIcon/5019": {"glyph": "🍟"}}})";
    SDL_Surface* magenta = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(magenta, nullptr, 0xFFFF00FF);
    IMG_SavePNG(magenta, (dir_ / "assets" / "ItemIcon" / "5007.png").c_str());
    SDL_FreeSurface(magenta);
    if (const char* old = std::getenv("CATCAFE_ROOT")) old_ = old;
    ::setenv("CATCAFE_ROOT", dir_.c_str(), 1);
  }
  ~ScratchContent() {
    if (old_.empty())
      ::unsetenv("CATCAFE_ROOT");
    else
      ::setenv("CATCAFE_ROOT", old_.c_str(), 1);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::filesystem::path dir_;
  std::string old_;
};

TEST_F(SpritePictures, AFileUnderAssetsReplacesTheTableEntry) {
  ScratchContent content;
  Picture(w, "ItemIcon/5007", -250, 0, 400);  // a file and an entry: the file
  Picture(w, "ItemIcon/5019", 250, 0, 400);   // an entry only: the drawing
  HeadlessScreen screen(kW, kH);
  screen.Draw(w);
  ASSERT_TRUE(screen.SavePng(OutputPath("sprite_file_wins.png")));
  EXPECT_EQ(ColoursIn(screen, -250, 0, 380), std::set<uint32_t>{0xFF00FFu});
  EXPECT_GT(ColoursIn(screen, 250, 0, 380).size(), 100u);
  EXPECT_EQ(platform::FindSprite("ItemIcon/5007"), "ItemIcon/5007");
  EXPECT_EQ(platform::FindSprite("ItemIcon/5008"), "") << "the scratch table draws two items only";
}

}  // namespace
