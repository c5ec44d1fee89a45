// Object: the base of everything that lives in a scene (game objects and their
// components). Each object owns a slot in a registry with a serial number that
// is never reused, so a Ref<T> to it can tell, long after, whether it is gone.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct ObjectId {
  std::uint32_t slot = 0;
  std::uint64_t serial = 0;  // 0 is never issued: an ObjectId{} names nothing
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void name(std::string value) { name_ = std::move(value); }
  ObjectId id() const { return id_; }

  // True while `id` names an object that has not been destroyed.
  static bool IsAlive(ObjectId id);

 protected:
  std::string name_;

 private:
  ObjectId id_;
};

}  // namespace engine
