#pragma once
// Objects the drawing tests build their worlds from.
#include <string>

#include "platform/object.h"

namespace render_test {

// A line of dark text across the canvas at height y.
inline platform::GameObject Label(platform::World& w, const std::string& name, const std::string& text, float y,
                                  platform::GameObject parent = {}) {
  platform::GameObject o = w.Create(name, parent);
  o.SetLocalPosition({0, y, 0});
  o.SetSizeDelta({900, 120});
  auto& t = o.Add<platform::Text>();
  t.text = text;
  t.fontSize = 80;
  t.color = {0, 0, 0, 1};
  return o;
}

}  // namespace render_test
