/*
 * Keeps the players in one registry and drives the playing ones from UpdateAll. Play rewinds the
 * effects and advances them by zero; after that UpdateAll adds each frame's time to elapsed_, the
 * one clock all effects of a player read, until none is still running and playing_ drops. The
 * static functions search the same registry by name.
 */
#include "engine/feedback/feedback_player.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace engine {
namespace {

// Every player in creation order; nullptr where one was destroyed, until the
// next frame closes the hole.
struct Registry {
  std::vector<FeedbackPlayer*> players;
  bool hasHoles = false;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

// The operations clips may call on a player's object.
const bool kAnimationEventsRegistered = [] {
  AnimationEventRegistry::Register<FeedbackPlayer>("PlayFeedback", &FeedbackPlayer::Play);
  AnimationEventRegistry::Register<FeedbackPlayer>("StopFeedback", &FeedbackPlayer::Stop);
  return true;
}();

}  // namespace

FeedbackPlayer::FeedbackPlayer() {
  (void)kAnimationEventsRegistered;
  // The size before the push is the slot this player takes.
  registryIndex_ = registry().players.size();
  registry().players.push_back(this);
}

FeedbackPlayer::~FeedbackPlayer() {
  // A scene dropped whole skips OnDisable: nothing may stay shaken or lit.
  Stop();
  auto& players = registry().players;
  if (registryIndex_ < players.size() && players[registryIndex_] == this) {
    // Emptying the slot instead of erasing it keeps the other players' indices right, even when a
    // player is destroyed during UpdateAll's loop.
    players[registryIndex_] = nullptr;
    registry().hasHoles = true;
  }
}

void FeedbackPlayer::Play() {
  if (!isActiveAndEnabled()) {
    log::Warning("FeedbackPlayer '{0}': cannot play while disabled or on an inactive object", gameObject().name());
    return;
  }
  // Ends effects still under way first, so a restarted scale punch captures the original scale,
  // not the punched one.
  for (const auto& effect : effects_) effect->Reset();
  playing_ = true;
  elapsed_ = 0.0f;
  // Effects due at once (a tap, a push) happen now, not a frame late.
  Advance(0.0f);
}

void FeedbackPlayer::Stop() {
  if (!playing_) return;
  playing_ = false;
  for (const auto& effect : effects_) effect->Reset();
}

void FeedbackPlayer::OnDisable() { Stop(); }

void FeedbackPlayer::Advance(float deltaTime) {
  elapsed_ += deltaTime;
  bool running = false;
  // The call stands left of the or: reversed, one running effect would keep the later ones from
  // advancing.
  for (const auto& effect : effects_) running = effect->Advance(elapsed_) || running;
  playing_ = running;
}

FeedbackPlayer* FeedbackPlayer::Find(std::string_view name) {
  // Creation order decides between enabled players of the same name.
  for (FeedbackPlayer* player : registry().players)
    if (player != nullptr && player->isActiveAndEnabled() && player->gameObject().name() == name) return player;
  return nullptr;
}

bool FeedbackPlayer::PlayNamed(std::string_view name) {
  FeedbackPlayer* const player = Find(name);
  if (player == nullptr) {
    log::Warning("FeedbackPlayer: no enabled player named '{0}' to play", name);
    return false;
  }
  player->Play();
  return true;
}

bool FeedbackPlayer::StopNamed(std::string_view name) {
  FeedbackPlayer* const player = Find(name);
  if (player == nullptr) {
    log::Warning("FeedbackPlayer: no enabled player named '{0}' to stop", name);
    return false;
  }
  player->Stop();
  return true;
}

void FeedbackPlayer::UpdateAll(float deltaTime, float unscaledDeltaTime) {
  Registry& all = registry();
  if (all.hasHoles) {
    std::erase(all.players, nullptr);
    // Closing holes shifts the later players: {A, null, B} moves B from index 2 to 1.
    for (std::size_t i = 0; i < all.players.size(); ++i) all.players[i]->registryIndex_ = i;
    all.hasHoles = false;
  }
  // Indexed, since a player created during the loop can reallocate the vector; the newcomer is
  // reached in this same pass.
  for (std::size_t i = 0; i < all.players.size(); ++i) {
    FeedbackPlayer* const player = all.players[i];
    if (player != nullptr && player->playing_)
      player->Advance(player->timeScaleIndependent ? unscaledDeltaTime : deltaTime);
  }
}

}  // namespace engine
