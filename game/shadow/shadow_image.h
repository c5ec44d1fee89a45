// ShadowImage: a projector panel's texture picture. Whatever the finish of a
// figure puts in it, two seconds after a game restart it shows again what it
// showed when the scene was built.
#pragma once

#include <memory>

#include "engine/graphics/texture2d.h"
#include "engine/routines/routine.h"
#include "game/shadow/shadow_projector_component.h"

namespace engine {
class RawImage;
class RenderTexture;
}  // namespace engine

namespace game {

class ShadowImage : public ShadowProjectorComponent {
 public:
  // The texture picture on the same object, taken on creation.
  engine::RawImage* rawImage = nullptr;
  // What rawImage showed at creation: a camera's live render, or a picture.
  const engine::RenderTexture* initialRenderTexture = nullptr;
  std::shared_ptr<const engine::Texture2D> initialTexture;

  // The game manager's restart listener: waits 2 s, then puts the initial texture back.
  engine::Routine OnGameRestart();

 protected:
  void Awake() override;
};

}  // namespace game
