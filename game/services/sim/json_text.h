// JsonText: a string written as a JSON string literal, quotes included, so a
// line of JSON stays one valid line whatever the text holds: quotes,
// backslashes and control characters are escaped, and bytes that are not
// UTF-8 become U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace game::sim {

std::string JsonText(std::string_view text);

}  // namespace game::sim
