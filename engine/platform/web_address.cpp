/*
 * Checks that a text is an http or https address before it is opened, naming the first problem
 * found or returning an empty string when there is none.
 */
#include "engine/platform/web_address.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <fmt/format.h>

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  // The length is checked first because std::equal reads as many characters of text as prefix has.
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // tolower is undefined for most negative values, which a plain char can hold.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// The part after the scheme, or nothing when the scheme is not http(s).
std::optional<std::string_view> AfterWebScheme(std::string_view url) {
  for (const std::string_view scheme : {"http://", "https://"})
    if (StartsWithNoCase(url, scheme)) return url.substr(scheme.size());
  return std::nullopt;
}

}  // namespace

std::string WebAddressProblem(std::string_view url) {
  if (url.empty()) return "the address is empty";
  const bool unsafeCharacter = std::any_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;  // spaces and control characters split or hide arguments
  });
  if (unsafeCharacter) return fmt::format("'{0}' holds a space or a control character", url);
  const std::optional<std::string_view> rest = AfterWebScheme(url);
  if (!rest) return fmt::format("'{0}' is not an http or https address", url);
  const std::string_view host = rest->substr(0, rest->find_first_of("/?#"));
  if (host.empty()) return fmt::format("'{0}' names no host", url);
  return {};
}

}  // namespace engine
