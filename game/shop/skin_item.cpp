/*
 * Keeps a shop item's look in step with its skin. Init binds the skin, the setters store the
 * unlocked and selected flags, and the skin manager's event unlocks the item whose skin it names.
 * State changes end in Tint, which works out the colours afresh from the stored flags. A highlight
 * is only passed through to Tint and never stored, so the next state change removes it.
 */
#include "game/shop/skin_item.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/skins/skin.h"
#include "game/skins/skin_hand_vip.h"
#include "game/skins/skin_manager.h"

namespace game {

engine::Color SkinItem::StateDependantColor::GetColor(bool unlocked, bool selected, bool hilighted) const {
  // The order decides between flags that are set together: an item both selected and locked gets
  // colorLocked.
  if (hilighted) return colorHilighted;
  if (!unlocked) return colorLocked;
  if (selected) return colorSelected;
  return colorUnlocked;
}

void SkinItem::Awake() {
  const engine::Ref<SkinItem> self(this);
  if (auto* button = GetComponent<engine::Button>()) {
    button->onClick.Subscribe([self] {
      if (self) self->OnClick();
    });
  }
  SetUnlocked(false);
  if (SkinManager* manager = SkinManager::instance()) {
    manager->OnSkinUnlocked.Subscribe([self](const Skin* skin) {
      if (self) self->OnSkinUnlocked(skin);
    });
  }
}

// Progress is not followed by an event here, so the mask is filled again each time the item is
// enabled.
void SkinItem::OnEnable() { UpdateProgress(); }

void SkinItem::Init(const Skin& skin) {
  _skin = &skin;
  for (engine::Image* image : previewImgs) image->sprite = skin.preview;
  if (starsLabel != nullptr) {
    const auto* vip = dynamic_cast<const SkinHandVIP*>(&skin);
    starsLabel->text = vip != nullptr ? fmt::format("{0} stars", vip->starsToUnlock) : std::string();
  }
  UpdateProgress();
}

void SkinItem::SetUnlocked(bool unlocked) {
  _isUnlocked = unlocked;
  Tint(false);
}

void SkinItem::SetSelected(bool selected) {
  _isSelected = selected;
  Tint(false);
}

void SkinItem::SetHilighted(bool hilighted) { Tint(hilighted); }

void SkinItem::Tint(bool hilighted) {
  for (const StateDependantColor& entry : stateDependantColors)
    if (entry._img != nullptr) entry._img->color = entry.GetColor(_isUnlocked, _isSelected, hilighted);
  if (starsLabel != nullptr) starsLabel->enabled(!_isUnlocked);
}

void SkinItem::UpdateProgress() {
  // Before Init the skin is null and the cast gives null too, so an early OnEnable leaves the mask
  // alone.
  const auto* vip = dynamic_cast<const SkinHandVIP*>(_skin);
  if (revealMask == nullptr || vip == nullptr) return;
  revealMask->fillAmount(std::clamp(vip->GetUnlockProgress(), 0.0f, 1.0f));
}

void SkinItem::UnlockAnim() {
  if (unlockParticles != nullptr) unlockParticles->Play();
}

void SkinItem::OnClick() {
  if (!_isUnlocked || _skin == nullptr) return;
  if (SkinManager* manager = SkinManager::instance()) manager->SelectSkin(*_skin);
}

void SkinItem::OnSkinUnlocked(const Skin* skin) {
  // Skins are matched by address, so the event must carry the same object that Init received. That
  // object must outlive the item, which keeps only a pointer.
  if (skin != nullptr && skin == _skin) SetUnlocked(true);
}

// A copied item starts with pointers to its template's parts. Mapping them makes the copy tint and
// fill its own images; the skin is left out because Init sets it.
void SkinItem::RemapReferences(const engine::ObjectRemap& remap) {
  for (engine::Image*& image : previewImgs) image = remap.Map(image);
  unlockParticles = remap.Map(unlockParticles);
  for (StateDependantColor& entry : stateDependantColors) entry._img = remap.Map(entry._img);
  revealMask = remap.Map(revealMask);
  starsLabel = remap.Map(starsLabel);
}

}  // namespace game
