#include "platform/render/picture_cache.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/assets.h"
#include "platform/files.h"
#include "platform/render/sprite_painter.h"

namespace platform {

namespace {

// The file: this mark, the key, a checksum of the pictures, their count, then each picture: its
// name's length and name, width, height (32 bits each) and its ARGB pixels row by row.
constexpr char kMark[8] = {'C', 'C', 'P', 'I', 'C', 'S', '0', '1'};
constexpr size_t kHeader = sizeof kMark + 8 + 8 + 4;
constexpr int kLargestSide = 2048;                 // as the renderer paints them at most
constexpr size_t kLargestWrite = size_t{32} << 20;  // what earlier starts showed is kept up to this
constexpr size_t kLargestFile = size_t{256} << 20;  // a bigger file is not one of ours
// The pictures are only worth keeping while the save and the store keep this much room to write in:
// on a nearly full device the game's progress comes before a faster start.
constexpr unsigned long long kRoomLeftForSaves = 64ull << 20;

uint64_t Mix(uint64_t hash, std::string_view bytes) {
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

uint64_t MixNumber(uint64_t hash, uint64_t n) { return Mix(hash, std::string_view(reinterpret_cast<const char*>(&n), sizeof n)); }

// What tells a file apart from its other versions: its path, size and last change.
uint64_t MixFile(uint64_t hash, const std::string& path) {
  hash = Mix(hash, path);
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return MixNumber(hash, 0);
  hash = MixNumber(hash, static_cast<uint64_t>(st.st_size));
  hash = MixNumber(hash, static_cast<uint64_t>(st.st_mtim.tv_sec));
  return MixNumber(hash, static_cast<uint64_t>(st.st_mtim.tv_nsec));
}

// A checksum of the pictures' bytes, eight at a time (two running sums, as Fletcher's: a changed, moved
// or missing word changes it).
uint64_t Checksum(std::string_view bytes) {
  uint64_t sum = 0, sumOfSums = bytes.size();
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    sum += word;
    sumOfSums += sum;
  }
  return Mix(sum ^ (sumOfSums * 0x9E3779B97F4A7C15ull), bytes.substr(i));
}

template <typename T>
bool ReadAt(const std::string& bytes, size_t& at, T* value) {
  if (bytes.size() - at < sizeof(T)) return false;
  std::memcpy(value, bytes.data() + at, sizeof(T));
  at += sizeof(T);
  return true;
}

template <typename T>
void Append(std::string& bytes, T value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

PictureCache::PictureCache(std::string path, uint64_t key) : path_(std::move(path)), key_(key) {
  if (!path_.empty()) Read();
}

PictureCache::~PictureCache() {
  // A window closed within its first second still keeps what it painted.
  if (!path_.empty() && frames_ < kFirstFrames) Finish();
  if (writer_.joinable()) writer_.join();
}

uint64_t PictureCache::PaintedKey() {
  uint64_t hash = Mix(14695981039346656037ull, std::string_view(kMark, sizeof kMark));
  hash = Mix(hash, ReadDataFile("sprites.json").value_or(std::string()));
  hash = MixFile(hash, FindEmojiFont());
  // The painting code is this library's own: the file it was loaded from.
  Dl_info self{};
  const bool found = dladdr(reinterpret_cast<void*>(&PictureCache::PaintedKey), &self) != 0 && self.dli_fname;
  return MixFile(hash, found ? self.dli_fname : "");
}

void PictureCache::Read() {
  struct stat st {};
  if (::stat(path_.c_str(), &st) != 0 || static_cast<uint64_t>(st.st_size) > kLargestFile) return;
  std::optional<std::string> bytes = ReadWholeFile(path_);
  if (!bytes || bytes->size() < kHeader || std::memcmp(bytes->data(), kMark, sizeof kMark) != 0) return;
  size_t at = sizeof kMark;
  uint64_t key = 0, checksum = 0;
  uint32_t count = 0;
  ReadAt(*bytes, at, &key);
  ReadAt(*bytes, at, &checksum);
  ReadAt(*bytes, at, &count);
  if (key != key_ || checksum != Checksum(std::string_view(*bytes).substr(at))) return;
  std::map<Key, size_t> found;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t nameLength = 0;
    int32_t w = 0, h = 0;
    if (!ReadAt(*bytes, at, &nameLength) || nameLength > bytes->size() - at) return;
    std::string name = bytes->substr(at, nameLength);
    at += nameLength;
    if (!ReadAt(*bytes, at, &w) || !ReadAt(*bytes, at, &h) || w <= 0 || h <= 0 || w > kLargestSide || h > kLargestSide)
      return;
    const size_t size = static_cast<size_t>(w) * h * 4;
    if (size > bytes->size() - at) return;
    found[{std::move(name), w, h}] = at;
    at += size;
  }
  if (at != bytes->size()) return;
  file_ = std::move(*bytes);
  inFile_ = std::move(found);
}

SDL_Surface* PictureCache::Take(const std::string& sprite, int width, int height) {
  auto it = inFile_.find({sprite, width, height});
  if (it == inFile_.end()) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  for (int y = 0; y < height; ++y)
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                file_.data() + it->second + static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4);
  return surface;
}

void PictureCache::Keep(const std::string& sprite, const SDL_Surface* picture, bool painted) {
  if (path_.empty() || frames_ >= kFirstFrames || !picture || picture->format->format != SDL_PIXELFORMAT_ARGB8888)
    return;
  std::vector<uint32_t>& pixels = shown_[{sprite, picture->w, picture->h}];
  pixels.resize(static_cast<size_t>(picture->w) * picture->h);
  for (int y = 0; y < picture->h; ++y)
    std::memcpy(pixels.data() + static_cast<size_t>(y) * picture->w,
                static_cast<const uint8_t*>(picture->pixels) + static_cast<size_t>(y) * picture->pitch,
                static_cast<size_t>(picture->w) * 4);
  paintedAny_ = paintedAny_ || painted;
}

void PictureCache::EndFrame() {
  if (path_.empty() || frames_ >= kFirstFrames) return;
  if (++frames_ == kFirstFrames) Finish();
}

void PictureCache::Finish() {
  if (paintedAny_) Write();
  shown_.clear();
  file_.clear();
  file_.shrink_to_fit();
  inFile_.clear();
}

void PictureCache::Write() {
  // Made and written beside the frames: a picture file is no reason to hold a frame up. A failure leaves
  // the old file (or none), which only costs painting again.
  writer_ = std::thread([path = path_, key = key_, shown = std::move(shown_), file = std::move(file_),
                         inFile = std::move(inFile_)] {
    std::string body;
    uint32_t count = 0;
    auto add = [&](const Key& picture, const char* pixels) {
      const auto& [name, w, h] = picture;
      Append<uint32_t>(body, static_cast<uint32_t>(name.size()));
      body += name;
      Append<int32_t>(body, w);
      Append<int32_t>(body, h);
      body.append(pixels, static_cast<size_t>(w) * h * 4);
      ++count;
    };
    for (const auto& [picture, pixels] : shown) add(picture, reinterpret_cast<const char*>(pixels.data()));
    // What the earlier starts showed and this one did not (another guest at a table) stays, within bounds.
    for (const auto& [picture, at] : inFile) {
      const size_t size = std::get<1>(picture) * static_cast<size_t>(std::get<2>(picture)) * 4;
      if (!shown.count(picture) && body.size() + size <= kLargestWrite) add(picture, file.data() + at);
    }
    std::string bytes(kMark, sizeof kMark);
    Append<uint64_t>(bytes, key);
    Append<uint64_t>(bytes, Checksum(body));
    Append<uint32_t>(bytes, count);
    bytes += body;
    const auto free = FreeBytesIn(std::filesystem::path(path).parent_path().string());
    if (!free || *free < bytes.size() + kRoomLeftForSaves) return;
    ReplaceFileAtomically(path, bytes);
  });
}

}  // namespace platform
