#pragma once

#include <optional>
#include <string>

namespace bk {

class LocalizedString;

/// What the menus call the selected level. None unless it is of a chapter or of the gold rush.
std::optional<std::string> SelectedLevelTitle(const LocalizedString& goldRush);

}  // namespace bk
