/*
 * Stores a gradient's keys in time order and samples them. The setters validate and sort their own
 * copies before moving them into the members, and Evaluate relies on that order for its binary
 * searches. Colour and alpha keys are sampled separately through one template, then joined into a
 * single colour.
 */
#include "engine/math/gradient.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/math/mathf.h"

namespace engine {
namespace {

// The ValueOf and Mix overloads let Sample serve both key types.
Color ValueOf(const GradientColorKey& key) { return key.color; }
float ValueOf(const GradientAlphaKey& key) { return key.alpha; }

Color Mix(const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); }
float Mix(float a, float b, float t) { return LerpUnclamped(a, b, t); }

template <typename Key>
void SortKeys(std::vector<Key>& keys, const char* kind) {
  // Times are checked before sorting because a NaN would break the ordering that std::stable_sort
  // requires.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (!std::isfinite(keys[i].time)) {
      throw std::invalid_argument("Gradient: " + std::string(kind) + " key " + std::to_string(i) + " has time " +
                                  std::to_string(keys[i].time) + "; expected a finite number");
    }
  }
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// `keys` is sorted by time and not empty.
template <typename Key>
auto Sample(const std::vector<Key>& keys, GradientMode mode, float time) {
  const auto before = [](float t, const Key& key) { return t < key.time; };
  const auto after = [](const Key& key, float t) { return key.time < t; };
  if (!(time > keys.front().time)) return ValueOf(keys.front());  // NaN lands here too
  if (time >= keys.back().time) return ValueOf(keys.back());
  // Finds the first key not earlier than time: with keys at 0, 0.5 and 1, a time of 0.2 takes the
  // key at 0.5.
  if (mode == GradientMode::Fixed) return ValueOf(*std::lower_bound(keys.begin(), keys.end(), time, after));
  // front.time < time < back.time, so both neighbours exist.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time, before);
  // Since upper_bound skips keys equal to time, previous is the last of any duplicates and next is
  // strictly later. With keys at 0, 0.5, 0.5 and 1, time 0.5 yields the second 0.5 key.
  const auto previous = std::prev(next);
  return Mix(ValueOf(*previous), ValueOf(*next), InverseLerp(previous->time, next->time, time));
}

}  // namespace

Color Gradient::Evaluate(float time) const {
  Color result = Color::white;
  if (!colorKeys_.empty()) {
    const Color sampled = Sample(colorKeys_, mode, time);
    result = {sampled.r, sampled.g, sampled.b, 1.0f};
  }
  if (!alphaKeys_.empty()) result.a = Sample(alphaKeys_, mode, time);
  return result;
}

void Gradient::colorKeys(std::vector<GradientColorKey> keys) {
  // The sort may throw, so it runs on the parameter and the stored keys stay untouched on failure.
  SortKeys(keys, "colour");
  colorKeys_ = std::move(keys);
}

void Gradient::alphaKeys(std::vector<GradientAlphaKey> keys) {
  SortKeys(keys, "alpha");
  alphaKeys_ = std::move(keys);
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  // Check both before changing either, so a bad alpha key leaves the gradient as it was.
  SortKeys(colors, "colour");
  SortKeys(alphas, "alpha");
  colorKeys_ = std::move(colors);
  alphaKeys_ = std::move(alphas);
}

}  // namespace engine
