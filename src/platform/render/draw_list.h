#pragma once
// A frame's renderer calls, kept to be run at once or later (internal to the render library). The window
// keeps each frame's calls: a frame that would make exactly the calls the frame on screen made, on the
// same textures, paints the same pixels, so it need not be painted again.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

class DrawList {
 public:
  // `keep`: calls are kept until Run; otherwise each runs as it is made.
  DrawList(SDL_Renderer* renderer, bool keep) : renderer_(renderer), keep_(keep) {}

  void Viewport(const SDL_Rect* area) { Add({.op = Op::Viewport, .rect = Rect(area), .hasRect = area != nullptr}); }
  void Clip(const SDL_Rect* clip) { Add({.op = Op::Clip, .rect = Rect(clip), .hasRect = clip != nullptr}); }
  void DrawBlend(SDL_BlendMode mode) { Add({.op = Op::DrawBlend, .mode = mode}); }
  void DrawColour(Uint8 r, Uint8 g, Uint8 b, Uint8 a) { Add({.op = Op::DrawColour, .r = r, .g = g, .b = b, .a = a}); }
  void Clear() { Add({.op = Op::Clear}); }
  void Fill(const SDL_FRect& box) { Add({.op = Op::Fill, .box = box}); }
  void Outline(const SDL_FRect& box) { Add({.op = Op::Outline, .box = box}); }
  void TextureColour(SDL_Texture* t, Uint8 r, Uint8 g, Uint8 b) {
    Add({.op = Op::TextureColour, .texture = t, .r = r, .g = g, .b = b});
  }
  void TextureAlpha(SDL_Texture* t, Uint8 a) { Add({.op = Op::TextureAlpha, .texture = t, .a = a}); }
  void TextureBlend(SDL_Texture* t, SDL_BlendMode mode) { Add({.op = Op::TextureBlend, .texture = t, .mode = mode}); }
  void Copy(SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& box) {
    Add({.op = Op::Copy, .texture = t, .rect = src, .box = box});
  }
  void CopyTurned(SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& box, double angle, SDL_FPoint centre,
                  SDL_RendererFlip flip) {
    Add({.op = Op::CopyTurned, .texture = t, .rect = src, .box = box, .angle = angle, .centre = centre, .flip = flip});
  }
  // A texture was made or destroyed: the kept frame no longer tells what the textures hold.
  void TexturesChanged() { texturesChanged_ = true; }
  // Before the first call of a frame on a target of that size.
  void BeginFrame(int width, int height);
  // Runs the frame's kept calls unless they are those of the frame run last, on a target of the same size
  // with the same textures (and no new look was asked for). Whether they ran.
  bool Run();
  // The next frame runs whatever its calls are (the window was uncovered or its surface made again).
  void RunNext() { runNext_ = true; }

 private:
  enum class Op : uint8_t { Viewport, Clip, DrawBlend, DrawColour, Clear, Fill, Outline, TextureColour, TextureAlpha,
                            TextureBlend, Copy, CopyTurned };
  struct Call {
    Op op;
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{0, 0, 0, 0};
    bool hasRect = false;
    SDL_FRect box{0, 0, 0, 0};
    double angle = 0;
    SDL_FPoint centre{0, 0};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Call&) const;
  };
  static SDL_Rect Rect(const SDL_Rect* r) { return r ? *r : SDL_Rect{0, 0, 0, 0}; }
  void Add(const Call& call);
  void Do(const Call& call);

  SDL_Renderer* renderer_;
  bool keep_;
  std::vector<Call> calls_, shown_;  // this frame's, and those of the frame on screen
  int width_ = 0, height_ = 0, shownWidth_ = -1, shownHeight_ = -1;
  bool texturesChanged_ = false, runNext_ = true;
};

}  // namespace platform
