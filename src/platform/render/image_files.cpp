/*
 * Loads and saves pictures through SDL_image functions looked up at run time. The SDL_image header
 * supplies only their types, so nothing here links against the library. Both public functions go
 * through one shared table of pointers, and a null pointer there becomes their ordinary failure
 * result.
 */
#include "platform/render/image_files.h"

#include <SDL_image.h>
#include <dlfcn.h>

#include <cstdio>

namespace platform {

namespace {

// SDL_image 2's library, by the name its packages give it.
constexpr const char* kImageLibrary = "libSDL2_image-2.0.so.0";

struct ImageLibrary {
  decltype(&IMG_Load) load = nullptr;
  decltype(&IMG_SavePNG) savePng = nullptr;
};

// Opened once; stays loaded until the process ends. Empty (and said once) when it cannot be opened.
const ImageLibrary& Library() {
  // A local static is initialised once even when threads race here, and a failed attempt is kept
  // too, so later calls do not retry.
  static const ImageLibrary library = [] {
    ImageLibrary found;
    void* handle = dlopen(kImageLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = dlerror();
      std::fprintf(stderr, "render: no picture files: %s\n", why ? why : kImageLibrary);
      return found;
    }
    auto init = reinterpret_cast<decltype(&IMG_Init)>(dlsym(handle, "IMG_Init"));
    found.load = reinterpret_cast<decltype(&IMG_Load)>(dlsym(handle, "IMG_Load"));
    found.savePng = reinterpret_cast<decltype(&IMG_SavePNG)>(dlsym(handle, "IMG_SavePNG"));
    if (!init || !found.load || !found.savePng) {
      std::fprintf(stderr, "render: no picture files: %s lacks IMG_Init, IMG_Load or IMG_SavePNG\n", kImageLibrary);
      // Returns a fresh empty table, since found may already hold one of the two pointers.
      return ImageLibrary{};
    }
    init(IMG_INIT_PNG);
    return found;
  }();
  return library;
}

}  // namespace

SDL_Surface* LoadPictureFile(const std::string& path) {
  const ImageLibrary& library = Library();
  return library.load ? library.load(path.c_str()) : nullptr;
}

bool SavePngFile(SDL_Surface* surface, const std::string& path) {
  const ImageLibrary& library = Library();
  // IMG_SavePNG returns 0 on success.
  return library.savePng && library.savePng(surface, path.c_str()) == 0;
}

}  // namespace platform
