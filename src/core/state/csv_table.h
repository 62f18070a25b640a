#pragma once

#include <optional>
#include <string>
#include <vector>

// The tables under content/tables: one number a line, with a decimal point on every device. A path has no extension.
// A missing table is logged and gives none; a line that is no number is logged and skipped.

namespace bk {

std::optional<std::vector<std::string>> GetCsvLinesFromResources(const std::string& path);
std::optional<std::vector<float>> LoadFloatListFromCsv(const std::string& path);
std::optional<std::vector<int>> LoadIntListFromCsv(const std::string& path);

}  // namespace bk
