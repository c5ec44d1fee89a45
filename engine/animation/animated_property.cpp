/*
 * Turns the property names of clip files into a kind and an axis, and back into text. One table of
 * transform vectors serves parsing, listing and printing, so a new vector added there reaches all
 * three. Names outside the table and the active flag are looked up in the component registry, so
 * what parses depends on what has been registered by then.
 */
#include "engine/animation/animated_property.h"

#include <array>

#include <fmt/format.h>

#include "engine/animation/component_property_registry.h"

namespace engine {
namespace {

struct VectorProperty {
  std::string_view prefix;
  PropertyKind kind;
};

constexpr std::array<VectorProperty, 3> kVectorProperties{{
    {"localPosition", PropertyKind::LocalPosition},
    {"localEulerAngles", PropertyKind::LocalEulerAngles},
    {"localScale", PropertyKind::LocalScale},
}};
constexpr std::string_view kAxes = "xyz";
constexpr std::string_view kActive = "active";

}  // namespace

std::optional<AnimatedProperty> AnimatedProperty::Parse(std::string_view name) {
  if (name == kActive) return AnimatedProperty{PropertyKind::Active, 0, {}};
  for (const VectorProperty& vector : kVectorProperties) {
    // The length test comes first, so the index on the next line stays in range: "localScale.y"
    // has 12 characters, 10 for the prefix and 2 for ".y".
    const bool hasAxis = name.size() == vector.prefix.size() + 2 && name.starts_with(vector.prefix) &&
                         name[vector.prefix.size()] == '.';
    if (!hasAxis) continue;
    const std::size_t axis = kAxes.find(name.back());
    // A known vector with a wrong axis, such as "localScale.w", ends here and is never looked up
    // in the registry.
    if (axis == std::string_view::npos) return std::nullopt;
    return AnimatedProperty{vector.kind, static_cast<int>(axis), {}};
  }
  if (ComponentPropertyRegistry::IsRegistered(name)) return AnimatedProperty{PropertyKind::Component, 0, std::string(name)};
  return std::nullopt;
}

std::string AnimatedProperty::KnownNames() {
  std::string known;
  for (const VectorProperty& vector : kVectorProperties) known += fmt::format("{0}.x|y|z, ", vector.prefix);
  known += kActive;
  for (const std::string& registered : ComponentPropertyRegistry::names()) known += ", " + registered;
  return known;
}

std::string AnimatedProperty::ToString() const {
  switch (kind) {
    case PropertyKind::Active: return std::string(kActive);
    case PropertyKind::Component: return componentProperty;
    default: break;
  }
  for (const VectorProperty& vector : kVectorProperties)
    if (vector.kind == kind) return fmt::format("{0}.{1}", vector.prefix, kAxes[static_cast<std::size_t>(axis)]);
  return "unknown";
}

}  // namespace engine
