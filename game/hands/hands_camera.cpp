#include "game/hands/hands_camera.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/mathf.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/game_manager.h"

namespace game {

engine::Routine HandsCamera::OnFigureFinished(bool /*final*/) { co_await engine::NextFrame{}; }

engine::Routine HandsCamera::OnGameRestart() {
  // This routine runs on the events' shared host, not on the camera.
  const engine::Ref<HandsCamera> self(this);
  co_await engine::WaitForSeconds(RESTART_PAN_DELAY);
  if (!self) co_return;
  engine::Transform* const view = &transform();
  // The pan carries the view on to the next level; once it is over the camera
  // is back where play happens, at x 0, in one step.
  engine::Tweens::MoveX(*view, RESTART_PAN_X, RESTART_PAN_DURATION)
      .SetEase(engine::Ease::InOutQuad)
      .OnComplete([view] {
        engine::Vector3 position = view->position();
        position.x = 0.0f;
        view->position(position);
      });
}

float HandsCamera::FieldOfViewFor(float framedDegrees, float aspect) {
  if (!(aspect > 0.0f) || aspect >= FRAMED_ASPECT) return framedDegrees;
  const float halfHeight = std::tan(framedDegrees * 0.5f * engine::Deg2Rad) * FRAMED_ASPECT / aspect;
  return 2.0f * std::atan(halfHeight) * engine::Rad2Deg;
}

void HandsCamera::Update() {
  if (cam != nullptr) cam->fieldOfView = FieldOfViewFor(framedFieldOfView_, cam->aspect());
}

void HandsCamera::OnAwake() {
  cam = GetComponent<engine::Camera>();
  if (cam != nullptr) framedFieldOfView_ = cam->fieldOfView;
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;
  const engine::Ref<HandsCamera> self(this);
  manager->OnFigureFinished.Subscribe(
      [self](bool final) { return self ? self->OnFigureFinished(final) : engine::Routine(); });
  manager->OnGameRestart.Subscribe([self] { return self ? self->OnGameRestart() : engine::Routine(); });
}

}  // namespace game
