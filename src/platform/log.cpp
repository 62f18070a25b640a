/*
 * Formats each line once, prints it through spdlog, then hands it to the living listeners in the
 * order they were made. Printer and listeners share one state, created on first use.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <memory>
#include <string>
#include <vector>

namespace bk {
namespace {

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  // Indexed by LogLevel's value, so the order must match that enum: Warning is 2 and picks warn.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

struct LogState {
  LogState() {
    printer.set_pattern("%T.%e %^%l%$: %v");
#ifdef BK_DEVELOPMENT
    // A spdlog logger starts at info, which would drop debug lines.
    printer.set_level(spdlog::level::debug);
#endif
  }

  spdlog::logger printer{"brightkeep", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  // Points into the LogListener objects, which can't be copied and take themselves out when
  // destroyed.
  std::vector<const LogListener::Callback*> listeners;
};

/// Never destroyed, so that static initialisers and destructors can log too.
LogState& State() {
  static auto* state = new LogState;
  return *state;
}

}  // namespace

void Log::SetPrintedLevel(LogLevel level) { State().printer.set_level(ToSpdlog(level)); }

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
  const std::string line = fmt::vformat(format, args);
  State().printer.log(ToSpdlog(level), spdlog::string_view_t(line));
  for (const auto* listener : State().listeners) (*listener)(level, line);
}

LogListener::LogListener(Callback callback) : _callback(std::move(callback)) {
  State().listeners.push_back(&_callback);
}

LogListener::~LogListener() { std::erase(State().listeners, &_callback); }

}  // namespace bk
