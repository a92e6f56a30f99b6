// A label that a routine keeps current from a few numbers: its text is made and written again only when
// those numbers change, or when someone else has written the label since. A frame with nothing new costs
// a compare, not a new string.
#pragma once

#include <string>
#include <utility>

#include "platform/object.h"

namespace platform {

template <class Key>
class KeptText {
 public:
  // Writes `make()` into the label unless `key` is the one it was last made from and the label still
  // shows what was written then.
  template <class Make>
  void Write(GameObject label, const Key& key, Make&& make) {
    Write(label.GetText(), key, std::forward<Make>(make));
  }
  // The same, on a label's text widget already at hand (null: nothing is written).
  template <class Make>
  void Write(Text* text, const Key& key, Make&& make) {
    if (!text) return;
    if (made_ && key == key_ && text->text == written_) return;
    written_ = make();
    key_ = key;
    made_ = true;
    text->text = written_;
  }
  // The next write makes the text again (its words changed without a change of key).
  void Forget() { made_ = false; }

 private:
  bool made_ = false;
  Key key_{};
  std::string written_;
};

}  // namespace platform
