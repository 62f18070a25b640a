/*
 * Checks text keys when content is read, and fills in the placeholders when a text is resolved.
 * Reading insists only on the fallback locale's entry, so a translation may lack the key;
 * `Resolve` then takes the fallback's text.
 */
#include "engine/text/localized_string.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/text/localization.h"
#include "engine/text/number_text.h"
#include "platform/log.h"

namespace bk {

TextArgument::TextArgument(std::string_view name, int number) : TextArgument(name, std::to_string(number)) {}

TextArgument::TextArgument(std::string_view name, double number) : TextArgument(name, NumberText(number)) {}

LocalizedString LocalizedString::FromContent(const Node& node, Binder& /*binder*/) {
  if (node.IsNull()) return {};
  if (!Localization::Instance().Find(Localization::kFallbackLocale, node.Text())) {
    node.Fail(
        fmt::format("there is no text \"{}\" under content/locales/{}", node.Text(), Localization::kFallbackLocale));
  }
  return LocalizedString(node.Text());
}

std::string LocalizedString::Resolve(const TextArguments& arguments) const {
  Localization& localization = Localization::Instance();
  const std::string* entry = localization.Find(localization.SelectedLocale(), _key);
  if (!entry) entry = localization.Find(Localization::kFallbackLocale, _key);
  if (!entry) {
    Log::Error("There is no text \"{}\"", _key);
    return {};
  }

  std::string text;
  const char* copiedTo = entry->data();
  for (const std::string_view name : PlaceholdersOf(*entry)) {
    const auto argument = std::ranges::find(arguments, name, &TextArgument::name);
    if (argument == arguments.end()) {
      Log::Error("The text \"{}\" got no value for {{{}}}", _key, name);
      // `copiedTo` stays behind, so the next append copies this placeholder as it stands.
      continue;
    }
    // The name is a view into the entry, with its braces one character before and after it. "Hi
    // {name}!" with "Bo" appends "Hi " and "Bo", and leaves `copiedTo` at the "!".
    text.append(copiedTo, name.data() - 1).append(argument->text);
    copiedTo = name.data() + name.size() + 1;
  }
  return text.append(copiedTo);
}

}  // namespace bk
