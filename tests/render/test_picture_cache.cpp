// The pictures a window paints in its first frames are kept in a file for the next start, which shows the
// very same pixels without painting them; a file that is missing, damaged, made under other pictures or
// cut short is not used (the pictures are painted as ever) and is written again.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/render/canvas_renderer.h"
#include "platform/render/picture_cache.h"

namespace {

namespace fs = std::filesystem;
using platform::GameObject;
using platform::PictureCache;

constexpr int kW = 270, kH = 480;

void Picture(platform::World& w, GameObject parent, const std::string& sprite, float x, float y, float size) {
  GameObject o = w.Create(sprite, parent);
  o.SetLocalPosition({x, y, 0});
  o.SetSizeDelta({size, size});
  o.Add<platform::Image>().sprite = sprite;
}

// A room with pictures of the sprite table: its backdrop, a cat's coat, furniture and icons.
void BuildRoom(platform::World& w) {
  GameObject room = w.Create("Room");
  room.SetSizeDelta({1080, 1920});
  room.Add<platform::Image>().sprite = "Place/BookCafe";
  Picture(w, room, "CatIcon/1002", -200, 300, 220);
  Picture(w, room, "Furniture/SeatCushion", 150, -200, 260);
  Picture(w, room, "UI/Option", 380, 820, 120);
  Picture(w, room, "Goods/Money", -380, 820, 100);
}

// The pixels of `frames` frames of the room, drawn as the window draws them (with the pictures kept in
// `file` when one is named).
std::vector<uint32_t> Draw(const platform::World& w, const std::string& file, int frames) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  std::vector<uint32_t> pixels;
  if (target && renderer) {
    {
      platform::RenderSettings settings;
      settings.pictureCache = file;
      platform::CanvasRenderer canvas(renderer, settings);
      canvas.KeepFrames(true);
      for (int i = 0; i < frames; ++i) {
        canvas.Draw(w, kW, kH, {});
        if (canvas.ShowFrame()) SDL_RenderPresent(renderer);
      }
    }
    for (int y = 0; y < kH; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(target->pixels) + y * target->pitch);
      pixels.insert(pixels.end(), row, row + kW);
    }
  }
  if (renderer) SDL_DestroyRenderer(renderer);
  if (target) SDL_FreeSurface(target);
  return pixels;
}

// Whether the file holds the backdrop at the size the room's frames paint it.
bool HoldsTheBackdrop(const std::string& file) {
  PictureCache cache(file, PictureCache::PaintedKey());
  SDL_Surface* backdrop = cache.Take("Place/BookCafe", kW, kH);
  SDL_FreeSurface(backdrop);
  return backdrop != nullptr;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Adds to one byte of the file.
void AddTo(std::string& bytes, size_t at, int by) {
  ASSERT_LT(at, bytes.size());
  bytes.replace(at, 1, 1, static_cast<char>(static_cast<unsigned char>(bytes[at]) + by));
}

class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = ::testing::TempDir() + "picture_cache_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    file_ = folder_ + "/painted-pictures.cache";
    BuildRoom(world_);
    painted_ = Draw(world_, "", 3);
    ASSERT_FALSE(painted_.empty());
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string folder_, file_;
  platform::World world_;
  std::vector<uint32_t> painted_;  // the room's pixels with nothing kept
};

TEST_F(PictureCacheTest, ALaterStartShowsTheKeptPicturesPixelForPixel) {
  EXPECT_EQ(Draw(world_, file_, PictureCache::kFirstFrames + 2), painted_);
  ASSERT_TRUE(HoldsTheBackdrop(file_));
  const auto written = fs::last_write_time(file_);
  // The next start takes every picture from the file: the same pixels, and nothing to write again.
  EXPECT_EQ(Draw(world_, file_, PictureCache::kFirstFrames + 2), painted_);
  EXPECT_EQ(fs::last_write_time(file_), written);
  // A window closed within its first second still keeps what it painted.
  fs::remove(file_);
  EXPECT_EQ(Draw(world_, file_, 1), painted_);
  EXPECT_TRUE(HoldsTheBackdrop(file_));
}

TEST_F(PictureCacheTest, AFileThatCannotBeTrustedIsPaintedOverAndWrittenAgain) {
  Draw(world_, file_, PictureCache::kFirstFrames);
  const std::string good = ReadBytes(file_);
  ASSERT_GT(good.size(), 1000u);
  struct Case {
    const char* name;
    std::function<void(std::string&)> spoil;
  } cases[] = {
      {"empty", [](std::string& b) { b.clear(); }},
      {"not ours", [](std::string& b) { b.assign(b.size(), 'x'); }},
      {"cut short", [](std::string& b) { b.pop_back(); }},
      {"cut in its header", [](std::string& b) { b.resize(12); }},
      {"one pixel changed", [](std::string& b) { AddTo(b, b.size() - 100, 0x10); }},
      {"longer", [](std::string& b) { b += "more"; }},
      {"painted under other pictures", [](std::string& b) { AddTo(b, 8, 1); }},  // its key
      {"a count too high", [](std::string& b) { AddTo(b, 24, 1); }},
  };
  for (const Case& c : cases) {
    std::string spoilt = good;
    c.spoil(spoilt);
    WriteBytes(file_, spoilt);
    EXPECT_FALSE(HoldsTheBackdrop(file_)) << c.name;
    EXPECT_EQ(Draw(world_, file_, PictureCache::kFirstFrames), painted_) << c.name;
    EXPECT_TRUE(HoldsTheBackdrop(file_)) << c.name;
  }
  // A folder where the file should be: nothing is kept, the room is drawn all the same.
  fs::remove(file_);
  fs::create_directories(file_);
  EXPECT_EQ(Draw(world_, file_, PictureCache::kFirstFrames), painted_);
}

}  // namespace
