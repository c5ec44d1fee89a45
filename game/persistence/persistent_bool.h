// PersistentBool: a switch stored as the integer 1 or 0.
#pragma once

#include "engine/settings/stored_settings.h"
#include "game/persistence/persistent_type.h"

namespace game {

// Turns the switch into an integer only on its way to and from the store; the base class caches
// the bool itself.
class PersistentBool : public PersistentType<bool> {
 public:
  using PersistentType::PersistentType;

  static int BoolToInt(bool b) { return b ? 1 : 0; }
  // Every positive integer reads as true: a stored 2 is true, 0 and -1 are false.
  static bool IntToBool(int i) { return i > 0; }

  void Reset() override { engine::StoredSettings::DeleteKey(key); }

 protected:
  void Serialize(const bool& newValue) override { engine::StoredSettings::SetInt(key, BoolToInt(newValue)); }
  bool Deserialize() override { return IntToBool(engine::StoredSettings::GetInt(key, BoolToInt(initialValue))); }
};

}  // namespace game
