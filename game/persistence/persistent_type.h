// PersistentType<T>: one typed value bound to one stored-settings key. The
// stored value is read at most once per object; after the first read or any
// write, reads come from the cache. Reset() removes the stored key but keeps
// the cache, so this object goes on returning its last value while a new
// object with the same key reads the initial value.
#pragma once

#include <string>
#include <utility>

namespace game {

template <typename T>
class PersistentType {
 public:
  PersistentType(std::string storedKey, T initial) : initialValue(std::move(initial)), key(std::move(storedKey)) {}
  explicit PersistentType(std::string storedKey) : PersistentType(std::move(storedKey), T{}) {}
  virtual ~PersistentType() = default;

  T value() {
    if (!_cacheReady) {
      _cache = Deserialize();
      _cacheReady = true;
    }
    return _cache;
  }
  void value(T newValue) { SetValue(std::move(newValue)); }
  void SetValue(T newValue) {
    Serialize(newValue);
    _cache = std::move(newValue);
    _cacheReady = true;
  }
  operator T() { return value(); }  // NOLINT: reads like the value it holds

  virtual void Reset() = 0;

 protected:
  virtual void Serialize(const T& newValue) = 0;
  virtual T Deserialize() = 0;

  T initialValue;
  std::string key;
  T _cache{};
  bool _cacheReady = false;
};

}  // namespace game
