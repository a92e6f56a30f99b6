#pragma once
// A connected IPv4 UDP socket: name lookup, connect, send, and a receive that gives up after a
// time-out. Used by the network clock; one socket per query.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform {

enum class UdpStatus { Ok, LookupFailed, SocketFailed, ConnectFailed, SendFailed, TimedOut, ReceiveFailed, Closed };

const char* UdpStatusName(UdpStatus status);

class UdpSocket {
 public:
  UdpSocket() = default;
  ~UdpSocket();
  UdpSocket(UdpSocket&& other) noexcept;
  UdpSocket& operator=(UdpSocket&& other) noexcept;
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;

  // Looks the host up (a name or a dotted address), keeps the first IPv4 address of the answer and
  // connects a new socket to it at `port`. Only answers from that address and port are received.
  UdpStatus Connect(const std::string& host, uint16_t port);
  // Sends one datagram whole.
  UdpStatus Send(std::span<const uint8_t> data);
  // Waits up to `timeout` for one datagram and copies as much of it as fits; *received gets its
  // length (the full length when it was longer than the buffer).
  UdpStatus Receive(std::span<uint8_t> buffer, std::chrono::milliseconds timeout, size_t* received);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace platform
