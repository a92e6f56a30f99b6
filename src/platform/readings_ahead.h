// Data files read ahead on another thread while the start does other work, each taken once by the
// reader that asks for it.
#pragma once

#include <future>
#include <mutex>
#include <utility>

namespace platform {

template <class Map>
struct ReadingsAhead {
  std::mutex lock;
  Map coming;

  // What was read ahead under `key`, or else what `readHere` reads now (also when the reading was
  // given up before it was made).
  template <class ReadHere>
  auto TakeOr(const typename Map::key_type& key, ReadHere readHere) -> decltype(readHere()) {
    typename Map::mapped_type readAhead;
    {
      std::lock_guard<std::mutex> hold(lock);
      if (!coming.empty()) {
        auto it = coming.find(key);
        if (it != coming.end()) {
          readAhead = std::move(it->second);
          coming.erase(it);
        }
      }
    }
    if (readAhead.valid()) {
      try {
        return readAhead.get();
      } catch (const std::future_error&) {
        // The reading ahead was given up: read the file here.
      }
    }
    return readHere();
  }
};

}  // namespace platform
