// PersistentEnum<E>: an enumeration stored as its integer value, so renaming
// an enumerator never loses what players have saved.
#pragma once

#include <type_traits>

#include "engine/settings/stored_settings.h"
#include "game/persistence/persistent_type.h"

namespace game {

template <typename E>
class PersistentEnum : public PersistentType<E> {
  static_assert(std::is_enum_v<E>, "PersistentEnum holds an enumeration");
  using Underlying = std::underlying_type_t<E>;

 public:
  using PersistentType<E>::PersistentType;

  void Reset() override { engine::StoredSettings::DeleteKey(this->key); }

 protected:
  void Serialize(const E& newValue) override {
    engine::StoredSettings::SetInt(this->key, static_cast<int>(static_cast<Underlying>(newValue)));
  }
  E Deserialize() override {
    const int stored = engine::StoredSettings::GetInt(this->key, static_cast<int>(static_cast<Underlying>(this->initialValue)));
    return static_cast<E>(static_cast<Underlying>(stored));
  }
};

}  // namespace game
