#pragma once
// Shipped data files read as whole JSON documents, and the start's reading of them ahead of their use:
// like the authored texts (authored_texts.h), the start reads the documents the scene is built from on
// another thread while its main thread waits on the disk.
#include <future>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// The document in data/<relativePath>: nothing when the file is missing; a file that is no JSON reads as
// a discarded value (`is_discarded()`, neither object nor anything else a table looks for).
std::optional<nlohmann::json> ReadDataDocument(const std::string& relativePath);

// Made on the main thread, it marks each file as coming (a file named twice is read twice, for two
// askers); from then on ReadDataDocument of that file takes one such reading, waiting for Read to reach
// it, instead of reading the file itself.
class DataDocumentsAhead {
 public:
  explicit DataDocumentsAhead(const std::vector<std::string>& relativePaths);
  DataDocumentsAhead(DataDocumentsAhead&&) = default;
  // Reads every file in order, handing each over as it is done. On any thread, once.
  void Read();

 private:
  struct Pending {
    std::string relativePath;
    std::promise<std::optional<nlohmann::json>> reading;
  };
  std::vector<Pending> pending_;
};

// The files of readings made ahead that no ReadDataDocument has taken yet.
std::vector<std::string> UntakenDataDocumentsAhead();

}  // namespace platform
