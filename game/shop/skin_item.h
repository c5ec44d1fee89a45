// SkinItem: one skin in a shop list, a button showing the skin's preview. Its
// look follows the skin's state: the images of `stateDependantColors` are
// tinted locked, unlocked, selected or, while the lottery passes over it,
// highlighted. A tap on an unlocked item selects its skin; a tap on a locked
// one does nothing. A VIP skin's item reveals its preview as the player's
// stars near the skin's threshold.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class Skin;

class SkinItem : public engine::Behaviour {
 public:
  // An image tinted by the item's state.
  class StateDependantColor {
   public:
    StateDependantColor() = default;
    explicit StateDependantColor(engine::Image* img) : _img(img) {}

    engine::Image* img() const { return _img; }

    engine::Color colorSelected{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    engine::Color colorUnlocked{0.0f, 0.0f, 1.0f, 1.0f};
    engine::Color colorLocked{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color colorHilighted{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    // A highlight shows over every state; then locked, selected, unlocked.
    engine::Color GetColor(bool unlocked, bool selected, bool hilighted) const;

   private:
    friend class SkinItem;
    engine::Image* _img = nullptr;
  };

  SkinItem() = default;
  // A copy has the same parts and settings: the list copies its template.
  SkinItem(const SkinItem& other) = default;

  // ---- Set by the scene -------------------------------------------------------
  std::vector<engine::Image*> previewImgs;  // each shows the skin's preview
  engine::ParticleSystem* unlockParticles = nullptr;
  std::vector<StateDependantColor> stateDependantColors;
  engine::Image* revealMask = nullptr;  // optional: filled by a VIP skin's progress
  // Optional: a VIP skin's "<n> stars", the count that unlocks it, shown while it is locked.
  engine::Text* starsLabel = nullptr;

  bool IsUnlocked() const { return _isUnlocked; }
  bool IsSelected() const { return _isSelected; }
  const Skin* skin() const { return _skin; }

  // Shows `skin`.
  void Init(const Skin& skin);
  void SetUnlocked(bool unlocked);
  void SetSelected(bool selected);
  // Tints as highlighted or not, keeping the state.
  void SetHilighted(bool hilighted);
  // Fills the reveal mask with a VIP skin's progress, clamped to [0, 1].
  void UpdateProgress();
  // The burst of the item won by the lottery.
  void UnlockAnim();
  // The item's tap: selects the skin when it is unlocked.
  void OnClick();
  // The skin manager's listener.
  void OnSkinUnlocked(const Skin* skin);

  void RemapReferences(const engine::ObjectRemap& remap) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Tint(bool hilighted);

  const Skin* _skin = nullptr;
  bool _isUnlocked = false;
  bool _isSelected = false;
};

}  // namespace game
