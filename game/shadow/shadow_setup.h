// ShadowSetup: where the light, the wall and the shadow camera stand, and the
// sizes of the two shadow renders. The game scene and the figure baker both
// take them from assets/scenes/shadow.json, so that a figure's target
// silhouette is rendered exactly as the player's shadow is.
//
//   lightPosition, wallZ                the point light and the wall plane z = wallZ (world)
//   cameraPosition, cameraRotation      the framing of the wall (Euler degrees)
//   fieldOfView                         vertical, degrees, within (0, 180)
//   lowResWidth × lowResHeight          the render the comparer reads
//   displayWidth × displayHeight        the soft-edged render shown in the small target frame, of the
//                                       same aspect (the wall casts its own shadow on the GPU)
//   targetPictureWidth × targetPictureHeight
//                                       the baked target silhouettes, of the same aspect: they
//                                       are shown only in the small target frame, so they are
//                                       baked far smaller than the wall's render
//   shadowColor, lightColor             [r, g, b, a]; their red channels stand at least
//                                       kMinimumRedContrast apart
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/data/data_error.h"

namespace engine {
class RenderTexture;
class ShadowCamera;
}  // namespace engine

namespace game {

struct ShadowSetup {
  // The comparer calls two pixels different when their red channels are
  // more than GameManager::PIXEL_DIFFERENT_THRESHOLD (0.35) apart; shadow and
  // light must stand well clear of that. The shadow camera is told so too.
  static constexpr float kMinimumRedContrast = 0.5f;

  engine::Vector3 lightPosition{0.0f};
  float wallZ = 0.0f;
  engine::Vector3 cameraPosition{0.0f};
  engine::Vector3 cameraRotation{0.0f};
  float fieldOfView = 60.0f;
  int lowResWidth = 0;
  int lowResHeight = 0;
  int displayWidth = 0;
  int displayHeight = 0;
  int targetPictureWidth = 0;
  int targetPictureHeight = 0;
  engine::Color shadowColor = engine::Color::black;
  engine::Color lightColor = engine::Color::white;

  // The set-up written in `file`; nothing when it cannot be used, with every
  // problem in `errors` (named by `file` as given and the field).
  static std::optional<ShadowSetup> Load(const std::filesystem::path& file, std::vector<engine::DataError>& errors);

  // A light object and a camera object framing the wall, in the scene being
  // built, with the shadow camera on the latter rendering into the targets
  // (not owned, either may be null). The camera is not tagged as the main one.
  engine::ShadowCamera& CreateShadowCamera(engine::RenderTexture* lowResTarget,
                                           engine::RenderTexture* displayTarget) const;
};

}  // namespace game
