#pragma once
// Whether the internet can be reached, as the phone reports it. Read every frame by the
// no-internet notice, so it must be cheap.
#include <chrono>

namespace platform {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual NetworkReachability Current() = 0;
};

// This machine: a network interface that is up and not loopback counts as the local network.
// `forceOffline` (the --offline setting) makes it report NotReachable. The interface list is
// read at most once a second.
class SystemReachability : public Reachability {
 public:
  explicit SystemReachability(bool forceOffline = false) : forceOffline_(forceOffline) {}
  NetworkReachability Current() override;

 private:
  bool forceOffline_;
  bool checked_ = false;
  NetworkReachability last_ = NetworkReachability::NotReachable;
  std::chrono::steady_clock::time_point checkedAt_{};
};

// Test double: reports what the test sets.
class FixedReachability : public Reachability {
 public:
  explicit FixedReachability(NetworkReachability value = NetworkReachability::ReachableViaLocalAreaNetwork)
      : value_(value) {}
  NetworkReachability Current() override { return value_; }
  void Set(NetworkReachability value) { value_ = value; }

 private:
  NetworkReachability value_;
};

}  // namespace platform
