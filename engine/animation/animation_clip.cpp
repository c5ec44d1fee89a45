/*
 * Prepares a clip's curves and events once, then answers questions about state time without
 * changing anything. ClipTime maps the endless state time into the clip, and CollectEvents finds
 * the events inside a span of it, returning pointers into the clip's own list, which are valid
 * only while the clip lives.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {
namespace {

AnimationCurve AsSteps(const AnimationCurve& curve) {
  std::vector<Keyframe> keys = curve.keys();
  for (Keyframe& key : keys) key.interpolation = KeyInterpolation::Constant;
  return AnimationCurve(std::move(keys));
}

}  // namespace

AnimationClip::AnimationClip(Definition definition)
    : name_(std::move(definition.name)),
      length_(definition.length),
      loop_(definition.loop),
      curves_(std::move(definition.curves)),
      events_(std::move(definition.events)) {
  assert(length_ > 0.0f && "a clip lasts some time");
  for (CurveBinding& binding : curves_)
    if (binding.property.kind == PropertyKind::Active) binding.curve = AsSteps(binding.curve);
  // A stable sort keeps events at the same time in the order they were given.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

float AnimationClip::ClipTime(double stateTime) const {
  // With length 2, state time 5 gives 1 in a looping clip and 2 in one that holds its end.
  if (loop_) return static_cast<float>(std::fmod(stateTime, static_cast<double>(length_)));
  return static_cast<float>(std::min(stateTime, static_cast<double>(length_)));
}

void AnimationClip::CollectEvents(double from, double to, bool includeFrom,
                                  std::vector<const AnimationEvent*>& found) const {
  if (events_.empty() || to < from) return;
  const double length = length_;
  if (!loop_) {
    // Past the end both bounds equal the length, so an event standing there is not found again
    // every frame, unless `includeFrom` is set.
    from = std::min(from, length);
    to = std::min(to, length);
  }
  const auto happens = [&](double at) { return (at > from || (includeFrom && at == from)) && at <= to; };
  // Every pass of the clip that the span touches, so a long frame loses none.
  const double firstPass = loop_ ? std::floor(from / length) : 0.0;
  // With length 2 and a span from 1.5 to 4.5, passes 0 to 2 are tried; an event at 0.5 is found at
  // 2.5 and 4.5.
  const double lastPass = loop_ ? std::floor(to / length) : 0.0;
  for (double pass = firstPass; pass <= lastPass; pass += 1.0) {
    for (const AnimationEvent& event : events_)
      if (happens(pass * length + event.time)) found.push_back(&event);
  }
}

}  // namespace engine
