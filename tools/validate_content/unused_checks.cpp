#include <fmt/format.h>

#include <set>

#include "engine/content/content.h"
#include "platform/log.h"
#include "validate_content/checks.h"

namespace bk {
namespace {

void ReportUnused(const std::string& folder, const std::string& extension) {
  const std::set<std::string> namedByTheEngine = {"art/effects/light-pool.svg", "art/effects/soft-glow.svg"};
  const Content& content = Content::Instance();
  for (const std::string& name : content.List(folder, extension)) {
    const std::string path = fmt::format("{}/{}{}", folder, name, extension);
    if (!content.NamedFiles().contains(path) && !namedByTheEngine.contains(path)) Log::Error("{} is never used", path);
  }
}

/// A drawing takes room in the atlas whether or not it is shown. The missing ones have been reported by loading.
const Check kNothingIsUnused([] {
  ReportUnused("art", ".svg");
  ReportUnused("audio", ".ogg");
});

}  // namespace
}  // namespace bk
