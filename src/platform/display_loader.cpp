// Opens the display module beside the executable (see platform/render/display.h).
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <memory>
#include <string>

#include "platform/render/display.h"

namespace platform {

namespace {

std::string ExecutableFolder() {
  char path[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  std::string exe(path, static_cast<size_t>(n));
  const size_t slash = exe.rfind('/');
  return slash == std::string::npos ? "." : exe.substr(0, slash);
}

}  // namespace

Display* LoadDisplay(std::string* error) {
  static std::unique_ptr<Display> display;
  static std::string failure;
  if (display || !failure.empty()) {
    if (!display && error) *error = failure;
    return display.get();
  }
  // A fixed name in the executable's own folder: nothing from outside picks the file.
  const std::string path = ExecutableFolder() + "/" + kDisplayModuleName;
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const char* why = ::dlerror();  // names the file
    failure = why ? why : path + ": cannot be opened";
  } else if (auto make = reinterpret_cast<MakeDisplayFunction>(::dlsym(module, kMakeDisplaySymbol))) {
    display.reset(make());
  } else {
    failure = path + ": no " + kMakeDisplaySymbol;
  }
  if (!display && failure.empty()) failure = path + ": made no display";
  if (!display && error) *error = failure;
  return display.get();
}

}  // namespace platform
