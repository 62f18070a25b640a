/*
 * Converts text between UTF-8 bytes and whole code points, one sequence at a time and with no
 * state kept between calls.
 */
#include "engine/ui/utf8.h"

#include <algorithm>
#include <bit>

namespace bk {

std::u32string DecodeUtf8(std::string_view text) {
  const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
  std::u32string decoded;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    // The count of leading one bits is the sequence's length, 0 for ASCII and 1 for a stray
    // continuation byte. The size is checked before the tail is read, so a sequence cut off at the
    // end fails here.
    if (length < 2 || length > std::min<std::size_t>(4, text.size()) ||
        !std::ranges::all_of(text.substr(1, length - 1), continues)) {
      decoded += length == 0 ? static_cast<char32_t>(lead) : U'?';
      text.remove_prefix(1);
      continue;
    }
    char32_t code = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) code = (code << 6U) | static_cast<char32_t>(byte & 0x3F);
    decoded += code;
    text.remove_prefix(length);
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t code : text) {
    if (code < 0x80) {
      encoded += static_cast<char>(code);
      continue;
    }
    const int tail = 1 + static_cast<int>(code >= 0x800) + static_cast<int>(code >= 0x10000);
    // The cast keeps the low byte. For U+20AC tail is 2: 0xFF80 >> 2 ends in 0xE0, and 0x20AC >>
    // 12 is 2, which gives 0xE2.
    encoded += static_cast<char>((0xFF80U >> tail) | (code >> (6 * tail)));
    for (int i = tail - 1; i >= 0; --i) encoded += static_cast<char>(0x80U | ((code >> (6 * i)) & 0x3FU));
  }
  return encoded;
}

}  // namespace bk
