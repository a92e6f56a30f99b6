// Loaded into the game by bench_window_start (LD_PRELOAD): when the window shows its first frame, the
// moment (CLOCK_MONOTONIC, nanoseconds) is written as text to the descriptor named by
// CATCAFE_FIRST_FRAME_FD. The game's own code is not changed for the measurement.
#include <dlfcn.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

extern "C" {

// Takes SDL's place for the window's renderer (the display module binds to the first one found).
void SDL_RenderPresent(void* renderer) {
  using Present = void (*)(void*);
  static Present real = [] {
    // SDL is loaded by the display module before any frame; never loaded here.
    void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    return sdl ? reinterpret_cast<Present>(dlsym(sdl, "SDL_RenderPresent")) : nullptr;
  }();
  if (real) real(renderer);
  static bool told = false;
  const char* fd = getenv("CATCAFE_FIRST_FRAME_FD");
  if (told || !fd) return;
  told = true;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char text[32];
  const int n = std::snprintf(text, sizeof text, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  if (n > 0 && write(atoi(fd), text, static_cast<size_t>(n)) < 0) return;
}

}  // extern "C"
