/*
 * Announces a pack once, when one of its figures first comes up after level 0. Awake subscribes to
 * the game manager's figure event, OnInitFigure decides whether the pack is new, and LaunchAnim
 * fills in the banner and triggers its animation. The memory of what was announced lies in the
 * stored settings, under one key per pack.
 */
#include "game/screens/final_level_intro.h"

#include <fmt/format.h>

#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/content/shadow_animal.h"
#include "game/content/shadow_figure.h"
#include "game/content/shadow_pack.h"
#include "game/core/game_manager.h"

namespace game {

std::string FinalLevelIntro::PackAlreadyPlayedKey(const ShadowPack& pack) {
  return fmt::format("{0}-{1}", PACK_ALREADY_PLAYED_KEY, pack.id);
}

// Missing pieces are logged but do not stop the subscription, as LaunchAnim checks each before
// use. Without a game manager at this moment, the banner hears of no figures.
void FinalLevelIntro::Awake() {
  animator = GetComponent<engine::Animator>();
  const std::string& name = gameObject().name();
  if (animator == nullptr)
    engine::log::Error("FinalLevelIntro '{0}': no Animator on its object; the banner cannot play", name);
  if (label == nullptr || image == nullptr)
    engine::log::Error("FinalLevelIntro '{0}': label or image is not set; the banner shows no category", name);
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;
  const engine::Ref<FinalLevelIntro> self(this);
  manager->OnInitFigure.Subscribe([self](ShadowFigure* figure) {
    if (self) self->OnInitFigure(figure);
  });
}

void FinalLevelIntro::OnInitFigure(ShadowFigure* figure) {
  GameManager* manager = GameManager::instance();
  // The very first level is the game's own introduction, not a category's.
  if (manager == nullptr || manager->currentLevel() == 0) return;
  // A null figure, a figure without an animal and an animal without a pack all end up as a null
  // pack.
  const ShadowPack* pack = figure != nullptr && figure->animal != nullptr ? figure->animal->pack : nullptr;
  if (pack == nullptr) {
    engine::log::Error("FinalLevelIntro: figure '{0}' belongs to no pack; no category to announce",
                       figure != nullptr ? figure->name() : "none");
    return;
  }
  const std::string key = PackAlreadyPlayedKey(*pack);
  if (engine::StoredSettings::GetInt(key, 0) != 0) return;
  StartCoroutine(LaunchAnim(fmt::format(NEW_CATEGORY_TEXT, pack->packName), pack->packIcon));
  // Set as the banner starts, not when it ends, so another figure of the pack arriving within the
  // 0.75 second delay does not start it again. Level 0 returns earlier and leaves its pack
  // unmarked.
  engine::StoredSettings::SetInt(key, 1);
}

// Takes its arguments by value because the routine goes on after the caller's temporaries are
// gone.
engine::Routine FinalLevelIntro::LaunchAnim(std::string text, std::shared_ptr<const engine::Sprite> icon) {
  if (label != nullptr) label->text = std::move(text);
  if (image != nullptr) image->sprite = std::move(icon);
  co_await engine::WaitForSeconds(ANIMATION_DELAY);
  if (animator != nullptr) animator->SetTrigger(FINAL_LEVEL_STARTED);
}

// The animator is not mapped, as Awake takes it from the object itself.
void FinalLevelIntro::RemapReferences(const engine::ObjectRemap& remap) {
  label = remap.Map(label);
  image = remap.Map(image);
}

}  // namespace game
