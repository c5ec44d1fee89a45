// Polaroid: the reward card of a finished subject. As the final zoom-out
// begins it pops up with the subject's picture and the stars already earned
// on it; its animation then lights the new star with a burst, plays
// "StickerPop" and slides the sticker book's button in. Once the reward is
// claimed it leaves. The card's look is its animator's: the parameters
// "StarCount", "Appear" and "Disappear", and clips whose key frames call
// InitStars, PopNewStar, ShowStickerbook and HideStickerbook.
//
//   hidden ──final zoom-out, subject below 3 stars──▶ shown ──claim, 0.3 s──▶ hidden
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/routines/routine.h"

namespace engine {
class Animator;
class Image;
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace game {

class ShadowFigure;
class StickerStar;

class Polaroid : public engine::Behaviour {
 public:
  static constexpr const char* STAR_COUNT = "StarCount";
  static constexpr const char* APPEAR = "Appear";
  static constexpr const char* DISAPPEAR = "Disappear";
  static constexpr const char* STICKER_POP_SFX = "StickerPop";
  static constexpr float DISAPPEAR_DELAY = 0.3f;  // seconds after the claim

  // ---- Set by the scene -------------------------------------------------------
  engine::Image* picture = nullptr;
  std::vector<StickerStar*> stars;                    // normally three
  std::vector<engine::ParticleSystem*> starsParticles;  // one burst per star, same order

  // ---- Taken on creation ------------------------------------------------------
  engine::RectTransform* pictureRectTransform = nullptr;
  engine::Animator* animator = nullptr;  // the card's state machine, on the same object

  // The game manager's OnInitFigure listener: the card shows `figure`'s
  // picture, placed and scaled as its subject says.
  void OnInitFigure(ShadowFigure* figure);
  // The game manager's OnAnimationFinished listener: pops the card up at a
  // subject's final figure unless every star is earned, then lets the
  // finish go on a frame later.
  engine::Routine PopUp();

  // ---- Called by the card's animation clips -------------------------------------
  // Places the stars and fills those already earned.
  void InitStars();
  // Fills the star this finish earns and bursts it.
  void PopNewStar();
  // The sticker book's button slides in, not pressable, to show where the
  // sticker goes; and out again.
  void ShowStickerbook();
  void HideStickerbook();

  // The finish screen's OnClaim listener: the card leaves shortly after.
  void OnClaim();

  // Whether the card popped up in this finish and has not been sent away.
  bool isShown() const { return shown_; }

 protected:
  void Awake() override;

 private:
  engine::Routine Disappear_CR();
  void ShowPicture(const ShadowFigure& figure);

  bool shown_ = false;
  // The stored level of the subject's sticker when the card popped up: the
  // stars earned before this finish. The key frames read it rather than the
  // store, which the claim may raise while the card still plays.
  int starCount_ = 0;
};

}  // namespace game
