// RemoteConfigsContent: the remote configs' content string, read into keys
// and values. "{AdsInterval=45; AB_BG=Textures;}" gives AdsInterval → 45 and
// AB_BG → Textures: the enclosing brackets go, the rest is trimmed and split
// at ';' into pieces "key=value", each key and value trimmed and without '"'.
// Whatever the service sends is read without fault: a piece without '=' or
// with an empty key is set aside, and a key given twice keeps its last value.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct RemoteConfigsContent {
  std::string stringValue;  // the content without its brackets, trimmed
  std::map<std::string, std::string> values;
  std::vector<std::string> ignoredPieces;

  static RemoteConfigsContent Parse(std::string_view content);
};

}  // namespace game
