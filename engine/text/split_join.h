// Lists stored as one string: splitting at a separator and joining with one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The pieces of `text` between `separator`s, empty pieces dropped
// ("a;;b;" gives a and b).
std::vector<std::string> SplitDroppingEmpty(std::string_view text, char separator);
// The items with `separator` between them, none before or after.
std::string Join(const std::vector<std::string>& items, std::string_view separator);

}  // namespace engine
