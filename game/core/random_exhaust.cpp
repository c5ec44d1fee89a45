/*
 * Keeps a pick history as one joined string in the stored settings and splits it back into ids.
 * RandomExhaust asks CanRecord before an id enters its history, so that Load returns the ids Store
 * wrote.
 */
#include "game/core/random_exhaust.h"

#include <algorithm>
#include <cstddef>

#include "engine/settings/stored_settings.h"
#include "engine/text/split_join.h"

namespace game::pick_history {
namespace {

constexpr std::string_view kSeparator = ",";

}  // namespace

std::string Braced(const std::vector<std::string>& texts) { return "{ " + engine::Join(texts, " ; ") + " }"; }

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
  // With five ids and a maxSize of 3, the last three are kept, still oldest first. The clamp to 0
  // comes before the cast, as a negative int would become a huge size and keep everything.
  const std::size_t keep = std::min(ids.size(), static_cast<std::size_t>(std::max(0, maxSize)));
  const std::vector<std::string> newest(ids.end() - static_cast<std::ptrdiff_t>(keep), ids.end());
  engine::StoredSettings::SetString(key, engine::Join(newest, kSeparator));
}

std::vector<std::string> Load(const std::string& key) {
  return engine::SplitDroppingEmpty(engine::StoredSettings::GetString(key, ""), kSeparator[0]);
}

}  // namespace game::pick_history
