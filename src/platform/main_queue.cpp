/*
 * Collects work under a mutex and runs it in posting order on the thread that calls RunPending.
 */
#include "platform/main_queue.h"

namespace platform {

void MainQueue::Post(std::function<void()> work) {
  std::lock_guard<std::mutex> lock(mutex_);
  pending_.push_back(std::move(work));
  posted_.store(true, std::memory_order_release);
}

void MainQueue::RunPending() {
  if (!posted_.load(std::memory_order_acquire)) return;
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    batch.swap(pending_);
    posted_.store(false, std::memory_order_relaxed);
  }
  // The lock is already released, so work may itself call Post; what it adds waits for the next
  // RunPending.
  for (auto& work : batch) work();
}

bool MainQueue::Empty() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return pending_.empty();
}

MainQueue& DefaultMainQueue() {
  static MainQueue queue;
  return queue;
}

}  // namespace platform
