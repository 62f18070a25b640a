#pragma once

#include <memory>
#include <vector>

#include "core/save/save_data.h"

// Between the main save's record and the game state with its data assets.

namespace bk {

class GearInstance;

/// The item that each gear record of an applied save became, in record order; none for gear that this version of the
/// game doesn't have.
using AppliedGear = std::vector<std::shared_ptr<const GearInstance>>;

SaveData CaptureProgress(TimeSpan totalPlaytime);

/// Brings levels and indexes into the content's range. False if something had to give. What this version doesn't have
/// (gear of a kind that it doesn't know, entries past its lists) is left as it is.
[[nodiscard]] bool FitToContent(SaveData& data);

/// Takes a record that has been fitted. Lists go by position, as far as both sides reach, and gear of a kind that this
/// version doesn't know is left out.
AppliedGear ApplyProgress(const SaveData& data);

/// For each gear record that `CaptureProgress` writes now, the applied record that it continues, or -1 for gear got
/// since; then the applied records of gear that this version doesn't have, which are kept as they were.
std::vector<int> GearLineage(const AppliedGear& applied);

}  // namespace bk
