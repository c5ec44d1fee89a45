// PersistentInt: an integer under a stored-settings key.
#pragma once

#include "engine/settings/stored_settings.h"
#include "game/persistence/persistent_type.h"

namespace game {

// Supplies the store calls behind the base class, which decides when to read and keeps the cached
// value.
class PersistentInt : public PersistentType<int> {
 public:
  using PersistentType::PersistentType;

  void Reset() override { engine::StoredSettings::DeleteKey(key); }

 protected:
  void Serialize(const int& newValue) override { engine::StoredSettings::SetInt(key, newValue); }
  // Passing initialValue as the default spares a separate check for the key.
  int Deserialize() override { return engine::StoredSettings::GetInt(key, initialValue); }
};

}  // namespace game
