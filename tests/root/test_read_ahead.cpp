// The start's lists of texts and documents read ahead stay true: a booted game scene takes every one.
#include <gtest/gtest.h>

#include "harness/GameHarness.h"
#include "platform/authored_texts.h"
#include "platform/data_documents.h"
#include "root/ReadAhead.h"

namespace {

TEST(StartReadAhead, ABootedSceneTakesEveryTextAndDocumentReadAhead) {
  platform::AuthoredTextsAhead texts(game::SceneAuthoredTexts());
  texts.Read();
  platform::DataDocumentsAhead documents(game::SceneDataDocuments());
  documents.Read();
  ASSERT_EQ(platform::UntakenAuthoredTextsAhead().size(), game::SceneAuthoredTexts().size());
  ASSERT_EQ(platform::UntakenDataDocumentsAhead().size(), game::SceneDataDocuments().size());
  game::GameHarness harness;
  EXPECT_TRUE(harness.Find("CommonUpgradePopUp").IsValid());
  EXPECT_EQ(platform::UntakenAuthoredTextsAhead(), std::vector<std::string>());
  EXPECT_EQ(platform::UntakenDataDocumentsAhead(), std::vector<std::string>());
}

}  // namespace
