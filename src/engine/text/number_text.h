#pragma once

#include <string>

// Numbers as the player reads them: with the decimal separator of the device's culture, and never as "-0".

namespace bk {

/// At most 6 significant digits and no exponent, so that 1.2 - 1.1 reads 0.1.
std::string NumberText(double value);
/// At most this many decimals, without trailing zeros; halves round away from zero.
std::string RoundedText(double value, int decimals = 0);

}  // namespace bk
