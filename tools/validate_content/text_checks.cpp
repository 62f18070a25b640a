/*
 * Compares each language with English in both directions: first for texts that are missing, empty
 * or have other placeholders, then for keys that English lacks. One pass couldn't find both.
 */
#include <set>

#include "engine/text/localization.h"
#include "platform/log.h"
#include "validate_content/checks.h"

namespace bk {
namespace {

// As a set, so a translation may reorder or repeat placeholders, but not drop or add one.
std::set<std::string_view> PlaceholderSet(std::string_view text) {
  const auto names = PlaceholdersOf(text);
  return {names.begin(), names.end()};
}

const Check kEveryLanguageMatchesEnglish([] {
  Localization& localization = Localization::Instance();
  const Localization::Table& english = localization.GetTable(Localization::kFallbackLocale);
  for (const std::string& code : localization.AvailableLocales()) {
    for (const auto& [key, original] : english) {
      const std::string* text = localization.Find(code, key);
      if (!text || text->empty()) {
        Log::Error("content/locales/{}: the text \"{}\" is missing", code, key);
      } else if (PlaceholderSet(*text) != PlaceholderSet(original)) {
        Log::Error("content/locales/{}: \"{}\" has other placeholders than in English", code, key);
      }
    }
    for (const auto& [key, text] : localization.GetTable(code)) {
      if (!english.contains(key)) Log::Error("content/locales/{}: English has no text \"{}\"", code, key);
    }
  }
});

}  // namespace
}  // namespace bk
