#include "game/persistence/persistent_list_string.h"

#include <algorithm>

#include "engine/settings/stored_settings.h"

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
  value(std::move(items));
}

void PersistentListString::Reset() { engine::StoredSettings::DeleteKey(key); }

std::vector<std::string> PersistentListString::Split(const std::string& joined) {
  std::vector<std::string> items;
  std::size_t begin = 0;
  while (begin <= joined.size()) {
    const std::size_t end = std::min(joined.find(kSeparator, begin), joined.size());
    if (end > begin) items.push_back(joined.substr(begin, end - begin));
    begin = end + 1;
  }
  return items;
}

std::string PersistentListString::Join(const std::vector<std::string>& items) {
  std::string joined;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) joined += kSeparator;
    joined += items[i];
  }
  return joined;
}

void PersistentListString::Serialize(const std::vector<std::string>& newValue) {
  engine::StoredSettings::SetString(key, Join(newValue));
}

std::vector<std::string> PersistentListString::Deserialize() {
  if (!engine::StoredSettings::HasKey(key)) return initialValue;
  return Split(engine::StoredSettings::GetString(key));
}

}  // namespace game
