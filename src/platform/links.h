#pragma once

#include <string>
#include <string_view>

namespace bk::platform {

/// Whether the text is an http or https address, with no spaces or control characters.
bool IsWebAddress(std::string_view text);

/// Hands a web address to the device's browser, never through a shell. Anything else is refused, since the system
/// would open a file or start a program for it.
bool OpenInBrowser(const std::string& address);

}  // namespace bk::platform
