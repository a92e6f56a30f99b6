#pragma once
// Font files read from memory: each file is mapped once for the process and kept, so every size of a
// face (and the colour emoji's glyph pictures) reads the same pages instead of seeking and reading the
// file through its own stream (internal to the render library).
#include <SDL_ttf.h>

#include <string>

namespace platform {

// The face at `index` of the font file at `pixelSize`, as TTF_OpenFontIndex opens it; null when it
// cannot be opened.
TTF_Font* OpenFontFile(const std::string& path, int pixelSize, long index = 0);

}  // namespace platform
