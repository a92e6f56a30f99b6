#include "platform/base64.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int8_t kInvalid = -1;
constexpr int8_t kSkip = -2;
constexpr int8_t kPad = -3;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  for (auto& entry : table) entry = kInvalid;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  table[' '] = kSkip;
  table['\t'] = kSkip;
  table['\r'] = kSkip;
  table['\n'] = kSkip;
  table['='] = kPad;
  return table;
}

constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  // Written in place: a save's text is a few hundred kilobytes.
  std::string text((bytes.size() + 2) / 3 * 4, '=');
  char* out = text.data();
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t block = (uint32_t{in[i]} << 16) | (uint32_t{in[i + 1]} << 8) | uint32_t{in[i + 2]};
    out[0] = kAlphabet[(block >> 18) & 63];
    out[1] = kAlphabet[(block >> 12) & 63];
    out[2] = kAlphabet[(block >> 6) & 63];
    out[3] = kAlphabet[block & 63];
    out += 4;
  }
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t block = uint32_t{in[i]} << 16;
    if (rest == 2) block |= uint32_t{in[i + 1]} << 8;
    out[0] = kAlphabet[(block >> 18) & 63];
    out[1] = kAlphabet[(block >> 12) & 63];
    if (rest == 2) out[2] = kAlphabet[(block >> 6) & 63];  // the rest stays "="
  }
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  // Never more than three bytes for four letters; written in place and cut to size at the end.
  std::string bytes(text.size() / 4 * 3, '\0');
  char* out = bytes.data();
  size_t at = 0;
  // Whole quads of plain letters, the bulk of a save's text, a quad at a time; whitespace, padding or
  // a bad letter leaves the rest to the careful loop below, which starts at a quad's beginning.
  for (; at + 4 <= text.size(); at += 4) {
    const int32_t a = kDecode[static_cast<unsigned char>(text[at])];
    const int32_t b = kDecode[static_cast<unsigned char>(text[at + 1])];
    const int32_t c = kDecode[static_cast<unsigned char>(text[at + 2])];
    const int32_t d = kDecode[static_cast<unsigned char>(text[at + 3])];
    if ((a | b | c | d) < 0) break;
    const uint32_t block = (static_cast<uint32_t>(a) << 18) | (static_cast<uint32_t>(b) << 12) |
                           (static_cast<uint32_t>(c) << 6) | static_cast<uint32_t>(d);
    out[0] = static_cast<char>((block >> 16) & 0xFF);
    out[1] = static_cast<char>((block >> 8) & 0xFF);
    out[2] = static_cast<char>(block & 0xFF);
    out += 3;
  }
  uint32_t block = 0;
  int filled = 0;    // sextets in the current quad, padding included
  int padding = 0;   // "=" seen so far; only the last quad may have them
  for (const char c : text.substr(at)) {
    const int8_t code = kDecode[static_cast<unsigned char>(c)];
    if (code == kSkip) continue;
    if (code == kInvalid) return std::nullopt;
    if (code == kPad) {
      // "=" may stand only in the 3rd or 4th place of a quad.
      if (filled < 2) return std::nullopt;
      ++padding;
      block <<= 6;
    } else {
      if (padding > 0) return std::nullopt;  // data after padding
      block = (block << 6) | static_cast<uint32_t>(code);
    }
    if (++filled == 4) {
      *out++ = static_cast<char>((block >> 16) & 0xFF);
      if (padding < 2) *out++ = static_cast<char>((block >> 8) & 0xFF);
      if (padding < 1) *out++ = static_cast<char>(block & 0xFF);
      block = 0;
      filled = 0;
      if (padding > 0) padding = 3;  // anything after a padded quad is an error
    }
  }
  if (filled != 0) return std::nullopt;
  bytes.resize(static_cast<size_t>(out - bytes.data()));
  return bytes;
}

}  // namespace platform
