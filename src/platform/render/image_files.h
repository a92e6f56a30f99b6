#pragma once
// Picture files through SDL_image, opened on first use (internal to the render library): a window's
// start reads no picture file and writes no PNG, and SDL_image with its TIFF, WebP and JPEG libraries
// is a share of loading the display module.
#include <SDL.h>

#include <string>

namespace platform {

// The picture in a file (PNG and the other kinds SDL_image reads); null when it cannot be read.
SDL_Surface* LoadPictureFile(const std::string& path);

// The surface written as a PNG file; false when it could not be.
bool SavePngFile(SDL_Surface* surface, const std::string& path);

}  // namespace platform
