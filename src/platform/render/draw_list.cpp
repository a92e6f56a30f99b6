#include "platform/render/draw_list.h"

namespace platform {

bool DrawList::Call::operator==(const Call& o) const {
  auto same = [](const SDL_FRect& x, const SDL_FRect& y) { return x.x == y.x && x.y == y.y && x.w == y.w && x.h == y.h; };
  return op == o.op && texture == o.texture && rect.x == o.rect.x && rect.y == o.rect.y && rect.w == o.rect.w &&
         rect.h == o.rect.h && hasRect == o.hasRect && same(box, o.box) && angle == o.angle && centre.x == o.centre.x &&
         centre.y == o.centre.y && flip == o.flip && mode == o.mode && r == o.r && g == o.g && b == o.b && a == o.a;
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

bool DrawList::Run() {
  if (!keep_) return true;
  const bool same = !runNext_ && !texturesChanged_ && width_ == shownWidth_ && height_ == shownHeight_ && calls_ == shown_;
  runNext_ = false;
  texturesChanged_ = false;
  if (same) return false;
  for (const Call& call : calls_) Do(call);
  calls_.swap(shown_);
  shownWidth_ = width_;
  shownHeight_ = height_;
  return true;
}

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
