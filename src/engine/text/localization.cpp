/*
 * Flattens the locale files into tables of dotted keys and picks the language to read them in. The
 * constructor lists the locales before it selects one, since a code counts only once it is listed.
 * A table is loaded on the first lookup in its locale and then kept.
 */
#include "engine/text/localization.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/content.h"
#include "platform/platform.h"

namespace bk {
namespace {

// Nested maps join their names with dots: `menu: {play: Go}` yields "menu.play". The files of a
// locale share one table, so a key repeated in another file fails too.
void AddEntries(const Node& map, const std::string& prefix, Localization::Table& table) {
  for (const auto& [name, value] : map.Entries()) {
    const std::string key = prefix + name.Text();
    if (value.IsMap()) {
      AddEntries(value, key + ".", table);
    } else if (!table.emplace(key, value.Text()).second) {
      name.Fail("the text \"" + key + "\" is given twice");
    }
  }
}

}  // namespace

Localization::Localization() {
  for (const std::string& file : Content::Instance().List("locales", ".yaml")) {
    const std::string code = file.substr(0, file.find('/'));
    if (!IsAvailable(code)) _available.push_back(code);
  }
  platform::Platform& platform = platform::Platform::Current();
  const auto& wanted = platform.GetDevice().languages;
  // Runs backwards because the last available code wins: for "de-AT", "fr" with both available,
  // "fr" gives way to "de". The stored choice comes after the loop and so outranks the device.
  for (auto code = wanted.rbegin(); code != wanted.rend(); ++code) SelectLocale(code->substr(0, code->find('-')));
  SelectLocale(platform.GetPreferences().GetString(kSelectedLocaleKey));
}

bool Localization::IsAvailable(const std::string& code) const {
  return std::ranges::find(_available, code) != _available.end();
}

void Localization::SelectLocale(const std::string& code) {
  if (IsAvailable(code)) _selected = code;
}

const Localization::Table& Localization::GetTable(const std::string& code) {
  if (const auto known = _tables.find(code); known != _tables.end()) return known->second;
  Content& content = Content::Instance();
  const std::string folder = "locales/" + code;
  Table table;
  for (const std::string& file : content.List(folder, ".yaml")) {
    AddEntries(content.Document(fmt::format("{}/{}.yaml", folder, file)), "", table);
  }
  // Stored only once every file has been read. Loading another locale doesn't move a map's
  // entries, so pointers from `Find` stay valid.
  return _tables[code] = std::move(table);
}

const std::string* Localization::Find(const std::string& code, const std::string& key) {
  const Table& table = GetTable(code);
  const auto entry = table.find(key);
  return entry == table.end() ? nullptr : &entry->second;
}

std::vector<std::string_view> PlaceholdersOf(std::string_view text) {
  std::vector<std::string_view> names;
  for (std::size_t open = text.find('{'); open != std::string_view::npos;) {
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) break;
    names.push_back(text.substr(open + 1, close - open - 1));
    open = text.find('{', close);
  }
  return names;
}

}  // namespace bk
