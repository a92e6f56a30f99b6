#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "frame/shell_tables.h"
#include "platform/assets.h"

namespace game {
namespace {

using shell_tables::CloudDialogTexts;
using shell_tables::LoadingCompleteLabel;
using shell_tables::MailSubject;
using shell_tables::ShellText;

TEST(ShellTablesTest, EveryAuthoredShellTextHasFiveRealLanguages) {
  std::optional<std::string> raw = platform::ReadDataFile("frame/shell.json");
  ASSERT_TRUE(raw.has_value());
  nlohmann::json doc = nlohmann::json::parse(*raw);
  ASSERT_TRUE(doc.is_object());
  EXPECT_GT(doc.size(), 20u);
  for (const auto& [key, row] : doc.items()) {
    const auto& texts = ShellText(key);
    std::set<std::string> distinct;
    for (const std::string& text : texts) {
      EXPECT_FALSE(text.empty()) << key;
      distinct.insert(text);
    }
    // Simplified and traditional Chinese are two texts; no language is a copy of another.
    EXPECT_EQ(distinct.size(), texts.size()) << key;
  }
  EXPECT_EQ(ShellText("noSuchKey")[0], "");
}

TEST(ShellTablesTest, LanguageNamesPickTheirOwnFixedTexts) {
  struct Case {
    const char* language;
    const char* loading;  // nullptr: the label keeps its text
    const char* cloudSaveTitle;
    const char* cloudLoadTitle;
    const char* mailSubject;
  };
  const Case cases[] = {
      {"Korean", "입장 완료...", "- 클라우드 저장 -", "- 클라우드 불러오기 -", "별솔서가 버그 리포트 / 기타 문의사항"},
      {"English", "Loading complete...", "- Cloud Save -", "- Load from the cloud -",
       "Bug report / Other questions"},
      {"Japanese", "読み込み完了...", "- クラウド保存 -", "- クラウドデータの読み込み -", "バグ·リポート / その他お問い合わせ"},
      {"Chinese", "入场完毕...", "- 云存档 -", "- 装入云数据 -", "错误报告 / 其他咨询事项"},
      // Taiwan reads the traditional loading label but the simplified cloud and mail texts.
      {"Chinese(Taiwan)", "入場完畢...", "- 云存档 -", "- 装入云数据 -", "错误报告 / 其他咨询事项"},
      // Hong Kong: the simplified loading label and cloud save title, the traditional load title and mail.
      {"Chinese (Hong Kong)", "入场完毕...", "- 云存档 -", "- 裝入雲數據 -", "錯誤報告 / 其他諮詢事項"},
      {"French", nullptr, nullptr, nullptr, ""},
      {"", nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    const char* loading = LoadingCompleteLabel(c.language);
    if (c.loading) {
      ASSERT_NE(loading, nullptr);
      EXPECT_STREQ(loading, c.loading);
    } else {
      EXPECT_EQ(loading, nullptr);
    }
    const shell_tables::CloudTexts* cloud = CloudDialogTexts(c.language);
    if (c.cloudSaveTitle) {
      ASSERT_NE(cloud, nullptr);
      EXPECT_STREQ(cloud->saveTitle, c.cloudSaveTitle);
      EXPECT_STREQ(cloud->loadTitle, c.cloudLoadTitle);
    } else {
      EXPECT_EQ(cloud, nullptr);
    }
    EXPECT_EQ(MailSubject(c.language), c.mailSubject);
  }
}

// The window's title follows the language played; one the game has no texts in reads the Korean title.
TEST(ShellTablesTest, TheWindowTitleIsInThePlayersLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"Korean", "별솔서가"},          {"English", "Byeolsol Comic Cafe"},  {"Japanese", "ビョルソル・マンガカフェ"},
      {"Chinese", "星松漫画咖啡馆"},   {"Chinese(Taiwan)", "星松漫画咖啡馆"}, {"Chinese (Hong Kong)", "星松漫畫咖啡館"},
      {"French", "별솔서가"},
  };
  for (const auto& [language, title] : cases) EXPECT_EQ(shell_tables::WindowTitle(language), title) << language;
}

}  // namespace
}  // namespace game
