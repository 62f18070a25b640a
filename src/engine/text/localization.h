#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/service.h"

namespace bk {

/// The texts of each language: content/locales/<code>/*.yaml, where nested maps spell the dotted keys. It starts in
/// the stored language, else the device's, else English.
class Localization : public Service<Localization> {
 public:
  using Table = std::map<std::string, std::string>;

  static constexpr const char* kFallbackLocale = "en";
  /// The preference that holds the player's choice.
  static constexpr const char* kSelectedLocaleKey = "selected-locale";

  Localization();

  const std::vector<std::string>& AvailableLocales() const { return _available; }
  bool IsAvailable(const std::string& code) const;
  const std::string& SelectedLocale() const { return _selected; }
  /// An unknown code changes nothing. Texts on screen stay as they are.
  void SelectLocale(const std::string& code);

  const Table& GetTable(const std::string& code);
  const std::string* Find(const std::string& code, const std::string& key);

 private:
  std::vector<std::string> _available;
  std::string _selected = kFallbackLocale;
  std::map<std::string, Table> _tables;
};

/// The names between braces, in order, as views into the text.
std::vector<std::string_view> PlaceholdersOf(std::string_view text);

}  // namespace bk
