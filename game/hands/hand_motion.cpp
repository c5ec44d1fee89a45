#include "game/hands/hand_motion.h"

#include <string>

#include "engine/animation/component_property_registry.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/euler.h"
#include "game/core/game_manager.h"
#include "game/hands/hand_character.h"

namespace game {
namespace {

constexpr std::array<const char*, kFingerCount> kFingerNames{"thumb", "index", "middle", "ring", "pinkie"};

// The properties the shadow animations' clips write.
const bool kPropertiesRegistered = [] {
  using Registry = engine::ComponentPropertyRegistry;
  for (int axis = 0; axis < 3; ++axis) {
    const std::string name = std::string("motion.wrist") + "XYZ"[axis];
    Registry::Register<HandMotion>(
        name, [axis](const HandMotion& m) { return m.wristTurn[axis]; },
        [axis](HandMotion& m, float degrees) { m.wristTurn[axis] = degrees; });
  }
  for (std::size_t f = 0; f < kFingerNames.size(); ++f) {
    Registry::Register<HandMotion>(
        std::string("motion.") + kFingerNames[f] + "Curl", [f](const HandMotion& m) { return m.curl[f]; },
        [f](HandMotion& m, float metres) { m.curl[f] = metres; });
    Registry::Register<HandMotion>(
        std::string("motion.") + kFingerNames[f] + "Spread", [f](const HandMotion& m) { return m.spread[f]; },
        [f](HandMotion& m, float metres) { m.spread[f] = metres; });
  }
  return true;
}();

}  // namespace

// The right hand's shapes are the left's with the palm's y negated: a turn
// about the palm's x or z runs the other way in the mirror, one about y does not.
engine::Quaternion HandMotion::WristTurnInHandFrame(const engine::Vector3& degrees) const {
  const bool mirrored = hand != nullptr && hand->handSide() == HandSide::Right;
  const engine::Vector3 turn = mirrored ? engine::Vector3(-degrees.x, degrees.y, -degrees.z) : degrees;
  const engine::Quaternion inPalm = engine::EulerToQuaternion(turn);
  const engine::Quaternion palmTurn = palm->localRotation();
  return palmTurn * inPalm * glm::inverse(palmTurn);
}

// The palm faces along its +x, and the fingers curl toward it; they swing
// sideways along its y, the other way round in the right hand's mirror.
engine::Vector3 HandMotion::TipShiftInHandFrame(float curlMetres, float spreadMetres) const {
  const bool mirrored = hand != nullptr && hand->handSide() == HandSide::Right;
  return palm->localRotation() * engine::Vector3(curlMetres, mirrored ? -spreadMetres : spreadMetres, 0.0f);
}

void HandMotion::Apply() {
  if (hand == nullptr || palm == nullptr) return;
  if (wristTurn != appliedWristTurn_) {
    engine::Transform& wrist = transform();
    wrist.localRotation(wrist.localRotation() * glm::inverse(WristTurnInHandFrame(appliedWristTurn_)) *
                        WristTurnInHandFrame(wristTurn));
    appliedWristTurn_ = wristTurn;
  }
  for (std::size_t f = 0; f < curl.size(); ++f) {
    if (curl[f] == appliedCurl_[f] && spread[f] == appliedSpread_[f]) continue;
    if (engine::Transform* target = hand->rigTips[f].target) {
      target->localPosition(target->localPosition() +
                            TipShiftInHandFrame(curl[f] - appliedCurl_[f], spread[f] - appliedSpread_[f]));
    }
    appliedCurl_[f] = curl[f];
    appliedSpread_[f] = spread[f];
  }
}

void HandMotion::Settle() {
  wristTurn = engine::Vector3(0.0f);
  curl.fill(0.0f);
  spread.fill(0.0f);
  Apply();
}

engine::Routine HandMotion::OnGameRestart() {
  Settle();
  co_await engine::NextFrame{};
}

void HandMotion::Awake() {
  (void)kPropertiesRegistered;
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;
  const engine::Ref<HandMotion> self(this);
  manager->OnGameRestart.Subscribe([self] { return self ? self->OnGameRestart() : engine::Routine(); });
}

}  // namespace game
