#pragma once

#include <stdexcept>

namespace bk::platform {

/// Something that the program can't start without is missing or wrong. The message is one line, meant for the player.
class StartupError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace bk::platform
