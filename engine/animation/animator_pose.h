// AnimatorPose: the curves an animator is playing, bound to the objects and
// components under it, and the writing of their values.
//
// Bound alone, a clip writes its own values. In a cross-fade each property
// goes from where the clip faded out of has it (or, when that clip does not
// animate it, from its value as the fade began) toward the clip faded into,
// by the fade's weight. Rotations take the shorter way round; an active flag
// takes the new clip's value at once, since a step cannot be blended.
//
// A curve whose path leads nowhere, or whose object has no component with
// its property, is left out with a warning (once per clip and path). A
// property no playing clip animates keeps its last value.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/core/ref.h"

namespace engine {

class AnimationClip;
class AnimationCurve;
class Component;
class GameObject;
class Transform;
struct ComponentProperty;

class AnimatorPose {
 public:
  // Plays `clip` (null: nothing) on the hierarchy under `root`.
  void Bind(const Transform& root, const AnimationClip* clip);
  // Fades out of `from` into `to` (either may be null), reading now the
  // values of what only `to` animates.
  void BindFade(const Transform& root, const AnimationClip* from, const AnimationClip* to);
  // Writes every bound property: `fromTime` is the time in the clip faded
  // out of, `toTime` in the clip played (or faded into), `weight` the share
  // of the latter. Objects and components destroyed since binding are skipped.
  void Write(float fromTime, float toTime, float weight) const;

 private:
  struct Channel {
    GameObject* object = nullptr;  // for grouping the writes to one object; read through `target`
    Ref<GameObject> target;
    Ref<Component> component;                     // PropertyKind::Component only
    const ComponentProperty* property = nullptr;  // PropertyKind::Component only
    PropertyKind kind = PropertyKind::LocalPosition;
    int axis = 0;
    const AnimationCurve* from = nullptr;  // the curve faded out of, if it animates this
    const AnimationCurve* to = nullptr;    // the curve played or faded into, if it animates this
    float startValue = 0.0f;               // the value when the fade began, when `from` is null
    std::size_t group = 0;                 // channels of one object share it; groups keep the clips' order

    bool SameTarget(const Channel& other) const;
  };

  std::vector<Channel> Resolve(const Transform& root, const AnimationClip& clip);
  void SortForWriting();

  std::vector<Channel> channels_;
  std::set<std::string> reported_;  // "clip\npath" of the curves already warned about
};

}  // namespace engine
