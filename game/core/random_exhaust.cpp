#include "game/core/random_exhaust.h"

#include <algorithm>
#include <cstddef>

#include "engine/settings/stored_settings.h"

namespace game::pick_history {
namespace {

constexpr std::string_view kSeparator = ",";

}  // namespace

std::string Join(const std::vector<std::string>& ids, std::string_view separator) {
  std::string joined;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) joined += separator;
    joined += ids[i];
  }
  return joined;
}

std::string Braced(const std::vector<std::string>& texts) { return "{ " + Join(texts, " ; ") + " }"; }

bool CanRecord(const std::string& id) {
  // Either would come back as other ids once the history is read again.
  if (id.find(kSeparator) != std::string::npos) {
    engine::log::Error("Cannot record the pick \"{0}\": its id contains ',', which separates the stored history", id);
    return false;
  }
  if (id.empty()) {
    engine::log::Error("Cannot record a pick with an empty id: the stored history would lose it");
    return false;
  }
  return true;
}

void Store(const std::string& key, const std::vector<std::string>& ids, int maxSize) {
  const std::size_t keep = std::min(ids.size(), static_cast<std::size_t>(std::max(0, maxSize)));
  const std::vector<std::string> newest(ids.end() - static_cast<std::ptrdiff_t>(keep), ids.end());
  engine::StoredSettings::SetString(key, Join(newest, kSeparator));
}

std::vector<std::string> Load(const std::string& key) {
  const std::string stored = engine::StoredSettings::GetString(key, "");
  std::vector<std::string> ids;
  std::size_t begin = 0;
  while (begin <= stored.size()) {
    const std::size_t end = std::min(stored.find(kSeparator, begin), stored.size());
    if (end > begin) ids.push_back(stored.substr(begin, end - begin));
    begin = end + 1;
  }
  return ids;
}

}  // namespace game::pick_history
