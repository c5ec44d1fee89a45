/*
 * Formats data errors as report text, one by one or joined.
 */
#include "engine/data/data_error.h"

#include <fmt/format.h>

namespace engine {

std::string DataError::ToString() const {
  if (field.empty()) return fmt::format("{0}: {1}", file, message);
  return fmt::format("{0}: {1}: {2}", file, field, message);
}

std::string JoinErrors(const std::vector<DataError>& errors) {
  std::string joined;
  for (const DataError& error : errors) {
    // Separates errors without a trailing newline; an empty list gives an empty string.
    if (!joined.empty()) joined += '\n';
    joined += error.ToString();
  }
  return joined;
}

}  // namespace engine
