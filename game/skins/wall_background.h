// WallBackground: the wall behind the shadow shows the background of the pack
// being played, either the pack's picture or a wash of the pack's colour; the
// A/B test "BG" decides once per player which of the two styles it is. When
// the pack changes (a second after a level restarts, or at once when the
// player plays a pack from the sticker book) the new background slides down
// over the old one in 1.5 s, then takes its place.
//
// Each wall of `walls` is drawn in two layers (engine::WallSurface): its base
// layer shows the background, its foreground layer the one sliding in, whose
// position p (GetForegroundPosY) is in wall heights: 1 hidden just above the
// wall, 0 covering it.
//
// A pick made while a slide runs is weighed against the background sliding
// in, not the one underneath, and takes over the slide from where the layer
// stands, so the last pick is the one that stays.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/static_reset.h"
#include "engine/events/subscriber_list.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/routines/routine.h"
#include "game/core/mono_singleton.h"

namespace engine {
class WallSurface;
}

namespace game {

class GameManager;
class ShadowPack;

class WallBackground : public MonoSingleton<WallBackground> {
 public:
  static constexpr const char* AB_TEST_BACKGROUNDS_KEY = "BG";
  static constexpr float TRANSITION_DURATION = 1.5f;  // seconds the slide takes
  static constexpr float RESTART_DELAY = 1.0f;        // seconds after a restart
  static constexpr float HIDDEN_POS_Y = 1.0f;         // the sliding layer just above the wall
  static constexpr float COVERING_POS_Y = 0.0f;       // the sliding layer over the whole wall
  // Two colours closer than this (the sum of the squares of the channels'
  // differences) are one colour.
  static constexpr float SAME_COLOR_EPSILON = 1e-10f;
  // How far a pack's colour is washed toward white on the wall: the packs'
  // colours are mid-dark, and the shadow must stay as legible on the wash as
  // on a plain wall.
  static constexpr float COLOR_WASH = 0.6f;

  // The style the A/B test chose: true, washes of the packs' colours; false,
  // the packs' pictures.
  static inline bool colorBackgrounds = false;
  static void ResetStatics() { colorBackgrounds = false; }

  // ---- Set by the scene -------------------------------------------------------
  std::vector<engine::WallSurface*> walls;
  // The backgrounds the debug menu offers.
  std::vector<std::shared_ptr<const engine::Sprite>> backgrounds;

  // ---- State --------------------------------------------------------------------
  // What the walls' base layers show now; none: the plain colour.
  std::shared_ptr<const engine::Sprite> currentSprite;
  engine::Color currentColor = engine::Color::white;

  // The background of the current figure's pack. With `transition` it slides
  // in over TRANSITION_DURATION; without, it shows at once. `level` is the
  // game manager's level counter; the pick does not depend on it. Nothing
  // changes when it is the background shown (or sliding in) already, nor
  // when there is no current figure or it belongs to no pack.
  void PickBackground(int level, bool transition);
  float GetForegroundPosY() const { return foregroundPosY_; }
  void SetForegroundPosY(float posY);

  // The game manager's OnGameRestart listener: a new pick, with its slide,
  // RESTART_DELAY after the restart.
  engine::Routine OnGameRestart();
  // The sticker book's OnPackSelected listener: a new pick at once, of the
  // pack the game manager has just moved to.
  void OnPackSelected(ShadowPack* pack);

  // ---- Debug ----------------------------------------------------------------------
  const std::vector<std::shared_ptr<const engine::Sprite>>& Debug_Backgrounds() const { return backgrounds; }
  // Shows `sprite` on the walls' base layers, leaving their colours and the
  // current background as they are.
  void Debug_SetBackground(const std::shared_ptr<const engine::Sprite>& sprite);

 protected:
  void OnAwake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct Background {
    std::shared_ptr<const engine::Sprite> sprite;
    engine::Color color = engine::Color::white;
    bool operator==(const Background& other) const;
  };

  // The background of the current figure's pack in the chosen style; none
  // without a current figure in a pack.
  std::optional<Background> Selected() const;
  void InitBackgroundsTest();
  engine::Routine StartRoutine();
  // The walls' base layers show `background`, and it is the current one.
  void ShowBackground(const Background& background);
  void SlideIn(const Background& background);

  // The background sliding in, while a slide runs.
  std::optional<Background> sliding_;
  float foregroundPosY_ = HIDDEN_POS_Y;
  engine::Ref<GameManager> manager_;
  engine::Subscription gameRestart_;
  engine::Subscription packSelected_;
  static inline const bool registered_ = (engine::StaticReset::Register(&ResetStatics), true);
};

}  // namespace game
