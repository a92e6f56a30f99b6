#pragma once
// A time server on 127.0.0.1 for tests of the network clock (SNTP over UDP), and answers built by hand.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace game {

// The transmit time a request carried, for answers built by hand.
inline constexpr uint64_t kSentTransmit = 0x0123456789ABCDEFull;

inline uint64_t ReadStamp(const std::vector<uint8_t>& p, size_t at) {
  uint64_t v = 0;
  for (size_t i = 0; i < 8; ++i) v = (v << 8) | p[at + i];
  return v;
}

inline void WriteStamp(std::vector<uint8_t>& p, size_t at, uint64_t v) {
  for (size_t i = 0; i < 8; ++i) p[at + i] = static_cast<uint8_t>(v >> (56 - 8 * i));
}

inline std::vector<uint8_t> ServerAnswer(uint32_t seconds, uint32_t fraction = 0, uint64_t originate = kSentTransmit) {
  std::vector<uint8_t> p(48, 0);
  p[0] = 0x1C;  // leap 0, version 3, server
  p[1] = 2;     // stratum
  WriteStamp(p, 24, originate);
  WriteStamp(p, 40, (uint64_t{seconds} << 32) | fraction);
  return p;
}

// How a scripted reply treats the request's transmit time.
enum class Originate {
  Echo,     // a real server: the reply's originate is the request's transmit time
  AsGiven,  // the reply goes out as scripted
};

// A time server on 127.0.0.1 that answers each request with the next scripted reply (an empty reply
// means "stay silent"), and once the script is used up, with the standing answer if one is set.
class LoopbackTimeServer {
 public:
  LoopbackTimeServer() {
    fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof(a);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) == 0)
      port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackTimeServer() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  // 0 when no port could be bound.
  uint16_t port() const { return port_; }

  void Script(std::vector<uint8_t> reply, Originate originate = Originate::Echo) {
    std::lock_guard<std::mutex> l(m_);
    replies_.push_back({std::move(reply), originate});
  }
  // The answer to every request past the script, made when the request comes (a server's clock).
  void AnswerWith(std::function<std::vector<uint8_t>()> answer) {
    std::lock_guard<std::mutex> l(m_);
    standing_ = std::move(answer);
  }
  std::vector<std::vector<uint8_t>> Requests() const {
    std::lock_guard<std::mutex> l(m_);
    return requests_;
  }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 10) <= 0) continue;
      std::array<uint8_t, 512> buf{};
      sockaddr_in from{};
      socklen_t len = sizeof(from);
      const ssize_t n = ::recvfrom(fd_, buf.data(), buf.size(), 0, reinterpret_cast<sockaddr*>(&from), &len);
      if (n < 0) continue;
      std::vector<uint8_t> reply;
      {
        std::lock_guard<std::mutex> l(m_);
        requests_.emplace_back(buf.begin(), buf.begin() + n);
        Originate originate = Originate::Echo;
        if (!replies_.empty()) {
          reply = std::move(replies_.front().bytes);
          originate = replies_.front().originate;
          replies_.pop_front();
        } else if (standing_) {
          reply = standing_();
        }
        if (originate == Originate::Echo && reply.size() >= 32 && n >= 48)
          WriteStamp(reply, 24, ReadStamp(requests_.back(), 40));
      }
      if (!reply.empty())
        ::sendto(fd_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
    }
  }

  int fd_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex m_;
  struct Reply {
    std::vector<uint8_t> bytes;
    Originate originate;
  };
  std::deque<Reply> replies_;
  std::function<std::vector<uint8_t>()> standing_;
  std::vector<std::vector<uint8_t>> requests_;
};

}  // namespace game
