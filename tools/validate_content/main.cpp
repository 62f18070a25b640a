// Loads all content with the game's own loader, then checks the limits that the rules put on it.

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "support/temporary_folder.h"
#include "validate_content/checks.h"

namespace bk {
namespace {

// Collecting starts before the first load, and the deferred checks run after the last, when all
// files have had their turn. Each load has its own `Attempt`, so one broken file doesn't stop the
// rest.
void LoadEverything() {
  Content& content = Content::Instance();
  content.CollectDeferredChecks();
  for (const std::string& name : content.List("data", ".yaml")) {
    Attempt([&] { Content::LoadAsset<Asset>(name); });
  }
  for (const std::string& name : content.List("templates", ".yaml")) {
    Attempt([&] { Content::LoadTemplate(name).Root(); });
  }
  for (const std::string& name : SceneNames()) {
    Attempt([&] { content.BuildScene(name); });
  }
  for (const auto& check : content.TakeDeferredChecks()) Attempt(check);
}

}  // namespace
}  // namespace bk

int main() {
  using namespace bk;

  int faults = 0;
  Log::SetPrintedLevel(LogLevel::Warning);
  // A logged warning or error is what counts as a fault, so it must go through `Log` to reach the
  // exit code. The listener stands before any loading, to count those faults too.
  const LogListener listener([&faults](LogLevel level, std::string_view) { faults += level >= LogLevel::Warning; });

  Attempt([] {
    const TemporaryFolder folder;
    const platform::Platform platform({.dataDirectory = folder.Path()});
    const Engine engine({.contentDirectory = platform::ContentDirectory()});
    LoadEverything();
    // Runs inside this block because the engine and the temporary folder end with it.
    for (const Check* check : Check::All()) Attempt(check->run);
  });
  fmt::print("{}\n", faults == 0 ? "The content is sound." : fmt::format("{} faults in the content.", faults));
  return faults == 0 ? 0 : 1;
}
