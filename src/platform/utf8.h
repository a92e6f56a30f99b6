#pragma once
// UTF-8 stepping for texts that are typed in or laid out character by character.
#include <cstddef>

namespace platform {

// Bytes of the UTF-8 sequence that starts with `lead`; a stray byte stands alone.
inline size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

}  // namespace platform
