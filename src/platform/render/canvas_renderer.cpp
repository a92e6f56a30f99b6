#include "platform/render/canvas_renderer.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/adverts.h"
#include "platform/assets.h"
#include "platform/render/font_file.h"
#include "platform/render/image_files.h"
#include "platform/render/text_layout.h"

namespace platform {

namespace {

// What the canvas shows where no object draws.
constexpr Color kCanvasBackground{0.96f, 0.92f, 0.85f, 1};
constexpr Color kSliderTrack{0.25f, 0.2f, 0.17f, 0.35f};
constexpr Color kSliderFill{0.95f, 0.62f, 0.25f, 1};
constexpr Color kToggleMark{0.35f, 0.62f, 0.3f, 1};
constexpr Color kOutline{0.2f, 0.15f, 0.1f, 0.8f};
constexpr int kMaxFontPixels = 400;
// Text textures unused for this many frames are released once the cache grows.
constexpr uint64_t kTextKeepFrames = 120;
constexpr size_t kTextCacheSoftLimit = 512;
constexpr size_t kPaintedCacheSoftLimit = 256;

// A sprite whose size changes from frame to frame (scaling in) is painted at a few steps of size (an
// eighth of an octave apart) and scaled, so it makes a handful of pictures, not one per frame; once it
// keeps its size it gets a picture of exactly that size, copied pixel for pixel.
int SizeStep(float pixels) {
  int v = std::max(1, static_cast<int>(std::ceil(pixels - 1e-3f)));
  if (v <= 32) return (v + 3) / 4 * 4;
  int step = 1;
  while (step * 16 <= v) step *= 2;
  return (v + step - 1) / step * step;
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

uint32_t PackRgb(Color c) { return (Byte(c.r) << 16) | (Byte(c.g) << 8) | Byte(c.b); }

// A steady pastel per sprite name, so the same missing sprite always looks the same.
Color PlaceholderColor(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
  auto channel = [](uint32_t bits) { return 0.55f + static_cast<float>(bits & 0xFF) / 255.0f * 0.4f; };
  return {channel(h), channel(h >> 8), channel(h >> 16), 1};
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string FontFromFontconfig() {
  // A fixed query: no outside text reaches the command line.
  FILE* pipe = popen("fc-match -f '%{file}' 'WenQuanYi Micro Hei' 2>/dev/null", "r");
  if (!pipe) return {};
  char buffer[4096];
  size_t n = fread(buffer, 1, sizeof buffer - 1, pipe);
  pclose(pipe);
  std::string path(buffer, n);
  return path.find("wqy-microhei") != std::string::npos && FileExists(path) ? path : std::string();
}

}  // namespace

std::string FindTextFont(const RenderSettings& settings) {
  if (!settings.fontPath.empty()) return FileExists(settings.fontPath) ? settings.fontPath : std::string();
  if (const char* env = std::getenv("CATCAFE_FONT"); env && FileExists(env)) return env;
  const std::string standard = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  if (FileExists(standard)) return standard;
  static const std::string fromFontconfig = FontFromFontconfig();
  return fromFontconfig;
}

bool EnsureRenderLibraries() {
  static const bool ready = [] {
    if (TTF_Init() != 0) {
      std::fprintf(stderr, "render: text is off: %s\n", TTF_GetError());
      return false;
    }
    return true;
  }();
  return ready;
}

namespace {

// What the software renderer may paint: the viewport, within the clip when one is set, within the surface.
bool PaintableArea(const SDL_Surface* surface, const SDL_Rect& viewport, const SDL_Rect* clip, SDL_Rect* bounds) {
  *bounds = viewport;
  if (clip) {
    const SDL_Rect moved{clip->x + viewport.x, clip->y + viewport.y, clip->w, clip->h};
    if (!SDL_IntersectRect(&viewport, &moved, bounds)) return false;
  }
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  return SDL_IntersectRect(bounds, &whole, bounds) == SDL_TRUE;
}

// A picture's pixels from (fromX, fromY) copied as they are to `to` (viewport pixels), as SDL's copy with
// blending off does it for two ARGB surfaces, but through the cache: what is drawn next reads them.
void CopyArgb(SDL_Surface* surface, const SDL_Rect& viewport, const SDL_Rect* clip, const SDL_Rect& to,
              const SDL_Surface* picture, int fromX, int fromY) {
  SDL_Rect rect{to.x + viewport.x, to.y + viewport.y, to.w, to.h};
  SDL_Rect bounds, shown;
  if (!PaintableArea(surface, viewport, clip, &bounds) || !SDL_IntersectRect(&rect, &bounds, &shown)) return;
  fromX += shown.x - rect.x;
  fromY += shown.y - rect.y;
  for (int y = 0; y < shown.h; ++y) {
    const auto* from = static_cast<const uint8_t*>(picture->pixels) + (fromY + y) * picture->pitch + fromX * 4;
    auto* into = static_cast<uint8_t*>(surface->pixels) + (shown.y + y) * surface->pitch + shown.x * 4;
    std::memcpy(into, from, static_cast<size_t>(shown.w) * 4);
  }
}

}  // namespace

void BlendFillArgb(SDL_Surface* surface, const SDL_Rect& viewport, const SDL_Rect* clip, const SDL_FRect& box,
                   SDL_Color color) {
  // The box as the software renderer rounds it, moved by the viewport.
  SDL_Rect rect{static_cast<int>(box.x) + viewport.x, static_cast<int>(box.y) + viewport.y,
                std::max(static_cast<int>(box.w), 1), std::max(static_cast<int>(box.h), 1)};
  SDL_Rect bounds;
  if (!PaintableArea(surface, viewport, clip, &bounds) || !SDL_IntersectRect(&rect, &bounds, &rect)) return;
  // dst = dst * (255 - a) / 255 + src * a / 255 in each channel, alpha included. In memory a pixel is
  // its bytes B, G, R, A; x / 255 is (x + 1 + (x >> 8)) >> 8 for every product of two bytes, and the
  // sum never passes 255.
  const uint16_t a = color.a, inva = static_cast<uint16_t>(255 - a);
  const uint8_t add[4] = {static_cast<uint8_t>(color.b * a / 255), static_cast<uint8_t>(color.g * a / 255),
                          static_cast<uint8_t>(color.r * a / 255), static_cast<uint8_t>(a)};
  if (a == 255) {
    // An opaque box is the colour itself, pixel after pixel (kept in the cache for what is drawn over it).
    uint32_t pixel = 0;
    std::memcpy(&pixel, add, 4);
    for (int y = rect.y; y < rect.y + rect.h; ++y)
      std::fill_n(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch) + rect.x,
                  rect.w, pixel);
    return;
  }
  auto blend = [&](uint8_t* byte, int channel) {
    const uint16_t v = static_cast<uint16_t>(*byte * inva);
    *byte = static_cast<uint8_t>(((v + 1 + (v >> 8)) >> 8) + add[channel]);
  };
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    uint8_t* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + rect.x * 4;
    const int bytes = rect.w * 4;
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time.
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), times = _mm_set1_epi16(static_cast<short>(inva));
    uint32_t pattern = 0;
    std::memcpy(&pattern, add, 4);
    const __m128i plus = _mm_set1_epi32(static_cast<int>(pattern));
    for (; x + 16 <= bytes; x += 16) {
      const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), times);
      __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), times);
      lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, one), _mm_srli_epi16(lo, 8)), 8);
      hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, one), _mm_srli_epi16(hi, 8)), 8);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_add_epi8(_mm_packus_epi16(lo, hi), plus));
    }
