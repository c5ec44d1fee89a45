// Which addresses the game may hand to a browser: http and https only, with a
// host, and nothing a program could take for an option or a second argument.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Empty when `url` may be opened; otherwise what is wrong with it, for the log.
std::string WebAddressProblem(std::string_view url);

}  // namespace engine
