// Reading Linux's /proc/<pid>/stat line, whose second field, the program's
// name in brackets, may itself hold spaces and brackets.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Field 22 of the line: when the process started, in clock ticks after boot;
// nothing when the line is cut short or a field is not a number.
std::optional<unsigned long long> ProcessStartTicks(std::string_view statLine);

}  // namespace engine
