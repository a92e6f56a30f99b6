/*
 * Reads data files as JSON documents, either when asked or from a reading started earlier. The
 * DataDocumentsAhead constructor puts one future per request into a table shared by the process,
 * Read fulfils the matching promises, and ReadDataDocument looks in that table by full path before
 * it falls back to reading the file. The constructor must run before the first ask, and Read must
 * follow it for the futures to get their values.
 */
#include "platform/data_documents.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/assets.h"
#include "platform/readings_ahead.h"

namespace platform {

namespace {

// By the file's whole path (the content root may differ between two readings).
using AheadDocuments = ReadingsAhead<std::multimap<std::string, std::future<std::optional<nlohmann::json>>>>;

AheadDocuments& Ahead() {
  static AheadDocuments documents;
  return documents;
}

std::string PathOf(const std::string& relativePath) { return ContentRoot() + "/data/" + relativePath; }

std::optional<nlohmann::json> ReadFile(const std::string& relativePath) {
  std::optional<std::string> raw = ReadDataFile(relativePath);
  if (!raw) return std::nullopt;
  // With exceptions off, a syntax error comes back as a discarded value, so Read can still fulfil
  // the promise and go on to the next file.
  return nlohmann::json::parse(*raw, nullptr, /*allow_exceptions=*/false);
}

}  // namespace

DataDocumentsAhead::DataDocumentsAhead(const std::vector<std::string>& relativePaths) {
  AheadDocuments& ahead = Ahead();
  std::lock_guard<std::mutex> hold(ahead.lock);
  for (const std::string& relativePath : relativePaths) {
    std::promise<std::optional<nlohmann::json>> reading;
    // The future is taken before the promise moves into pending_, since a moved-from promise has
    // no state left to share.
    ahead.coming.emplace(PathOf(relativePath), reading.get_future());
    pending_.push_back({relativePath, std::move(reading)});
  }
}

void DataDocumentsAhead::Read() {
  for (Pending& pending : pending_) pending.reading.set_value(ReadFile(pending.relativePath));
  // The promises are spent, and a second set_value on one would throw.
  pending_.clear();
}

std::vector<std::string> UntakenDataDocumentsAhead() {
  AheadDocuments& ahead = Ahead();
  std::lock_guard<std::mutex> hold(ahead.lock);
  std::vector<std::string> files;
  for (const auto& [path, reading] : ahead.coming) files.push_back(path);
  return files;
}

std::optional<nlohmann::json> ReadDataDocument(const std::string& relativePath) {
  return Ahead().TakeOr(PathOf(relativePath), [&] { return ReadFile(relativePath); });
}

}  // namespace platform
