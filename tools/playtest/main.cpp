// Plays the real game from a script, without a display. See docs/playtest.md.

#include <cstdio>

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "playtest/campaign.h"
#include "playtest/vocabulary.h"
#include "support/temporary_folder.h"

namespace {

// Works for a type whose All() gives pairs of a name and a term with usage and help. Usage is
// padded to 44 columns; a longer one is printed whole and pushes its help to the right.
template <class Term>
void PrintTerms(std::string_view heading) {
  fmt::print("{}:\n", heading);
  for (const auto& [name, term] : Term::All()) fmt::print("  {:<44}{}\n", term->usage, term->help);
}

}  // namespace

// The try spans the whole body, so a failure from any step ends as a message on stderr and exit
// code 1. The body's locals are already destroyed when that handler runs.
int main(int argc, char** argv) try {
  using namespace bk;

  std::filesystem::path script;
  std::filesystem::path shots;
  std::pair size{1280, 720};
  std::vector<std::string> languages;
  std::uint64_t seed = 1;
  bool campaign = false;
  bool commands = false;
  bool verbose = false;

  CLI::App app("Plays Brightkeep from a script, without a display.");
  // Exactly one of the script, --campaign and --commands has to be given.
  auto* what = app.add_option_group("What to do")->require_option(1);
  what->add_option("script", script, "The play")->check(CLI::ExistingFile);
  what->add_flag("--campaign", campaign, "Have the bot play from a first start to the last level");
  what->add_flag("--commands", commands, "List what a script can say");
  app.add_option("--shots", shots, "Keep the screenshots in this folder");
  app.add_option("--size", size, "The screen, as WIDTHxHEIGHT")->delimiter('x');
  // One value per flag, so that a script path after it isn't taken for another language. Repeat
  // the flag for more.
  app.add_option("--language", languages, "The device's language")->expected(1)->allow_extra_args(false);
  app.add_option("--seed", seed, "The seed of the game's randomness");
  app.add_flag("--verbose", verbose, "Print the whole log");
  CLI11_PARSE(app, argc, argv);

  if (commands) {
    PrintTerms<Command>("Commands");
    PrintTerms<Value>("Values");
    return 0;
  }

  Log::SetPrintedLevel(verbose ? LogLevel::Debug : LogLevel::Warning);
  // Declared before the play, so it is destroyed after it and the game's data folder outlasts the
  // game.
  const TemporaryFolder folder;
  // Noted before shots gets its temporary default, since the path is never empty after that.
  const bool keepsShots = !shots.empty();
  if (!keepsShots) shots = folder / "shots";
  std::filesystem::create_directories(shots);
  HeadlessGame::Options options{
      .platform = {.dataDirectory = folder / "data"}, .screen = {size.first, size.second}, .seed = seed};
  options.platform.device.languages = languages;
  std::filesystem::create_directories(options.platform.dataDirectory);
  Play play(options, shots);
  try {
    campaign ? PlayCampaign(play) : play.RunScript(script);
  } catch (const std::exception&) {
    // Has to happen in this inner handler, while the play still exists. A picture that can't be
    // written is ignored, so that the first failure is the one reported.
    if (keepsShots && play.IsStarted()) std::ignore = play.Game().SaveScreenshot(shots / "failure.png");
    throw;
  }
  return 0;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "%s\n", failure.what());
  return 1;
}
