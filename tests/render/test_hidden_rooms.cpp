// Rooms stand one over another, each under a backdrop that fills the screen: only the top one shows. The
// pictures of the rooms under it are not painted until a room is shown (the first frame paints the shown
// room alone, and keeps only its pictures for the next start), nor a picture wholly under a window's
// opaque board; yet a room shown later looks exactly as it does in a window that showed it from its first
// frame.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/render/canvas_renderer.h"
#include "platform/render/picture_cache.h"
#include "world_parts.h"

namespace {

namespace fs = std::filesystem;
using platform::GameObject;
using platform::PictureCache;
using render_test::Label;

constexpr int kW = 270, kH = 480;

GameObject Picture(platform::World& w, GameObject parent, const std::string& sprite, float x, float y, float width,
                   float height) {
  GameObject o = w.Create(sprite, parent);
  o.SetLocalPosition({x, y, 0});
  o.SetSizeDelta({width, height});
  o.Add<platform::Image>().sprite = sprite;
  return o;
}

struct Rooms {
  GameObject kitchen, garret, cafe;  // in draw order: the cafe shows
  GameObject board;                  // over the cafe's cat
};

// Three rooms one over another, each with its backdrop, furniture, a cat and a label.
Rooms BuildRooms(platform::World& w) {
  Rooms rooms;
  rooms.kitchen = Picture(w, {}, "Place/Kitchen", 0, 0, 1080, 1920);
  Picture(w, rooms.kitchen, "Kitchen/Coffee1", -200, 100, 190, 170);
  Picture(w, rooms.kitchen, "CatIcon/1003", 220, -300, 230, 230);
  Label(w, "Sign", "주방 Kitchen", 600, rooms.kitchen);
  rooms.garret = Picture(w, {}, "Place/Garret", 0, 0, 1080, 1920);
  Picture(w, rooms.garret, "Garret/Room", 0, 200, 500, 340);
  Picture(w, rooms.garret, "GarretCatBody/2", 0, 200, 220, 220);
  Label(w, "Sign", "다락방 Garret", 600, rooms.garret);
  rooms.cafe = Picture(w, {}, "Place/BookCafe", 0, 0, 1080, 1920);
  Picture(w, rooms.cafe, "Furniture/SeatCushion", 150, -200, 260, 260);
  Picture(w, rooms.cafe, "CatIcon/1002", -200, 300, 220, 220);
  Label(w, "Sign", "카페 Cafe", 600, rooms.cafe);
  rooms.board = w.Create("Board");
  rooms.board.SetLocalPosition({-200, 300, 0});
  rooms.board.SetSizeDelta({300, 300});
  rooms.board.Add<platform::Image>().color = {0.99f, 0.95f, 0.88f, 1};
  return rooms;
}

// A screen the canvas draws into: the headless screen's way (straight into its picture) or the window's
// (each frame kept and painted only when it differs).
class Screen {
 public:
  Screen(bool window, const std::string& pictureFile)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr),
        window_(window) {
    platform::RenderSettings settings;
    settings.pictureCache = pictureFile;
    if (renderer_) canvas_ = std::make_unique<platform::CanvasRenderer>(renderer_, settings, window ? nullptr : surface_);
    if (canvas_ && window) canvas_->KeepFrames(true);
  }
  ~Screen() {
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  bool Valid() const { return canvas_ != nullptr; }

  std::vector<uint32_t> Frame(const platform::World& w) {
    canvas_->Draw(w, kW, kH, {});
    if (!window_ || canvas_->ShowFrame()) SDL_RenderPresent(renderer_);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kH; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch);
      pixels.insert(pixels.end(), row, row + kW);
    }
    return pixels;
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  bool window_;
  std::unique_ptr<platform::CanvasRenderer> canvas_;
};

bool Holds(const std::string& file, const std::string& sprite, int width, int height) {
  PictureCache cache(file, PictureCache::PaintedKey());
  SDL_Surface* picture = cache.Take(sprite, width, height);
  SDL_FreeSurface(picture);
  return picture != nullptr;
}

class HiddenRoomsTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    folder_ = ::testing::TempDir() + "hidden_rooms_" + std::to_string(getpid()) + "_" + std::to_string(GetParam());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The room alone (under the board or not), as the first frame of a window that shows it from the start.
  std::vector<uint32_t> AloneFromTheStart(platform::World& w, const Rooms& rooms, GameObject shown, bool board) {
    for (GameObject room : {rooms.kitchen, rooms.garret, rooms.cafe}) room.SetActive(room == shown);
    const bool boardWasUp = rooms.board.activeSelf();
    rooms.board.SetActive(board);
    Screen fresh(GetParam(), "");
    EXPECT_TRUE(fresh.Valid());
    std::vector<uint32_t> pixels = fresh.Valid() ? fresh.Frame(w) : std::vector<uint32_t>{};
    for (GameObject room : {rooms.kitchen, rooms.garret, rooms.cafe}) room.SetActive(true);
    rooms.board.SetActive(boardWasUp);
    return pixels;
  }

  std::string folder_;
};

TEST_P(HiddenRoomsTest, TheFirstFramePaintsOnlyTheShownRoom) {
  platform::World w;
  const Rooms rooms = BuildRooms(w);
  const std::vector<uint32_t> cafe = AloneFromTheStart(w, rooms, rooms.cafe, true);
  const std::string file = folder_ + "/painted-pictures.cache";
  {
    Screen screen(GetParam(), file);
    ASSERT_TRUE(screen.Valid());
    EXPECT_EQ(screen.Frame(w), cafe);
  }
  // What the window kept for the next start is what it painted: the cafe's pictures but the cat under the
  // board, none of the rooms under the cafe.
  EXPECT_TRUE(Holds(file, "Place/BookCafe", kW, kH));
  EXPECT_TRUE(Holds(file, "Furniture/SeatCushion", 65, 65));
  EXPECT_FALSE(Holds(file, "CatIcon/1002", 55, 55));
  EXPECT_FALSE(Holds(file, "Place/Kitchen", kW, kH));
  EXPECT_FALSE(Holds(file, "Place/Garret", kW, kH));
  EXPECT_FALSE(Holds(file, "CatIcon/1003", 58, 58));
  EXPECT_FALSE(Holds(file, "GarretCatBody/2", 55, 55));
}

TEST_P(HiddenRoomsTest, ARoomShownLaterLooksAsFromTheStart) {
  platform::World w;
  const Rooms rooms = BuildRooms(w);
  rooms.board.SetActive(false);
  const std::vector<uint32_t> kitchen = AloneFromTheStart(w, rooms, rooms.kitchen, false);
  const std::vector<uint32_t> garret = AloneFromTheStart(w, rooms, rooms.garret, false);
  const std::vector<uint32_t> cafe = AloneFromTheStart(w, rooms, rooms.cafe, false);
  const std::vector<uint32_t> cafeUnderBoard = AloneFromTheStart(w, rooms, rooms.cafe, true);
  ASSERT_NE(kitchen, garret);
  ASSERT_NE(cafe, cafeUnderBoard);
  // The cafe shown under the board for some frames, then without it, then the rooms under the cafe one by
  // one (as the place buttons do), then back.
  struct Case {
    int framesBefore;  // of the cafe alone on top
    const char* why;
  };
  const Case cases[] = {
      {1, "the board closed in the second frame"},
      {2, "after the cafe's own pictures have their exact sizes"},
      {PictureCache::kFirstFrames + 10, "after the first second's pictures are kept"},
  };
  for (const Case& c : cases) {
    Screen screen(GetParam(), folder_ + "/later-" + std::to_string(c.framesBefore) + ".cache");
    ASSERT_TRUE(screen.Valid());
    rooms.board.SetActive(true);
    for (int i = 0; i < c.framesBefore; ++i) ASSERT_EQ(screen.Frame(w), cafeUnderBoard) << c.why << ", frame " << i + 1;
    rooms.board.SetActive(false);
    EXPECT_EQ(screen.Frame(w), cafe) << c.why << ": the board closed";
    rooms.cafe.SetActive(false);
    EXPECT_EQ(screen.Frame(w), garret) << c.why << ": the garret's first frame";
    EXPECT_EQ(screen.Frame(w), garret) << c.why << ": the garret's next frame";
    rooms.garret.SetActive(false);
    EXPECT_EQ(screen.Frame(w), kitchen) << c.why << ": the kitchen's first frame";
    rooms.garret.SetActive(true);
    rooms.cafe.SetActive(true);
    EXPECT_EQ(screen.Frame(w), cafe) << c.why << ": back to the cafe";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, HiddenRoomsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Window" : "Headless"; });

}  // namespace
