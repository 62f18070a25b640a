// Runs a stand-in for the ranked-play service and the server clock, for a game on this machine.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "common/stand_in/stand_in_server.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace bk {
namespace {

void Serve(const std::filesystem::path& folder) {
  // Blocked before the server's threads start, so that they inherit it and the signal comes here.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  // While blocked, Ctrl+C doesn't end the process but stays pending until `sigwait` takes it.
  // `Serve` then returns in the ordinary way, and the server's destructor runs.
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  const StandInServer server;
  platform::Settings settings;
  server.Configure(settings, folder);
  const std::filesystem::path file = folder / "settings.yaml";
  // Of the authority, only the file's name is written, without its directory.
  const std::string text = fmt::format("serverClockAddress: {}\nrankedServiceAddress: {}\nextraTrustedAuthority: {}\n",
                                       settings.serverClockAddress, settings.rankedServiceAddress,
                                       settings.extraTrustedAuthority.filename().string());
  if (!platform::WriteFile(file, text)) throw std::runtime_error("can't write " + file.string());

  fmt::print("Serving on {} until Ctrl+C. To play against it:\n  {} --settings {}\n", settings.rankedServiceAddress,
             (platform::ProgramDirectory() / "brightkeep").string(), file.string());
  // Output to a pipe or file is buffered in full, so without the flush a reader might see nothing
  // while `sigwait` blocks.
  std::fflush(stdout);
  int signal = 0;
  sigwait(&endings, &signal);
}

}  // namespace
}  // namespace bk

// The `try` spans the whole body, so a settings file that can't be written ends in a message and a
// failing exit code. `CLI11_PARSE` handles bad options and `--help` itself, and returns from here.
int main(int argc, char** argv) try {
  CLI::App app("Stands in for Brightkeep's ranked-play service. It forgets everything when it ends.");
  std::string folder = bk::platform::ProgramDirectory() / "stand-in";
  app.add_option("--folder", folder, "Where it writes the game's settings file and its certificate")
      ->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  bk::Serve(folder);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
