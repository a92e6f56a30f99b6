#pragma once
// The drawing shared by the window and the headless screen (internal to the render library).
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/picture_cache.h"
#include "platform/render/render.h"
#include "platform/render/sprite_painter.h"
#include "platform/sprite_table.h"

namespace platform {

// Opens SDL_ttf once per process (SDL_image is opened by the first picture file, see image_files.h).
bool EnsureRenderLibraries();

// A box painted straight into a 32-bit ARGB surface, pixel for pixel what SDL's software renderer paints
// for SDL_RenderFillRectF (same rounding of the box, same viewport and clip, same arithmetic): blended
// when see-through, a plain fill (as SDL's with blending off) when opaque. `clip` is in viewport
// coordinates, null for none.
void BlendFillArgb(SDL_Surface* surface, const SDL_Rect& viewport, const SDL_Rect* clip, const SDL_FRect& box,
                   SDL_Color color);

class CanvasRenderer {
 public:
  // `surface`: the software renderer's own ARGB target, when the renderer draws into one the caller
  // holds (see-through boxes are then painted straight into it); null otherwise.
  CanvasRenderer(SDL_Renderer* renderer, const RenderSettings& settings, SDL_Surface* surface = nullptr);
  ~CanvasRenderer();
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  // One frame on a target of width x height pixels; returns the viewport used, in pixels.
  PixelRect Draw(const World& world, int width, int height, const FrameExtras& extras);

  // From now on a frame's drawing is kept, and run by ShowFrame (the window's way): the screen keeps
  // what it shows until a frame differs. `sdlSoftware`: the renderer is SDL's software one, so what a
  // later opaque box or picture hides is left undrawn (as on the headless screen), and its target keeps
  // its pixels: a frame is painted again only where it differs.
  void KeepFrames(bool sdlSoftware);
  // Paints the frame drawn last unless it is exactly the one painted before: whether it was painted
  // (and so is to be presented).
  bool ShowFrame();
  // Where the frame ShowFrame painted last was painted, in target pixels; empty when painted whole.
  const std::vector<SDL_Rect>& ShownAreas() const;
  // The next frame is painted whatever it holds.
  void ShowNextFrame();

 private:
  struct Placed {  // an object's rectangle in viewport pixels
    SDL_FRect rect;
    float angle;
    bool flipX, flipY;
    float scaleY;  // canvas units to pixels, object scale included
  };
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    int lineSkip = 1;
    uint64_t lastFrame = 0;
  };
  using TextKey = std::tuple<std::string, int, int, int, uint32_t, bool>;

