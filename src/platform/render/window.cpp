// The portrait game window: drawing, and mouse and keys turned into touches and key presses.
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/canvas_renderer.h"
#include "platform/render/render.h"

namespace platform {

namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    case SDLK_UP: return Key::UpArrow;
    case SDLK_DOWN: return Key::DownArrow;
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;  // the phone's back key
    case SDLK_BACKSPACE: return Key::Backspace;
    default: return std::nullopt;
  }
}

// Whether the renderer's GL driver is itself a software rasteriser (as under a virtual display).
bool RasterisesInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  const std::string name = info.name;
  if (name.rfind("opengl", 0) != 0) return false;  // "opengl", "opengles2": the renderer made its context current
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* text = getString(kGlRenderer);
  if (!text) return false;
  const std::string driver = reinterpret_cast<const char*>(text);
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (driver.find(soft) != std::string::npos) return true;
  return false;
}

// Whether an X server can give this process no GL of the graphics card: none of the direct-rendering
// extensions (as under a virtual display). GL there would be rasterised in software, and finding that
// out costs loading the GL driver and compiling its shaders. Any other answer asks GL itself.
bool XServerHasNoDirectGl(SDL_Window* window) {
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11 || !wm.info.x11.display) return false;
  // Looked up rather than linked: the X library is the one SDL has already loaded (never loaded here).
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return false;
  using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
  auto query = reinterpret_cast<QueryExtension>(dlsym(x11, "XQueryExtension"));
  bool none = query != nullptr;
  for (const char* direct : {"DRI3", "DRI2", "NV-GLX"}) {
    int opcode = 0, event = 0, error = 0;
    if (none && query(wm.info.x11.display, direct, &opcode, &event, &error)) none = false;
  }
  dlclose(x11);
  return none;
}

}  // namespace

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<CanvasRenderer> canvas;
  std::optional<ViewportRect> lastViewport;  // the camera's, when the game gave one
};

Window::Window(RenderSettings settings) : settings_(std::move(settings)), impl_(std::make_unique<Impl>()) {}

Window::~Window() { Close(); }

bool Window::StartVideo() {
  // Video stays started until the process ends: stopping it unloads the display libraries, whose own
  // caches would then look like leaks, and a window reopened later starts faster.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  std::fprintf(stderr, "window: no display: %s\n", SDL_GetError());
  return false;
}

void Window::SetTitle(const std::string& title) {
  if (IsOpen()) SDL_SetWindowTitle(impl_->window, title.c_str());
}

bool Window::Open(int width, int height, const std::string& title) {
  if (IsOpen()) return true;
  if (!StartVideo()) return false;
  EnsureRenderLibraries();
  impl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl_->window) {
    std::fprintf(stderr, "window: cannot open: %s\n", SDL_GetError());
    Close();
    return false;
  }
  if (XServerHasNoDirectGl(impl_->window)) {
    // Nor for SDL's own window surface, which would otherwise ask GL the same question (as a hint, so
    // a player's own SDL setting still wins).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  } else {
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED);
  }
  if (impl_->renderer && RasterisesInSoftware(impl_->renderer)) {
    // GL drawn by the processor costs several times what SDL's own software drawing does.
    SDL_DestroyRenderer(impl_->renderer);
    impl_->renderer = nullptr;
  }
  if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl_->renderer) {
    std::fprintf(stderr, "window: no renderer: %s\n", SDL_GetError());
    Close();
    return false;
  }
  impl_->canvas = std::make_unique<CanvasRenderer>(impl_->renderer, settings_);
  SDL_RendererInfo info{};
  const bool software = SDL_GetRendererInfo(impl_->renderer, &info) == 0 && info.name && std::string(info.name) == "software";
  impl_->canvas->KeepFrames(software);
  viewport_ = ViewportPixels(FitViewport(Width(), Height()), Width(), Height());
  return true;
}

bool Window::IsOpen() const { return impl_->canvas != nullptr; }

void Window::Close() {
  impl_->canvas.reset();
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  impl_->renderer = nullptr;
  impl_->window = nullptr;
  mouseHeld_ = false;
}

int Window::Width() const {
  int w = 0, h = 0;
  if (impl_->renderer) SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return w;
}

int Window::Height() const {
  int w = 0, h = 0;
  if (impl_->renderer) SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return h;
}

uint32_t Window::Id() const { return impl_->window ? SDL_GetWindowID(impl_->window) : 0; }

bool Window::PumpEvents(Input& input) {
  if (!IsOpen()) return false;
  // Mouse positions come in window points; the picture is drawn in pixels (they differ on dense screens).
  int ww = 1, wh = 1;
  SDL_GetWindowSize(impl_->window, &ww, &wh);
  int pw = Width(), ph = Height();
  PixelRect vp = ViewportPixels(impl_->lastViewport.value_or(FitViewport(pw, ph)), pw, ph);
  auto canvasAt = [&](int x, int y) {
    float px = ww > 0 ? x * static_cast<float>(pw) / ww : x;
    float py = wh > 0 ? y * static_cast<float>(ph) / wh : y;
    return ScreenToCanvas(vp, px, py);
  };

  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: open = false; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        // What the window showed may be gone (uncovered, or its surface made again at a new size).
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESTORED)
          impl_->canvas->ShowNextFrame();
        // A press that loses the window never gets its release: end it as a cancelled touch.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseHeld_) {
          mouseHeld_ = false;
          int x = 0, y = 0;
          SDL_GetMouseState(&x, &y);
          input.InjectTouch(TouchPhase::Canceled, canvasAt(x, y));
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && !mouseHeld_) {
          mouseHeld_ = true;
          input.InjectTouch(TouchPhase::Began, canvasAt(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (mouseHeld_) input.InjectTouch(TouchPhase::Moved, canvasAt(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && mouseHeld_) {
          mouseHeld_ = false;
          input.InjectTouch(TouchPhase::Ended, canvasAt(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        input.InjectWheel(canvasAt(x, y), static_cast<float>(e.wheel.y));
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A held backspace repeats, as it does in any text field.
        if (e.key.repeat == 0 || (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE)) {
          if (auto key = KeyOf(e.key.keysym.sym)) {
            if (e.key.repeat != 0) input.InjectKey(*key, false);
            input.InjectKey(*key, e.type == SDL_KEYDOWN);
          }
        }
        break;
      case SDL_TEXTINPUT: input.InjectText(e.text.text); break;
      default: break;
    }
  }
  return open;
}

void Window::Present(const World& world, const FrameExtras& extras) {
  if (!IsOpen()) return;
  impl_->lastViewport = extras.viewport;
  viewport_ = impl_->canvas->Draw(world, Width(), Height(), extras);
  // A frame the same as the one on screen is not painted again: the screen keeps showing it. One painted
  // in part (SDL's software drawing into the window's surface) is shown in part.
  if (!impl_->canvas->ShowFrame()) return;
  const std::vector<SDL_Rect>& areas = impl_->canvas->ShownAreas();
  if (areas.empty()) {
    SDL_RenderPresent(impl_->renderer);
    return;
  }
  SDL_RenderFlush(impl_->renderer);
  SDL_UpdateWindowSurfaceRects(impl_->window, areas.data(), static_cast<int>(areas.size()));
}

bool Window::SaveScreenshot(const World& world, const std::string& path, const FrameExtras& extras) const {
  if (!IsOpen()) return false;
  return RenderToPng(world, Width(), Height(), path, extras, settings_);
}

}  // namespace platform
