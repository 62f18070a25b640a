#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <utility>

namespace bk {

enum class LogLevel { Debug, Info, Warning, Error };

/// The program's log, on the standard error stream. Debug lines are printed by the development build only.
class Log {
 public:
  template <class... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, format, fmt::make_format_args(args...));
  }

  /// Lines below this level are not printed. Listeners hear them all the same.
  static void SetPrintedLevel(LogLevel level);

 private:
  static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// Hears every line, of every level, for as long as it lives.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel level, std::string_view line)>;

  explicit LogListener(Callback callback);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Callback _callback;
};

}  // namespace bk
