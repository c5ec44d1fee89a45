// PersistentString: a string under a stored-settings key.
#pragma once

#include <string>

#include "engine/settings/stored_settings.h"
#include "game/persistence/persistent_type.h"

namespace game {

// Stores the text as it is, with no conversion; the base class calls Deserialize only while its
// cache is not yet filled.
class PersistentString : public PersistentType<std::string> {
 public:
  using PersistentType::PersistentType;

  void Reset() override { engine::StoredSettings::DeleteKey(key); }

 protected:
  void Serialize(const std::string& newValue) override { engine::StoredSettings::SetString(key, newValue); }
  // The default covers a key that was never written or that Reset has deleted.
  std::string Deserialize() override { return engine::StoredSettings::GetString(key, initialValue); }
};

}  // namespace game
