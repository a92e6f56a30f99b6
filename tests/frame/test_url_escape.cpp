#include <gtest/gtest.h>

#include <string>

#include "frame/url_escape.h"
#include "platform/phone.h"

namespace game {
namespace {

TEST(PercentEncodeTest, EncodesEverythingButUnreservedCharacters) {
  struct Case {
    std::string text;
    std::string encoded;
  };
  const Case cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"bug report / Any other questions?", "bug%20report%20%2F%20Any%20other%20questions%3F"},
      // A plus sign stays a plus sign once decoded: it is not confused with a space.
      {"a+b c", "a%2Bb%20c"},
      {"&=%#\n", "%26%3D%25%23%0A"},
      {"냥", "%EB%83%A5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PercentEncode(c.text), c.encoded) << c.text;
    // What the mail composer decodes is the text as written.
    EXPECT_EQ(platform::UnescapeURL(PercentEncode(c.text)), c.text) << c.text;
  }
}

}  // namespace
}  // namespace game
