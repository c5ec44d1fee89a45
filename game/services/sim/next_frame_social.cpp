/*
 * Collects the callbacks given to Init and runs them together, in the order given, from one
 * coroutine on the next frame.
 */
#include "game/services/sim/next_frame_social.h"

#include <utility>

#include "engine/log/log.h"

namespace game::sim {

void NextFrameSocial::Init(std::function<void()> onInitComplete) {
  if (onInitComplete) onInitComplete_.push_back(std::move(onInitComplete));
  if (initializing_) return;
  initializing_ = true;
  StartCoroutine(CompleteInit_CR());
}

engine::Routine NextFrameSocial::CompleteInit_CR() {
  co_await engine::NextFrame{};
  initialized_ = true;
  initializing_ = false;
  // The list is emptied before the calls, so a callback may call Init again and is answered a
  // frame later.
  for (const auto& callback : std::exchange(onInitComplete_, {})) callback();
}

void NextFrameSocial::ActivateApp() {
  ++activations_;
  engine::log::Info("Social: app activated");
}

}  // namespace game::sim
