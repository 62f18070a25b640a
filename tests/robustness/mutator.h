#pragma once

#include <string>

#include "engine/base/random.h"

namespace bk {

/// Flips, cuts, repeats and inserts bytes, as a failing disk or a careless editor would.
std::string DamageBytes(std::string text, RandomStream& random);

/// Keeps the document well formed and its types right, so that it gets past the reader: changes a few values, most
/// often to extremes, and drops, repeats or swaps entries.
std::string TamperWithValues(const std::string& json, RandomStream& random);

/// One of those two, or a value of the wrong type.
std::string MutateJson(const std::string& json, RandomStream& random);

}  // namespace bk
