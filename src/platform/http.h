#pragma once
// Plain-text HTTP GET for the version check. The request runs on its own thread;
// the result always comes back on the main thread through the MainQueue.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class MainQueue;

struct HttpResult {
  // No answer at all: refused, timed out, unknown host, unreadable file, answer too large.
  bool networkError = false;
  std::string error;  // why, when networkError
  long status = 0;    // HTTP status of an answer; 0 for file:// addresses
  std::string body;   // the whole answer, also for error pages such as a 404
};

// What a waiting routine polls: Done() turns true on the main thread, with the result.
class HttpRequest {
 public:
  bool Done() const { return done_; }
  const HttpResult& Result() const { return result_; }
  const std::string& Url() const { return url_; }

 private:
  friend class HttpClient;
  std::string url_;
  bool done_ = false;
  HttpResult result_;
};

class HttpClient {
 public:
  using Completion = std::function<void(const HttpResult&)>;
  static constexpr double kDefaultTimeoutSeconds = 10.0;

  virtual ~HttpClient() = default;
  // Starts a GET of `url` (http, https or file). `done` may be empty.
  virtual std::shared_ptr<const HttpRequest> Get(const std::string& url, double timeoutSeconds,
                                                 Completion done) = 0;

 protected:
  // Marks the request done and runs the completion; call on the main thread only.
  static void Finish(const std::shared_ptr<HttpRequest>& request, HttpResult result,
                     const Completion& done);
  static std::shared_ptr<HttpRequest> NewRequest(const std::string& url);
};

// libcurl, one thread per request. The destructor cancels what is still running and
// joins; cancelled requests deliver nothing.
class CurlHttpClient : public HttpClient {
 public:
  // Answers above this size are refused (network error) rather than kept in memory.
  static constexpr size_t kMaxBodyBytes = 1 << 20;

  explicit CurlHttpClient(MainQueue& queue);
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  std::shared_ptr<const HttpRequest> Get(const std::string& url, double timeoutSeconds,
                                         Completion done) override;

 private:
  struct Shared;
  MainQueue& queue_;
  std::shared_ptr<Shared> shared_;
};

// Test double: records every request and answers when the test says so.
class FakeHttpClient : public HttpClient {
 public:
  explicit FakeHttpClient(MainQueue& queue) : queue_(queue) {}

  std::shared_ptr<const HttpRequest> Get(const std::string& url, double timeoutSeconds,
                                         Completion done) override;

  // Answers the oldest unanswered request (through the queue). False when none waits.
  bool Respond(HttpResult result);
  bool RespondBody(long status, const std::string& body);
  bool RespondNetworkError(const std::string& error = "connection refused");

  struct Sent {
    std::string url;
    double timeoutSeconds = 0;
  };
  const std::vector<Sent>& Requests() const { return sent_; }
  size_t Waiting() const { return waiting_.size(); }

 private:
  struct Open {
    std::shared_ptr<HttpRequest> request;
    Completion done;
  };
  MainQueue& queue_;
  std::vector<Sent> sent_;
  std::vector<Open> waiting_;
};

}  // namespace platform
