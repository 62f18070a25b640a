#pragma once

#include <array>

namespace bk {

inline constexpr int kBloodTrialsPerLevel = 5;

/// One flag for each of a level's blood trials.
using BloodTrialFlags = std::array<bool, kBloodTrialsPerLevel>;

}  // namespace bk
