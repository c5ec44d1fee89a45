// TextForm: how an element reads in logs, and by default how a picked element
// is known in a RandomExhaust's history.
//
//   integers                      -> decimal ("42")
//   strings                       -> themselves
//   pointer to an engine::Object  -> "<name> (<TypeName>)", or "<name>" for a
//                                    type that does not name itself; "null"
//   shared_ptr<const AudioClip>   -> the clip's name; "null"
//
// engine::Object has no virtual type name, so a data-asset type that wants its
// type shown declares one itself:
//   static constexpr std::string_view kTypeName = "ShadowAnimal";
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace engine {
class AudioClip;
}

namespace game {

template <typename T>
concept NamesItsType = requires {
  { T::kTypeName } -> std::convertible_to<std::string_view>;
};

template <std::integral T>
  requires(!std::same_as<T, bool>)
std::string TextForm(T value) {
  return std::to_string(value);
}

inline std::string TextForm(const std::string& text) { return text; }

template <typename T>
  requires std::derived_from<T, engine::Object>
std::string TextForm(const T* object) {
  if (object == nullptr) return "null";
  if constexpr (NamesItsType<T>) {
    return object->name() + " (" + std::string(T::kTypeName) + ")";
  } else {
    return object->name();
  }
}

std::string TextForm(const std::shared_ptr<const engine::AudioClip>& clip);

// TextForm as a function object, for the places that take an id getter.
struct TextFormOf {
  template <typename T>
  std::string operator()(const T& element) const {
    return TextForm(element);
  }
};

}  // namespace game
