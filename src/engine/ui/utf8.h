#pragma once

#include <string>
#include <string_view>

namespace bk {

/// Each byte that is no part of a whole sequence reads as a question mark.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace bk
