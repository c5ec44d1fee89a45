// CircleController: one on-screen circle that the player drags with one
// finger; it drives one fingertip of one hand (the hand turns the circle's
// screen position into the fingertip's IK target every frame).
//
// Circles are screen-space objects: the x and y of their transform's
// position are the circle's screen position in pixels, z is carried along
// (the depth of its fingertip after a reset, 0 while dragged).
//
// A held circle follows its touch with the grab offset kept, pushes circles
// of lower priority aside so that none overlap, keeps its centre on the
// screen, shows its held colour, and taps the player's hand on grab and
// release. It carries its number, so that colour is never the only thing
// telling the circles apart. The controller manager (UIManager) hands touches to the circles
// and decides when they appear, bump and validate.
//
// Sections: grabbing · every frame · animations and validation.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/input/touch.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class CircleController : public engine::Behaviour {
 public:
  // The circle's radius, as a share of the screen height.
  static constexpr float RADIUS = 0.05f;

  // ---- Settings (set by the scene) --------------------------------------------
  // Of two touching circles the one with the lower priority gives way.
  int priority = 0;
  // The circle's picture, tinted with the idle or the held colour. A circle
  // without one (a test double) simply shows no colour.
  engine::Image* dotsImg = nullptr;
  // The bursts of a normal and of a perfect validation; either may be unset.
  engine::ParticleSystem* validateNormalParticle = nullptr;
  engine::ParticleSystem* validatePerfectParticle = nullptr;
  engine::Color touchOffColor = engine::Color::black;  // idle; replaced by SetIdleColor
  engine::Color touchOnColor = engine::Color::white;   // held, and validating
  // Shows the circle's number; may be unset.
  engine::Text* numberLbl = nullptr;

  int FingerId() const { return fingerId; }
  int Priority() const { return priority; }
  bool IsBeingMoved() const { return fingerId >= 0; }
  // Grabbed since it last appeared.
  bool HasBeenMoved() const { return _hasBeenMoved; }
  void HasBeenMoved(bool value) { _hasBeenMoved = value; }

  // ---- Grabbing -------------------------------------------------------------------
  // The touch `t` grabs the circle, keeping the offset between them.
  void Bind(const engine::Touch& t);
  // The holding touch has ended.
  void Unbind();
  // Whether the screen point lies on the circle (the distance counts z too).
  bool Contains(const engine::Vector3& pos) const;
  void SetIdleColor(const engine::Color& color);
  // 1, 2, 3 … as the controller manager counts the figure's circles; 0 for
  // a circle the figure does not use, which shows no number.
  int number() const { return number_; }
  void SetNumber(int number);

  // ---- Every frame ------------------------------------------------------------------
  // The circle that gives way to another is put exactly two radii from it.
  void ResolveCollisions();
  // Clamps the centre into the screen rectangle taken when the first circle woke.
  void ResolveOutOfScreen();

  // ---- Animations and validation ------------------------------------------------------
  // Enables the circle, puts every circle back on its fingertip, shows this
  // one and pops it in.
  void Appear();
  // Breathes in and out until StopBump.
  void Bump();
  // Completes every running animation of the circle at once, then sets its scale back to 1.
  void StopBump();
  // Shrinks the circle away and plays its burst, the perfect one when
  // `perfect` (its fingertip snapped exactly onto its target), which also
  // brings the praise. A circle validates at most once per appearance: a
  // disabled one ignores this.
  virtual void Validate(bool perfect);
  // Praise where this circle stands.
  void ShowPerfectLabel();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowColor(const engine::Color& color) const;
  // The clamping rectangle is read from the screen once, by the first circle to wake.
  static void TakeScreenRectOnce();
  static void ForgetScreenRect() { screenRectTaken_ = false; }

  int fingerId = -1;    // the holding touch, −1 when free
  int touchIndex = -1;  // where that touch was last found in the frame's touch list
  engine::Vector2 offset{0.0f};
  bool _hasBeenMoved = false;
  int number_ = 0;

  static inline float minX = 0.0f;
  static inline float maxX = 0.0f;
  static inline float minY = 0.0f;
  static inline float maxY = 0.0f;
  static inline bool screenRectTaken_ = false;
};

}  // namespace game
