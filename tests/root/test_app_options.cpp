// The executable's flags: what they set, and the values refused with a usage error.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "root/AppOptions.h"

namespace game {
namespace {

TEST(AppOptions, FlagsSetTheirOptions) {
  const ParsedOptions p = ParseAppOptions({"--data-dir", "/tmp/d", "--language", "Chinese (Hong Kong)", "--offline",
                                           "--headless", "--run-for", "2.5", "--seed", "7", "--screenshot", "a.png"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.dataDir, "/tmp/d");
  EXPECT_EQ(p.options.language, "Chinese (Hong Kong)");
  EXPECT_TRUE(p.options.offline);
  EXPECT_TRUE(p.options.headless);
  EXPECT_DOUBLE_EQ(p.options.runFor, 2.5);
  EXPECT_EQ(p.options.seed, 7u);
  EXPECT_EQ(p.options.screenshot, "a.png");

  for (const char* language : {"Korean", "English", "Japanese", "Chinese", "Chinese(Taiwan)"})
    EXPECT_EQ(ParseAppOptions({"--language", language}).error, "") << language;
  EXPECT_EQ(ParseAppOptions({"--headless", "--run-for", "1e15"}).error, "");
  // The time server: a host on the SNTP port, or a host and its port.
  EXPECT_EQ(ParseAppOptions({"--time-server", "time.example"}).options.timeServer, "time.example");
  EXPECT_EQ(ParseAppOptions({"--time-server", "time.example"}).options.timeServerPort, 0);
  const ParsedOptions withPort = ParseAppOptions({"--time-server", "127.0.0.1:12300"});
  EXPECT_EQ(withPort.options.timeServer, "127.0.0.1");
  EXPECT_EQ(withPort.options.timeServerPort, 12300);
  EXPECT_EQ(ParseAppOptions({"--time-server", "::1"}).options.timeServer, "::1");
  // Headless with no run time runs no frame, then quits.
  EXPECT_DOUBLE_EQ(ParseAppOptions({"--headless"}).options.runFor, 0);
}

TEST(AppOptions, ValuesThatWouldRunWronglyAreUsageErrors) {
  const std::vector<std::vector<std::string>> bad = {
      {"--run-for", "nan"},     {"--run-for", "NaN"},      {"--run-for", "inf"},
      {"--run-for", "-inf"},    {"--run-for", "infinity"}, {"--run-for", "1e300"},
      {"--run-for", "1.1e15"},  {"--run-for", "-1"},       {"--run-for", "5s"},
      {"--run-for", ""},        {"--run-for"},             {"--language", "French"},
      {"--language", "korean"}, {"--language", "Chinese (Singapore)"},
      {"--language", ""},       {"--language"},            {"--seed", "-3"},
      {"--seed", "4294967296"}, {"--fast"},
      // An empty folder would be the player's own; a flag is never a folder.
      {"--data-dir", ""},       {"--data-dir", "--run-for", "0"}, {"--data-dir"},
      {"--screenshot", "--headless"}, {"--time-server", ""},
      {"--time-server", "host:"}, {"--time-server", ":123"}, {"--time-server", "host:0"},
      {"--time-server", "host:65536"}, {"--time-server", "host:12x"},
  };
  for (const auto& args : bad) {
    const ParsedOptions p = ParseAppOptions(args);
    EXPECT_NE(p.error, "") << args[0] << " " << (args.size() > 1 ? args[1] : "(none)");
    EXPECT_TRUE(p.options.dataDir.empty() || p.options.dataDir.rfind("--", 0) != 0);
  }
}

}  // namespace
}  // namespace game
