#pragma once
// The fixed texts of the loading scene and of the UI shell, by the localisation facility's language name.
#include <array>
#include <string>
#include <string_view>

namespace game::shell_tables {

// The loading scene's status label at 100 %; nullptr for a language outside the six names (the label keeps
// its text). Taiwan reads the traditional text and Hong Kong the simplified one.
const char* LoadingCompleteLabel(std::string_view languageName);

// The fixed label of the second loader, in every language.
inline constexpr const char* kSceneMoveLabel = "미니 게임장으로 입장합니다..";

struct CloudTexts {
  const char* saveTitle;
  const char* saveDesc;
  const char* loadTitle;
  const char* loadDesc;
};
// The cloud dialog's texts; nullptr for a language outside the six names (the dialog keeps its texts).
const CloudTexts* CloudDialogTexts(std::string_view languageName);

// The bug-report mail's subject (not yet escaped); empty for a language outside the six names.
std::string_view MailSubject(std::string_view languageName);

// The shell's own texts (panels, buttons, notices) from data/frame/shell.json, five languages in the game's
// order; empty texts for a key the file lacks.
const std::array<std::string, 5>& ShellText(std::string_view key);

// The window's title in that language (the Korean one for a language the game has no texts in).
const std::string& WindowTitle(std::string_view languageName);

}  // namespace game::shell_tables
