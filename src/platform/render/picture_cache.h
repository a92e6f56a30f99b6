#pragma once
// Painted pictures kept in a file between starts (internal to the render library): a later start shows its
// first frames without painting their pictures again. It is a cache: a missing, damaged or outdated file
// only means the pictures are painted anew, and the file is written again.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace platform {

class PictureCache {
 public:
  // The frames whose pictures are kept for the next start (about a second of the window's).
  static constexpr int kFirstFrames = 60;

  // `path`: the file (empty: nothing is kept); `key`: what the pictures are painted from (see PaintedKey).
  // A file made under another key, or not whole, is not used.
  PictureCache(std::string path, uint64_t key);
  ~PictureCache();  // after the file, if it is to be written, is complete
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The sprite table's text, the emoji font file and the painting code itself: a picture painted under
  // another of any of them may look otherwise.
  static uint64_t PaintedKey();

  // A new ARGB surface holding the kept picture of that sprite at that size (the caller frees it), or null.
  SDL_Surface* Take(const std::string& sprite, int width, int height);
  // A picture shown in the first frames, for the file; `painted`: painted now, not taken from the file.
  void Keep(const std::string& sprite, const SDL_Surface* picture, bool painted);
  // After each frame: once the first frames are drawn (or at the end, if sooner), the file is written (in
  // the background, and only when a picture had to be painted) and the pictures are let go.
  void EndFrame();

 private:
  using Key = std::tuple<std::string, int, int>;
  void Read();
  // Writes the file when a picture had to be painted, and lets the pictures go.
  void Finish();
  void Write();

  std::string path_;
  uint64_t key_;
  std::string file_;                             // the file as read, until the first frames are over
  std::map<Key, size_t> inFile_;                 // where each picture's pixels start in it
  std::map<Key, std::vector<uint32_t>> shown_;   // the first frames' pictures
  bool paintedAny_ = false;
  int frames_ = 0;
  std::thread writer_;
};

}  // namespace platform
