// A fingerprint of everything a player could see: every live object's name, its own and its tree's active
// flag, its position, its label and its picture, in draw order. Two runs that hash alike each game second
// behaved alike.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/object.h"

namespace bench {

class StateHash {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      value_ ^= p[i];
      value_ *= 1099511628211ull;
    }
  }
  void Text(const std::string& s) {
    const uint64_t n = s.size();
    Bytes(&n, sizeof n);
    Bytes(s.data(), s.size());
  }
  void Float(float f) {
    if (f == 0) f = 0;  // -0 and 0 look alike
    Bytes(&f, sizeof f);
  }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 14695981039346656037ull;
};

// One line per live object in draw order, of what the hash reads: for finding where two runs part.
inline void DumpWorld(const platform::World& world, std::FILE* out) {
  world.ForEachInDrawOrder([out](platform::GameObject o, bool shown) {
    const platform::Vec3 at = o.localPosition();
    std::fprintf(out, "%s %d%d %.9g %.9g %.9g", o.name().c_str(), o.activeSelf() ? 1 : 0, shown ? 1 : 0, at.x, at.y, at.z);
    if (const platform::Text* text = o.GetText()) std::fprintf(out, " text[%s]", text->text.c_str());
    if (const platform::Image* image = o.GetImage()) std::fprintf(out, " sprite[%s] %.9g", image->sprite.c_str(), image->fillAmount);
    std::fprintf(out, "\n");
  });
}

inline uint64_t HashWorld(const platform::World& world) {
  StateHash hash;
  world.ForEachInDrawOrder([&hash](platform::GameObject o, bool shown) {
    hash.Text(o.name());
    const unsigned char flags = static_cast<unsigned char>((o.activeSelf() ? 1 : 0) | (shown ? 2 : 0));
    hash.Bytes(&flags, 1);
    const platform::Vec3 at = o.localPosition();
    hash.Float(at.x);
    hash.Float(at.y);
    hash.Float(at.z);
    if (const platform::Text* text = o.GetText()) hash.Text(text->text);
    if (const platform::Image* image = o.GetImage()) {
      hash.Text(image->sprite);
      hash.Float(image->fillAmount);
    }
  });
  return hash.value();
}

}  // namespace bench
