/*
 * Runs HTTP GETs on worker threads and hands each result to the main queue, where Finish stores it
 * in the request and calls the completion. CurlHttpClient::Get loads libcurl through Curl, counts
 * the request as running and starts a detached thread, which blocks in RunGet. The client and its
 * threads share a cancel flag and the running count, and the destructor waits for that count to
 * reach zero. FakeHttpClient takes the same route through the queue, with answers supplied by the
 * caller.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <cstring>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string_view>
#include <thread>

#include "platform/main_queue.h"

namespace platform {

// The result is stored and the request marked done before the completion runs, so code called from
// it already sees Done() as true.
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
  // Atomic because OnProgress reads it in the middle of a transfer without taking the mutex;
  // running is changed only under the mutex.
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

// Each answer in a chain of redirects starts with its own status line, so the flag ends up
// describing the last one. libcurl treats a return value other than the byte count as an error.
size_t OnHeaderLine(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // The data has no closing NUL, so the view carries its length.
  const std::string_view line(data, bytes);
  if (line.rfind("HTTP/", 0) == 0) transfer->headerOpen = true;
  if (line == "\r\n" || line == "\n") transfer->headerOpen = false;
  return bytes;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  // Checked before appending, so the body never grows past the limit; exactly 1048576 bytes still
  // pass.
  if (transfer->body.size() + bytes > CurlHttpClient::kMaxBodyBytes) {
    transfer->tooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  transfer->body.append(data, bytes);
  return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<Transfer*>(user);
  // A nonzero value makes libcurl abort the transfer, so a cancel takes effect at its next
  // progress call, not at once.
  return transfer->cancelled->load() ? 1 : 0;
}

// libcurl and its ~30 libraries (TLS, compression, directories) are opened on the first request, not at
// launch: an offline game never asks for one and so starts without them. Peers are checked as libcurl's
// defaults have them; nothing here changes its settings.
struct CurlApi {
  // Either all the pointers are set or loadError is filled; callers must look at loadError before
  // using a pointer.
  CURLcode (*global_init)(long flags) = nullptr;
  CURL* (*easy_init)() = nullptr;
  CURLcode (*easy_setopt)(CURL* curl, CURLoption option, ...) = nullptr;
  CURLcode (*easy_perform)(CURL* curl) = nullptr;
  CURLcode (*easy_getinfo)(CURL* curl, CURLINFO info, ...) = nullptr;
  const char* (*easy_strerror)(CURLcode code) = nullptr;
  void (*easy_cleanup)(CURL* curl) = nullptr;
  std::string loadError;  // why the library could not be used, when it could not
};

// The library's own file name (its ABI version), as the linker would have recorded it.
constexpr const char* kCurlLibrary = "libcurl.so.4";

template <typename Function>
void Resolve(void* library, const char* name, Function& function, std::string& error) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  // Only the first missing name is kept as the error.
  if (!function && error.empty()) error = std::string("the network library has no ") + name;
}

// Opened and set up once, on the first request (the main thread), and kept for the whole run.
const CurlApi& Curl() {
  // A static local is initialised once even if threads race for it. A failed load is kept as well,
  // so later requests report the same error without another try.
  static const CurlApi api = [] {
    CurlApi loaded;
    void* library = ::dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      const char* why = ::dlerror();
      loaded.loadError = std::string("the network library could not be opened: ") + (why ? why : kCurlLibrary);
      return loaded;
    }
    std::string error;
    Resolve(library, "curl_global_init", loaded.global_init, error);
    Resolve(library, "curl_easy_init", loaded.easy_init, error);
    Resolve(library, "curl_easy_setopt", loaded.easy_setopt, error);
    Resolve(library, "curl_easy_perform", loaded.easy_perform, error);
    Resolve(library, "curl_easy_getinfo", loaded.easy_getinfo, error);
    Resolve(library, "curl_easy_strerror", loaded.easy_strerror, error);
    Resolve(library, "curl_easy_cleanup", loaded.easy_cleanup, error);
    if (error.empty() && loaded.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) error = "the network library could not start";
    // Drops the pointers already found, so a half-loaded library cannot be used by mistake.
    if (!error.empty()) loaded = CurlApi{{}, {}, {}, {}, {}, {}, {}, error};
    return loaded;
  }();
  return api;
}

// Blocks until the transfer ends, so it belongs on a worker thread. Every failure comes back as
// networkError with a text.
HttpResult RunGet(const CurlApi& api, const std::string& url, double timeoutSeconds,
                  const std::atomic<bool>& cancelled) {
  HttpResult result;
  if (!api.loadError.empty()) {
    result.networkError = true;
    result.error = api.loadError;
    return result;
  }
  CURL* curl = api.easy_init();
  if (!curl) {
    result.networkError = true;
    result.error = "could not start a request";
    return result;
  }
  Transfer transfer;
  transfer.cancelled = &cancelled;
  // libcurl reads 0 as no time limit, so the least is 1 ms: 0.25 s gives 250, while 0.0004 s is
  // cut to 0 and raised to 1.
  long timeoutMs = timeoutSeconds > 0 ? static_cast<long>(timeoutSeconds * 1000.0) : 1;
  if (timeoutMs < 1) timeoutMs = 1;

  api.easy_setopt(curl, CURLOPT_URL, url.c_str());
  // easy_setopt is variadic and converts nothing, so whole-number options must be passed as long,
  // hence the L.
  api.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // several threads, no SIGALRM
  api.easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  api.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // Only the kinds of address the game asks for; a redirect may never lead to a local file.
  api.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
  api.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  api.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  api.easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
  api.easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  // libcurl keeps this pointer to a local; that holds because easy_perform returns before the
  // local goes away.
  api.easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  api.easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeaderLine);
  api.easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
  api.easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  api.easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  api.easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

  CURLcode code = api.easy_perform(curl);
  // An error page such as a 404 also counts as CURLE_OK here, so its status and body are kept.
  if (code == CURLE_OK) {
    api.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    const char* scheme = nullptr;
    api.easy_getinfo(curl, CURLINFO_SCHEME, &scheme);
    // A file address has neither status nor header, so the test for a cut-off header must pass it
    // by. The scheme is accepted in either case.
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
    // The size limit reaches libcurl as a mere write error, so the flag supplies the real reason.
    result.error = transfer.tooLarge ? "answer too large" : api.easy_strerror(code);
  }
  api.easy_cleanup(curl);
  return result;
}

}  // namespace

CurlHttpClient::CurlHttpClient(MainQueue& queue) : queue_(queue), shared_(std::make_shared<Shared>()) {}

CurlHttpClient::~CurlHttpClient() {
  // The flag is set before the wait, so running transfers abort instead of using up their time
  // limit. A result already posted can still be delivered, since its closure holds the request and
  // Finish is static.
  shared_->cancelled = true;
  std::unique_lock<std::mutex> lock(shared_->mutex);
  shared_->idle.wait(lock, [&] { return shared_->running == 0; });
}

std::shared_ptr<const HttpRequest> CurlHttpClient::Get(const std::string& url, double timeoutSeconds,
                                                       Completion done) {
  auto request = NewRequest(url);
  // Called before the thread starts, so the library is set up on the caller's thread.
  const CurlApi& api = Curl();
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    // Counted before the thread exists; otherwise the destructor could find zero while one is
    // about to start.
    ++shared_->running;
  }
  // The thread holds its own reference to the shared state, because it still unlocks the mutex
  // after the destructor may have been let go.
  std::thread([shared = shared_, queue = &queue_, &api, request, url, timeoutSeconds,
               done = std::move(done)]() mutable {
    HttpResult result = RunGet(api, url, timeoutSeconds, shared->cancelled);
    std::lock_guard<std::mutex> lock(shared->mutex);
    if (!shared->cancelled) {
      // Posted before the count drops: until then the destructor waits, so the queue pointer is
      // not used after the client is gone.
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
  // sent_ keeps every request for later inspection, while waiting_ loses each one as it is
  // answered.
  sent_.push_back({url, timeoutSeconds});
  waiting_.push_back({request, std::move(done)});
  return request;
}

bool FakeHttpClient::Respond(HttpResult result) {
  if (waiting_.empty()) return false;
  Open open = std::move(waiting_.front());
  // Removed before posting, so Waiting() falls at once, while Done() changes only when the queued
  // closure runs.
  waiting_.erase(waiting_.begin());
  queue_.Post([open = std::move(open), result = std::move(result)]() mutable {
    Finish(open.request, std::move(result), open.done);
  });
  return true;
}

// networkError stays false whatever the status, so a 404 given here arrives as an answer, as it
// does with libcurl.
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
