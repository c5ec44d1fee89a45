/*
 * Shows one pack on the progression bar and reacts to the bar's two events. As the fill moves, the
 * marker swells when the value is exactly its position and takes the reached look once the value
 * is past it; OnBarShow at its position gives the same look with particles and sets validated,
 * after which both events are ignored.
 */
#include "game/stickerbook/pack_progression_level.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/shadow_pack.h"
#include "game/stickerbook/pack_progression_bar.h"

namespace game {

void PackProgressionLevel::Init(const ShadowPack* pack, PackProgressionBar& bar) {
  rectTransform = &engine::RectTransform::Of(gameObject());
  // One more than the stars needed: a pack that opens at 9 stars shows 10.
  if (pack != nullptr && index != nullptr) index->text = std::to_string(pack->starsToUnlock + 1);
  if (icon != nullptr) {
    if (pack == nullptr) {
      icon->enabled(false);
    } else {
      icon->sprite = pack->packIcon;
    }
  }
  // Read once here, so a later change of the fill's colour does not reach the marker.
  validatedColor = bar.sliderFillColor();
  // The bar keeps these handlers, so each checks the Ref in case the marker has been destroyed.
  const engine::Ref<PackProgressionLevel> self(this);
  bar.OnValueChanged.Subscribe([self](float value) {
    if (self) self->OnValueChanged(value);
  });
  bar.OnBarShow.Subscribe([self](float value) {
    if (self) self->OnBarShow(value);
  });
}

float PackProgressionLevel::position() const { return rectTransform != nullptr ? rectTransform->anchorMin().x : 0.0f; }

void PackProgressionLevel::OnValueChanged(float value) {
  if (validated) return;
  // Until validated is set this runs again for every further value, which only sets the same look
  // once more.
  if (value > position()) {
    ShowReached();
  } else if (value == position()) {
    if (dot != nullptr) engine::Tweens::Scale(dot->transform(), REACHED_SCALE, REACHED_SCALE_DURATION);
    if (icon != nullptr) engine::Tweens::Scale(icon->transform(), REACHED_SCALE, REACHED_SCALE_DURATION);
  }
}

void PackProgressionLevel::OnBarShow(float value) {
  // Exact comparison works because GetValueForLevel returns a marker's own position when the level
  // is on its threshold.
  if (validated || value != position()) return;
  ShowReached();
  if (particles != nullptr) particles->Play(/*withChildren=*/true);
  validated = true;
}

void PackProgressionLevel::ShowReached() {
  for (engine::Image* image : {dot, icon}) {
    if (image == nullptr) continue;
    engine::Tweens::Kill(&image->transform());  // a swell still under way would undo the scale
    image->transform().localScale(engine::Vector3(1.0f));
    image->color = validatedColor;
  }
  if (index != nullptr) index->color = validatedColor;
  if (lockImg != nullptr) lockImg->enabled(false);
}

// Turns the references copied from the template into the copy's own parts; otherwise the markers
// would all colour the template. rectTransform is not among them because Init sets it on each
// copy.
void PackProgressionLevel::RemapReferences(const engine::ObjectRemap& remap) {
  dot = remap.Map(dot);
  icon = remap.Map(icon);
  index = remap.Map(index);
  particles = remap.Map(particles);
  lockImg = remap.Map(lockImg);
}

}  // namespace game
