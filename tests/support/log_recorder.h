/*
 * Listens to the log and sorts its lines into two lists, with errors in both.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/log.h"

namespace bk {

/// Keeps what is logged while it lives.
class LogRecorder {
 public:
  const std::vector<std::string>& Lines() const { return _lines; }
  const std::vector<std::string>& Errors() const { return _errors; }

 private:
  std::vector<std::string> _lines;
  std::vector<std::string> _errors;
  // Has to stay the last member: it starts after the lists exist and stops before they go.
  LogListener _listener{[this](LogLevel level, std::string_view line) {
    _lines.emplace_back(line);
    if (level == LogLevel::Error) _errors.emplace_back(line);
  }};
};

}  // namespace bk
