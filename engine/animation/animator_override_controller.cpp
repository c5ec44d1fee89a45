/*
 * Resolves the overrides once, in the constructor, into one clip per state of the base, so that
 * ClipOf is a plain lookup by state index.
 */
#include "engine/animation/animator_override_controller.h"

#include <cassert>

#include "engine/animation/animation_clip.h"

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(std::string name, std::shared_ptr<const AnimatorController> base,
                                                       ClipOverrides overrides)
    : RuntimeAnimatorController(std::move(name)), base_(std::move(base)), overrides_(std::move(overrides)) {
  assert(base_ != nullptr && "an override controller overrides some controller");
  for (const AnimatorState& state : base_->states()) {
    // A state without a clip has no name to look up; it takes the end iterator and keeps its null,
    // so clips_ stays parallel to the base's states.
    const auto replaced = state.clip ? overrides_.find(state.clip->name()) : overrides_.end();
    clips_.push_back(replaced != overrides_.end() ? replaced->second : state.clip);
  }
}

const std::shared_ptr<const AnimationClip>& AnimatorOverrideController::ClipOf(std::size_t stateIndex) const {
  assert(stateIndex < clips_.size());
  return clips_[stateIndex];
}

}  // namespace engine
