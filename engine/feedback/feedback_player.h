// FeedbackPlayer: a named list of feedback effects set up in the scene — a
// shake, a flash, a tap in the hands, a punch of a scale, a push — that play
// together when the game asks. Its name is its object's name:
//
//   FeedbackPlayer& snap = GameObject::Create("Finger Snap").AddComponent<FeedbackPlayer>();
//   snap.Add<CameraShakeEffect>().amplitude = 0.01f;
//   snap.Add<HapticEffect>().impact = HapticImpact::Light;
//   …
//   snap.Play();                             // or FeedbackPlayer::PlayNamed("Finger Snap")
//
// A play runs every effect from its start, each after its own delay; playing
// again while it plays starts it over. Stopping, disabling or destroying the
// player ends its effects at once, each putting back what it changed.
// Animation clips play and stop a player through the events "PlayFeedback"
// and "StopFeedback".
//
// The runtime drives every playing player once a frame, after the animators
// (UpdateAll), on game time, or on real time when timeScaleIndependent is set
// (a feedback that must show while the game is paused). A steady frame
// allocates nothing.
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/feedback/feedback_effect.h"

namespace engine {

class FeedbackPlayer : public Behaviour {
 public:
  FeedbackPlayer();
  // A player's effects point into the scene it was set up in.
  FeedbackPlayer(const FeedbackPlayer&) = delete;
  FeedbackPlayer& operator=(const FeedbackPlayer&) = delete;
  ~FeedbackPlayer() override;

  bool timeScaleIndependent = false;

  // A new effect at the end of the list, to be set up by the caller.
  template <typename Effect>
  Effect& Add();
  const std::vector<std::unique_ptr<FeedbackEffect>>& effects() const { return effects_; }

  // Refused with a warning while disabled or on an inactive object.
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }

  // The enabled player on an active object of that name; nullptr when none.
  static FeedbackPlayer* Find(std::string_view name);
  // Play or stop the player of that name; false, with a warning, when there is none.
  static bool PlayNamed(std::string_view name);
  static bool StopNamed(std::string_view name);

  // Moves every playing player on by this frame's time.
  static void UpdateAll(float deltaTime, float unscaledDeltaTime);

 protected:
  void OnDisable() override;

 private:
  void Advance(float deltaTime);

  std::vector<std::unique_ptr<FeedbackEffect>> effects_;
  bool playing_ = false;
  float elapsed_ = 0.0f;
  std::size_t registryIndex_ = 0;
};

template <typename Effect>
Effect& FeedbackPlayer::Add() {
  static_assert(std::is_base_of_v<FeedbackEffect, Effect>, "a player plays feedback effects");
  auto effect = std::make_unique<Effect>();
  Effect& added = *effect;
  effects_.push_back(std::move(effect));
  return added;
}

}  // namespace engine
