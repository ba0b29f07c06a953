#pragma once
// UTF-8 to code points and back. Broken sequences become U+FFFD, so damaged table text still shows.
#include <string>
#include <string_view>

namespace engine::utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
void Append(std::string& out, char32_t c);
// Removes the last code point of a UTF-8 string (for backspace).
void PopBack(std::string& text);

} // namespace engine::utf8
