// PackProgressionBar: the road from pack to pack. One marker per pack
// (PackProgressionLevel, copied from a template) stands along a slider at
// the pack's place, the first at 0 and the last at 1; the fill stands for
// the levels played (one star a level) and lights each marker it reaches.
// The bar keeps its current point under its own pivot, so the scene can
// hold that point still while the road moves under it.
//
// The bar starts transparent: what shows it, and when it runs
// UpdateProgress or raises OnBarShow, is the scene's to decide.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/events/event.h"
#include "engine/math/color.h"
#include "engine/routines/routine.h"

namespace engine {
class CanvasGroup;
class Slider;
}  // namespace engine

namespace game {

class PackProgressionLevel;
class ShadowPack;

class PackProgressionBar : public engine::Behaviour {
 public:
  static constexpr float FILL_DURATION = 2.0f;      // seconds of the fill toward the next level
  static constexpr float PROGRESS_HOLD = 2.3f;      // seconds UpdateProgress lasts, from its start
  static constexpr float NEW_PACK_HOLD = 1.0f;      // and this much longer when a pack opens
  static constexpr float RESTART_HOLD = 0.5f;       // seconds the bar holds the game's restart

  // ---- Set by the scene -------------------------------------------------------
  PackProgressionLevel* packTemplate = nullptr;  // copied once per pack; the template itself stays hidden

  // ---- Taken on creation ------------------------------------------------------
  // The game manager's packs in increasing starsToUnlock (a sorted copy).
  std::vector<ShadowPack*> packs;
  engine::CanvasGroup* canvasGroup = nullptr;  // added when missing
  engine::Slider* slider = nullptr;            // among the bar's children

  engine::Event<float> OnValueChanged;
  // Lights the marker standing at that value, with its burst.
  engine::Event<float> OnBarShow;

  // The colour of the slider's fill, which reached markers take.
  engine::Color sliderFillColor() const;

  float GetValue() const;
  // The fill at `value`, the bar's pivot at (value, 0.5); raises OnValueChanged.
  void SetValue(float value);
  // The fill for a player at `levelIndex` levels played: between the
  // markers of the last pack opened and the next, as far as the levels go.
  // 0 below the first pack and with fewer than two packs, 1 from the last
  // pack's threshold on.
  float GetValueForLevel(int levelIndex) const;
  // The place of the pack at `packIndex`: the first at 0, the last at 1
  // (0 for all with fewer than two packs).
  float PosFromPackIndex(int packIndex) const;
  // Whether the level being finished opens a pack.
  bool IsUnlockingNewPack() const;
  // Fills the bar toward the level being finished, then holds a moment
  // (longer when a pack opens).
  engine::Routine UpdateProgress();
  // Builds the markers, one per pack.
  void Init();

 protected:
  void Awake() override;
  void Start() override;

 private:
  static engine::Routine HoldRestart();
};

}  // namespace game
