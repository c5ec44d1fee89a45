// PersistentListString: a list of strings stored as one string joined with
// ";". Empty pieces are dropped on reading, so an item containing ";" comes
// back as several items.
#pragma once

#include <string>
#include <vector>

#include "game/persistence/persistent_type.h"

namespace game {

class PersistentListString : public PersistentType<std::vector<std::string>> {
 public:
  using PersistentType::PersistentType;

  // Appends `item` and stores the list.
  void Add(const std::string& item);
  // Removes the first occurrence of `item`, if any, and stores the list.
  void Remove(const std::string& item);

  void Reset() override;

 protected:
  void Serialize(const std::vector<std::string>& newValue) override;
  std::vector<std::string> Deserialize() override;
};

}  // namespace game
