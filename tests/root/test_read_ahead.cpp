// The start's list of texts read ahead stays true: a booted game scene takes every one of them.
#include <gtest/gtest.h>

#include "harness/GameHarness.h"
#include "platform/authored_texts.h"
#include "root/ReadAhead.h"

namespace {

TEST(StartReadAhead, ABootedSceneTakesEveryTextReadAhead) {
  platform::AuthoredTextsAhead ahead(game::SceneAuthoredTexts());
  ahead.Read();
  ASSERT_EQ(platform::UntakenAuthoredTextsAhead().size(), game::SceneAuthoredTexts().size());
  game::GameHarness harness;
  EXPECT_TRUE(harness.Find("CommonUpgradePopUp").IsValid());
  EXPECT_EQ(platform::UntakenAuthoredTextsAhead(), std::vector<std::string>());
}

}  // namespace
