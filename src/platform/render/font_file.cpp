#include "platform/render/font_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>

namespace platform {

namespace {

struct MappedFile {
  const void* bytes = nullptr;
  size_t size = 0;
};

// Mapped on first use and never unmapped: the faces opened from it may live until the process ends.
MappedFile MapOnce(const std::string& path) {
  static std::mutex lock;
  static std::map<std::string, MappedFile> mapped;
  std::lock_guard<std::mutex> hold(lock);
  auto it = mapped.find(path);
  if (it != mapped.end()) return it->second;
  MappedFile file;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    void* bytes = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (bytes != MAP_FAILED) file = {bytes, static_cast<size_t>(st.st_size)};
  }
  if (fd >= 0) ::close(fd);
  if (file.bytes) mapped.emplace(path, file);  // a file that could not be mapped is tried again next time
  return file;
}

}  // namespace

TTF_Font* OpenFontFile(const std::string& path, int pixelSize, long index) {
  const MappedFile file = MapOnce(path);
  SDL_RWops* stream = file.bytes ? SDL_RWFromConstMem(file.bytes, static_cast<int>(file.size)) : nullptr;
  if (!stream) return TTF_OpenFontIndex(path.c_str(), pixelSize, index);
  return TTF_OpenFontIndexRW(stream, 1, pixelSize, index);  // closes the stream with the face (not the mapping)
}

}  // namespace platform
