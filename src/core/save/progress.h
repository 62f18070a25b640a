#pragma once

#include "core/save/save_data.h"

// Between the main save's record and the game state with its data assets.

namespace bk {

SaveData CaptureProgress(TimeSpan totalPlaytime);

/// Brings levels and indexes into the content's range, and drops unknown gear. False if something had to give.
[[nodiscard]] bool FitToContent(SaveData& data);

/// Takes a record that has been fitted. Lists go by position, as far as both sides reach.
void ApplyProgress(const SaveData& data);

}  // namespace bk
