#pragma once
// Work handed from other threads back to the main thread. The frame loop drains it
// once per frame before routines resume, so every completion runs on the main thread.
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
};

// The queue of the running game. Tests may run their own.
MainQueue& DefaultMainQueue();

}  // namespace platform
