/*
 * Lets only complete web addresses through to SDL.
 */
#include "platform/links.h"

#include <SDL_misc.h>

#include <algorithm>

namespace bk::platform {

bool IsWebAddress(std::string_view text) {
  const auto hasScheme = [&](std::string_view scheme) { return text.starts_with(scheme) && text != scheme; };
  // The bytes are compared unsigned; as negative chars, those of non-ASCII letters would count as
  // below a space and be refused.
  return (hasScheme("https://") || hasScheme("http://")) &&
         std::ranges::none_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool OpenInBrowser(const std::string& address) { return IsWebAddress(address) && SDL_OpenURL(address.c_str()) == 0; }

}  // namespace bk::platform
