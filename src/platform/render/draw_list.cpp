/*
 * Collects a frame's renderer calls and decides at Run how much of them has to reach SDL.
 * BeginFrame empties the list, Add stores each call (or runs it at once when nothing is kept), and
 * Run compares the result with the frame shown last. Without areas that is a plain comparison of
 * the two lists. By area, Gather turns the drawing calls into Drawn records carrying their full
 * state, Differences turns mismatches into rectangles in areas_, and RunWithin repaints just those
 * through Paint. endState_ and the textures' own settings carry over between frames, so Gather has
 * to read them before any call of the new frame runs.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Calls this far apart are still matched when the frames between them differ by a few calls.
constexpr size_t kLookAhead = 8;
// Past this many separate areas they are painted as one.
constexpr size_t kMostAreas = 24;

bool SameRect(const SDL_Rect& x, const SDL_Rect& y) { return x.x == y.x && x.y == y.y && x.w == y.w && x.h == y.h; }

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// Without an overlap the result is all zeros, so two areas that can paint nothing compare equal in
// SameRect.
SDL_Rect Common(const SDL_Rect& x, const SDL_Rect& y) {
  SDL_Rect c{0, 0, 0, 0};
  return SDL_IntersectRect(&x, &y, &c) ? c : SDL_Rect{0, 0, 0, 0};
}

bool Overlap(const SDL_Rect& x, const SDL_Rect& y) { return SDL_HasIntersection(&x, &y) == SDL_TRUE; }

}  // namespace

// Textures are compared by address here. That proves equal pixels only while no texture was made
// or destroyed, so Run checks texturesChanged_ beside it and Drawn compares serials as well.
bool DrawList::Call::operator==(const Call& o) const {
  auto same = [](const SDL_FRect& x, const SDL_FRect& y) { return x.x == y.x && x.y == y.y && x.w == y.w && x.h == y.h; };
  return op == o.op && texture == o.texture && rect.x == o.rect.x && rect.y == o.rect.y && rect.w == o.rect.w &&
         rect.h == o.rect.h && hasRect == o.hasRect && same(box, o.box) && angle == o.angle && centre.x == o.centre.x &&
         centre.y == o.centre.y && flip == o.flip && mode == o.mode && r == o.r && g == o.g && b == o.b && a == o.a;
}

// Only the state the call draws with counts: a copy ignores the draw colour, a fill or outline
// ignores texture settings, and a clear ignores blending. The clip is not compared by itself
// because area already includes it.
bool DrawList::Drawn::operator==(const Drawn& o) const {
  if (!(call == o.call) || texture != o.texture || !SameRect(area, o.area)) return false;
  const bool copy = call.op == Op::Copy || call.op == Op::CopyTurned;
  if (copy) {
    if (mods.r != o.mods.r || mods.g != o.mods.g || mods.b != o.mods.b || mods.a != o.mods.a || mods.blend != o.mods.blend)
      return false;
  } else if (state.r != o.state.r || state.g != o.state.g || state.b != o.state.b || state.a != o.state.a ||
             (call.op != Op::Clear && state.blend != o.state.blend)) {
    return false;
  }
  // A clear paints the whole target wherever the viewport is.
  if (call.op == Op::Clear) return true;
  // Equal areas are not enough: the box is relative to the viewport, so the same box under a moved
  // viewport lands on other pixels.
  return state.hasViewport == o.state.hasViewport && SameRect(state.viewport, o.state.viewport);
}

void DrawList::BeginFrame(int width, int height) {
  calls_.clear();
  width_ = width;
  height_ = height;
}

void DrawList::Add(const Call& call) {
  if (keep_) calls_.push_back(call);
  else Do(call);
}

// A fresh serial replaces one left at a reused address, so copies from the new texture differ from
// those of the old one. Serials are read by Gather alone, hence the byArea_ test.
void DrawList::TextureMade(SDL_Texture* t) {
  texturesChanged_ = true;
  if (t && byArea_) serials_[t] = nextSerial_++;
}

void DrawList::TextureGone(SDL_Texture* t) {
  texturesChanged_ = true;
  serials_.erase(t);
}

// A texture not announced through TextureMade gets its serial the first time a copy uses it.
uint64_t DrawList::Serial(SDL_Texture* t) {
  auto [it, added] = serials_.try_emplace(t, nextSerial_);
  if (added) ++nextSerial_;
  return it->second;
}

bool DrawList::Run() {
  // Nothing was kept: the calls already ran as they were added, so the frame counts as painted.
  if (!keep_) return true;
  if (!byArea_) {
    // Equal lists mean equal pixels only with the same target size and untouched textures; any of
    // the other flags forces the whole list to run.
    const bool same =
        !runNext_ && !texturesChanged_ && width_ == shownWidth_ && height_ == shownHeight_ && calls_ == shown_;
    runNext_ = false;
    texturesChanged_ = false;
    if (same) return false;
    for (const Call& call : calls_) Do(call);
    calls_.swap(shown_);
    shownWidth_ = width_;
    shownHeight_ = height_;
    return true;
  }
  // Taken before Gather moves endState_ on to the end of the new frame. After a frame that was not
  // painted, the renderer still holds an older state than endState_, so a whole repaint must set
  // this one first for the calls to start where Gather assumed.
  const State start = endState_;
  Gather(drawn_);
  bool whole = runNext_ || width_ != shownWidth_ || height_ != shownHeight_;
  runNext_ = false;
  texturesChanged_ = false;
  areas_.clear();
  if (!whole) {
    Differences(shownDrawn_, drawn_);
    // A call that cannot be cut is painted whole: all it covers is painted again.
    for (bool grew = !areas_.empty(); grew;) {
      // Adding one box can merge areas into a larger one that now touches another uncuttable call,
      // so the passes repeat until each such call is either untouched or wholly inside one area.
      grew = false;
      for (const Drawn& d : drawn_)
        if (!d.cuttable && !Empty(d.bounds) && Touches(d.bounds) && !Inside(d.bounds)) {
          AddArea(d.bounds);
          grew = true;
        }
    }
    long long painted = 0;
    // The areas never overlap, so the sum counts each pixel once. The limit is three fifths: on a
    // 400 x 600 target, 150000 changed pixels give 750000 against 720000, and the frame is painted
    // whole.
    for (const SDL_Rect& a : areas_) painted += static_cast<long long>(a.w) * a.h;
    // Most of the target changed: painting it whole costs less than cutting every call.
    whole = painted * 5 > static_cast<long long>(width_) * height_ * 3;
  }
  bool ran = true;
  if (whole) {
    areas_.clear();
    SetState(start);
    for (const Call& call : calls_) Do(call);
  } else if (areas_.empty()) {
    // The same pixels: only the textures' own settings follow the calls.
    for (const Call& call : calls_)
      if (SetsTexture(call.op)) Do(call);
    ran = false;
  } else {
    RunWithin();
  }
  // The records become the reference for the next Run even when nothing was painted, since the
  // pixels on screen match them too. The old vector is reused as a buffer that Gather clears.
  drawn_.swap(shownDrawn_);
  shownWidth_ = width_;
  shownHeight_ = height_;
  return ran;
}

void DrawList::Gather(std::vector<Drawn>& out) {
  out.clear();
  State state = endState_;
  // A texture's settings as they stand before this frame runs, then as its calls set them.
  std::unordered_map<SDL_Texture*, Mods> mods;
  // Settings are read back from SDL at a texture's first use in the frame. This is why Run and
  // RunWithin apply the texture calls even where nothing is painted: skipping them would leave the
  // next frame starting from stale settings.
  auto modsOf = [&](SDL_Texture* t) -> Mods& {
    auto [it, added] = mods.try_emplace(t);
    if (added) {
      SDL_GetTextureColorMod(t, &it->second.r, &it->second.g, &it->second.b);
      SDL_GetTextureAlphaMod(t, &it->second.a);
      SDL_GetTextureBlendMode(t, &it->second.blend);
    }
    return it->second;
  };
  for (const Call& c : calls_) {
    switch (c.op) {
      case Op::Viewport:
        state.hasViewport = c.hasRect;
        state.viewport = c.rect;
        break;
      case Op::Clip:
        state.hasClip = c.hasRect;
        state.clip = c.rect;
        break;
      case Op::DrawBlend: state.blend = c.mode; break;
      case Op::DrawColour:
        state.r = c.r;
        state.g = c.g;
        state.b = c.b;
        state.a = c.a;
        break;
      case Op::TextureColour: {
        Mods& m = modsOf(c.texture);
        m.r = c.r;
        m.g = c.g;
        m.b = c.b;
        break;
      }
      case Op::TextureAlpha: modsOf(c.texture).a = c.a; break;
      case Op::TextureBlend: modsOf(c.texture).blend = c.mode; break;
      case Op::Copy:
      case Op::CopyTurned: {
        Drawn d = Make(c, state);
        // Copied by value, so a later change to the same texture in this frame does not alter this
        // record.
        d.mods = modsOf(c.texture);
        d.texture = Serial(c.texture);
        out.push_back(d);
        break;
      }
      case Op::Clear:
      case Op::Fill:
      case Op::Outline: out.push_back(Make(c, state)); break;
    }
  }
  endState_ = state;
}

// Works out where a call may paint, in target pixels: area is the limit set by viewport and clip,
// reach is what the shape itself covers, and bounds is what both share. Bounds too small would
// leave stale pixels on screen; too large only costs painting.
DrawList::Drawn DrawList::Make(const Call& c, const State& state) {
  Drawn d{.call = c, .state = state, .mods = {}, .area = {}, .bounds = {}, .cuttable = true};
  const SDL_Rect target{0, 0, width_, height_};
  const SDL_Rect vp = state.hasViewport ? state.viewport : target;
  d.area = Common(vp, target);
  // The clip is relative to the viewport: with the viewport at (100, 50), a clip at (10, 20)
  // starts at (110, 70) on the target.
  if (state.hasClip) d.area = Common(d.area, {state.clip.x + vp.x, state.clip.y + vp.y, state.clip.w, state.clip.h});
  const SDL_FRect& box = c.box;
  SDL_Rect reach{0, 0, 0, 0};  // in target pixels
  switch (c.op) {
    case Op::Clear:
      // A clear paints the whole target, clip or not; cut, it is a fill of the same colour.
      d.area = target;
      reach = target;
      break;
    // Position and size are truncated separately, not the far edge: x 10.7 with width 5.9 covers
    // pixels 10 to 14, and a width of 0.4 still covers one.
    case Op::Fill:
      // The software renderer cuts a box to whole pixels and keeps at least one pixel each way.
      reach = {static_cast<int>(box.x) + vp.x, static_cast<int>(box.y) + vp.y, std::max(static_cast<int>(box.w), 1),
               std::max(static_cast<int>(box.h), 1)};
      break;
    case Op::Outline: {
      // Lines go pixel by pixel along the box's edges: painted whole, with a margin for their rounding.
      d.cuttable = false;
      // For x 10.4 and width 5 this starts at 8 and ends before 18, ten pixels wide.
      const int x = static_cast<int>(std::floor(box.x)) - 2, y = static_cast<int>(std::floor(box.y)) - 2;
      reach = {x + vp.x, y + vp.y, static_cast<int>(std::ceil(box.x + box.w)) + 2 - x,
               static_cast<int>(std::ceil(box.y + box.h)) + 2 - y};
      break;
    }
    case Op::Copy: {
      reach = {static_cast<int>(box.x) + vp.x, static_cast<int>(box.y) + vp.y, static_cast<int>(box.w),
               static_cast<int>(box.h)};
      // Only a copy pixel for pixel cuts exactly: a scaled one works out its steps from what is left of it.
      int tw = 0, th = 0;
      SDL_QueryTexture(c.texture, nullptr, nullptr, &tw, &th);
      // The source must also lie inside the texture, because SDL trims a source that sticks out
      // and stretches the rest over the same box. If the query fails, the sizes stay 0 and a
      // non-empty source is not cuttable.
      d.cuttable = reach.w == c.rect.w && reach.h == c.rect.h && c.rect.x >= 0 && c.rect.y >= 0 &&
                   c.rect.x + c.rect.w <= tw && c.rect.y + c.rect.h <= th;
      break;
    }
    case Op::CopyTurned: {
      // Whatever the turn, it stays within its box turned about its centre (a margin for rounding).
      d.cuttable = false;
      // The centre is relative to the box's corner. Bit 0 of corner picks the right edge and bit 1
      // the bottom one. A 10 x 4 box at the origin turned 90 degrees about (5, 2) spans about x 3
      // to 7 and y -3 to 7 before the margin.
      const double turn = c.angle * M_PI / 180.0, cs = std::cos(turn), sn = std::sin(turn);
      const double cx = box.x + c.centre.x, cy = box.y + c.centre.y;
      double left = cx, right = cx, top = cy, bottom = cy;
      for (int corner = 0; corner < 4; ++corner) {
        const double px = (corner & 1 ? box.x + box.w : box.x) - cx, py = (corner & 2 ? box.y + box.h : box.y) - cy;
        const double x = cx + px * cs - py * sn, y = cy + px * sn + py * cs;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
      const int x = static_cast<int>(std::floor(left)) - 3, y = static_cast<int>(std::floor(top)) - 3;
      reach = {x + vp.x, y + vp.y, static_cast<int>(std::ceil(right)) + 3 - x, static_cast<int>(std::ceil(bottom)) + 3 - y};
      break;
    }
    default: break;
  }
  d.bounds = Common(reach, d.area);
  return d;
}

// Walks both lists together and marks the bounds of each call without a partner. Calls gone from
// the old frame count too, as what they painted must be covered again. Going from A B C to A X B
// C, B is found one place ahead, so only X is marked.
void DrawList::Differences(const std::vector<Drawn>& before, const std::vector<Drawn>& now) {
  size_t i = 0, j = 0;
  while (i < before.size() || j < now.size()) {
    if (i < before.size() && j < now.size() && before[i] == now[j]) {
      ++i;
      ++j;
      continue;
    }
    // The nearest place the two frames agree again: calls left out of one, or put in.
    size_t dropped = kLookAhead + 1, added = kLookAhead + 1;
    for (size_t k = 1; k <= kLookAhead && i < before.size() && j + k < now.size(); ++k)
      if (before[i] == now[j + k]) {
        added = k;
        break;
      }
    for (size_t k = 1; k <= kLookAhead && j < now.size() && i + k < before.size(); ++k)
      if (before[i + k] == now[j]) {
        dropped = k;
        break;
      }
    // On a tie the new frame's extra calls are taken first. When A B becomes B A, the new B is
    // marked, A matches, and the old B is marked at the end: repainting B's bounds is enough to
    // correct the order.
    if (added <= kLookAhead && added <= dropped) {
      for (size_t k = 0; k < added; ++k) AddArea(now[j + k].bounds);
      j += added;
    } else if (dropped <= kLookAhead) {
      for (size_t k = 0; k < dropped; ++k) AddArea(before[i + k].bounds);
      i += dropped;
    } else {
      // No match within reach, or one list has ended: step past one call on each side that has any
      // left and try again.
      if (i < before.size()) AddArea(before[i++].bounds);
      if (j < now.size()) AddArea(now[j++].bounds);
    }
  }
}

void DrawList::AddArea(SDL_Rect r) {
  if (Empty(r)) return;
  // Kept apart from one another, so no pixel is painted twice in a frame.
  for (bool merged = true; merged;) {
    // The grown rectangle may now overlap areas already checked, so the search restarts from the
    // first after each merge.
    merged = false;
    for (size_t k = 0; k < areas_.size(); ++k)
      if (Overlap(areas_[k], r)) {
        SDL_UnionRect(&areas_[k], &r, &r);
        areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(k));
        merged = true;
        break;
      }
  }
  areas_.push_back(r);
  if (areas_.size() > kMostAreas) {
    SDL_Rect all = areas_[0];
    for (const SDL_Rect& a : areas_) SDL_UnionRect(&all, &a, &all);
    areas_.assign(1, all);
  }
}

bool DrawList::Touches(const SDL_Rect& r) const {
  return std::any_of(areas_.begin(), areas_.end(), [&](const SDL_Rect& a) { return Overlap(a, r); });
}

// The rectangle must fit in a single area; one spread over two neighbouring areas does not count,
// and Run then merges them. Callers leave out empty rectangles beforehand.
bool DrawList::Inside(const SDL_Rect& r) const {
  return std::any_of(areas_.begin(), areas_.end(), [&](const SDL_Rect& a) { return SameRect(Common(a, r), r); });
}

void DrawList::RunWithin() {
  size_t k = 0;
  for (const Call& call : calls_) {
    if (SetsTexture(call.op)) {
      Do(call);
      continue;
    }
    if (!Draws(call.op)) continue;
    // Gather pushed one record per drawing call in this same order, so k must advance here before
    // any record is skipped. Draws and the cases in Gather have to name the same operations, or
    // later calls would be paired with the wrong records.
    const Drawn& d = drawn_[k++];
    if (Empty(d.bounds)) continue;
    if (!d.cuttable) {
      // Painted once under its own clip; Run has already grown the areas until one of them holds
      // all its bounds.
      if (Touches(d.bounds)) Paint(d, nullptr);
      continue;
    }
    // One pass per area. As the areas are disjoint, a see-through call is not blended twice over
    // any pixel.
    for (const SDL_Rect& a : areas_)
      if (Overlap(a, d.bounds)) Paint(d, &a);
  }
  // Paint leaves the last painted call's viewport, clip and colours behind; this puts the renderer
  // where running the full list would have left it.
  SetState(endState_);
}

void DrawList::Paint(const Drawn& d, const SDL_Rect* within) {
  // SDL_RenderClear ignores the clip, so a cut clear becomes an unblended fill. With the viewport
  // reset, target coordinates serve as they are. Here within must not be null, which holds because
  // Make leaves a clear cuttable.
  if (d.call.op == Op::Clear) {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, d.state.r, d.state.g, d.state.b, d.state.a);
    const SDL_Rect c = Common(*within, d.area);
    const SDL_FRect box{static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w), static_cast<float>(c.h)};
    SDL_RenderFillRectF(renderer_, &box);
    return;
  }
  SDL_RenderSetViewport(renderer_, d.state.hasViewport ? &d.state.viewport : nullptr);
  if (within) {
    const SDL_Rect vp = d.state.hasViewport ? d.state.viewport : SDL_Rect{0, 0, width_, height_};
    const SDL_Rect c = Common(*within, d.area);
    // Back to viewport coordinates: an area starting at (120, 80) under a viewport at (100, 50)
    // gives a clip at (20, 30). The call's own clip still holds, being part of d.area.
    const SDL_Rect clip{c.x - vp.x, c.y - vp.y, c.w, c.h};
    SDL_RenderSetClipRect(renderer_, &clip);
  } else {
    SDL_RenderSetClipRect(renderer_, d.state.hasClip ? &d.state.clip : nullptr);
  }
  SDL_SetRenderDrawBlendMode(renderer_, d.state.blend);
  SDL_SetRenderDrawColor(renderer_, d.state.r, d.state.g, d.state.b, d.state.a);
  Do(d.call);
}

void DrawList::SetState(const State& s) {
  SDL_RenderSetViewport(renderer_, s.hasViewport ? &s.viewport : nullptr);
  SDL_RenderSetClipRect(renderer_, s.hasClip ? &s.clip : nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, s.blend);
  SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
}

// Kept calls hold plain texture pointers, so a texture has to stay alive until the frame using it
// has been run. For viewport and clip, a null rectangle means the whole target and no clipping.
void DrawList::Do(const Call& c) {
  switch (c.op) {
    case Op::Viewport: SDL_RenderSetViewport(renderer_, c.hasRect ? &c.rect : nullptr); break;
    case Op::Clip: SDL_RenderSetClipRect(renderer_, c.hasRect ? &c.rect : nullptr); break;
    case Op::DrawBlend: SDL_SetRenderDrawBlendMode(renderer_, c.mode); break;
    case Op::DrawColour: SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a); break;
    case Op::Clear: SDL_RenderClear(renderer_); break;
    case Op::Fill: SDL_RenderFillRectF(renderer_, &c.box); break;
    case Op::Outline: SDL_RenderDrawRectF(renderer_, &c.box); break;
    case Op::TextureColour: SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b); break;
    case Op::TextureAlpha: SDL_SetTextureAlphaMod(c.texture, c.a); break;
    case Op::TextureBlend: SDL_SetTextureBlendMode(c.texture, c.mode); break;
    case Op::Copy: SDL_RenderCopyF(renderer_, c.texture, &c.rect, &c.box); break;
    case Op::CopyTurned: SDL_RenderCopyExF(renderer_, c.texture, &c.rect, &c.box, c.angle, &c.centre, c.flip); break;
  }
}

}  // namespace platform
