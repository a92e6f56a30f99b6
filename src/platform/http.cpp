#include "platform/http.h"

#include <curl/curl.h>

#include <cstring>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string_view>
#include <thread>

#include "platform/main_queue.h"

namespace platform {

void HttpClient::Finish(const std::shared_ptr<HttpRequest>& request, HttpResult result,
                        const Completion& done) {
  request->result_ = std::move(result);
  request->done_ = true;
  if (done) done(request->result_);
}

std::shared_ptr<HttpRequest> HttpClient::NewRequest(const std::string& url) {
  auto request = std::make_shared<HttpRequest>();
  request->url_ = url;
  return request;
}

// ---- libcurl ----

struct CurlHttpClient::Shared {
  std::atomic<bool> cancelled{false};
  std::mutex mutex;
  std::condition_variable idle;
  int running = 0;
};

namespace {

struct Transfer {
  std::string body;
  bool tooLarge = false;
  // An HTTP header began (its status line came) and has not yet ended with its empty line.
  bool headerOpen = false;
  const std::atomic<bool>* cancelled = nullptr;
};

size_t OnHeaderLine(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  const std::string_view line(data, bytes);
  if (line.rfind("HTTP/", 0) == 0) transfer->headerOpen = true;
  if (line == "\r\n" || line == "\n") transfer->headerOpen = false;
  return bytes;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  if (transfer->body.size() + bytes > CurlHttpClient::kMaxBodyBytes) {
    transfer->tooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  transfer->body.append(data, bytes);
  return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<Transfer*>(user);
  return transfer->cancelled->load() ? 1 : 0;
}

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResult RunGet(const std::string& url, double timeoutSeconds, const std::atomic<bool>& cancelled) {
  HttpResult result;
  CURL* curl = curl_easy_init();
  if (!curl) {
    result.networkError = true;
    result.error = "could not start a request";
    return result;
  }
  Transfer transfer;
  transfer.cancelled = &cancelled;
  long timeoutMs = timeoutSeconds > 0 ? static_cast<long>(timeoutSeconds * 1000.0) : 1;
  if (timeoutMs < 1) timeoutMs = 1;

  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // several threads, no SIGALRM
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // Only the kinds of address the game asks for; a redirect may never lead to a local file.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeaderLine);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

  CURLcode code = curl_easy_perform(curl);
  if (code == CURLE_OK) {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    const char* scheme = nullptr;
    curl_easy_getinfo(curl, CURLINFO_SCHEME, &scheme);
    const bool fromFile = scheme != nullptr && (std::strcmp(scheme, "FILE") == 0 || std::strcmp(scheme, "file") == 0);
    if (!fromFile && (result.status == 0 || transfer.headerOpen)) {
      // The connection closed before a whole status line and header: no answer, whatever came.
      result.networkError = true;
      result.error = "the answer ended inside its header";
    } else {
      result.body = std::move(transfer.body);
    }
  } else {
    result.networkError = true;
    result.error = transfer.tooLarge ? "answer too large" : curl_easy_strerror(code);
  }
  curl_easy_cleanup(curl);
  return result;
}

}  // namespace

CurlHttpClient::CurlHttpClient(MainQueue& queue) : queue_(queue), shared_(std::make_shared<Shared>()) {
  InitCurlOnce();
}

CurlHttpClient::~CurlHttpClient() {
  shared_->cancelled = true;
  std::unique_lock<std::mutex> lock(shared_->mutex);
  shared_->idle.wait(lock, [&] { return shared_->running == 0; });
}

std::shared_ptr<const HttpRequest> CurlHttpClient::Get(const std::string& url, double timeoutSeconds,
                                                       Completion done) {
  auto request = NewRequest(url);
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    ++shared_->running;
  }
  std::thread([shared = shared_, queue = &queue_, request, url, timeoutSeconds,
               done = std::move(done)]() mutable {
    HttpResult result = RunGet(url, timeoutSeconds, shared->cancelled);
    std::lock_guard<std::mutex> lock(shared->mutex);
    if (!shared->cancelled) {
      queue->Post([request, result = std::move(result), done = std::move(done)]() mutable {
        Finish(request, std::move(result), done);
      });
    }
    if (--shared->running == 0) shared->idle.notify_all();
  }).detach();
  return request;
}

// ---- test double ----

std::shared_ptr<const HttpRequest> FakeHttpClient::Get(const std::string& url, double timeoutSeconds,
                                                       Completion done) {
  auto request = NewRequest(url);
  sent_.push_back({url, timeoutSeconds});
  waiting_.push_back({request, std::move(done)});
  return request;
}

bool FakeHttpClient::Respond(HttpResult result) {
  if (waiting_.empty()) return false;
  Open open = std::move(waiting_.front());
  waiting_.erase(waiting_.begin());
  queue_.Post([open = std::move(open), result = std::move(result)]() mutable {
    Finish(open.request, std::move(result), open.done);
  });
  return true;
}

bool FakeHttpClient::RespondBody(long status, const std::string& body) {
  HttpResult result;
  result.status = status;
  result.body = body;
  return Respond(std::move(result));
}

bool FakeHttpClient::RespondNetworkError(const std::string& error) {
  HttpResult result;
  result.networkError = true;
  result.error = error;
  return Respond(std::move(result));
}

}  // namespace platform
