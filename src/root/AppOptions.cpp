/*
 * Walks the command line's words once from left to right, filling the options as flags are
 * recognised. The first bad word ends the walk, and the result then carries an error text beside
 * the options gathered so far, so look at the error before using them. Defaults that depend on
 * other flags are settled after the loop, where the order of the words no longer matters.
 */
#include "root/AppOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/localization.h"

namespace game {

const char* AppUsage() {
  return "usage: catcafe [--data-dir DIR] [--language NAME] [--time-server HOST[:PORT]] [--version-url URL]\n"
         "               [--offline] [--headless] [--run-for SECONDS] [--screenshot FILE] [--seed N]\n"
         "  NAME: Korean, English, Japanese, Chinese, \"Chinese(Taiwan)\" or \"Chinese (Hong Kong)\"\n";
}

ParsedOptions ParseAppOptions(const std::vector<std::string>& args) {
  ParsedOptions out;
  AppOptions& o = out.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // A flag's value is the next word, never the next flag nor nothing.
    auto value = [&](std::string& into) {
      // A word with a single dash passes as a value: --seed -5 gets as far as the number parser,
      // which takes no minus sign for an unsigned type, and is refused there.
      if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) {
        out.error = flag + " needs a value";
        return false;
      }
      into = args[++i];
      return true;
    };
    std::string text;
    if (flag == "--help" || flag == "-h") {
      // Help does not end the walk, so a bad word after it is still reported as an error.
      o.help = true;
    } else if (flag == "--offline") {
      o.offline = true;
    } else if (flag == "--headless") {
      o.headless = true;
    } else if (flag == "--data-dir") {
      if (!value(o.dataDir)) return out;
    } else if (flag == "--language") {
      if (!value(o.language)) return out;
      if (std::find(platform::kKnownLanguages.begin(), platform::kKnownLanguages.end(), o.language) ==
          platform::kKnownLanguages.end()) {
        out.error = "--language takes one of the game's languages, not '" + o.language + "'";
        return out;
      }
    } else if (flag == "--time-server") {
      if (!value(o.timeServer)) return out;
      // HOST:PORT when the word has one colon (an address with more is an IPv6 host on the SNTP port).
      const size_t colon = o.timeServer.find(':');
      if (colon != std::string::npos && o.timeServer.find(':', colon + 1) == std::string::npos) {
        const std::string portText = o.timeServer.substr(colon + 1);
        uint16_t port = 0;
        auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
        // For host:70000 the parse overflows 16 bits, for host:12x it stops before the end, and
        // host: has no digits; all are refused. So is port 0, which in the options means the
        // default port.
        if (colon == 0 || ec != std::errc() || end != portText.data() + portText.size() || port == 0) {
          out.error = "--time-server takes HOST or HOST:PORT, not '" + o.timeServer + "'";
          return out;
        }
        o.timeServer.resize(colon);
        o.timeServerPort = port;
      }
    } else if (flag == "--version-url") {
      if (!value(o.versionUrl)) return out;
    } else if (flag == "--screenshot") {
      if (!value(o.screenshot)) return out;
    } else if (flag == "--run-for") {
      if (!value(text)) return out;
      double seconds = 0;
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
      // The parser accepts inf and nan, and nan compares false with both bounds, so the finite
      // check is needed beside the range.
      if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) || seconds < 0 ||
          seconds > kMaxRunForSeconds) {
        out.error = "--run-for takes a number of seconds, not '" + text + "'";
        return out;
      }
      o.runFor = seconds;
    } else if (flag == "--seed") {
      if (!value(text)) return out;
      uint32_t seed = 0;
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
      if (ec != std::errc() || end != text.data() + text.size()) {
        out.error = "--seed takes a whole number, not '" + text + "'";
        return out;
      }
      o.seed = seed;
    } else {
      out.error = "unknown option '" + flag + "'";
      return out;
    }
  }
  // Without a window nothing closes the run, so an unset time of -1 becomes 0; an explicit
  // --run-for 5 stays 5.
  if (o.headless && o.runFor < 0) o.runFor = 0;
  if (!o.screenshot.empty() && o.runFor < 0) o.runFor = 0;
  return out;
}

}  // namespace game
