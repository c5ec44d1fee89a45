// RandomUtils: draws of distinct random values, from an interval or from a
// list, on the shared engine generator. A caller that seeds engine::Random
// first gets the same draw again.
//
// The list draws know elements by an id (a string): elements with the same id
// count as one, and `excluding` names ids that must not be drawn.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/random/random.h"
#include "game/core/text_form.h"

namespace game {

class RandomUtils {
 public:
  // nbValues different integers of [min, max), in draw order; empty for
  // nbValues <= 0. nullopt, with an error logged, when the interval holds
  // fewer than nbValues integers.
  static std::optional<std::vector<int>> RandomDifferentValues(int nbValues, int min, int max);

  // nbValues elements with different ids, none of them excluded, in draw
  // order; empty for nbValues <= 0. nullopt, with an error logged, when the
  // list cannot give that many.
  template <typename T, typename IdGetter = TextFormOf>
  static std::optional<std::vector<T>> RandomDifferentValuesInList(int nbValues, const std::vector<T>& elements,
                                                                   const std::vector<std::string>& excluding = {},
                                                                   const IdGetter& idGetter = {});

  // One element whose id is not excluded; T{} when there is none.
  template <typename T, typename IdGetter = TextFormOf>
  static T RandomValueInListExcluding(const std::vector<T>& elements, const std::vector<std::string>& excluding,
                                      const IdGetter& idGetter = {});

  // Any element; T{} for an empty list.
  template <typename T>
  static T PickRandomElement(const std::vector<T>& elements);

 private:
  static void ReportListTooSmall();

  template <typename T, typename IdGetter>
  static bool HasDistinctEligible(const std::vector<T>& elements, const std::unordered_set<std::string>& excluded,
                                  const IdGetter& idGetter, int needed);
};

template <typename T, typename IdGetter>
std::optional<std::vector<T>> RandomUtils::RandomDifferentValuesInList(int nbValues, const std::vector<T>& elements,
                                                                       const std::vector<std::string>& excluding,
                                                                       const IdGetter& idGetter) {
  const auto size = static_cast<std::ptrdiff_t>(elements.size());
  if (size - static_cast<std::ptrdiff_t>(excluding.size()) < nbValues) {
    ReportListTooSmall();
    return std::nullopt;
  }
  const std::unordered_set<std::string> excluded(excluding.begin(), excluding.end());
  // Repeated elements, or excluded ids that the list does not hold, pass the
  // size check above yet can leave too few candidates: the rejection loop
  // below would then never end. Counting draws nothing from the generator,
  // so the draws stay those of the plain loop.
  if (!HasDistinctEligible(elements, excluded, idGetter, nbValues)) {
    ReportListTooSmall();
    return std::nullopt;
  }

  std::vector<T> picked;
  std::unordered_set<std::string> pickedIds;
  while (std::ssize(picked) < nbValues) {
    const T* candidate = nullptr;
    std::string id;
    do {
      candidate = &elements[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(size)))];
      id = idGetter(*candidate);
    } while (pickedIds.contains(id) || excluded.contains(id));
    pickedIds.insert(std::move(id));
    picked.push_back(*candidate);
  }
  return picked;
}

template <typename T, typename IdGetter>
T RandomUtils::RandomValueInListExcluding(const std::vector<T>& elements, const std::vector<std::string>& excluding,
                                          const IdGetter& idGetter) {
  const std::optional<std::vector<T>> drawn = RandomDifferentValuesInList(1, elements, excluding, idGetter);
  if (!drawn || drawn->empty()) return T{};
  return drawn->front();
}

template <typename T>
T RandomUtils::PickRandomElement(const std::vector<T>& elements) {
  if (elements.empty()) return T{};
  return elements[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(elements.size())))];
}

template <typename T, typename IdGetter>
bool RandomUtils::HasDistinctEligible(const std::vector<T>& elements, const std::unordered_set<std::string>& excluded,
                                      const IdGetter& idGetter, int needed) {
  if (needed <= 0) return true;
  std::unordered_set<std::string> eligible;
  for (const T& element : elements) {
    std::string id = idGetter(element);
    if (!excluded.contains(id)) eligible.insert(std::move(id));
    if (std::ssize(eligible) >= needed) return true;  // enough found: the usual case stops early
  }
  return false;
}

}  // namespace game
