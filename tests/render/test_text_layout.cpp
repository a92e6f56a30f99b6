// Colour tags and line wrapping of labels, measured with a fixed-pitch stand-in for the font.
#include <gtest/gtest.h>

#include "platform/render/text_layout.h"

using platform::Color;
using platform::TextRun;

namespace {

constexpr Color kBase{0, 0, 0, 1};
constexpr Color kRed{0xE6 / 255.0f, 0x46 / 255.0f, 0x3C / 255.0f, 1};

// Ten pixels per character, whatever its script.
int Measure(const std::string& s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n * 10;
}

std::vector<std::string> Lines(const std::string& text, int width) {
  std::vector<std::string> out;
  for (const auto& line : platform::WrapRuns(platform::ParseRichText(text, kBase), width, Measure)) {
    std::string s;
    for (const TextRun& r : line) s += r.text;
    out.push_back(s);
  }
  return out;
}

TEST(RichText, ColourTags) {
  using Runs = std::vector<TextRun>;
  EXPECT_EQ(platform::ParseRichText("<color=#E6463C>+ 500</color> 골드", kBase), (Runs{{"+ 500", kRed}, {" 골드", kBase}}));
  // Nested tags return to the outer colour; #rrggbbaa carries alpha.
  Color half{1, 1, 1, 0x80 / 255.0f};
  EXPECT_EQ(platform::ParseRichText("a<color=#E6463C>b<color=#FFFFFF80>c</color>d</color>e", kBase),
            (Runs{{"a", kBase}, {"b", kRed}, {"c", half}, {"d", kRed}, {"e", kBase}}));
  // What is not a colour tag we know stays as written, as does everything without rich text.
  EXPECT_EQ(platform::ParseRichText("<b>x</b></color><color=#GG0000>y", kBase),
            (Runs{{"<b>x</b></color><color=#GG0000>y", kBase}}));
  EXPECT_EQ(platform::ParseRichText("<color=#E6463C>z</color>", kBase, false), (Runs{{"<color=#E6463C>z</color>", kBase}}));
  EXPECT_EQ(platform::ParseRichText("", kBase), Runs{});
}

TEST(RichText, WrapsByScript) {
  struct Case {
    std::string text;
    int width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"Come in, Meow~", 0, {"Come in, Meow~"}},                     // no width: one line
      {"hello world", 60, {"hello", "world"}},                      // Latin breaks at spaces
      {"안녕 하세요냥", 50, {"안녕", "하세요냥"}},                   // Hangul words stay whole
      {"欢迎光临喵~", 30, {"欢迎光", "临喵~"}},                      // so do Chinese characters
      {"abcdefgh", 30, {"abc", "def", "gh"}},                        // a word wider than the line is cut
      {"one\ntwo\n\nthree", 100, {"one", "two", "", "three"}},      // new lines
      {"ItemIcon/1001", 100, {"ItemIcon/", "1001"}},                 // paths break after a folder
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text;
}

// Japanese lines break between words, never inside one where the text gives a break point, and no line
// starts with a closing mark, a stop, a small kana or the prolonged sound mark "ー".
TEST(RichText, JapaneseBreaksBetweenWords) {
  struct Case {
    std::string text;
    int width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // The kana ending of a word stays with it; the next kanji word goes whole to the next line.
      {"屋根裏部屋を開けます", 60, {"屋根裏部屋を", "開けます"}},
      // A word wider than the line: not inside its katakana.
      {"漫画カフェへようこそ", 60, {"漫画カフェ", "へようこそ"}},
      // A word wider than a line is cut where kanji meet katakana, not inside the katakana.
      {"漫画カフェ", 40, {"漫画", "カフェ"}},
      // A kanji run with no break point (Chinese too): the last line keeps two characters, not one.
      {"屋根裏部屋", 40, {"屋根裏", "部屋"}},
      {"スペシャル", 40, {"スペ", "シャル"}},  // two move down where one would start with a small kana
      // Stops and the prolonged sound mark never start a line.
      {"ありがとうございます。", 100, {"ありがとうございま", "す。"}},
      {"コーヒーを飲む", 20, {"コー", "ヒー", "を", "飲む"}},
      {"いらっしゃいにゃん", 40, {"いらっ", "しゃい", "にゃん"}},
      // Breaks after a stop; a particle stays after its closing bracket.
      {"こんにちは。マンガ『猫の祭り』を買う", 100, {"こんにちは。マンガ", "『猫の祭り』を買う"}},
      // Chinese still breaks between any two characters, but not before its stops.
      {"欢迎光临，喵", 40, {"欢迎光", "临，喵"}},
      {"欢迎光临", 30, {"欢迎", "光临"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = Lines(c.text, c.width);
    EXPECT_EQ(lines, c.lines) << c.text;
    for (size_t i = 1; i < lines.size(); ++i) {
      for (const char* mark : {"ー", "。", "、", "ゃ", "ッ", "」", "』", "，"})
        EXPECT_NE(lines[i].rfind(mark, 0), 0u) << c.text << ": line " << i << " starts with " << mark;
    }
  }
}

TEST(RichText, ColourSurvivesAWrap) {
  auto lines = platform::WrapRuns(platform::ParseRichText("<color=#E6463C>빨간 고양이</color> 검정", kBase), 50, Measure);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], (std::vector<TextRun>{{"빨간", kRed}}));
  EXPECT_EQ(lines[1], (std::vector<TextRun>{{"고양이", kRed}}));
  EXPECT_EQ(lines[2], (std::vector<TextRun>{{"검정", kBase}}));
}

}  // namespace
