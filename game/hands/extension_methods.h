// ExtensionMethods: small vector and collection helpers of the hands.
//
//   Planes        VectorProjectionOnPlane, IntersectionVectorPlane
//   Collections   PickRandomElementInList, PickRandomElementInArray, RemoveAt
//   Numbers       Value
#pragma once

#include <cassert>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "engine/random/random.h"

namespace game {

class ExtensionMethods {
 public:
  // `vector` without its part along `planeNormal`. A zero normal is an error
  // (logged) and gives the zero vector.
  static engine::Vector3 VectorProjectionOnPlane(const engine::Vector3& vector, const engine::Vector3& planeNormal);
  // Where the line through `vectorOrigin` along `vectorDirection` meets the
  // plane through `planePoint` with normal `planeNormal`. A line parallel to
  // the plane is an error (logged) and gives the zero vector.
  static engine::Vector3 IntersectionVectorPlane(const engine::Vector3& vectorOrigin,
                                                 const engine::Vector3& vectorDirection,
                                                 const engine::Vector3& planeNormal,
                                                 const engine::Vector3& planePoint);

  // An element at a uniform random index, from the shared generator. The
  // list must not be empty. The array forms take any contiguous array; name
  // the element type when passing one (PickRandomElementInArray<int>(values)).
  template <typename T>
  static T PickRandomElementInList(const std::vector<T>& list) {
    return PickRandomElementInArray<T>(list);
  }
  template <typename T>
  static T PickRandomElementInArray(std::span<const T> array) {
    assert(!array.empty() && "a random pick needs at least one element");
    return array[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(array.size())))];
  }
  // A new array without the element at `index`, which must lie inside `array`.
  template <typename T>
  static std::vector<T> RemoveAt(std::span<const T> array, std::size_t index) {
    assert(index < array.size() && "RemoveAt needs an index inside the array");
    std::vector<T> rest(array.begin(), array.begin() + static_cast<std::ptrdiff_t>(index));
    rest.insert(rest.end(), array.begin() + static_cast<std::ptrdiff_t>(index) + 1, array.end());
    return rest;
  }

  static int Value(bool b) { return b ? 1 : 0; }
};

}  // namespace game
