// ContentError: one problem found while loading the content, told the way an
// author fixes it: which file, which field in it, and what was expected.
#pragma once

#include <string>

namespace game {

struct ContentError {
  std::string file;     // relative to the content root, e.g. "figures/cat_1.json"
  std::string field;    // e.g. "figureSetting.leftArmSetting"; empty when the whole file is at fault
  std::string message;  // what was expected, and what was found

  // "file: field: message", or "file: message" without a field.
  std::string ToString() const;

  friend bool operator==(const ContentError&, const ContentError&) = default;
};

}  // namespace game
