/*
 * Builds one marker per pack along a slider and turns a number of levels played into a point on
 * it. Init sorts the packs and places the markers, and PosFromPackIndex and GetValueForLevel both
 * rely on that order. Every change of the fill, set at once in Start or tweened in UpdateProgress,
 * goes through SetValue, whose event tells the markers how far the bar has come.
 */
#include "game/stickerbook/pack_progression_bar.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/content/shadow_pack.h"
#include "game/core/game_manager.h"
#include "game/stickerbook/pack_progression_level.h"

namespace game {

void PackProgressionBar::Awake() {
  canvasGroup = GetComponent<engine::CanvasGroup>();
  if (canvasGroup == nullptr) canvasGroup = &gameObject().AddComponent<engine::CanvasGroup>();
  slider = gameObject().GetComponentInChildren<engine::Slider>(/*includeInactive=*/true);
  if (slider == nullptr)
    engine::log::Error("PackProgressionBar '{0}': no Slider among its children; the bar shows no fill",
                       gameObject().name());
  // The markers subscribe to OnValueChanged in here, so it has to run before Start raises the
  // first value.
  Init();
  // The handler captures nothing and HoldRestart is static, so it does not depend on this bar
  // still existing when a restart comes.
  if (GameManager* manager = GameManager::instance())
    manager->OnGameRestart.Subscribe([] { return HoldRestart(); });
}

void PackProgressionBar::Start() {
  canvasGroup->alpha(0.0f);
  if (GameManager* manager = GameManager::instance()) SetValue(GetValueForLevel(manager->currentLevel()));
}

void PackProgressionBar::Init() {
  const GameManager* manager = GameManager::instance();
  packs = manager != nullptr ? manager->GetAllPacks() : std::vector<ShadowPack*>{};
  // The places along the bar follow the stars each pack needs, whatever
  // order the content lists them in.
  std::stable_sort(packs.begin(), packs.end(),
                   [](const ShadowPack* a, const ShadowPack* b) { return a->starsToUnlock < b->starsToUnlock; });
  if (packTemplate == nullptr) {
    engine::log::Error("PackProgressionBar '{0}': packTemplate is not set; the bar shows no pack",
                       gameObject().name());
    return;
  }
  // Each call adds a full set of markers to the bar, so a second call would double them.
  for (std::size_t i = 0; i < packs.size(); ++i) {
    engine::GameObject& copy = engine::Instantiate(packTemplate->gameObject(), &transform());
    copy.SetActive(true);
    // Five packs stand at 0, 0.25, 0.5, 0.75 and 1. With both anchors on one point the marker
    // keeps its place on a bar of any width, and it later reads this x back as its position.
    const engine::Vector2 anchor(PosFromPackIndex(static_cast<int>(i)), 0.5f);
    engine::RectTransform& place = engine::RectTransform::Of(copy);
    place.anchorMin(anchor);
    place.anchorMax(anchor);
    copy.GetComponent<PackProgressionLevel>()->Init(packs[i], *this);
  }
}

engine::Routine PackProgressionBar::HoldRestart() { co_await engine::WaitForSeconds(RESTART_HOLD); }

engine::Color PackProgressionBar::sliderFillColor() const {
  const engine::RectTransform* fill = slider != nullptr ? slider->fillRect() : nullptr;
  const engine::Image* image = fill != nullptr ? fill->GetComponent<engine::Image>() : nullptr;
  return image != nullptr ? image->color : engine::Color::white;
}

float PackProgressionBar::GetValue() const { return slider != nullptr ? slider->value() : 0.0f; }

void PackProgressionBar::SetValue(float value) {
  if (slider != nullptr) slider->value(value);
  engine::RectTransform::Of(gameObject()).pivot(engine::Vector2(value, 0.5f));
  OnValueChanged.Raise(value);
}

float PackProgressionBar::PosFromPackIndex(int packIndex) const {
  // A single pack would make the divisor below 0.
  if (packs.size() < 2) return 0.0f;
  return static_cast<float>(packIndex) / static_cast<float>(packs.size() - 1);
}

// With thresholds 0, 10 and 30, level 15 lies between the second and third pack: t is 5 / 20 =
// 0.25, and the value goes from 0.5 a quarter of the way to 1, which is 0.625.
float PackProgressionBar::GetValueForLevel(int levelIndex) const {
  if (packs.size() < 2) return 0.0f;
  const auto next = std::find_if(packs.begin(), packs.end(),
                                 [levelIndex](const ShadowPack* pack) { return pack->starsToUnlock > levelIndex; });
  if (next == packs.end()) return 1.0f;  // every pack is open: the road is done
  if (next == packs.begin()) return 0.0f;  // not even the first pack is open
  const int p = static_cast<int>(next - packs.begin());
  const ShadowPack& opened = *packs[static_cast<std::size_t>(p - 1)];
  // The opened pack needs at most levelIndex stars and the next one more, so the two thresholds
  // differ even where packs share one. On a threshold t is 0 and the value is exactly that
  // marker's position.
  const float t = engine::InverseLerp(static_cast<float>(opened.starsToUnlock),
                                             static_cast<float>((*next)->starsToUnlock), static_cast<float>(levelIndex));
  return engine::Lerp(PosFromPackIndex(p - 1), PosFromPackIndex(p), t);
}

bool PackProgressionBar::IsUnlockingNewPack() const {
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return false;
  // The level being finished is not counted yet: with currentLevel at 9, a pack that needs 10
  // stars is the one that opens.
  const int level = manager->currentLevel() + 1;
  return std::any_of(packs.begin(), packs.end(), [level](const ShadowPack* pack) { return pack->starsToUnlock == level; });
}

engine::Routine PackProgressionBar::UpdateProgress() {
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) co_return;
  // The tween's callbacks hold a Ref and check it, since the bar may be destroyed while the fill
  // is moving.
  const engine::Ref<PackProgressionBar> self(this);
  engine::Tweens::To([self] { return self ? self->GetValue() : 0.0f; },
                     [self](float value) {
                       if (self) self->SetValue(value);
                     },
                     GetValueForLevel(manager->currentLevel() + 1), FILL_DURATION)
      .SetEase(engine::Ease::InOutQuad)
      .SetTarget(this)
      .SetLink(*this);
  // The tween runs alongside and is not awaited. It takes 2 s, so the full bar rests for 0.3 s
  // before the routine ends, or 1.3 s when a pack opens.
  co_await engine::WaitForSeconds(PROGRESS_HOLD);
  if (IsUnlockingNewPack()) co_await engine::WaitForSeconds(NEW_PACK_HOLD);
}

}  // namespace game
