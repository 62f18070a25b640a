#pragma once

#include <optional>
#include <string_view>

#include "core/save/level_session_save_data.h"

// Between the record of an interrupted level and the game. Restoring one is the level's own business.

namespace bk {

/// The level as it stands, or none if this is no moment that it could be resumed from.
std::optional<LevelSessionSaveData> CaptureLevelSession();

/// Why the level couldn't be restored from this record with the present content; none if it can.
std::optional<std::string_view> FindMisfit(const LevelSessionSaveData& session);

}  // namespace bk
