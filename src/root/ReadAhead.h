#pragma once
// The start's reading ahead: while the main thread opens the store and loads the services, two other
// threads read the shipped tables the game scene is built from: the sprite table's names then the data
// documents, and the authored texts. A table asked for before its reading is done waits for it.
#include <string>
#include <thread>
#include <vector>

#include "platform/authored_texts.h"
#include "platform/data_documents.h"

namespace game {

// The authored texts every game scene reads when it is built, created and started, in that order.
std::vector<platform::AuthoredTextsRequest> SceneAuthoredTexts();
// The data documents it reads (a file read twice is named twice), in that order.
std::vector<std::string> SceneDataDocuments();

class StartReadAhead {
 public:
  StartReadAhead();
  // Waits for both readings (a start refused early still ends them before the process does).
  ~StartReadAhead();
  StartReadAhead(const StartReadAhead&) = delete;
  StartReadAhead& operator=(const StartReadAhead&) = delete;

 private:
  std::thread namesAndDocuments_;
  std::thread texts_;
};

}  // namespace game
