// RandomExhaust<T>: picks elements at random from a list while keeping away
// from the ones picked most recently, and remembers its picks across launches
// in stored settings. Figure selection uses it so that the player does not
// meet the same subject again soon.
//
// Elements are known in the history by an id (idGetter; the element's text
// form unless told otherwise). The history, oldest first, is stored under
// persistencyKey as the ids joined with "," (no key: nothing is stored), so an
// id must not be empty nor hold a ",": such a pick is refused with an error.
//
// Sections: history helpers · the picker · definitions.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/text/split_join.h"
#include "game/core/exclusion_mode.h"
#include "game/core/random_utils.h"
#include "game/core/text_form.h"

namespace game {

// ============================================================================
// History helpers (the parts that do not depend on T)
// ============================================================================
namespace pick_history {

// "{ a ; b }", and "{  }" for no texts: how lists read in the picker's logs.
std::string Braced(const std::vector<std::string>& texts);
// Whether `id` can enter the history; logs an error naming it when not.
bool CanRecord(const std::string& id);
// Writes the newest `maxSize` ids under `key`.
void Store(const std::string& key, const std::vector<std::string>& ids, int maxSize);
// The ids stored under `key`, oldest first; none when the key is absent.
std::vector<std::string> Load(const std::string& key);

}  // namespace pick_history

// ============================================================================
// The picker
// ============================================================================
template <typename T>
class RandomExhaust {
 public:
  using IdGetter = std::function<std::string(const T&)>;

  static constexpr int DEFAULT_MAX_SIZE_SAVED = 30;

  // Not persistent, nothing to pick from yet.
  RandomExhaust() = default;
  // As below, with ExclusionMode::FixedRandomizedElmts.
  RandomExhaust(std::vector<T> elements, int exclusionCount, std::string key, int maxSaved,
                std::optional<std::vector<T>> firsts = std::nullopt, IdGetter ids = nullptr);
  // The arguments set list, exclusionMode, exclusionNumber, persistencyKey,
  // maxSizeSaved, firstToPick and idGetter (the text form when missing); the
  // stored history is then loaded when the key is not empty.
  RandomExhaust(std::vector<T> elements, ExclusionMode mode, int exclusionCount, std::string key, int maxSaved,
                std::optional<std::vector<T>> firsts = std::nullopt, IdGetter ids = nullptr);
  virtual ~RandomExhaust() = default;

  RandomExhaust(const RandomExhaust&) = default;
  RandomExhaust& operator=(const RandomExhaust&) = default;
  RandomExhaust(RandomExhaust&&) = default;
  RandomExhaust& operator=(RandomExhaust&&) = default;

  std::vector<T> list;                        // what the draw picks from
  std::optional<std::vector<T>> firstToPick;  // handed out in order before any draw
  std::vector<std::string> lastPicked;        // ids, oldest first
  ExclusionMode exclusionMode = ExclusionMode::FixedRandomizedElmts;
  int exclusionNumber = 1;
  int maxSizeSaved = DEFAULT_MAX_SIZE_SAVED;  // the longest history kept
  IdGetter idGetter = TextFormOf{};
  std::string persistencyKey;  // empty: the history is not stored

  bool persistent() const { return !persistencyKey.empty(); }
  // How many recently picked elements the draw keeps out; at least one
  // element of the list always stays open.
  int nbToExclude() const;
  // The ids kept out of the next draw: the newest distinct ids of the history
  // that an element of the list still has, at most nbToExclude() of them.
  std::vector<std::string> excluded() const;

  // These change the list only; the history stays as it is.
  void Add(T element);
  void AddRange(const std::vector<T>& elements);
  void Remove(const T& element);
  // Refused with an error when the range leaves the list.
  void RemoveRange(int index, int count);
  void UpdateList(std::vector<T> elements);

  // The next element of firstToPick while the history is shorter than it,
  // else a draw from the list away from excluded(). An empty list gives T{}
  // (the draw logs why) and records nothing. `saveAsPicked` records the pick.
  T Pick(bool saveAsPicked);
  // Appends the element's id to the history, drops the oldest beyond
  // maxSizeSaved, and stores the history when persistent.
  void AddToPickedList(const T& element);

 protected:
  virtual void SaveExcludingList();
  virtual void LoadExcludingList();

