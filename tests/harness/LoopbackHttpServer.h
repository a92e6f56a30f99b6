/*
 * Runs a tiny server inside the test process: the constructor opens a listening socket, and a
 * background thread takes connections one after another. The test's thread fills a table of
 * answers keyed by path; for each request the serving thread copies the matching entry out under
 * the shared mutex and then replies without holding the lock. Answers can therefore be set or
 * replaced while the server runs, but a path should be set before the client asks for it. The
 * destructor raises a stop flag and waits for the thread before closing the listening socket.
 */
#pragma once
// A small HTTP server on 127.0.0.1 for tests of the game's own requests and of the HTTP client: each path
// answers with the status and body the test sets, with bytes sent as they stand (an answer cut short),
// or never (the connection is held open); other paths answer 404.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace game {

class LoopbackHttpServer {
 public:
  LoopbackHttpServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so tests running side by side don't collide;
    // getsockname below reads back the port it chose, which Url puts into its addresses.
    address.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 16);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started in the body, not in the initializer list: thread_ is declared before mutex_ and
    // answers_, and Serve uses both, so every member must be built first.
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackHttpServer() {
    stop_ = true;
    // The join comes before the close so that Serve can't poll or accept on a closed descriptor.
    // An idle loop sees the flag within its 20 ms poll.
    thread_.join();
    close(listener_);
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // Setting a path again replaces its earlier answer, of whichever kind. The path must equal the
  // request's target exactly, query string included.
  void Answer(const std::string& path, int status, std::string body) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[path] = {Reply::Whole, status, std::move(body)};
  }
  // Sends `bytes` and closes, whatever they are.
  void AnswerRaw(const std::string& path, std::string bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[path] = {Reply::Raw, 0, std::move(bytes)};
  }
  // Keeps the connection open and never answers (until the server ends).
  void Hold(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[path] = {Reply::Held, 0, {}};
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // An address on which nothing listens: the connection is refused.
  static std::string RefusedUrl() {
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    const int port = ntohs(address.sin_port);
    close(probe);
    return "http://127.0.0.1:" + std::to_string(port) + "/version";
  }

 private:
  struct Answered {
    enum class Reply { Whole, Raw, Held };
    Reply reply;
    int status;
    std::string body;
  };
  using Reply = Answered::Reply;

  static void SendAll(int client, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
      // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that has
      // already hung up into an error return instead of a SIGPIPE that would end the test process.
      ssize_t n = send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
  }

  void Serve() {
    std::vector<int> held;
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      if (poll(&waiting, 1, 20) <= 0) continue;
      int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      std::string request;
      char buffer[1024];
      while (request.find("\r\n\r\n") == std::string::npos) {
        ssize_t got = recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<size_t>(got));
      }
      // Skips the four characters of "GET " and reads up to the next space: in "GET /version
      // HTTP/1.1" that space is at 12, so 12 - 4 = 8 characters give "/version".
      const std::string path = request.size() > 4 ? request.substr(4, request.find(' ', 4) - 4) : "";
      Answered answer{Reply::Whole, 404, "<html>missing</html>"};
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (auto it = answers_.find(path); it != answers_.end()) answer = it->second;
      }
      if (answer.reply == Reply::Held) {
        // The descriptor stays open while the loop goes on serving other clients; held connections
        // are closed only when Serve ends.
        held.push_back(client);
        continue;
      }
      if (answer.reply == Reply::Raw) {
        SendAll(client, answer.body);
      } else {
        SendAll(client, "HTTP/1.1 " + std::to_string(answer.status) +
                            " X\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(answer.body.size()) +
                            "\r\nConnection: close\r\n\r\n" + answer.body);
      }
      close(client);
    }
    for (int client : held) close(client);
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::map<std::string, Answered> answers_;
};

}  // namespace game
