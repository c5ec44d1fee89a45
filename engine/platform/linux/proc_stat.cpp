#include "engine/platform/linux/proc_stat.h"

#include <charconv>

namespace engine {

std::optional<unsigned long long> ProcessStartTicks(std::string_view statLine) {
  // The name ends at the last closing bracket; after it the fields are
  // separated by single spaces, the state (field 3) first.
  const std::size_t nameEnd = statLine.rfind(')');
  if (nameEnd == std::string_view::npos) return std::nullopt;
  std::string_view rest = statLine.substr(nameEnd + 1);
  constexpr int kStartTimeField = 22;
  for (int field = 3; field < kStartTimeField; ++field) {
    const std::size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t end = rest.find(' ', start);
    if (end == std::string_view::npos) return std::nullopt;
    rest = rest.substr(end);
  }
  const std::size_t start = rest.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  rest = rest.substr(start);
  unsigned long long ticks = 0;
  const auto [end, problem] = std::from_chars(rest.data(), rest.data() + rest.size(), ticks);
  if (problem != std::errc() || (end != rest.data() + rest.size() && *end != ' ' && *end != '\n'))
    return std::nullopt;
  return ticks;
}

}  // namespace engine