 private:
  std::optional<T> NextFirstToPick() const;
  std::optional<T> PickAtRandom() const;
};

// ============================================================================
// Definitions
// ============================================================================
template <typename T>
RandomExhaust<T>::RandomExhaust(std::vector<T> elements, int exclusionCount, std::string key, int maxSaved,
                                std::optional<std::vector<T>> firsts, IdGetter ids)
    : RandomExhaust(std::move(elements), ExclusionMode::FixedRandomizedElmts, exclusionCount, std::move(key),
                    maxSaved, std::move(firsts), std::move(ids)) {}

template <typename T>
RandomExhaust<T>::RandomExhaust(std::vector<T> elements, ExclusionMode mode, int exclusionCount, std::string key,
                                int maxSaved, std::optional<std::vector<T>> firsts, IdGetter ids)
    : list(std::move(elements)),
      firstToPick(std::move(firsts)),
      exclusionMode(mode),
      exclusionNumber(exclusionCount),
      maxSizeSaved(maxSaved),
      idGetter(ids ? std::move(ids) : IdGetter(TextFormOf{})),
      persistencyKey(std::move(key)) {
  if (persistent()) LoadExcludingList();
}

template <typename T>
int RandomExhaust<T>::nbToExclude() const {
  const int size = static_cast<int>(list.size());
  const int wanted = exclusionMode == ExclusionMode::FixedRandomizedElmts ? size - exclusionNumber : exclusionNumber;
  return std::max(0, std::min(size - 1, wanted));
}

template <typename T>
std::vector<std::string> RandomExhaust<T>::excluded() const {
  const auto count = static_cast<std::size_t>(nbToExclude());
  std::unordered_set<std::string> listIds;
  for (const T& element : list) listIds.insert(idGetter(element));

  std::vector<std::string> ids;
  for (auto id = lastPicked.rbegin(); id != lastPicked.rend() && ids.size() < count; ++id) {
    if (!listIds.contains(*id)) continue;
    if (std::find(ids.begin(), ids.end(), *id) != ids.end()) continue;
    ids.push_back(*id);
  }
  return ids;
}

template <typename T>
void RandomExhaust<T>::Add(T element) {
  list.push_back(std::move(element));
}

template <typename T>
void RandomExhaust<T>::AddRange(const std::vector<T>& elements) {
  list.insert(list.end(), elements.begin(), elements.end());
}

template <typename T>
void RandomExhaust<T>::Remove(const T& element) {
  const auto found = std::find(list.begin(), list.end(), element);
  if (found != list.end()) list.erase(found);
}

template <typename T>
void RandomExhaust<T>::RemoveRange(int index, int count) {
  const int size = static_cast<int>(list.size());
  if (index < 0 || count < 0 || count > size - index) {
    engine::log::Error("RemoveRange({0}, {1}) reaches outside a list of {2} elements; nothing removed", index, count,
                       size);
    return;
  }
  list.erase(list.begin() + index, list.begin() + index + count);
}

template <typename T>
void RandomExhaust<T>::UpdateList(std::vector<T> elements) {
  list = std::move(elements);
}

template <typename T>
T RandomExhaust<T>::Pick(bool saveAsPicked) {
  std::optional<T> picked = NextFirstToPick();
  if (!picked) picked = PickAtRandom();
  if (!picked) return T{};
  if (saveAsPicked) AddToPickedList(*picked);
  return *std::move(picked);
}

template <typename T>
void RandomExhaust<T>::AddToPickedList(const T& element) {
  std::string id = idGetter(element);
  if (!pick_history::CanRecord(id)) return;
  lastPicked.push_back(std::move(id));
  // A negative maximum keeps nothing, like zero.
  const auto keep = static_cast<std::size_t>(std::max(0, maxSizeSaved));
  if (lastPicked.size() > keep) {
    lastPicked.erase(lastPicked.begin(), lastPicked.end() - static_cast<std::ptrdiff_t>(keep));
  }
  if (persistent()) SaveExcludingList();
}

template <typename T>
void RandomExhaust<T>::SaveExcludingList() {
  pick_history::Store(persistencyKey, lastPicked, maxSizeSaved);
}

template <typename T>
void RandomExhaust<T>::LoadExcludingList() {
  lastPicked = pick_history::Load(persistencyKey);
  engine::log::Info("Loaded lastedPicked list: {0}", pick_history::Braced(lastPicked));
}

template <typename T>
std::optional<T> RandomExhaust<T>::NextFirstToPick() const {
  if (!firstToPick || lastPicked.size() >= firstToPick->size()) return std::nullopt;
  const T& element = (*firstToPick)[lastPicked.size()];
  engine::log::Info("Pick element: {0} as firstToPick [{1}]", TextForm(element), lastPicked.size());
  return element;
}

template <typename T>
std::optional<T> RandomExhaust<T>::PickAtRandom() const {
  const std::vector<std::string> excludedIds = excluded();
  const std::optional<std::vector<T>> drawn = RandomUtils::RandomDifferentValuesInList(1, list, excludedIds, idGetter);
  if (!drawn || drawn->empty()) return std::nullopt;

  std::vector<std::string> listTexts;
  listTexts.reserve(list.size());
  for (const T& element : list) listTexts.push_back(TextForm(element));
  engine::log::Info("Pick element: {0} \nAmong: {1} \nExcluding: {2} \nLastPicked: {{ {3} }}\n",
                    TextForm(drawn->front()), pick_history::Braced(listTexts), pick_history::Braced(excludedIds),
                    engine::Join(lastPicked, " ; "));
  return drawn->front();
}

}  // namespace game