#endif
    for (; x < bytes; ++x) blend(row + x, x % 4);
  }
}

CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, const RenderSettings& settings, SDL_Surface* surface)
    : renderer_(renderer),
      surface_(surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888 ? surface : nullptr),
      fontPath_(FindTextFont(settings)),
      list_(renderer, false) {
  EnsureRenderLibraries();
  softwarePixels_ = surface_ != nullptr;
  if (!settings.pictureCache.empty())
    pictures_ = std::make_unique<PictureCache>(settings.pictureCache, PictureCache::PaintedKey());
}

void CanvasRenderer::KeepFrames(bool sdlSoftware) {
  // SDL's software drawing keeps its pixels from frame to frame: only what changed is painted again.
  list_ = DrawList(renderer_, true, sdlSoftware);
  softwarePixels_ = softwarePixels_ || sdlSoftware;
}

bool CanvasRenderer::ShowFrame() { return list_.Run(); }

const std::vector<SDL_Rect>& CanvasRenderer::ShownAreas() const { return list_.Areas(); }

void CanvasRenderer::ShowNextFrame() { list_.RunNext(); }

SDL_Texture* CanvasRenderer::MakeTexture(SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  list_.TextureMade(texture);
  return texture;
}

void CanvasRenderer::SetViewport(const SDL_Rect* area) {
  list_.Viewport(area);
  if (area) {
    viewportNow_ = *area;
  } else {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    viewportNow_ = {0, 0, w, h};
  }
}

void CanvasRenderer::SetClip(const SDL_Rect* clip) {
  list_.Clip(clip);
  clipping_ = clip != nullptr;
  if (clip) clipNow_ = *clip;
}

