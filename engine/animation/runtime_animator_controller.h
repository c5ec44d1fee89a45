// RuntimeAnimatorController: what an animator plays. It is either a
// controller (its own state machine and clips) or an override controller
// (another controller's state machine with some of the clips replaced).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class AnimatorController;
class AnimationClip;

class RuntimeAnimatorController {
 public:
  virtual ~RuntimeAnimatorController() = default;
  RuntimeAnimatorController(const RuntimeAnimatorController&) = delete;
  RuntimeAnimatorController& operator=(const RuntimeAnimatorController&) = delete;

  const std::string& name() const { return name_; }
  // The states, transitions and parameters that are played.
  virtual const AnimatorController& stateMachine() const = 0;
  // The clip played in the state at `stateIndex` of stateMachine(); null for a state without one.
  virtual const std::shared_ptr<const AnimationClip>& ClipOf(std::size_t stateIndex) const = 0;

 protected:
  explicit RuntimeAnimatorController(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
};

}  // namespace engine
