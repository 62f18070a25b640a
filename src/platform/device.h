#pragma once

#include <string>
#include <vector>

namespace bk::platform {

/// What the device says about itself and its owner. The defaults are the same everywhere, which suits a test.
struct Device {
  std::string decimalSeparator = ".";
  std::vector<std::string> languages;  ///< Codes such as "de" or "pt-BR", the most wanted first.
  bool isIPhone = false;

  static Device Detect();
};

}  // namespace bk::platform
