#include "game/shadow/shadow_image.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/graphics/render_texture.h"
#include "engine/log/log.h"
#include "engine/ui/raw_image.h"
#include "game/core/game_manager.h"

namespace game {
namespace {

constexpr float kRestoreDelay = 2.0f;

}  // namespace

void ShadowImage::Awake() {
  rawImage = GetComponent<engine::RawImage>();
  if (rawImage == nullptr) {
    engine::log::Error("ShadowImage '{0}': no RawImage on its object; it has nothing to put back",
                       gameObject().name());
    return;
  }
  initialRenderTexture = rawImage->renderTexture();
  // The image hands out the pixels it shows, not the picture that owns them:
  // a copy of them is what can be shown again.
  const engine::Texture2D* shown = rawImage->mainTexture();
  if (initialRenderTexture == nullptr && shown != nullptr)
    initialTexture = std::make_shared<const engine::Texture2D>(*shown);

  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;  // a panel without a game keeps its texture
  const engine::Ref<ShadowImage> self(this);
  manager->OnGameRestart.Subscribe([self] { return self ? self->OnGameRestart() : engine::Routine(); });
}

engine::Routine ShadowImage::OnGameRestart() {
  // This routine runs on the events' shared host, not on the image.
  const engine::Ref<ShadowImage> self(this);
  co_await engine::WaitForSeconds(kRestoreDelay);
  if (!self || rawImage == nullptr) co_return;
  if (initialRenderTexture != nullptr) {
    rawImage->texture(initialRenderTexture);
  } else {
    rawImage->texture(initialTexture);
  }
}

}  // namespace game
