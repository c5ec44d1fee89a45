// The remote configs' content parser on fuzzed content: every input gives
// keys and values, never a crash, and what it gives keeps the parser's word:
// no empty key, no '"' in a key or a value, no empty piece set aside.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/services/remote_configs_content.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  const game::RemoteConfigsContent parsed = game::RemoteConfigsContent::Parse(content);
  if (parsed.stringValue.size() > content.size()) __builtin_trap();
  for (const auto& [key, value] : parsed.values)
    if (key.empty() || key.find('"') != std::string::npos || value.find('"') != std::string::npos) __builtin_trap();
  for (const std::string& piece : parsed.ignoredPieces)
    if (piece.empty()) __builtin_trap();
  return 0;
}
