#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/level_session_save_data.h"
#include "core/save/save_data.h"

// The text of the two saves. A document is read whole or not at all: a fault anywhere in it is logged and gives none.

namespace bk {

std::string ToJson(const SaveData& data);
std::string ToJson(const LevelSessionSaveData& data);

/// Blank text and "null" also give none, but are no fault.
std::optional<SaveData> ParseSaveData(std::string_view json);
std::optional<LevelSessionSaveData> ParseLevelSessionSaveData(std::string_view json);

}  // namespace bk
