#pragma once
// Labels whose words follow the language: a label keeps its five texts and is written again when the
// player switches language, so a screen built once never stays in the language it was built in.
#include <array>
#include <string>

#include "platform/localization.h"
#include "platform/object.h"

namespace platform {

// The five texts of a label (Korean, English, Japanese, simplified and traditional Chinese).
class LocalizedText : public ComponentOf<LocalizedText> {
 public:
  std::array<std::string, 5> texts;
};

// Writes the label in the language (English for a name outside the six) and keeps the five texts on it.
// A button made with a caption may pass itself: its caption label (`<name>Txt`) keeps the texts. Returns
// what it was given.
GameObject Localize(GameObject label, const std::array<std::string, 5>& texts, const std::string& language);
// Writes every kept label under the world's roots in the language, shown or hidden.
void RelabelAll(const World& world, const std::string& language);

}  // namespace platform
