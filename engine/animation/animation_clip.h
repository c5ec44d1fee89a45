// AnimationClip: curves over properties of an object and its children, and
// events at moments of the clip. A clip is shared by every animator that
// plays it and never changes once made.
//
// Time in a state runs on from 0 without end; a looping clip repeats every
// `length` seconds, a clip that does not loop holds its last pose. An event at
// time e of a looping clip happens at e, length + e, 2 length + e, ...: one at
// 0 happens as the state begins and again at every wrap, one at `length` at
// every wrap only.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_curve.h"
#include "engine/animation/animation_event.h"

namespace engine {

struct CurveBinding {
  std::string path;  // "Arm/Forearm" below the animator's object; empty for the object itself
  AnimatedProperty property;
  AnimationCurve curve;
};

class AnimationClip {
 public:
  struct Definition {
    std::string name;
    float length = 1.0f;  // seconds, more than 0
    bool loop = false;
    std::vector<CurveBinding> curves;
    std::vector<AnimationEvent> events;  // any order; kept sorted by time
  };

  // Curves on the active flag are made steps whatever their keys say: an
  // object is on or off, never half of it.
  explicit AnimationClip(Definition definition);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool isLooping() const { return loop_; }
  const std::vector<CurveBinding>& curves() const { return curves_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

  // Where in the clip a state stands after `stateTime` seconds.
  float ClipTime(double stateTime) const;
  // Appends to `found`, in the order they happen, the events that happen
  // after state time `from` (or at it, with `includeFrom`) up to and at `to`.
  void CollectEvents(double from, double to, bool includeFrom, std::vector<const AnimationEvent*>& found) const;

 private:
  std::string name_;
  float length_;
  bool loop_;
  std::vector<CurveBinding> curves_;
  std::vector<AnimationEvent> events_;
};

}  // namespace engine
