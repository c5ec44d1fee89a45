#include "game/services/remote_configs_content.h"

#include <algorithm>

namespace game {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string WithoutQuotes(std::string_view text) {
  std::string bare(text);
  bare.erase(std::remove(bare.begin(), bare.end(), '"'), bare.end());
  return bare;
}

}  // namespace

RemoteConfigsContent RemoteConfigsContent::Parse(std::string_view content) {
  RemoteConfigsContent parsed;
  // Drop the first and the last character, as far as there are any.
  std::string_view inner = content.substr(std::min<std::size_t>(1, content.size()));
  inner.remove_suffix(std::min<std::size_t>(1, inner.size()));
  parsed.stringValue = std::string(Trim(inner));

  std::string_view rest = parsed.stringValue;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(';'), rest.size());
    const std::string_view piece = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (Trim(piece).empty()) continue;
    const std::size_t equals = piece.find('=');
    // The value is the second part of the piece split at '=', as the service writes it.
    const std::string key =
        equals == std::string_view::npos ? std::string() : WithoutQuotes(Trim(piece.substr(0, equals)));
    if (key.empty()) {
      parsed.ignoredPieces.emplace_back(piece);
      continue;
    }
    const std::string_view afterEquals = piece.substr(equals + 1);
    parsed.values[key] = WithoutQuotes(Trim(afterEquals.substr(0, afterEquals.find('='))));
  }
  return parsed;
}

}  // namespace game
