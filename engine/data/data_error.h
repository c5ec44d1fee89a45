// DataError: one problem in an authored data file (content, animation, scene
// values), told the way its author fixes it: which file, which field in it,
// and what was expected and found.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct DataError {
  std::string file;     // as the loader names it, e.g. "figures/cat_1.json"
  std::string field;    // e.g. "states[1].transitions[0].to"; empty when the whole file is at fault
  std::string message;  // what was expected, and what was found

  // "file: field: message", or "file: message" without a field.
  std::string ToString() const;

  friend bool operator==(const DataError&, const DataError&) = default;
};

// Every error on a line of its own.
std::string JoinErrors(const std::vector<DataError>& errors);

}  // namespace engine
