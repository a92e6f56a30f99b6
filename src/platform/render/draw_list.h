#pragma once
// A frame's renderer calls, kept to be run at once or later (internal to the render library). The window
// keeps each frame's calls: a frame that would make exactly the calls the frame on screen made, on the
// same textures, paints the same pixels, so it need not be painted again. On a target that keeps its
// pixels between frames (SDL's software drawing) only the areas where the two frames' calls differ are
// painted again: every call of the new frame is run there, cut to those areas.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform {

class DrawList {
 public:
  // `keep`: calls are kept until Run; otherwise each runs as it is made. `byArea` (with `keep`): the
  // target keeps its pixels between frames, so a frame may be painted only where it changed.
  DrawList(SDL_Renderer* renderer, bool keep, bool byArea = false)
      : renderer_(renderer), keep_(keep), byArea_(keep && byArea) {}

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
  // A texture was made, or is about to be destroyed: a texture made later at the same address holds
  // other pixels.
  void TextureMade(SDL_Texture* t);
  void TextureGone(SDL_Texture* t);
  // Before the first call of a frame on a target of that size.
  void BeginFrame(int width, int height);
  // Runs the frame's kept calls unless they are those of the frame run last, on a target of the same size
  // with the same textures (and no new look was asked for). Whether they ran.
  bool Run();
  // Where the last Run that ran painted, in target pixels: empty when it painted the whole target.
  const std::vector<SDL_Rect>& Areas() const { return areas_; }
  // The next frame runs whatever its calls are, over the whole target (the window was uncovered or its
  // surface made again).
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
  // The renderer's state a drawing call is made in.
  struct State {
    SDL_Rect viewport{0, 0, 0, 0}, clip{0, 0, 0, 0};
    bool hasViewport = false, hasClip = false;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 r = 0, g = 0, b = 0, a = 0;
  };
  struct Mods {  // a texture's own colour, alpha and blending
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  };
  // A drawing call with all it draws with: two equal ones paint the same pixels over the same pixels.
  struct Drawn {
    Call call;
    State state;
    Mods mods;
    uint64_t texture = 0;  // the texture's serial
    SDL_Rect area;         // what it may paint at all: the viewport within the clip, within the target
    SDL_Rect bounds;       // the pixels it may change
    bool cuttable;         // cut to a smaller clip, it paints the same pixels there and nothing else
    bool operator==(const Drawn&) const;
  };
  static SDL_Rect Rect(const SDL_Rect* r) { return r ? *r : SDL_Rect{0, 0, 0, 0}; }
  static bool SetsTexture(Op op) { return op == Op::TextureColour || op == Op::TextureAlpha || op == Op::TextureBlend; }
  static bool Draws(Op op) {
    return op == Op::Clear || op == Op::Fill || op == Op::Outline || op == Op::Copy || op == Op::CopyTurned;
  }
  void Add(const Call& call);
  void Do(const Call& call);
  uint64_t Serial(SDL_Texture* t);
  // This frame's drawing calls, each with its state, in the order they run.
  void Gather(std::vector<Drawn>& out);
  Drawn Make(const Call& call, const State& state);
  // The areas where `before` and `now` may paint differently (order kept: a call matched in both is
  // equal in both).
  void Differences(const std::vector<Drawn>& before, const std::vector<Drawn>& now);
  void AddArea(SDL_Rect r);
  bool Touches(const SDL_Rect& r) const;
  bool Inside(const SDL_Rect& r) const;
  // The frame's calls, painted only within areas_.
  void RunWithin();
  void Paint(const Drawn& d, const SDL_Rect* within);
  void SetState(const State& s);

  SDL_Renderer* renderer_;
  bool keep_, byArea_;
  std::vector<Call> calls_, shown_;  // this frame's, and those of the frame on screen
  std::vector<Drawn> drawn_, shownDrawn_;
  std::vector<SDL_Rect> areas_;
  State endState_;  // the renderer's state after the frame on screen
  std::unordered_map<SDL_Texture*, uint64_t> serials_;
  uint64_t nextSerial_ = 1;
  int width_ = 0, height_ = 0, shownWidth_ = -1, shownHeight_ = -1;
  bool texturesChanged_ = false, runNext_ = true;
};

}  // namespace platform
