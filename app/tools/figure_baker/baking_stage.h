// BakingStage: the game's two hands between the shadow light and the wall, in
// a headless scene of their own, as the game scene stands them: the rig
// builder's hands, the main camera at the figures' default framing and the
// shadow camera of the shared set-up. It turns a figure recipe into the
// figure's setting by posing the real rig, and renders the shadow of a
// setting through the game's own path (the hands' instant init, the finger
// IK, the shadow camera), so that a perfectly placed hand matches its target.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include "app/tools/figure_baker/figure_recipe.h"
#include "engine/graphics/render_texture.h"
#include "engine/data/data_error.h"
#include "game/content/figure_setting.h"
#include "game/shadow/shadow_setup.h"

namespace engine {
class ShadowCamera;
}
namespace game {
class Hands;
}

namespace tools {

// Which fingertips of each hand (by HandSide, then by finger) a render puts on
// the target pose; the others stand where the figure starts them.
using FingersOnTarget = std::array<std::bitset<game::kFingerCount>, 2>;

class BakingStage {
 public:
  // The shadow pictures a render paints besides the low-resolution one.
  enum class Picture {
    None,
    Target,  // at the size the target silhouettes are shown at
    Wall,    // at the size of the wall's render, detailed enough for stickers
  };

  static FingersOnTarget AllFingers();
  static FingersOnTarget NoFinger() { return {}; }

  // Resets the engine's runtime and builds the stage; the runtime is reset
  // again when the stage goes.
  explicit BakingStage(const game::ShadowSetup& setup);
  ~BakingStage();
  BakingStage(const BakingStage&) = delete;
  BakingStage& operator=(const BakingStage&) = delete;

  // Both arms as `recipe` sets them, with the target and start poses read
  // from the posed rig; nothing when the recipe cannot be posed, with each
  // problem in `errors`, named by the recipe's file and field.
  std::optional<game::FigureSetting> PoseFigure(const FigureRecipe& recipe, std::vector<engine::DataError>& errors);

  // Renders the shadow of `setting` as the figure starts (the controllable
  // fingertips on the start pose), with the IK targets of `onTarget` moved to
  // the target pose: once the IK has solved, at low resolution and in
  // `picture`.
  void Render(const game::FigureSetting& setting, const FingersOnTarget& onTarget, Picture picture);
  const engine::RenderTexture& lowRes() const { return lowRes_; }
  const engine::RenderTexture& target() const { return target_; }
  const engine::RenderTexture& wall() const { return wall_; }
  // How far each fingertip is from `setting`'s target pose after a Render of
  // AllFingers(), in metres: the most any finger misses by.
  float LargestMissOfTargetPose(const game::FigureSetting& setting) const;

 private:
  engine::RenderTexture lowRes_;
  engine::RenderTexture target_;
  engine::RenderTexture wall_;
  game::Hands* hands_ = nullptr;
  // Renders only when asked, not on every step.
  engine::ShadowCamera* shadowCamera_ = nullptr;
};

}  // namespace tools
