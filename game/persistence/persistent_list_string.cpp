/*
 * Edits the list as a whole: Add and Remove copy the current value, change the copy and hand it
 * back through value(), which stores the full list and refreshes the cache.
 */
#include "game/persistence/persistent_list_string.h"

#include <algorithm>

#include "engine/settings/stored_settings.h"
#include "engine/text/split_join.h"

namespace game {
namespace {

constexpr char kSeparator = ';';

}  // namespace

void PersistentListString::Add(const std::string& item) {
  std::vector<std::string> items = value();
  items.push_back(item);
  value(std::move(items));
}

void PersistentListString::Remove(const std::string& item) {
  std::vector<std::string> items = value();
  const auto found = std::find(items.begin(), items.end(), item);
  if (found != items.end()) items.erase(found);
  // Runs even when nothing was found, so removing an absent item still writes the list under the
  // key.
  value(std::move(items));
}

void PersistentListString::Reset() { engine::StoredSettings::DeleteKey(key); }

void PersistentListString::Serialize(const std::vector<std::string>& newValue) {
  engine::StoredSettings::SetString(key, engine::Join(newValue, std::string_view(&kSeparator, 1)));
}

std::vector<std::string> PersistentListString::Deserialize() {
  // Only a missing key gives initialValue; a present key with an empty string gives an empty list.
  if (!engine::StoredSettings::HasKey(key)) return initialValue;
  return engine::SplitDroppingEmpty(engine::StoredSettings::GetString(key), kSeparator);
}

}  // namespace game
