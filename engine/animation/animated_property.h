// AnimatedProperty: what one curve of a clip drives on its target object, as
// clip files name it:
//   localPosition.x|y|z, localEulerAngles.x|y|z (degrees), localScale.x|y|z,
//   active (the object's active flag: on at 0.5 and above, always stepped),
//   or a component property registered in the ComponentPropertyRegistry.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class PropertyKind { LocalPosition, LocalEulerAngles, LocalScale, Active, Component };

struct AnimatedProperty {
  PropertyKind kind = PropertyKind::LocalPosition;
  int axis = 0;                   // 0, 1, 2 for x, y, z of the transform's vectors
  std::string componentProperty;  // the registered name, for PropertyKind::Component

  // The property a clip file names, or nothing for a name nobody knows.
  static std::optional<AnimatedProperty> Parse(std::string_view name);
  // Every name Parse accepts, for the message that rejects one.
  static std::string KnownNames();
  std::string ToString() const;

  friend bool operator==(const AnimatedProperty&, const AnimatedProperty&) = default;
};

}  // namespace engine
