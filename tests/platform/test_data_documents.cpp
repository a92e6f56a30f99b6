// Data documents read ahead of their use: each naming is taken once, by the same file, and reads as the
// file does.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/assets.h"
#include "platform/data_documents.h"

namespace {

nlohmann::json Direct(const std::string& file) {
  return nlohmann::json::parse(*platform::ReadDataFile(file), nullptr, /*allow_exceptions=*/false);
}

TEST(DataDocumentsAhead, EachNamingIsTakenOnceAndReadsAsTheFile) {
  const std::string quiz = "missions/quiz.json", shell = "frame/shell.json";
  ASSERT_TRUE(Direct(quiz).is_object());
  platform::DataDocumentsAhead ahead({quiz, shell, quiz, "no/such_file.json"});
  EXPECT_EQ(platform::UntakenDataDocumentsAhead().size(), 4u);
  std::thread reader([&ahead] { ahead.Read(); });
  // Asked while the other thread may still be reading: it waits for that reading.
  EXPECT_EQ(platform::ReadDataDocument(quiz), std::optional<nlohmann::json>(Direct(quiz)));
  reader.join();
  EXPECT_EQ(platform::ReadDataDocument(quiz), std::optional<nlohmann::json>(Direct(quiz)));
  EXPECT_EQ(platform::UntakenDataDocumentsAhead().size(), 2u);
  EXPECT_EQ(platform::ReadDataDocument(shell), std::optional<nlohmann::json>(Direct(shell)));
  EXPECT_EQ(platform::ReadDataDocument("no/such_file.json"), std::nullopt);
  EXPECT_TRUE(platform::UntakenDataDocumentsAhead().empty());
  // Read where asked once every reading is taken, to the same document.
  EXPECT_EQ(platform::ReadDataDocument(quiz), std::optional<nlohmann::json>(Direct(quiz)));
}

TEST(DataDocumentsAhead, AReadingGivenUpLeavesTheFileToBeReadWhereItIsAsked) {
  { platform::DataDocumentsAhead ahead({"items/bag_items.json"}); }
  EXPECT_EQ(platform::ReadDataDocument("items/bag_items.json"),
            std::optional<nlohmann::json>(Direct("items/bag_items.json")));
  EXPECT_TRUE(platform::UntakenDataDocumentsAhead().empty());
}

}  // namespace
