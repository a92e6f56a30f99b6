// The HTTP GET against a small server on loopback that this test starts.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

#include "harness/LoopbackHttpServer.h"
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
class LoopbackServer : public game::LoopbackHttpServer {
 public:
  LoopbackServer() {
    Answer("/version", 200, "1.0.7");
    // Ten bytes past the client's own constant, so the body stays oversized if the cap is changed.
    Answer("/big", 200, std::string(CurlHttpClient::kMaxBodyBytes + 10, 'x'));
    Hold("/slow");
    // The connection closes inside the header.
    AnswerRaw("/cut-status", "HTTP/1.1 20");
    // The status line is whole here and the cut falls inside a header name, while "/cut-status"
    // breaks off within the status code itself.
    AnswerRaw("/cut-header", "HTTP/1.1 200 OK\r\nContent-Le");
  }
};

// Pumps the main queue until the request is done (the network is real, so this waits on
// the wall clock, bounded).
void PumpUntilDone(MainQueue& queue, const HttpRequest& request) {
  // Twenty seconds is well past the 5 s that the waited-on requests allow at most, so the client's
  // own timeout comes first. When the deadline does pass, the loop just returns, and it is up to
  // the caller to check Done().
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!request.Done() && std::chrono::steady_clock::now() < deadline) {
    // Completions reach the request through this queue, so a loop that only slept would sit here
    // until the deadline.
    queue.RunPending();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

class HttpTest : public ::testing::Test {
 protected:
  // Each test makes its client inside the test body, so the client is gone before the queue it was
  // given and before the server.
  MainQueue queue;
  LoopbackServer server;
};

TEST_F(HttpTest, AnswerArrivesOnTheMainThreadWithStatusAndBody) {
  CurlHttpClient client(queue);
  // A default-constructed id matches no running thread, so the comparison below also fails if the
  // callback never ran.
  std::thread::id completedOn;
  int completions = 0;
  auto request = client.Get(server.Url("/version"), 5.0, [&](const HttpResult& result) {
    completedOn = std::this_thread::get_id();
    // Counted rather than flagged, so that a second delivery of the same answer would show.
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

// A status of 404 still means the exchange worked: networkError stays false and the error page is
// kept as the body.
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
  // Both cuts must give the same outcome: the flag set, a reason in words, and no partial body.
  // The path is printed to tell which of the two failed.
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
  // The 0.3 s limit runs out long before PumpUntilDone gives up, so Done() here comes from the
  // client's timeout and not from an answer.
  auto request = client.Get(server.Url("/slow"), 0.3, nullptr);
  PumpUntilDone(queue, *request);
  ASSERT_TRUE(request->Done());
  EXPECT_TRUE(request->Result().networkError);
  EXPECT_TRUE(request->Result().body.empty());
}

TEST_F(HttpTest, RefusedConnectionIsANetworkError) {
  CurlHttpClient client(queue);
  auto request = client.Get(game::LoopbackHttpServer::RefusedUrl(), 5.0, nullptr);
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
  // The text is compared exactly, so rewording the message in the client breaks this test.
  EXPECT_EQ(request->Result().error, "answer too large");
}

TEST_F(HttpTest, FileAddressesReadTheFile) {
  // The process id keeps two test runs on one machine from writing and removing each other's file.
  auto path = std::filesystem::temp_directory_path() / ("catcafe-http-" + std::to_string(getpid()) + ".txt");
  { std::ofstream(path) << "1.2.0\n"; }
  CurlHttpClient client(queue);
  auto found = client.Get("file://" + path.string(), 5.0, nullptr);
  // Nothing creates the ".gone" path, so this read has to fail while the one beside it succeeds.
  auto missing = client.Get("file://" + path.string() + ".gone", 5.0, nullptr);
  PumpUntilDone(queue, *found);
  PumpUntilDone(queue, *missing);
  // Removed only after both waits, since a request still under way could need the file.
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
  // Held by pointer so that the client can be destroyed while its request is still open.
  auto client = std::make_unique<CurlHttpClient>(queue);
  int completions = 0;
  // With 10 s allowed, the request cannot time out by itself before the reset on the next line.
  auto request = client->Get(server.Url("/slow"), 10.0, [&](const HttpResult&) { ++completions; });
  client.reset();  // cancels and joins
  // Anything the client had posted before it went would run here. The request handle outlives its
  // client and must still read as not done.
  queue.RunPending();
  EXPECT_FALSE(request->Done());
  EXPECT_EQ(completions, 0);
}

TEST(FakeHttpTest, AnswersInOrderThroughTheQueue) {
  MainQueue queue;
  FakeHttpClient client(queue);
  std::vector<std::string> seen;
  auto first = client.Get("http://a/1", 3.0, [&](const HttpResult& r) { seen.push_back(r.body); });
  // This callback records the error text instead of the body, which is why "down" ends up in the
  // list.
  auto second = client.Get("http://a/2", 3.0, [&](const HttpResult& r) { seen.push_back(r.error); });
  ASSERT_EQ(client.Requests().size(), 2u);
  EXPECT_EQ(client.Requests()[1].url, "http://a/2");

  // Each response goes to the oldest request still waiting: "one" to the first, "down" to the
  // second. The third finds nobody waiting and returns false.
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
  // With the flag set, the answer must be NotReachable whatever network the machine has.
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