CanvasRenderer::~CanvasRenderer() {
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
  for (auto& [name, s] : sprites_)
    if (s.texture) SDL_DestroyTexture(s.texture);
  for (auto& [key, p] : painted_) {
    if (p.texture) SDL_DestroyTexture(p.texture);
    SDL_FreeSurface(p.pixels);
  }
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

PixelRect CanvasRenderer::Draw(const World& world, int width, int height, const FrameExtras& extras) {
  ++frame_;
  list_.BeginFrame(width, height);
  PixelRect vp = ViewportPixels(extras.viewport.value_or(FitViewport(width, height)), width, height);
  const bool shown = vp.w > 0 && vp.h > 0;
  cover_ = 0;
  firstShown_ = 0;
  occluders_.clear();
  // What lies under a later opaque box is known to the pixel only for the software renderer's arithmetic.
  occluding_ = softwarePixels_;
  drawingOrder_ = 0;
  if (shown) {
    sx_ = static_cast<float>(vp.w) / kCanvasWidth;
    sy_ = static_cast<float>(vp.h) / kCanvasHeight;
    cover_ = FindCover(world, static_cast<float>(vp.w), static_cast<float>(vp.h));
  }
  // A room painting over the whole screen leaves nothing of the black or the canvas to show.
  const bool covered = firstShown_ != 0 && vp.x == 0 && vp.y == 0 && vp.w == width && vp.h == height;
  // Bars: the whole screen is cleared black before the camera draws into its viewport.
  SetViewport(nullptr);
  SetClip(nullptr);
  list_.DrawBlend(SDL_BLENDMODE_BLEND);
  list_.DrawColour(0, 0, 0, 255);
  if (!covered) list_.Clear();

  if (shown) {
    SDL_Rect area{vp.x, vp.y, vp.w, vp.h};
    SetViewport(&area);
    if (!covered) FillRect({0, 0, static_cast<float>(vp.w), static_cast<float>(vp.h)}, kCanvasBackground);
    clips_.clear();
    beforeCover_ = cover_ != 0;
    for (uint32_t root : world.Roots()) DrawTree(world, root, {}, {1, 1, 1}, 0);
    SetClip(nullptr);
  }
  occluding_ = false;  // the adverts come over everything
  DrawOverlays(extras, width, height);
  EvictUnusedText();
  EvictUnusedSprites();
  if (pictures_) pictures_->EndFrame();
  return vp;
}

CanvasRenderer::Placed CanvasRenderer::PlaceOf(const Node& n, Vec3 parentPosition, Vec3 parentScale, float parentAngle,
                                               Vec3* position, Vec3* scale, float* angle) const {
  *position = {parentPosition.x + n.localPosition.x * parentScale.x, parentPosition.y + n.localPosition.y * parentScale.y,
               parentPosition.z + n.localPosition.z * parentScale.z};
  *scale = {n.localScale.x * parentScale.x, n.localScale.y * parentScale.y, n.localScale.z * parentScale.z};
  *angle = parentAngle + n.localEuler.z;
  Placed p;
  float w = std::fabs(n.size.x * scale->x) * sx_, h = std::fabs(n.size.y * scale->y) * sy_;
  float cx = (position->x + kCanvasWidth / 2) * sx_, cy = (kCanvasHeight / 2 - position->y) * sy_;
  p.rect = {cx - w / 2, cy - h / 2, w, h};
  p.angle = -*angle;  // y up on the canvas, y down on the screen
  p.flipX = scale->x < 0;
  p.flipY = scale->y < 0;
  p.scaleY = std::fabs(scale->y) * sy_;
  return p;
}

uint32_t CanvasRenderer::FindCover(const World& world, float viewportW, float viewportH) {
  std::vector<std::pair<uint32_t, Placed>> found, occluding;
  uint32_t order = 0;
  for (uint32_t root : world.Roots())
    FindCovers(world, root, {}, {1, 1, 1}, 0, false, viewportW, viewportH, order, found, occluding);
  // The last one wins; a picture must also be opaque to the last pixel (known once its size is chosen).
  uint32_t cover = 0;
  for (auto it = found.rbegin(); it != found.rend() && cover == 0; ++it) {
    const Image& image = *world.Handle(it->first).GetImage();
    if (image.sprite.empty() || PaintedOpaque(image.sprite, it->second.rect.w, it->second.rect.h)) cover = it->first;
  }
  if (cover != 0) {
    aboveCover_.assign(aboveCover_.size(), false);
    for (GameObject o = world.Handle(cover); o.IsValid(); o = o.parent()) {
      if (o.id() >= aboveCover_.size()) aboveCover_.resize(o.id() + 1, false);
      aboveCover_[o.id()] = true;
    }
  }
  const uint32_t shownCover = FindPaintedCover(world, found, cover);
  firstShown_ = shownCover != 0 ? order_[shownCover] : 0;
  // Occluders before the first object shown could only hide what is not shown.
  if (occluding_)
    for (const auto& [index, p] : occluding)
      if (order_[index] >= firstShown_) FindOccluder(*world.Handle(index).GetImage(), p, order_[index]);
  return cover;
}

uint32_t CanvasRenderer::FindPaintedCover(const World& world, const std::vector<std::pair<uint32_t, Placed>>& found,
                                          uint32_t cover) {
  // Those after the cover are pictures not known opaque: some may have no size chosen yet.
  for (auto it = found.rbegin(); it != found.rend() && it->first != cover; ++it) {
    const Image& image = *world.Handle(it->first).GetImage();
    const float width = it->second.rect.w, height = it->second.rect.h;
    if (image.sprite.empty()) continue;
    const Sprite& sprite = SpriteEntry(image.sprite);
    if (sprite.texture || !sprite.drawing) continue;
    const PaintedKey exact{image.sprite, std::max(1, std::min(static_cast<int>(std::lround(width)), 2048)),
                           std::max(1, std::min(static_cast<int>(std::lround(height)), 2048))};
    // Unless it is asked for at the size of the frame before (or in the first frame), its size rests on
    // what is asked for earlier in this frame.
    if (painted_.count(exact) || !SteadySize(exact)) continue;
    Painted& entry = painted_.emplace(exact, Painted{}).first->second;
    entry.drawing = sprite.drawing;
    entry.lastFrame = frame_;
    MakePicture(exact, entry);
    if (entry.texture && entry.opaque) return it->first;
  }
  return cover;
}

void CanvasRenderer::FindCovers(const World& world, uint32_t index, Vec3 parentPosition, Vec3 parentScale,
                                float parentAngle, bool clipped, float viewportW, float viewportH, uint32_t& order,
                                std::vector<std::pair<uint32_t, Placed>>& found,
                                std::vector<std::pair<uint32_t, Placed>>& occluding) {
  // Every shown object is passed every frame: its node and widgets are read in one go.
  const Node* n = world.LiveNode(index);
  if (!n || !n->active) return;
  if (index >= order_.size()) order_.resize(index + 1, 0);
  order_[index] = ++order;
  static const uint32_t imageKind = ComponentKind<Image>(), scrollKind = ComponentKind<ScrollRect>();
  const Image* image = nullptr;
  const ScrollRect* scroll = nullptr;
  for (const auto& c : n->components) {
    if (!image && c->kind() == imageKind) image = static_cast<const Image*>(c.get());
    if (!scroll && c->kind() == scrollKind) scroll = static_cast<const ScrollRect*>(c.get());
  }
  Vec3 position, scale;
  float angle = 0;
  Placed p = PlaceOf(*n, parentPosition, parentScale, parentAngle, &position, &scale, &angle);
  // What a scroll view holds is clipped to it: nothing inside covers the screen or hides what is under it.
  if (scroll && scroll->enabled) clipped = true;
  if (!clipped && image && image->enabled) {
    if (Byte(image->color.a) == 255 && p.angle == 0 && (image->type == ImageType::Simple || image->fillAmount >= 1) &&
        (image->sprite.empty() || !image->preserveAspect) && p.rect.x <= 0 && p.rect.y <= 0 &&
        p.rect.x + p.rect.w >= viewportW && p.rect.y + p.rect.h >= viewportH)
      found.emplace_back(index, p);
    if (occluding_) occluding.emplace_back(index, p);
  }
  for (uint32_t child : n->children)
    FindCovers(world, child, position, scale, angle, clipped, viewportW, viewportH, order, found, occluding);
}

void CanvasRenderer::FindOccluder(const Image& image, const Placed& p, uint32_t order) {
  // Drawn by DrawImage with no blending over every pixel of its box, or not at all.
  if (Byte(image.color.a) != 255 || image.color.a <= 0 || p.angle != 0 || p.flipX || p.flipY) return;
  const float fill = image.type == ImageType::Filled ? std::clamp(image.fillAmount, 0.0f, 1.0f) : 1.0f;
  if (fill <= 0) return;
  if (image.sprite.empty()) {
    SDL_FRect dst = p.rect;
    dst.w *= fill;
    if (dst.w > 0 && dst.h > 0) occluders_.push_back({order, FillPixels(dst)});
    return;
  }
  int tw = 0, th = 0;
  if (!PaintedExactOpaque(image.sprite, p.rect.w, p.rect.h, &tw, &th)) return;
  SDL_Rect src{0, 0, tw, th};
  const SDL_FRect box = PictureBox(image, p, fill, &src);
  occluders_.push_back({order, CopyPixels(box)});
}

void CanvasRenderer::DrawTree(const World& world, uint32_t index, Vec3 parentPosition, Vec3 parentScale,
                              float parentAngle) {
  GameObject object = world.Handle(index);
  Node* n = object.node();
  if (!n || !n->active) return;  // an inactive object hides its whole subtree
  // Before the cover: a subtree that does not hold it is painted over whole, so it is not drawn at all.
  bool onTheWay = false;
  if (beforeCover_) {
    if (index == cover_) {
      beforeCover_ = false;
    } else if (index < aboveCover_.size() && aboveCover_[index]) {
      onTheWay = true;
    } else {
      return;
    }
  }
  Vec3 position, scale;
  float angle = 0;
  Placed p = PlaceOf(*n, parentPosition, parentScale, parentAngle, &position, &scale, &angle);

  if (onTheWay) {
    for (uint32_t child : n->children) DrawTree(world, child, position, scale, angle);
    return;
  }
  drawingOrder_ = index < order_.size() ? order_[index] : 0;
  // Under a later whole-screen picture: its picture's size is chosen as if drawn, nothing else is done.
  const bool shown = drawingOrder_ >= firstShown_;

  Image* image = object.GetImage();
  if (image && image->enabled) DrawImage(*image, p, shown);
  if (!shown) {
  } else if (Slider* slider = object.GetSlider(); slider && slider->enabled) {
    DrawSlider(*slider, image && image->enabled, p);
  }
  if (Toggle* toggle = object.GetToggle(); shown && toggle && toggle->enabled) DrawToggle(*toggle, p);
  if (Text* text = object.GetText(); shown && text && text->enabled && !text->text.empty()) {
    // Labels are laid out at their unscaled size and the picture is scaled, so a pop-up that scales in
    // reuses one texture instead of making one per frame.
    float kx = std::fabs(scale.x), ky = std::fabs(scale.y);
    int pixels = static_cast<int>(std::lround(text->fontSize * sy_));
    if (pixels >= 1 && kx > 1e-3f && ky > 1e-3f) {
      pixels = std::min(pixels, kMaxFontPixels);
      if (text->bestFit) pixels = FittedPixels(*text, pixels, p.rect, kx, ky);
      DrawText(text->text, text->color, pixels, text->alignment, text->richText, p.rect, p.angle, kx, ky,
               text->keepInBox);
    }
  }

  ScrollRect* scroll = object.GetScrollRect();
  bool clipping = scroll && scroll->enabled;
  if (clipping) {
    SDL_Rect mine{static_cast<int>(std::floor(p.rect.x)), static_cast<int>(std::floor(p.rect.y)),
                  static_cast<int>(std::ceil(p.rect.w)), static_cast<int>(std::ceil(p.rect.h))};
    SDL_Rect clip = mine;
    if (!clips_.empty() && !SDL_IntersectRect(&clips_.back(), &mine, &clip)) clip = {0, 0, 0, 0};
    clips_.push_back(clip);
    if (clip.w > 0 && clip.h > 0) SetClip(&clip);
  }
  // A scroll view scrolled fully out of its parent's clip shows nothing inside.
  bool hidden = clipping && (clips_.back().w <= 0 || clips_.back().h <= 0);
  if (!hidden) {
    for (uint32_t child : n->children) DrawTree(world, child, position, scale, angle);  // drawing never edits the tree
  }
  if (clipping) {
    clips_.pop_back();
    if (clips_.empty())
      SetClip(nullptr);
    else
      SetClip(&clips_.back());
  }
}

void CanvasRenderer::DrawImage(const Image& image, const Placed& p, bool shown) {
  if (image.color.a <= 0) return;
  bool filled = image.type == ImageType::Filled;
  float fill = filled ? std::clamp(image.fillAmount, 0.0f, 1.0f) : 1.0f;
  if (fill <= 0) return;
  // Filled images grow from the left edge.
  SDL_FRect dst = p.rect;
  dst.w *= fill;

  if (image.sprite.empty()) {
    if (shown) FillRect(dst, image.color);
    return;
  }
  int tw = 0, th = 0;
  bool opaque = false;
  const SDL_Surface* keptPixels = nullptr;
  SDL_Texture* texture = SpriteTexture(image.sprite, p.rect.w, p.rect.h, &tw, &th, &opaque, &keptPixels);
  if (!shown) return;
  // A drawing's picture whose size is chosen and not painted yet: painted now, unless what comes later
  // in this frame hides it whole.
  if (auto chosen = texture ? painted_.end() : painted_.find(PaintedKey{image.sprite, tw, th});
      chosen != painted_.end() && !chosen->second.made) {
    if (occluding_ && p.angle == 0 && !p.flipX && !p.flipY) {
      SDL_Rect src{0, 0, tw, th};
      if (VisiblePieces(CopyPixels(PictureBox(image, p, fill, &src))).empty()) return;
    }
    MakePicture(chosen->first, chosen->second);
    texture = chosen->second.texture;
    opaque = chosen->second.opaque;
    keptPixels = chosen->second.pixels;
  }
  if (!texture) {
    DrawPlaceholder(image, p, dst);
    return;
  }
  SDL_Rect src{0, 0, tw, th};
  const SDL_FRect box = PictureBox(image, p, fill, &src);
  const bool copied = opaque && Byte(image.color.a) == 255;
  std::vector<SDL_Rect> pieces;
  if (occluding_ && p.angle == 0 && !p.flipX && !p.flipY) {
    const SDL_Rect pixels = CopyPixels(box);
    pieces = VisiblePieces(pixels);
    if (pieces.empty()) return;  // wholly under what comes later
    // Only a copy pixel for pixel may be cut in pieces: each piece then copies the same pixels.
    if (!copied || pixels.w != src.w || pixels.h != src.h)
      pieces.clear();
    else
      for (SDL_Rect& piece : pieces) piece = {piece.x - pixels.x, piece.y - pixels.y, piece.w, piece.h};
  }
  list_.TextureColour(texture, Byte(image.color.r), Byte(image.color.g), Byte(image.color.b));
  list_.TextureAlpha(texture, Byte(image.color.a));
  // A whole room with no see-through pixel is copied, not blended (much faster on the software renderer).
  list_.TextureBlend(texture, copied ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  int flip = (p.flipX ? SDL_FLIP_HORIZONTAL : 0) | (p.flipY ? SDL_FLIP_VERTICAL : 0);
  // The software renderer's turning path copies the picture into a fresh surface on every call, even
  // unturned: most pictures are drawn straight.
  if (p.angle == 0 && flip == SDL_FLIP_NONE) {
    if (pieces.empty()) {
      list_.Copy(texture, src, box);
      return;
    }
    // The parts of a straight copy that stay in sight (each piece is an offset into the picture). An
    // untinted picture the screen holds the pixels of is copied by the screen itself.
    const SDL_Rect pixels = CopyPixels(box);
    const bool untinted = Byte(image.color.r) == 255 && Byte(image.color.g) == 255 && Byte(image.color.b) == 255;
    const SDL_Surface* own = untinted ? keptPixels : nullptr;
    if (own) SDL_RenderFlush(renderer_);
    for (const SDL_Rect& piece : pieces) {
      const SDL_Rect part{src.x + piece.x, src.y + piece.y, piece.w, piece.h};
      if (own) {
        CopyArgb(surface_, viewportNow_, clipping_ ? &clipNow_ : nullptr,
                 {pixels.x + piece.x, pixels.y + piece.y, piece.w, piece.h}, own, part.x, part.y);
        continue;
      }
      const SDL_FRect at{static_cast<float>(pixels.x + piece.x), static_cast<float>(pixels.y + piece.y),
                         static_cast<float>(piece.w), static_cast<float>(piece.h)};
      list_.Copy(texture, part, at);
    }
    return;
  }
  SDL_FPoint centre{p.rect.x + p.rect.w / 2 - box.x, p.rect.y + p.rect.h / 2 - box.y};
  list_.CopyTurned(texture, src, box, p.angle, centre, static_cast<SDL_RendererFlip>(flip));
}

void CanvasRenderer::DrawPlaceholder(const Image& image, const Placed& p, const SDL_FRect& dst) {
  Color base = PlaceholderColor(image.sprite);
  Color tint{base.r * image.color.r, base.g * image.color.g, base.b * image.color.b, image.color.a};
  FillRect(dst, tint);
  OutlineRect(dst, {kOutline.r, kOutline.g, kOutline.b, kOutline.a * image.color.a});
  // The sprite's name, small enough to sit inside the box.
  float labelUnits = std::min(28.0f, p.rect.h / std::max(p.scaleY, 1e-6f) * 0.3f);
  int pixels = static_cast<int>(std::lround(labelUnits * p.scaleY));
  if (pixels < 6 || p.rect.w < 8) return;
  SDL_FRect inner{p.rect.x + 2, p.rect.y + 2, p.rect.w - 4, p.rect.h - 4};
  Color ink{0.15f, 0.12f, 0.1f, image.color.a};
  pixels = std::min(pixels, kMaxFontPixels);
  // Shrink a long name until it fits the box (a few steps at most; the textures are cached).
  for (int step = 0; step < 4 && pixels > 6; ++step) {
    const TextTexture* t = TextFor(image.sprite, ink, pixels, std::max(1, static_cast<int>(std::lround(inner.w))),
                                     TextAnchor::MiddleCenter, false);
    if (!t || t->h <= inner.h) break;
    pixels = std::max(6, pixels * 4 / 5);
  }
  DrawText(image.sprite, ink, pixels, TextAnchor::MiddleCenter, false, inner, 0, 1, 1);
}

void CanvasRenderer::DrawSlider(const Slider& slider, bool hasImage, const Placed& p) {
  if (!hasImage) FillRect(p.rect, kSliderTrack);
  float inset = p.rect.h * 0.15f;
  SDL_FRect fill{p.rect.x + inset, p.rect.y + inset, (p.rect.w - 2 * inset) * std::clamp(slider.normalizedValue(), 0.0f, 1.0f),
                 p.rect.h - 2 * inset};
  if (fill.w > 0 && fill.h > 0) FillRect(fill, kSliderFill);
}

void CanvasRenderer::DrawToggle(const Toggle& toggle, const Placed& p) {
  float side = std::min(p.rect.w, p.rect.h) * 0.6f;
  SDL_FRect box{p.rect.x + (p.rect.h - side) / 2, p.rect.y + (p.rect.h - side) / 2, side, side};
  OutlineRect(box, kOutline);
  if (toggle.isOn()) {
    float inset = side * 0.2f;
    FillRect({box.x + inset, box.y + inset, side - 2 * inset, side - 2 * inset}, kToggleMark);
  }
}

int CanvasRenderer::FittedPixels(const Text& text, int pixels, const SDL_FRect& rect, float kx, float ky) {
  const float width = rect.w / kx, height = rect.h / ky;
  const int smallest = std::max(1, pixels / 3);
  // A few steps at most; each size's texture is cached, so a label that fits costs one lookup a frame.
  // A text kept in its box fits its wrapped lines to the box's height; any other, one line to its width.
  const int wrap = text.keepInBox ? std::max(1, static_cast<int>(std::lround(width))) : 0;
  while (pixels > smallest) {
    const TextTexture* t = TextFor(text.text, text.color, pixels, wrap, text.alignment, text.richText);
    if (!t || (t->w <= width && t->h <= height)) break;
    pixels = std::max(smallest, pixels * 9 / 10);
  }
  return pixels;
}

void CanvasRenderer::DrawText(const std::string& text, Color color, int pixelSize, TextAnchor alignment, bool richText,
                              const SDL_FRect& rect, float angle, float scaleX, float scaleY, bool keepInBox) {
  if (color.a <= 0) return;
  int wrapWidth = std::max(1, static_cast<int>(std::lround(rect.w / scaleX)));
  const TextTexture* t = TextFor(text, color, pixelSize, wrapWidth, alignment, richText);
  if (!t || !t->texture) return;
  // Kept in its box: only the whole lines its height holds (at least one).
  SDL_Rect source{0, 0, t->w, t->h};
  if (keepInBox) {
    const int lines = std::max(1, static_cast<int>(rect.h / scaleY) / t->lineSkip);
    source.h = std::min(t->h, lines * t->lineSkip);
  }
  float w = t->w * scaleX, h = source.h * scaleY;
  int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  float x = column == 0 ? rect.x : column == 1 ? rect.x + (rect.w - w) / 2 : rect.x + rect.w - w;
  float y = row == 0 ? rect.y : row == 1 ? rect.y + (rect.h - h) / 2 : rect.y + rect.h - h;
  bool unscaled = scaleX == 1 && scaleY == 1;
  SDL_FRect dst{unscaled ? std::round(x) : x, unscaled ? std::round(y) : y, w, h};
  if (occluding_ && angle == 0 && VisiblePieces(CopyPixels(dst)).empty()) return;  // wholly under what comes later
  list_.TextureAlpha(t->texture, Byte(color.a));
  if (angle == 0) {
    list_.Copy(t->texture, source, dst);
  } else {
    SDL_FPoint centre{rect.x + rect.w / 2 - dst.x, rect.y + rect.h / 2 - dst.y};
    list_.CopyTurned(t->texture, source, dst, angle, centre, SDL_FLIP_NONE);
  }
}

void CanvasRenderer::DrawOverlays(const FrameExtras& extras, int width, int height) {
  if (!extras.adverts) return;
  SetViewport(nullptr);
  SetClip(nullptr);
  PixelRect vp = ViewportPixels(extras.viewport.value_or(FitViewport(width, height)), width, height);
  float unit = vp.h > 0 ? static_cast<float>(vp.h) / kCanvasHeight : 1.0f;
  if (auto banner = extras.adverts->Banner()) {
    float h = 150 * unit;  // a phone banner is about a twelfth of the width
    float y = vp.y + vp.h - h;
    if (banner->position == AdPosition::Top || banner->position == AdPosition::TopLeft ||
        banner->position == AdPosition::TopRight)
      y = static_cast<float>(vp.y);
    else if (banner->position == AdPosition::Center)
      y = vp.y + (vp.h - h) / 2;
    SDL_FRect strip{static_cast<float>(vp.x), y, static_cast<float>(vp.w), h};
    FillRect(strip, {0.85f, 0.85f, 0.88f, 0.95f});
    OutlineRect(strip, {0.3f, 0.3f, 0.35f, 1});
    DrawText(banner->label, {0.2f, 0.2f, 0.25f, 1}, std::max(6, static_cast<int>(std::lround(40 * unit))),
             TextAnchor::MiddleCenter, false, strip, 0, 1, 1);
  }
  if (auto overlay = extras.adverts->Overlay()) {
    SDL_FRect all{0, 0, static_cast<float>(width), static_cast<float>(height)};
    FillRect(all, {0.08f, 0.08f, 0.1f, 0.94f});
    SDL_FRect area{static_cast<float>(vp.x) + 40 * unit, static_cast<float>(vp.y), vp.w - 80 * unit, static_cast<float>(vp.h)};
    DrawText(overlay->label, {1, 1, 1, 1}, std::max(6, static_cast<int>(std::lround(60 * unit))), TextAnchor::MiddleCenter,
             false, area, 0, 1, 1);
  }
}

void CanvasRenderer::FillRect(const SDL_FRect& r, Color c) {
  if (c.a <= 0 || r.w <= 0 || r.h <= 0) return;
  if (occluding_) {
    // A box is painted pixel by pixel: only the parts of it that stay in sight are painted.
    const SDL_Rect pixels = FillPixels(r);
    const std::vector<SDL_Rect> pieces = VisiblePieces(pixels);
    if (pieces.size() != 1 || !SameRect(pieces[0], pixels)) {
      occluding_ = false;
      for (const SDL_Rect& piece : pieces)
        FillRect({static_cast<float>(piece.x), static_cast<float>(piece.y), static_cast<float>(piece.w),
                  static_cast<float>(piece.h)},
                 c);
      occluding_ = true;
      return;
    }
  }
  if (surface_) {
    // Painted straight into the picture: a see-through box (a window's dim over the whole screen) is
    // blended several times faster than SDL does it, and an opaque one stays in the cache for what is
    // drawn over it next (SDL's fill writes past the cache).
    SDL_RenderFlush(renderer_);
    BlendFillArgb(surface_, viewportNow_, clipping_ ? &clipNow_ : nullptr, r, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
    return;
  }
  // Opaque boxes need no blending (much faster on the software renderer).
  list_.DrawBlend(Byte(c.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  list_.DrawColour(Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  list_.Fill(r);
}

void CanvasRenderer::OutlineRect(const SDL_FRect& r, Color c) {
  if (c.a <= 0 || r.w <= 0 || r.h <= 0) return;
  list_.DrawBlend(SDL_BLENDMODE_BLEND);
  list_.DrawColour(Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  list_.Outline(r);
}

SDL_Texture* CanvasRenderer::SpriteTexture(const std::string& sprite, float width, float height, int* w, int* h,
                                           bool* opaque, const SDL_Surface** pixels) {
  *pixels = nullptr;
  const Sprite& entry = SpriteEntry(sprite);
  if (!entry.texture && entry.drawing) return PaintedTexture(sprite, *entry.drawing, width, height, w, h, opaque, pixels);
  *opaque = false;
  *w = entry.w;
  *h = entry.h;
  return entry.texture;
}

const CanvasRenderer::Sprite& CanvasRenderer::SpriteEntry(const std::string& sprite) {
  auto it = sprites_.find(sprite);
  if (it == sprites_.end()) {
    Sprite entry;
    std::string file = SpriteFile(sprite);
    if (!file.empty()) {
      if (SDL_Surface* surface = LoadPictureFile(file)) {
        entry.texture = MakeTexture(surface);
        entry.w = surface->w;
        entry.h = surface->h;
        SDL_FreeSurface(surface);
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
      }
    }
    if (!entry.texture) entry.drawing = SpriteTable::ShippedDrawing(sprite);
    it = sprites_.emplace(sprite, entry).first;
  }
  return it->second;
}

bool CanvasRenderer::SteadySize(const PaintedKey& exact) const {
  auto asked = asked_.find(exact);
  return (asked == asked_.end() ? 0 : asked->second) + 1 >= frame_;
}

SDL_Texture* CanvasRenderer::PaintedTexture(const std::string& sprite, const SpriteDrawing& drawing, float width,
                                            float height, int* w, int* h, bool* opaque, const SDL_Surface** pixels) {
  if (width < 0.5f || height < 0.5f) return nullptr;
  // Huge rectangles (a room zoomed in) are painted at most at about a screen's size and stretched.
  int exactW = std::min(static_cast<int>(std::lround(width)), 2048), exactH = std::min(static_cast<int>(std::lround(height)), 2048);
  PaintedKey exact{sprite, std::max(1, exactW), std::max(1, exactH)};
  uint64_t& asked = asked_[exact];
  bool steady = asked + 1 >= frame_;  // asked at this size in this frame or the one before
  asked = frame_;
  PaintedKey key = exact;
  if (!painted_.count(exact) && !steady) key = {sprite, std::min(SizeStep(width), 2048), std::min(SizeStep(height), 2048)};
  auto it = painted_.find(key);
  if (it == painted_.end()) {
    Painted entry;
    entry.drawing = &drawing;
    it = painted_.emplace(key, entry).first;
  }
  it->second.lastFrame = frame_;
  *w = std::get<1>(key);
  *h = std::get<2>(key);
  *opaque = it->second.opaque;
  *pixels = it->second.pixels;
  return it->second.texture;
}

void CanvasRenderer::MakePicture(const PaintedKey& key, Painted& entry) {
  entry.made = true;
  const std::string& sprite = std::get<0>(key);
  // Kept from an earlier start when it can be, else painted.
  SDL_Surface* surface = pictures_ ? pictures_->Take(sprite, std::get<1>(key), std::get<2>(key)) : nullptr;
  const bool painted = surface == nullptr;
  if (painted) surface = painter_.Paint(*entry.drawing, std::get<1>(key), std::get<2>(key));
  if (!surface) return;
  if (pictures_) pictures_->Keep(sprite, surface, painted);
  entry.opaque = true;
  for (int y = 0; y < surface->h && entry.opaque; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] >> 24) != 0xFF) {
        entry.opaque = false;
        break;
      }
  }
  entry.texture = MakeTexture(surface);
  // The headless screen keeps an opaque picture's pixels, to copy it straight (see DrawImage).
  if (surface_ && entry.opaque && surface->format->format == SDL_PIXELFORMAT_ARGB8888)
    entry.pixels = surface;
  else
    SDL_FreeSurface(surface);
  if (entry.texture) SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
}

CanvasRenderer::Painted* CanvasRenderer::MadePicture(const PaintedKey& key) {
  auto it = painted_.find(key);
  if (it == painted_.end()) return nullptr;
  if (!it->second.made) MakePicture(key, it->second);
  return &it->second;
}

bool CanvasRenderer::PaintedOpaque(const std::string& sprite, float width, float height) {
  // The same choice of picture as PaintedTexture makes, without asking for it.
  auto s = sprites_.find(sprite);
  if (s == sprites_.end() || s->second.texture || !s->second.drawing || width < 0.5f || height < 0.5f) return false;
  int exactW = std::min(static_cast<int>(std::lround(width)), 2048), exactH = std::min(static_cast<int>(std::lround(height)), 2048);
  PaintedKey exact{sprite, std::max(1, exactW), std::max(1, exactH)};
  auto asked = asked_.find(exact);
  bool steady = asked != asked_.end() && asked->second + 1 >= frame_;
  PaintedKey key = exact;
  if (!painted_.count(exact) && !steady) key = {sprite, std::min(SizeStep(width), 2048), std::min(SizeStep(height), 2048)};
  const Painted* picture = MadePicture(key);
  return picture && picture->texture && picture->opaque;
}

bool CanvasRenderer::PaintedExactOpaque(const std::string& sprite, float width, float height, int* w, int* h) {
  // With its exact size painted, PaintedTexture hands that picture back whatever was asked before.
  auto s = sprites_.find(sprite);
  if (s == sprites_.end() || s->second.texture || !s->second.drawing || width < 0.5f || height < 0.5f) return false;
  const int exactW = std::min(static_cast<int>(std::lround(width)), 2048), exactH = std::min(static_cast<int>(std::lround(height)), 2048);
  const Painted* picture = MadePicture(PaintedKey{sprite, std::max(1, exactW), std::max(1, exactH)});
  if (!picture || !picture->texture || !picture->opaque) return false;
  *w = std::max(1, exactW);
  *h = std::max(1, exactH);
  return true;
}

SDL_FRect CanvasRenderer::PictureBox(const Image& image, const Placed& p, float fill, SDL_Rect* src) {
  SDL_FRect box = p.rect;
  const int tw = src->w, th = src->h;
  if (image.preserveAspect && tw > 0 && th > 0 && box.w > 0 && box.h > 0) {
    float k = std::min(box.w / tw, box.h / th);
    float w = tw * k, h = th * k;
    box = {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
  }
  if (image.type == ImageType::Filled) {
    src->w = std::max(1, static_cast<int>(std::lround(tw * fill)));
    box.w *= fill;
  }
  return box;
}

SDL_Rect CanvasRenderer::FillPixels(const SDL_FRect& r) {
  // The software renderer cuts a box's corner to whole pixels and keeps at least one pixel each way.
  return {static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1),
          std::max(static_cast<int>(r.h), 1)};
}

SDL_Rect CanvasRenderer::CopyPixels(const SDL_FRect& r) {
  // A copy goes to its rectangle cut to whole pixels.
  return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

bool CanvasRenderer::SameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

std::vector<SDL_Rect> CanvasRenderer::VisiblePieces(const SDL_Rect& pixels) const {
  std::vector<SDL_Rect> pieces;
  if (pixels.w <= 0 || pixels.h <= 0) return pieces;
  pieces.push_back(pixels);
  // Occluders are in draw order: those after the object being drawn paint over it.
  auto later = std::upper_bound(occluders_.begin(), occluders_.end(), drawingOrder_,
                                [](uint32_t order, const Occluder& o) { return order < o.order; });
  std::vector<SDL_Rect> left;
  for (; later != occluders_.end() && !pieces.empty(); ++later) {
    const SDL_Rect& o = later->pixels;
    left.clear();
    for (const SDL_Rect& piece : pieces) {
      SDL_Rect common;
      if (!SDL_IntersectRect(&piece, &o, &common)) {
        left.push_back(piece);
        continue;
      }
      // What is left of the piece around the occluder: the bands above and below, then left and right.
      if (common.y > piece.y) left.push_back({piece.x, piece.y, piece.w, common.y - piece.y});
      if (common.y + common.h < piece.y + piece.h)
        left.push_back({piece.x, common.y + common.h, piece.w, piece.y + piece.h - common.y - common.h});
      if (common.x > piece.x) left.push_back({piece.x, common.y, common.x - piece.x, common.h});
      if (common.x + common.w < piece.x + piece.w)
        left.push_back({common.x + common.w, common.y, piece.x + piece.w - common.x - common.w, common.h});
    }
    pieces.swap(left);
  }
  return pieces;
}

void CanvasRenderer::EvictUnusedSprites() {
  for (auto it = asked_.begin(); it != asked_.end();) it = it->second + 1 < frame_ ? asked_.erase(it) : std::next(it);
  if (painted_.size() <= kPaintedCacheSoftLimit) return;
  for (auto it = painted_.begin(); it != painted_.end();) {
    if (it->second.lastFrame + kTextKeepFrames < frame_) {
      if (it->second.texture) {
        list_.TextureGone(it->second.texture);
        SDL_DestroyTexture(it->second.texture);
      }
      SDL_FreeSurface(it->second.pixels);
      it = painted_.erase(it);
    } else {
      ++it;
    }
  }
}

TTF_Font* CanvasRenderer::Font(int pixelSize) {
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  // A window being resized asks for a new size every frame: keep the set small.
  if (fonts_.size() >= 48) {
    for (auto& [size, open] : fonts_)
      if (open) TTF_CloseFont(open);
    fonts_.clear();
  }
  TTF_Font* font = nullptr;
  if (!fontPath_.empty() && EnsureRenderLibraries()) font = OpenFontFile(fontPath_, pixelSize, 0);
  if (!font && !warnedNoFont_) {
    warnedNoFont_ = true;
    std::fprintf(stderr, "render: no font for labels (install fonts-wqy-microhei or set CATCAFE_FONT)\n");
  }
  fonts_[pixelSize] = font;
  return font;
}

const CanvasRenderer::TextTexture* CanvasRenderer::TextFor(const std::string& text, Color color, int pixelSize,
                                                           int wrapWidth, TextAnchor alignment, bool richText) {
  TextKey key{text, pixelSize, wrapWidth, static_cast<int>(alignment), PackRgb(color), richText};
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastFrame = frame_;
    return &it->second;
  }
  TTF_Font* font = Font(pixelSize);
  if (!font) return nullptr;

  auto measure = [font](const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
  };
  Color opaque{color.r, color.g, color.b, 1};
  std::vector<std::vector<TextRun>> lines = WrapRuns(ParseRichText(text, opaque, richText), wrapWidth, measure);
  std::vector<int> widths;
  int width = 1;
  for (const auto& line : lines) {
    int w = 0;
    for (const TextRun& run : line) w += measure(run.text);
    widths.push_back(w);
    width = std::max(width, w);
  }
  int lineSkip = std::max(1, TTF_FontLineSkip(font));
  int height = std::max(1, lineSkip * static_cast<int>(lines.size()));

  TextTexture entry;
  entry.lastFrame = frame_;
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (canvas) {
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
    int column = static_cast<int>(alignment) % 3;
    for (size_t i = 0; i < lines.size(); ++i) {
      int x = column == 0 ? 0 : column == 1 ? (width - widths[i]) / 2 : width - widths[i];
      for (const TextRun& run : lines[i]) {
        SDL_Color fg{Byte(run.color.r), Byte(run.color.g), Byte(run.color.b), Byte(run.color.a)};
        SDL_Surface* piece = TTF_RenderUTF8_Blended(font, run.text.c_str(), fg);
        if (!piece) continue;
        // Runs sit side by side: copy their pixels as they are, alpha included.
        SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
        SDL_Rect at{x, static_cast<int>(i) * lineSkip, piece->w, piece->h};
        SDL_BlitSurface(piece, nullptr, canvas, &at);
        x += measure(run.text);
        SDL_FreeSurface(piece);
      }
    }
    entry.texture = MakeTexture(canvas);
    entry.w = width;
    entry.h = height;
    entry.lineSkip = lineSkip;
    SDL_FreeSurface(canvas);
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  }
  return &texts_.emplace(key, entry).first->second;
}

void CanvasRenderer::EvictUnusedText() {
  if (texts_.size() <= kTextCacheSoftLimit) return;
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (it->second.lastFrame + kTextKeepFrames < frame_) {
      list_.TextureGone(it->second.texture);
      SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
