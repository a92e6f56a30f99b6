/*
 * Writes a label in one language and stores all five versions in a component on the same object,
 * from which RelabelAll, walking down from each root, later rewrites it.
 */
#include "platform/localized_text.h"

namespace platform {

namespace {

const std::string& Chosen(const std::array<std::string, 5>& texts, const std::string& language) {
  const std::string* text = Pick(texts, language);
  return text ? *text : texts[1];
}

void Relabel(GameObject o, const std::string& language) {
  if (LocalizedText* kept = o.Get<LocalizedText>()) o.SetText(Chosen(kept->texts, language));
  for (int i = 0; i < o.childCount(); ++i) Relabel(o.GetChild(i), language);
}

}  // namespace

GameObject Localize(GameObject given, const std::array<std::string, 5>& texts, const std::string& language) {
  GameObject label = given;
  if (!label.GetText()) {
    // A captioned button: its words are on its caption child.
    GameObject caption = label.Find(label.name() + "Txt");
    // When the child has no text either, the component goes on `given` itself.
    if (caption.GetText()) label = caption;
  }
  LocalizedText* kept = label.Get<LocalizedText>();
  // A repeated call reuses the component, so Relabel finds the newest texts.
  if (!kept) kept = &label.Add<LocalizedText>();
  kept->texts = texts;
  label.SetText(Chosen(texts, language));
  return given;
}

void RelabelAll(const World& world, const std::string& language) {
  for (uint32_t root : world.Roots()) Relabel(world.Handle(root), language);
}

}  // namespace platform
