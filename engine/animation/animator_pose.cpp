/*
 * Turns the curves of one or two clips into a flat list of channels and writes their values to the
 * hierarchy. Binding resolves paths and properties once, pairs up the curves of a fade, and sorts
 * the list; Write then only evaluates and stores. Write depends on that sorting, because it takes
 * neighbouring channels of one vector as a single write. Channels point at curves inside the
 * clips, so the clips must outlive the binding.
 */
#include "engine/animation/animator_pose.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/animation/component_property_registry.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

bool IsVector(PropertyKind kind) {
  return kind == PropertyKind::LocalPosition || kind == PropertyKind::LocalEulerAngles ||
         kind == PropertyKind::LocalScale;
}

Vector3 ReadVector(const Transform& transform, PropertyKind kind) {
  switch (kind) {
    case PropertyKind::LocalPosition: return transform.localPosition();
    case PropertyKind::LocalEulerAngles: return transform.localEulerAngles();
    default: return transform.localScale();
  }
}

void WriteVector(Transform& transform, PropertyKind kind, const Vector3& value) {
  switch (kind) {
    case PropertyKind::LocalPosition: transform.localPosition(value); break;
    case PropertyKind::LocalEulerAngles: transform.localEulerAngles(value); break;
    default: transform.localScale(value); break;
  }
}

// Components are tried in the object's own order and the first that has the property wins; `owner`
// is set only when one is found.
const ComponentProperty* FindProperty(const GameObject& object, std::string_view name, Component*& owner) {
  for (const auto& component : object.components()) {
    if (const ComponentProperty* property = ComponentPropertyRegistry::Find(name, *component)) {
      owner = component.get();
      return property;
    }
  }
  return nullptr;
}

}  // namespace

// Comparing `property` by address works because the registry keeps each entry at a fixed place. It
// is null for the kinds that are not component properties, so there the object, kind and axis
// decide.
bool AnimatorPose::Channel::SameTarget(const Channel& other) const {
  return object == other.object && kind == other.kind && axis == other.axis && property == other.property;
}

// These channels have no `from` and a startValue of 0, so Write needs a weight of 1 to give the
// clip's own values; a smaller weight would blend numeric properties up from 0.
void AnimatorPose::Bind(const Transform& root, const AnimationClip* clip) {
  channels_ = clip ? Resolve(root, *clip) : std::vector<Channel>{};
  SortForWriting();
}

void AnimatorPose::BindFade(const Transform& root, const AnimationClip* from, const AnimationClip* to) {
  std::vector<Channel> outgoing = from ? Resolve(root, *from) : std::vector<Channel>{};
  // Resolve puts each curve in `to`; here it moves to `from`, and the null left in `to` marks a
  // property that the new clip has not claimed.
  for (Channel& channel : outgoing) channel.from = std::exchange(channel.to, nullptr);
  channels_ = to ? Resolve(root, *to) : std::vector<Channel>{};
  for (Channel& incoming : channels_) {
    const auto match = std::find_if(outgoing.begin(), outgoing.end(),
                                    [&](const Channel& out) { return out.SameTarget(incoming); });
    if (match != outgoing.end()) {
      incoming.from = match->from;
      // Taking matched channels out leaves in `outgoing` just those that only the old clip
      // animates, so no property is written by both lists.
      outgoing.erase(match);
      continue;
    }
    const GameObject& object = *incoming.target;
    switch (incoming.kind) {
      case PropertyKind::Active: incoming.startValue = object.activeSelf() ? 1.0f : 0.0f; break;
      case PropertyKind::Component: incoming.startValue = incoming.property->get(*incoming.component); break;
      default:
        // The current value is read one axis at a time, as each channel blends a single number.
        incoming.startValue = ReadVector(object.transform(), incoming.kind)[incoming.axis];
        break;
    }
  }
  // The leftovers have no `to`, so for the length of the fade they follow the old clip at full
  // strength, whatever the weight.
  channels_.insert(channels_.end(), outgoing.begin(), outgoing.end());
  SortForWriting();
}