  void DrawTree(const World& world, uint32_t index, Vec3 parentPosition, Vec3 parentScale, float parentAngle);
  // The last object in draw order whose image paints every pixel of the viewport with no see-through
  // pixel (a room's backdrop), as far as the pictures painted before this frame tell: nothing drawn before
  // it can show. 0 when there is none. Also finds firstShown_ and the occluders.
  uint32_t FindCover(const World& world, float viewportW, float viewportH);
  // Also numbers every object shown in draw order, and gathers the images that may be occluders.
  void FindCovers(const World& world, uint32_t index, Vec3 parentPosition, Vec3 parentScale, float parentAngle,
                  bool clipped, float viewportW, float viewportH, uint32_t& order,
                  std::vector<std::pair<uint32_t, Placed>>& found,
                  std::vector<std::pair<uint32_t, Placed>>& occluding);
  // A later whole-screen picture that this frame will paint anyway (its size is certain before it is
  // asked for) and that turns out opaque: what comes before it in draw order is walked, not painted.
  uint32_t FindPaintedCover(const World& world, const std::vector<std::pair<uint32_t, Placed>>& found, uint32_t cover);
  // An unclipped image that will paint every pixel of its box with no see-through pixel is an occluder.
  void FindOccluder(const Image& image, const Placed& p, uint32_t order);
  // The parts of those pixels no later occluder paints over; none when it hides them all.
  std::vector<SDL_Rect> VisiblePieces(const SDL_Rect& pixels) const;
  // The pixels the software renderer paints for a box and for a copy into that rectangle.
  static SDL_Rect FillPixels(const SDL_FRect& r);
  static SDL_Rect CopyPixels(const SDL_FRect& r);
  static bool SameRect(const SDL_Rect& a, const SDL_Rect& b);
  // Where a picture (src: its pixels) goes in the image's rectangle: fitted when the image keeps the
  // picture's shape, cut short (src too) when it fills part way.
  static SDL_FRect PictureBox(const Image& image, const Placed& p, float fill, SDL_Rect* src);
  Placed PlaceOf(const Node& n, Vec3 parentPosition, Vec3 parentScale, float parentAngle, Vec3* position,
                 Vec3* scale, float* angle) const;
  // `shown` false: only the picture's size is chosen (as drawing it would), nothing is painted or drawn.
  // A picture is painted when it is first drawn and not wholly under what comes later.
  void DrawImage(const Image& image, const Placed& p, bool shown = true);
  void DrawPlaceholder(const Image& image, const Placed& p, const SDL_FRect& dst);
  void DrawSlider(const Slider& slider, bool hasImage, const Placed& p);
  void DrawToggle(const Toggle& toggle, const Placed& p);
  void DrawText(const std::string& text, Color color, int pixelSize, TextAnchor alignment, bool richText,
                const SDL_FRect& rect, float angle, float scaleX, float scaleY, bool keepInBox = false);
  void DrawOverlays(const FrameExtras& extras, int width, int height);
  void FillRect(const SDL_FRect& r, Color c);
  // The renderer's viewport and clip, kept as SDL keeps them (BlendFillArgb needs both).
  void SetViewport(const SDL_Rect* area);
  void SetClip(const SDL_Rect* clip);
  void OutlineRect(const SDL_FRect& r, Color c);
  // The picture of a sprite drawn into a rectangle of that pixel size: its file under assets/, else its
  // drawing from the sprite table; null when it has neither.
  // `opaque` tells a picture with no transparent pixel (drawn without blending when untinted in alpha);
  // `pixels` are its pixels when the screen keeps them (see DrawImage), else null.
  // A drawing's picture is only chosen (its size, remembered): null until it is painted (MadePicture).
  SDL_Texture* SpriteTexture(const std::string& sprite, float width, float height, int* w, int* h, bool* opaque,
                             const SDL_Surface** pixels);
  SDL_Texture* PaintedTexture(const std::string& sprite, const SpriteDrawing& drawing, float width, float height, int* w,
                              int* h, bool* opaque, const SDL_Surface** pixels);
  // Whether the picture PaintedTexture would hand back for this size has its size chosen already, with no
  // see-through pixel (a file's picture counts as see-through). A picture only chosen is painted to tell.
  bool PaintedOpaque(const std::string& sprite, float width, float height);
  // Whether the picture of exactly that size is chosen with no see-through pixel (then it is the one
  // drawn), and its size; painted to tell, as above.
  bool PaintedExactOpaque(const std::string& sprite, float width, float height, int* w, int* h);
  void EvictUnusedSprites();
  // A texture of the surface's pixels (a new texture: a kept frame no longer tells what is on screen).
  SDL_Texture* MakeTexture(SDL_Surface* surface);
  TTF_Font* Font(int pixelSize);
  const TextTexture* TextFor(const std::string& text, Color color, int pixelSize, int wrapWidth, TextAnchor alignment,
                             bool richText);
  // The size a best-fit label is drawn at in that rectangle (label units scaled by kx, ky): the largest
  // that fits its width on one line and its height.
  int FittedPixels(const Text& text, int pixels, const SDL_FRect& rect, float kx, float ky);
  void EvictUnusedText();

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;
  SDL_Rect viewportNow_{0, 0, 0, 0};
  SDL_Rect clipNow_{0, 0, 0, 0};
  bool clipping_ = false;
  std::string fontPath_;
  bool warnedNoFont_ = false;
  std::map<int, TTF_Font*> fonts_;
  struct Sprite {
    SDL_Texture* texture = nullptr;  // the file's picture
    int w = 0, h = 0;
    const SpriteDrawing* drawing = nullptr;  // else the table's drawing
  };
  std::map<std::string, Sprite> sprites_;  // a sprite with neither is remembered with both empty
  // A picture's size is chosen when it is first asked for, as if it were painted then (the choice between
  // exact and stepped sizes rests on what was chosen before); its pixels come when it is first shown.
  struct Painted {
    const SpriteDrawing* drawing = nullptr;
    bool made = false;  // painted (or taken from the kept pictures)
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    uint64_t lastFrame = 0;
    SDL_Surface* pixels = nullptr;  // on the headless screen, an opaque picture's own pixels
  };
  using PaintedKey = std::tuple<std::string, int, int>;  // sprite, width and height in pixels
  // A sprite's file picture or drawing, looked up once.
  const Sprite& SpriteEntry(const std::string& sprite);
  // Paints a picture whose size was only chosen.
  void MakePicture(const PaintedKey& key, Painted& entry);
  // The picture of that size, painted now if it was only chosen; null when none is chosen.
  Painted* MadePicture(const PaintedKey& key);
  // Whether PaintedTexture, asked first in this frame for that exact size, takes the exact size.
  bool SteadySize(const PaintedKey& exact) const;
  std::map<PaintedKey, Painted> painted_;
  std::map<PaintedKey, uint64_t> asked_;  // the last frame each sprite was asked for at each exact size
  SpritePainter painter_;
  std::map<TextKey, TextTexture> texts_;
  uint64_t frame_ = 0;
  float sx_ = 1, sy_ = 1;              // canvas units to viewport pixels
  std::vector<SDL_Rect> clips_;        // scroll views clip what lies inside them
  // This frame's cover and the objects above it: until the cover is reached, those are walked through
  // undrawn and every other subtree is passed by.
  uint32_t cover_ = 0;
  std::vector<bool> aboveCover_;
  bool beforeCover_ = false;
  // The draw order of a later whole-screen opaque picture (else of the cover): what comes before it is
  // walked for the choice of picture sizes only (the first frame, whose pictures are not painted yet).
  uint32_t firstShown_ = 0;
  // This frame's occluders (on the software surface only): boxes and pictures drawn later in the frame
  // over every pixel of their rectangle, with no blending. What lies under them is not drawn.
  struct Occluder {
    uint32_t order;  // the object's place in draw order
    SDL_Rect pixels;
  };
  std::vector<Occluder> occluders_;
  std::vector<uint32_t> order_;  // each shown object's place in draw order, by index
  uint32_t drawingOrder_ = 0;    // the place of the object being drawn (0: before every object)
  bool occluding_ = false;
  bool softwarePixels_ = false;  // drawn by SDL's software renderer (the headless screen, a window without GL)
  DrawList list_;  // the frame's renderer calls
  std::unique_ptr<PictureCache> pictures_;  // when the settings name a file for them
};

}  // namespace platform
