#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

// Slots are recycled, serials never are: a stale ObjectId meets a different
// serial in its old slot and reads as dead.
struct Registry {
  std::vector<std::uint64_t> serials;  // serial of the live object per slot, 0 when free
  std::vector<std::uint32_t> freeSlots;
  std::uint64_t nextSerial = 1;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

Object::Object() {
  Registry& r = registry();
  std::uint32_t slot;
  if (!r.freeSlots.empty()) {
    slot = r.freeSlots.back();
    r.freeSlots.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(r.serials.size());
    r.serials.push_back(0);
  }
  id_ = ObjectId{slot, r.nextSerial++};
  r.serials[slot] = id_.serial;
}

Object::~Object() {
  Registry& r = registry();
  r.serials[id_.slot] = 0;
  r.freeSlots.push_back(id_.slot);
}

bool Object::IsAlive(ObjectId id) {
  const Registry& r = registry();
  return id.serial != 0 && id.slot < r.serials.size() && r.serials[id.slot] == id.serial;
}

}  // namespace engine
