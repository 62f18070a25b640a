// Measures the game's speed and memory. See docs/performance.md.

#include <cstdio>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "bench/measures.h"
#include "platform/log.h"
#include "support/temporary_folder.h"

namespace bk {
namespace {

struct Measure {
  void (*take)(const HeadlessGame::Options&);
  /// Sounds take memory and time to load, but the mixing that a captured one adds to each step isn't the game's work.
  AudioOutput audio;
};

const std::vector<std::pair<std::string, Measure>> kMeasures{{"steps", {MeasureSteps, AudioOutput::Silent}},
                                                             {"frame", {MeasureFrame, AudioOutput::Silent}},
                                                             {"memory", {MeasureMemory, AudioOutput::Capture}},
                                                             {"boot", {MeasureBoot, AudioOutput::Capture}},
                                                             {"growth", {MeasureGrowth, AudioOutput::Capture}}};

/// A game that logs an error isn't the one that was to be measured.
bool RunHere(const std::string& name) {
  Log::SetPrintedLevel(LogLevel::Error);
  bool sound = true;
  const LogListener listener([&sound](LogLevel level, std::string_view) { sound &= level != LogLevel::Error; });
  const TemporaryFolder folder;
  for (const auto& [each, measure] : kMeasures) {
    if (each == name) measure.take({.platform = {.dataDirectory = folder.Path()}, .audio = measure.audio});
  }
  return sound;
}

bool RunInNewProcess(std::string name) {
  std::string program = "/proc/self/exe";
  const std::array<char*, 3> arguments{program.data(), name.data(), nullptr};
  pid_t child = 0;
  int status = 0;
  return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace
}  // namespace bk

int main(int argc, char** argv) try {
  std::string only;
  CLI::App app("Measures Brightkeep's speed and memory, and prints them as `name value` lines.");
  app.add_option("measure", only, "Take only this one")->check(CLI::IsMember(bk::kMeasures));
  CLI11_PARSE(app, argc, argv);

  if (!only.empty()) return bk::RunHere(only) ? EXIT_SUCCESS : EXIT_FAILURE;
  bool sound = true;
  for (const auto& [name, measure] : bk::kMeasures) sound &= bk::RunInNewProcess(name);
  return sound ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::fprintf(stderr, "bench: %s\n", error.what());
  return EXIT_FAILURE;
}
