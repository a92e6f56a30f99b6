/*
 * Supplies the shell's texts by language from two sources. The loading label, cloud dialogs and
 * mail subject are compiled in and found by language name through Find; the others come from a
 * JSON document that ShellText loads on first use and WindowTitle picks from by language index.
 */
#include "frame/shell_tables.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/data_documents.h"
#include "platform/localization.h"

namespace game::shell_tables {

namespace {

constexpr std::array<std::pair<std::string_view, const char*>, 6> kLoadingComplete = {{
    {"Korean", "입장 완료..."},
    {"English", "Loading complete..."},
    {"Japanese", "読み込み完了..."},
    {"Chinese", "入场完毕..."},
    {"Chinese(Taiwan)", "入場完畢..."},
    {"Chinese (Hong Kong)", "入场完毕..."},
}};

// The four strings are positional: save title, save question, load title, load question. The other
// languages keep the same order.
constexpr CloudTexts kCloudKorean = {
    "- 클라우드 저장 -", "현재 데이터를 저장하시겠습니까?\n마지막으로 저장된 데이터는 덮어쓰기 됩니다.",
    "- 클라우드 불러오기 -", "저장된 데이터를 불러오시겠습니까?\n현재 진행중인 데이터는 사라집니다."};
constexpr CloudTexts kCloudEnglish = {
    "- Cloud Save -", "Save your current game?\nThe last saved data will be overwritten.",
    "- Load from the cloud -", "Load the saved game?\nYour current progress will be lost."};
constexpr CloudTexts kCloudJapanese = {
    "- クラウド保存 -", "現在のデータを保存しますか?\n最後に保存されたデータは上書きされます.",
    "- クラウドデータの読み込み -", "保存されたデータを読み込みますか?\n現在進行中のデータは消えます."};
constexpr CloudTexts kCloudChinese = {
    "- 云存档 -", "确定要保存当前数据吗?\n最后保存的数据将被覆盖.",
    "- 装入云数据 -", "确定要装入保存的数据吗?\n正在进行的数据将会消失."};
// The save texts exist only in simplified Chinese; the load texts have a traditional version.
constexpr CloudTexts kCloudHongKong = {
    "- 云存档 -", "确定要保存当前数据吗?\n最后保存的数据将被覆盖.",
    "- 裝入雲數據 -", "確定要裝入保存的數據嗎?\n正在進行的數據將會消失."};

// Holds pointers, so languages can share a set, as Chinese and Chinese(Taiwan) do. Names are
// matched exactly: only the Hong Kong one has a space before its bracket.
constexpr std::array<std::pair<std::string_view, const CloudTexts*>, 6> kCloud = {{
    {"Korean", &kCloudKorean},
    {"English", &kCloudEnglish},
    {"Japanese", &kCloudJapanese},
    {"Chinese", &kCloudChinese},
    {"Chinese(Taiwan)", &kCloudChinese},
    {"Chinese (Hong Kong)", &kCloudHongKong},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kMailSubjects = {{
    {"Korean", "별솔서가 버그 리포트 / 기타 문의사항"},
    {"English", "Bug report / Other questions"},
    {"Japanese", "バグ·リポート / その他お問い合わせ"},
    {"Chinese", "错误报告 / 其他咨询事项"},
    {"Chinese(Taiwan)", "错误报告 / 其他咨询事项"},
    {"Chinese (Hong Kong)", "錯誤報告 / 其他諮詢事項"},
}};

// Returns the matching row's value, or an empty value of that type: a null pointer for labels and
// dialogs, an empty view for subjects.
template <class Table>
auto Find(const Table& table, std::string_view languageName) -> std::remove_cvref_t<decltype(table[0].second)> {
  for (const auto& [name, value] : table) {
    if (name == languageName) return value;
  }
  return {};
}

using Texts = std::array<std::string, 5>;

// A missing document or one that is not an object gives an empty map; a wrong row or string is
// skipped and the rest still loads.
std::map<std::string, Texts, std::less<>> LoadShellTexts() {
  // Sets the slot order in Texts; WindowTitle's language index has to follow it.
  static constexpr std::array<const char*, 5> kLangKeys = {"ko", "en", "ja", "zh_hans", "zh_hant"};
  std::map<std::string, Texts, std::less<>> texts;
  std::optional<nlohmann::json> doc = platform::ReadDataDocument("frame/shell.json");
  if (!doc || !doc->is_object()) return texts;
  for (const auto& [key, row] : doc->items()) {
    if (!row.is_object()) continue;
    Texts& out = texts[key];
    for (size_t l = 0; l < kLangKeys.size(); ++l) {
      auto it = row.find(kLangKeys[l]);
      if (it != row.end() && it->is_string()) out[l] = it->get<std::string>();
    }
  }
  return texts;
}

}  // namespace

const Texts& ShellText(std::string_view key) {
  // Read once, so a failed read also stays for the whole run. The transparent std::less<> allows a
  // lookup by string_view without building a string.
  static const std::map<std::string, Texts, std::less<>> texts = LoadShellTexts();
  static const Texts empty;
  auto it = texts.find(key);
  return it != texts.end() ? it->second : empty;
}

const std::string& WindowTitle(std::string_view languageName) {
  const Texts& title = ShellText("windowTitle");
  const int index = platform::LanguageIndex(languageName);
  // A negative index, for a language not recognised, falls back to slot 0, the "ko" text.
  return title[static_cast<size_t>(index < 0 ? 0 : index)];
}

const char* LoadingCompleteLabel(std::string_view languageName) { return Find(kLoadingComplete, languageName); }

// Null for an unknown language, so callers must check before reading it.
const CloudTexts* CloudDialogTexts(std::string_view languageName) { return Find(kCloud, languageName); }

std::string_view MailSubject(std::string_view languageName) { return Find(kMailSubjects, languageName); }

}  // namespace game::shell_tables
