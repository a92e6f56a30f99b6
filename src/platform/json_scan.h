#pragma once
// A strict one-pass JSON reader for the shipped data files: it tells a handler what it meets as it goes
// and builds no document, keeping only the characters of keys and texts.
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// It accepts and refuses exactly what the JSON standard does (RFC 8259, strict UTF-8, no comments, an
// optional UTF-8 byte-order mark; a number too large for a double is refused), so a reader built on it
// can give nothing at all for a broken file. The handler is told, with `depth` the number of objects and
// lists the event is inside:
//   StartObject(depth), EndObject(depth)     an object opens and closes
//   Key(depth, key)                          a key of the innermost object (its value follows)
//   Value(depth, text)                       any other value: a text (`text` points to it, valid for the
//                                            call) or, with nullptr, a number, true, false, null or the
//                                            start of a list (whose items come at depth + 1)
class JsonScanner {
 public:
  explicit JsonScanner(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  // Walks the whole text, telling `out` what it meets (the calls above). False when the
  // text is not one well-formed JSON value.
  template <typename Handler>
  bool Scan(Handler& out) {
    if (!SkipByteOrderMark()) return false;
    std::vector<char> open;  // '{' or '[' per container not yet closed
    SkipSpace();
    for (;;) {
      // A value.
      if (p_ == end_) return false;
      const size_t depth = open.size();
      const char c = *p_;
      if (c == '{') {
        ++p_;
        out.StartObject(depth);
        SkipSpace();
        if (p_ != end_ && *p_ == '}') {
          ++p_;
          out.EndObject(depth);
        } else {
          open.push_back('{');
          if (!Key(out, open.size())) return false;
          continue;
        }
      } else if (c == '[') {
        ++p_;
        out.Value(depth, nullptr);
        SkipSpace();
        if (p_ != end_ && *p_ == ']') {
          ++p_;
        } else {
          open.push_back('[');
          continue;
        }
      } else if (c == '"') {
        ++p_;
        if (!String(scratch_)) return false;
        out.Value(depth, &scratch_);
      } else if (c == 't' || c == 'f' || c == 'n') {
        if (!Word(c == 't' ? "true" : c == 'f' ? "false" : "null")) return false;
        out.Value(depth, nullptr);
      } else if (c == '-' || (c >= '0' && c <= '9')) {
        if (!Number()) return false;
        out.Value(depth, nullptr);
      } else {
        return false;
      }
      // What follows a value: the end of the text, a comma, or the end of its container.
      for (;;) {
        SkipSpace();
        if (open.empty()) return p_ == end_;
        if (p_ == end_) return false;
        const char next = *p_++;
        if (next == ',') {
          SkipSpace();
          if (open.back() == '{' && !Key(out, open.size())) return false;
          break;
        }
        if (next != (open.back() == '{' ? '}' : ']')) return false;
        const bool object = open.back() == '{';
        open.pop_back();
        if (object) out.EndObject(open.size());
      }
    }
  }

 private:
  // A key and its colon; the scanner then stands on the value.
  template <typename Handler>
  bool Key(Handler& out, size_t depth) {
    if (p_ == end_ || *p_ != '"') return false;
    ++p_;
    if (!String(scratch_)) return false;
    SkipSpace();
    if (p_ == end_ || *p_ != ':') return false;
    ++p_;
    SkipSpace();
    out.Key(depth, scratch_);
    return true;
  }

  bool SkipByteOrderMark() {
    if (p_ == end_ || static_cast<unsigned char>(*p_) != 0xEF) return true;
    if (end_ - p_ < 3 || static_cast<unsigned char>(p_[1]) != 0xBB || static_cast<unsigned char>(p_[2]) != 0xBF) {
      return false;
    }
    p_ += 3;
    return true;
  }

  void SkipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool Word(std::string_view word) {
    if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    return true;
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, and never so large that it would not fit a double.
  bool Number() {
    const char* start = p_;
    if (*p_ == '-') ++p_;
    if (p_ == end_ || !Digit(*p_)) return false;
    const char* integerStart = p_;
    if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ != end_ && Digit(*p_)) ++p_;
    }
    const ptrdiff_t integerDigits = p_ - integerStart;
    if (p_ != end_ && *p_ == '.') {
      ++p_;
      if (p_ == end_ || !Digit(*p_)) return false;
      while (p_ != end_ && Digit(*p_)) ++p_;
    }
    bool exponent = false;
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      exponent = true;
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !Digit(*p_)) return false;
      while (p_ != end_ && Digit(*p_)) ++p_;
    }
    // A number is refused when it overflows a double, as the JSON readers of our tools do. Without an
    // exponent, one whose whole part has at most 308 digits is below 1e308 and always fits (the tables'
    // coordinates and prices); only the rest is read out.
    if (!exponent && integerDigits <= 308) return true;
    std::string token(start, p_);
    const char point = *std::localeconv()->decimal_point;
    for (char& ch : token) {
      if (ch == '.') ch = point;
    }
    return std::isfinite(std::strtod(token.c_str(), nullptr));
  }

  static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  // Four hex digits after "\u"; -1 when they are not there.
  int CodeUnit() {
    if (end_ - p_ < 4) return -1;
    int unit = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexDigit(p_[i]);
      if (digit < 0) return -1;
      unit = unit * 16 + digit;
    }
    p_ += 4;
    return unit;
  }

  static void AppendUtf8(std::string& out, unsigned codepoint) {
    if (codepoint < 0x80) {
      out += static_cast<char>(codepoint);
    } else if (codepoint < 0x800) {
      out += static_cast<char>(0xC0 | (codepoint >> 6));
      out += static_cast<char>(0x80 | (codepoint & 0x3F));
    } else if (codepoint < 0x10000) {
      out += static_cast<char>(0xE0 | (codepoint >> 12));
      out += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (codepoint & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (codepoint >> 18));
      out += static_cast<char>(0x80 | ((codepoint >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (codepoint & 0x3F));
    }
  }

  bool Escape(std::string& out) {
    if (p_ == end_) return false;
    const char c = *p_++;
    switch (c) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    const int first = CodeUnit();
    if (first < 0 || (first >= 0xDC00 && first <= 0xDFFF)) return false;
    unsigned codepoint = static_cast<unsigned>(first);
    if (first >= 0xD800 && first <= 0xDBFF) {
      // A high surrogate takes its low one at once.
      if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
      p_ += 2;
      const int second = CodeUnit();
      if (second < 0xDC00 || second > 0xDFFF) return false;
      codepoint = 0x10000 + ((static_cast<unsigned>(first) - 0xD800) << 10) + (static_cast<unsigned>(second) - 0xDC00);
    }
    AppendUtf8(out, codepoint);
    return true;
  }

  static bool Continuation(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return c >= low && c <= high;
  }

  // The length of the whole UTF-8 character at `at`, which starts with a byte above 0x7F; 0 when it is
  // not one (a stray or overlong byte, a surrogate, beyond U+10FFFF, cut short).
  static int Utf8Length(const char* at, const char* end) {
    const auto byte = [at](int i) { return static_cast<unsigned char>(at[i]); };
    const unsigned char lead = byte(0);
    const ptrdiff_t left = end - at;
    if (lead >= 0xC2 && lead <= 0xDF) return left >= 2 && Continuation(byte(1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
      const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
      return left >= 3 && Continuation(byte(1), low, high) && Continuation(byte(2)) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
      const unsigned char low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
      return left >= 4 && Continuation(byte(1), low, high) && Continuation(byte(2)) && Continuation(byte(3)) ? 4 : 0;
    }
    return 0;
  }

  // The rest of a string after its opening quote, unescaped into `out`. Runs of plain characters are
  // checked in place and copied at once.
  bool String(std::string& out) {
    out.clear();
    const char* run = p_;
    for (;;) {
      if (p_ == end_) return false;
      const unsigned char c = static_cast<unsigned char>(*p_);
      if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
        ++p_;
        continue;
      }
      if (c >= 0x80) {
        const int length = Utf8Length(p_, end_);
        if (length == 0) return false;
        p_ += length;
        continue;
      }
      out.append(run, static_cast<size_t>(p_ - run));
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c < 0x20) return false;
      ++p_;  // the backslash
      if (!Escape(out)) return false;
      run = p_;
    }
  }

  const char* p_;
  const char* end_;
  std::string scratch_;
};

}  // namespace platform
