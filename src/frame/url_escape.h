#pragma once
// Percent-encoding of texts placed in a URL (the bug-report mail's subject and body, links).
#include <string>
#include <string_view>

namespace game {

// UTF-8 bytes percent-encoded: letters, digits and "-._~" stay, every other byte becomes "%XX" (upper-case
// hex), a space included ("%20"), so a mail app shows the text exactly as written.
std::string PercentEncode(std::string_view text);

}  // namespace game
