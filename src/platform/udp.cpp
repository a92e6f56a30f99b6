/*
 * Wraps one UDP descriptor that the object alone owns, with -1 meaning closed. Connect must
 * succeed before Send or Receive can do anything but report Closed. Failures come back as status
 * values, and calls interrupted by a signal are retried inside.
 */
#include "platform/udp.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstring>
#include <utility>

namespace platform {

const char* UdpStatusName(UdpStatus status) {
  switch (status) {
    case UdpStatus::Ok: return "ok";
    case UdpStatus::LookupFailed: return "name lookup failed";
    case UdpStatus::SocketFailed: return "socket failed";
    case UdpStatus::ConnectFailed: return "connect failed";
    case UdpStatus::SendFailed: return "send failed";
    case UdpStatus::TimedOut: return "timed out";
    case UdpStatus::ReceiveFailed: return "receive failed";
    case UdpStatus::Closed: return "socket closed";
  }
  return "unknown";
}

UdpSocket::~UdpSocket() { Close(); }

// The source is left at -1, so its destructor does not close the descriptor that has moved here.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
  // Without this test, moving a socket onto itself would close its own descriptor.
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

void UdpSocket::Close() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

UdpStatus UdpSocket::Connect(const std::string& host, uint16_t port) {
  // The old connection is dropped first, so a failed lookup also leaves the socket closed.
  Close();
  // Asking for IPv4 answers only: a host that also has IPv6 addresses still gets its IPv4 one.
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_protocol = IPPROTO_UDP;
  addrinfo* found = nullptr;
  if (host.empty() || ::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) {
    if (found) ::freeaddrinfo(found);
    return UdpStatus::LookupFailed;
  }
  sockaddr_in address{};
  // Copied out before the list is freed, since the address belongs to it. The lookup was given no
  // service, so the port is filled in below.
  std::memcpy(&address, found->ai_addr, sizeof(address));
  ::freeaddrinfo(found);
  address.sin_family = AF_INET;
  address.sin_port = htons(port);

  fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
  if (fd_ < 0) return UdpStatus::SocketFailed;
  // For UDP this sends nothing; it only fixes the peer.
  if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    Close();
    return UdpStatus::ConnectFailed;
  }
  return UdpStatus::Ok;
}

UdpStatus UdpSocket::Send(std::span<const uint8_t> data) {
  if (fd_ < 0) return UdpStatus::Closed;
  ssize_t sent;
  do {
    sent = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return sent == static_cast<ssize_t>(data.size()) ? UdpStatus::Ok : UdpStatus::SendFailed;
}

UdpStatus UdpSocket::Receive(std::span<uint8_t> buffer, std::chrono::milliseconds timeout, size_t* received) {
  if (received) *received = 0;
  if (fd_ < 0) return UdpStatus::Closed;
  // Fixed once, so interruptions and retries do not lengthen the wait.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    // Rounds down to whole milliseconds: with 0.6 ms left this is 0 and counts as timed out. A
    // timeout of 0 therefore returns without polling.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return UdpStatus::TimedOut;
    pollfd waitFor{fd_, POLLIN, 0};
    const int ready = ::poll(&waitFor, 1, static_cast<int>(left.count()));
    if (ready < 0) {
      if (errno == EINTR) continue;
      return UdpStatus::ReceiveFailed;
    }
    if (ready == 0) return UdpStatus::TimedOut;
    // MSG_TRUNC reports the datagram's real length, so a caller can tell an over-long answer.
    const ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), MSG_TRUNC | MSG_DONTWAIT);
    if (n < 0) {
      // Poll can report data that is gone by the time it is read, so the loop waits again for the
      // time left.
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      // An ICMP "port unreachable" for an earlier send lands here as ECONNREFUSED.
      return UdpStatus::ReceiveFailed;
    }
    // May be larger than the buffer, so callers must compare the two before using the bytes.
    if (received) *received = static_cast<size_t>(n);
    return UdpStatus::Ok;
  }
}

}  // namespace platform
