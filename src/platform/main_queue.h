#pragma once
// Work handed from other threads back to the main thread. The frame loop drains it
// once per frame before routines resume, so every completion runs on the main thread.
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class MainQueue {
 public:
  // Thread-safe: any thread may post.
  void Post(std::function<void()> work);
  // Main thread only: runs everything posted so far, in posting order.
  void RunPending();
  bool Empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
  // Set with the first post since the last drain: most frames find nothing and skip the lock.
  std::atomic<bool> posted_{false};
};

// The queue of the running game. Tests may run their own.
MainQueue& DefaultMainQueue();

}  // namespace platform
