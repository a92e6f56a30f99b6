#pragma once
// The fixed labels of the garret's and the garden's screens, kept with their five texts so that a change
// of language rewrites them (the texts that windows fill when they open follow by themselves).
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/localized_text.h"
#include "platform/object.h"

namespace game {

class LanguageTexts {
 public:
  using Five = std::array<std::string, 5>;

  // The text of `five` in `language` (English for a language outside the five), remembered for Collect.
  std::string Say(const Five& five, int language) {
    const std::string& text = language >= 0 && language < 5 ? five[static_cast<size_t>(language)] : five[1];
    said_[text] = five;
    return text;
  }
  // Keeps every label under `root` that shows a text handed out by Say.
  void Collect(platform::GameObject root) {
    if (const platform::Text* text = root.GetText()) {
      auto it = said_.find(text->text);
      if (it != said_.end()) {
        labels_.push_back({root, it->second});
        // The options' switch rewrites it at once, as every kept label.
        if (!root.Get<platform::LocalizedText>()) root.Add<platform::LocalizedText>().texts = it->second;
      }
    }
    for (int i = 0; i < root.childCount(); ++i) Collect(root.GetChild(i));
  }
  // Rewrites the kept labels in `language`; a language outside the five leaves them as they are.
  void Write(int language) {
    if (language < 0 || language >= 5) return;
    for (const auto& [label, five] : labels_) label.SetText(five[static_cast<size_t>(language)]);
  }
  size_t size() const { return labels_.size(); }

 private:
  std::map<std::string, Five> said_;
  std::vector<std::pair<platform::GameObject, Five>> labels_;
};

}  // namespace game
