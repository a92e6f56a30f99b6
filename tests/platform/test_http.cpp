// The HTTP GET against a small server on loopback that this test starts.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

#include "platform/http.h"
#include "platform/main_queue.h"
#include "platform/reachability.h"

namespace {

using platform::CurlHttpClient;
using platform::FakeHttpClient;
using platform::HttpRequest;
using platform::HttpResult;
using platform::MainQueue;

// Answers "/version" with 200, "/big" with more than the size cap, "/slow" never, "/cut…"
// with a header cut short, and everything else with a 404 page.
class LoopbackServer {
 public:
  LoopbackServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 16);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    thread_.join();
    close(listener_);
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void Serve() {
    std::vector<int> held;  // "/slow" connections, kept open without an answer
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
      std::string path = request.substr(4, request.find(' ', 4) - 4);
      if (path == "/slow") {
        held.push_back(client);
        continue;
      }
      if (path.rfind("/cut", 0) == 0) {
        // The connection closes inside the header.
        const std::string cut = path == "/cut-status" ? "HTTP/1.1 20" : "HTTP/1.1 200 OK\r\nContent-Le";
        send(client, cut.data(), cut.size(), MSG_NOSIGNAL);
        close(client);
        continue;
      }
      std::string status = "200 OK";
      std::string body;
      if (path == "/version") {
        body = "1.0.7";
      } else if (path == "/big") {
        body.assign(CurlHttpClient::kMaxBodyBytes + 10, 'x');
      } else {
        status = "404 Not Found";
        body = "<html>missing</html>";
      }
      std::string answer = "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
      size_t sent = 0;
      while (sent < answer.size()) {
        ssize_t n = send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
      }
      close(client);
    }
    for (int client : held) close(client);
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Pumps the main queue until the request is done (the network is real, so this waits on
// the wall clock, bounded).
void PumpUntilDone(MainQueue& queue, const HttpRequest& request) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!request.Done() && std::chrono::steady_clock::now() < deadline) {
    queue.RunPending();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

class HttpTest : public ::testing::Test {
 protected:
  MainQueue queue;
  LoopbackServer server;
};

TEST_F(HttpTest, AnswerArrivesOnTheMainThreadWithStatusAndBody) {
  CurlHttpClient client(queue);
  std::thread::id completedOn;
  int completions = 0;
  auto request = client.Get(server.Url("/version"), 5.0, [&](const HttpResult& result) {
    completedOn = std::this_thread::get_id();
    ++completions;
    EXPECT_EQ(result.body, "1.0.7");
  });
  PumpUntilDone(queue, *request);
  ASSERT_TRUE(request->Done());
  EXPECT_FALSE(request->Result().networkError);
  EXPECT_EQ(request->Result().status, 200);
  EXPECT_EQ(request->Result().body, "1.0.7");
  EXPECT_EQ(completedOn, std::this_thread::get_id());
  EXPECT_EQ(completions, 1);
}

TEST_F(HttpTest, NotFoundIsAnAnswerNotANetworkError) {
  CurlHttpClient client(queue);
  auto request = client.Get(server.Url("/nothing-here"), 5.0, nullptr);
  PumpUntilDone(queue, *request);
  ASSERT_TRUE(request->Done());
  EXPECT_FALSE(request->Result().networkError);
  EXPECT_EQ(request->Result().status, 404);
  EXPECT_EQ(request->Result().body, "<html>missing</html>");
}

TEST_F(HttpTest, AnAnswerCutInsideItsHeaderIsANetworkError) {
  CurlHttpClient client(queue);
  for (const char* path : {"/cut-header", "/cut-status"}) {
    auto request = client.Get(server.Url(path), 5.0, nullptr);
    PumpUntilDone(queue, *request);
    ASSERT_TRUE(request->Done());
    EXPECT_TRUE(request->Result().networkError) << path;
    EXPECT_FALSE(request->Result().error.empty()) << path;
    EXPECT_TRUE(request->Result().body.empty()) << path;
  }
}

TEST_F(HttpTest, SilentServerEndsInATimeout) {
  CurlHttpClient client(queue);
  auto request = client.Get(server.Url("/slow"), 0.3, nullptr);
  PumpUntilDone(queue, *request);
  ASSERT_TRUE(request->Done());
  EXPECT_TRUE(request->Result().networkError);
  EXPECT_TRUE(request->Result().body.empty());
}

TEST_F(HttpTest, RefusedConnectionIsANetworkError) {
  // A port that was just free: bind, read its number, close.
  int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  int port = ntohs(address.sin_port);
  close(probe);

  CurlHttpClient client(queue);
  auto request = client.Get("http://127.0.0.1:" + std::to_string(port) + "/version", 5.0, nullptr);
  PumpUntilDone(queue, *request);
  ASSERT_TRUE(request->Done());
  EXPECT_TRUE(request->Result().networkError);
  EXPECT_FALSE(request->Result().error.empty());
}

TEST_F(HttpTest, OversizedAnswerIsRefused) {
  CurlHttpClient client(queue);
  auto request = client.Get(server.Url("/big"), 5.0, nullptr);
  PumpUntilDone(queue, *request);
  ASSERT_TRUE(request->Done());
  EXPECT_TRUE(request->Result().networkError);
  EXPECT_EQ(request->Result().error, "answer too large");
}

TEST_F(HttpTest, FileAddressesReadTheFile) {
  auto path = std::filesystem::temp_directory_path() / ("catcafe-http-" + std::to_string(getpid()) + ".txt");
  { std::ofstream(path) << "1.2.0\n"; }
  CurlHttpClient client(queue);
  auto found = client.Get("file://" + path.string(), 5.0, nullptr);
  auto missing = client.Get("file://" + path.string() + ".gone", 5.0, nullptr);
  PumpUntilDone(queue, *found);
  PumpUntilDone(queue, *missing);
  std::filesystem::remove(path);
  EXPECT_FALSE(found->Result().networkError);
  EXPECT_EQ(found->Result().body, "1.2.0\n");
  EXPECT_TRUE(missing->Result().networkError);
}

TEST_F(HttpTest, UnsupportedSchemeIsANetworkError) {
  CurlHttpClient client(queue);
  auto request = client.Get("ftp://127.0.0.1/version", 5.0, nullptr);
  PumpUntilDone(queue, *request);
  EXPECT_TRUE(request->Result().networkError);
}

TEST_F(HttpTest, ClientGoneBeforeTheAnswerDeliversNothing) {
  auto client = std::make_unique<CurlHttpClient>(queue);
  int completions = 0;
  auto request = client->Get(server.Url("/slow"), 10.0, [&](const HttpResult&) { ++completions; });
  client.reset();  // cancels and joins
  queue.RunPending();
  EXPECT_FALSE(request->Done());
  EXPECT_EQ(completions, 0);
}

TEST(FakeHttpTest, AnswersInOrderThroughTheQueue) {
  MainQueue queue;
  FakeHttpClient client(queue);
  std::vector<std::string> seen;
  auto first = client.Get("http://a/1", 3.0, [&](const HttpResult& r) { seen.push_back(r.body); });
  auto second = client.Get("http://a/2", 3.0, [&](const HttpResult& r) { seen.push_back(r.error); });
  ASSERT_EQ(client.Requests().size(), 2u);
  EXPECT_EQ(client.Requests()[1].url, "http://a/2");

  EXPECT_TRUE(client.RespondBody(200, "one"));
  EXPECT_TRUE(client.RespondNetworkError("down"));
  EXPECT_FALSE(client.RespondBody(200, "nobody asked"));
  EXPECT_FALSE(first->Done());  // not before the main thread drains the queue
  queue.RunPending();
  EXPECT_TRUE(first->Done());
  EXPECT_TRUE(second->Result().networkError);
  EXPECT_EQ(seen, (std::vector<std::string>{"one", "down"}));
}

}  // namespace

namespace {

using platform::FixedReachability;
using platform::NetworkReachability;
using platform::SystemReachability;

TEST(ReachabilityTest, OfflineSettingForcesNotReachable) {
  SystemReachability offline(true);
  EXPECT_EQ(offline.Current(), NetworkReachability::NotReachable);
  // The real check never claims a carrier network on this machine.
  SystemReachability system(false);
  EXPECT_NE(system.Current(), NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST(ReachabilityTest, DoubleReportsWhatTheTestSets) {
  FixedReachability fixed(NetworkReachability::NotReachable);
  EXPECT_EQ(fixed.Current(), NetworkReachability::NotReachable);
  fixed.Set(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(fixed.Current(), NetworkReachability::ReachableViaCarrierDataNetwork);
}

}  // namespace