void AnimatorPose::Write(float fromTime, float toTime, float weight) const {
  const auto valueOf = [&](const Channel& channel) {
    const float start = channel.from ? channel.from->Evaluate(fromTime) : channel.startValue;
    if (channel.to == nullptr) return start;
    const float end = channel.to->Evaluate(toTime);
    // At full weight the end value is returned as it is, without passing through the blend's
    // arithmetic.
    if (weight >= 1.0f || channel.kind == PropertyKind::Active) return end;
    // Halfway from 350 to 10 degrees, LerpAngle has turned 10 degrees forward through the 20
    // between them, where a plain Lerp would give 180.
    return channel.kind == PropertyKind::LocalEulerAngles ? LerpAngle(start, end, weight) : Lerp(start, end, weight);
  };
  for (std::size_t first = 0; first < channels_.size();) {
    const Channel& channel = channels_[first];
    // The axes of one vector of one object are written together, so that
    // Euler angles are turned into a rotation once, with all three known.
    std::size_t end = first + 1;
    if (IsVector(channel.kind)) {
      // Sorting has made these channels adjacent: curves for x, y and z of one position give a run
      // of three and a single write.
      while (end < channels_.size() && channels_[end].object == channel.object && channels_[end].kind == channel.kind)
        ++end;
    }
    GameObject* const object = channel.target.get();
    if (object == nullptr) {
      first = end;
      continue;
    }
    if (IsVector(channel.kind)) {
      // Starting from the current vector keeps the axes without a curve: a clip that moves only x
      // leaves y and z as they are.
      Vector3 value = ReadVector(object->transform(), channel.kind);
      for (std::size_t i = first; i < end; ++i) value[channels_[i].axis] = valueOf(channels_[i]);
      WriteVector(object->transform(), channel.kind, value);
    } else if (channel.kind == PropertyKind::Active) {
      const bool active = valueOf(channel) >= 0.5f;
      // SetActive is called on a change only, not again at each write while the flag stays the
      // same.
      if (object->activeSelf() != active) object->SetActive(active);
    } else if (Component* const component = channel.component.get()) {
      channel.property->set(*component, valueOf(channel));
    }
    first = end;
  }
}

// Returns the channels in the order of the clip's curves, each with its curve in `to`; a curve
// that cannot be bound is skipped and the rest still play.
std::vector<AnimatorPose::Channel> AnimatorPose::Resolve(const Transform& root, const AnimationClip& clip) {
  std::vector<Channel> channels;
  const std::string& rootName = root.gameObject().name();
  for (const CurveBinding& binding : clip.curves()) {
    const Transform* const target = binding.path.empty() ? &root : root.Find(binding.path);
    const auto reportOnce = [&](std::string_view why) {
      // The key leaves out the property, so a second missing property on the same path of the same
      // clip gives no further warning. The set is kept across binds, so replaying a clip does not
      // repeat its warnings.
      if (!reported_.insert(clip.name() + '\n' + binding.path).second) return;
      log::Warning("Animator on \"{0}\": clip \"{1}\" animates \"{2}\", {3}; that curve is left out", rootName,
                   clip.name(), binding.path, why);
    };
    if (target == nullptr) {
      reportOnce("which is not found below it");
      continue;
    }
    Channel channel;
    channel.object = &target->gameObject();
    channel.target = channel.object;
    channel.kind = binding.property.kind;
    channel.axis = binding.property.axis;
    channel.to = &binding.curve;
    if (channel.kind == PropertyKind::Component) {
      Component* owner = nullptr;
      channel.property = FindProperty(*channel.object, binding.property.componentProperty, owner);
      if (channel.property == nullptr) {
        reportOnce(fmt::format("which has no component with the property \"{0}\"", binding.property.componentProperty));
        continue;
      }
      channel.component = owner;
    }
    channels.push_back(std::move(channel));
  }
  return channels;
}

void AnimatorPose::SortForWriting() {
  // Objects keep the order in which the clips first name them, so that the
  // hooks an active flag sets off run in the same order on every run.
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    // A channel starts as its own group and takes over that of the first earlier channel on the
    // same object: objects A, B, A get groups 0, 1, 0 and sort as A, A, B.
    channels_[i].group = i;
    for (std::size_t earlier = 0; earlier < i; ++earlier) {
      if (channels_[earlier].object == channels_[i].object) {
        channels_[i].group = channels_[earlier].group;
        break;
      }
    }
  }
  // Kind before axis keeps the axes of one vector side by side for Write. The sort is stable so
  // that channels equal in all three, such as several component properties with the same axis,
  // stay in clip order.
  std::stable_sort(channels_.begin(), channels_.end(), [](const Channel& a, const Channel& b) {
    if (a.group != b.group) return a.group < b.group;
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.axis < b.axis;
  });
}

}  // namespace engine
