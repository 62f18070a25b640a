#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/level_session_save_data.h"
#include "core/save/save_data.h"

// The text of the two saves. A document is read whole or not at all: a fault anywhere in it is logged and gives none.

namespace bk {

/// What a main save takes over from the one that it replaces: all that this version of the game doesn't read, which
/// may be a later version's progress. It is written back after what this version writes, as it was.
struct PreviousSave {
  std::string_view json;
  /// Owned gear changes in play, so its records don't go by position. For each gear record written, the position of
  /// the record that it continues, or -1; then the positions of records to be written back whole. None: by position.
  std::optional<std::vector<int>> gearRecords;
};

std::string ToJson(const SaveData& data, const PreviousSave& previous = {});
std::string ToJson(const LevelSessionSaveData& data);

/// Blank text and "null" also give none, but are no fault.
std::optional<SaveData> ParseSaveData(std::string_view json);
std::optional<LevelSessionSaveData> ParseLevelSessionSaveData(std::string_view json);

}  // namespace bk
