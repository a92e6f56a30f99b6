/*
 * Asks the system for its interface list and keeps the verdict in the object, so calls in quick
 * succession reuse it.
 */
#include "platform/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace platform {

namespace {

NetworkReachability ReadInterfaces() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  NetworkReachability found = NetworkReachability::NotReachable;
  for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    // An interface may be listed with no address; reading its family would dereference null.
    if (!entry->ifa_addr) continue;
    int family = entry->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    unsigned flags = entry->ifa_flags;
    if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) {
      found = NetworkReachability::ReachableViaLocalAreaNetwork;
      break;
    }
  }
  // The loop breaks instead of returning so that the list is freed here.
  freeifaddrs(list);
  return found;
}

}  // namespace

NetworkReachability SystemReachability::Current() {
  if (forceOffline_) return NetworkReachability::NotReachable;
  auto now = std::chrono::steady_clock::now();
  // Read at 10.0 s, the answer serves a call at 10.9 s and is renewed at 11.0 s.
  if (!checked_ || now - checkedAt_ >= std::chrono::seconds(1)) {
    last_ = ReadInterfaces();
    checkedAt_ = now;
    checked_ = true;
  }
  return last_;
}

}  // namespace platform
