#include "platform/data_documents.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/assets.h"

namespace platform {

namespace {

struct AheadDocuments {
  std::mutex lock;
  // By the file's whole path (the content root may differ between two readings).
  std::multimap<std::string, std::future<std::optional<nlohmann::json>>> coming;
};

AheadDocuments& Ahead() {
  static AheadDocuments documents;
  return documents;
}

std::string PathOf(const std::string& relativePath) { return ContentRoot() + "/data/" + relativePath; }

std::optional<nlohmann::json> ReadFile(const std::string& relativePath) {
  std::optional<std::string> raw = ReadDataFile(relativePath);
  if (!raw) return std::nullopt;
  return nlohmann::json::parse(*raw, nullptr, /*allow_exceptions=*/false);
}

}  // namespace

DataDocumentsAhead::DataDocumentsAhead(const std::vector<std::string>& relativePaths) {
  AheadDocuments& ahead = Ahead();
  std::lock_guard<std::mutex> hold(ahead.lock);
  for (const std::string& relativePath : relativePaths) {
    std::promise<std::optional<nlohmann::json>> reading;
    ahead.coming.emplace(PathOf(relativePath), reading.get_future());
    pending_.push_back({relativePath, std::move(reading)});
  }
}

void DataDocumentsAhead::Read() {
  for (Pending& pending : pending_) pending.reading.set_value(ReadFile(pending.relativePath));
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
  std::future<std::optional<nlohmann::json>> readAhead;
  {
    AheadDocuments& ahead = Ahead();
    std::lock_guard<std::mutex> hold(ahead.lock);
    if (!ahead.coming.empty()) {
      auto it = ahead.coming.find(PathOf(relativePath));
      if (it != ahead.coming.end()) {
        readAhead = std::move(it->second);
        ahead.coming.erase(it);
      }
    }
  }
  if (readAhead.valid()) {
    try {
      return readAhead.get();
    } catch (const std::future_error&) {
      // The reading ahead was given up: read the file here.
    }
  }
  return ReadFile(relativePath);
}

}  // namespace platform
