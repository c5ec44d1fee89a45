/*
 * Turns the game manager's level counter into progress toward a skin. GetUnlockInfo does the
 * counting; Start draws its share without the level being played, while UpdateProgress animates to
 * the share that includes it. The animation writes through the fillAmount setter, which keeps
 * picture, stored value and label together.
 */
#include "game/shadow/fill_bar.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/skins/skin_manager.h"

namespace game {
namespace {

constexpr float kProgressDuration = 1.0f;

}  // namespace

void FillBar::Awake() {
  if (unlockLevels.empty())
    engine::log::Error("FillBar '{0}': unlockLevels is empty; the bar cannot count toward a skin", gameObject().name());
  if (std::any_of(unlockLevels.begin(), unlockLevels.end(), [](int levels) { return levels < 0; }))
    engine::log::Error("FillBar '{0}': unlockLevels holds a negative number of levels", gameObject().name());
  if (fillImg == nullptr) engine::log::Error("FillBar '{0}': fillImg is not set", gameObject().name());
  if (fillPrct == nullptr) engine::log::Error("FillBar '{0}': fillPrct is not set", gameObject().name());
}

void FillBar::Start() {
  // The level being played is not counted yet, and the label is left as the scene drew it.
  if (fillImg != nullptr) fillImg->fillAmount(GetUnlockInfo(false).fraction);
}

void FillBar::fillAmount(float value) {
  if (fillImg != nullptr) fillImg->fillAmount(value);
  currentValue = value;
  if (fillPrct != nullptr) fillPrct->text = fmt::format("{0}%", engine::RoundToInt(value * 100.0f));
}

engine::Tween FillBar::AnimateFillAmount(float value, float duration) {
  // The lambdas hold a bare this, so the tween must not outlive the bar; SetLink ties it to this
  // component.
  return engine::Tweens::To<float>([this] { return fillAmount(); }, [this](float v) { fillAmount(v); }, value,
                                   duration)
      .SetTarget(this)
      .SetLink(*this);
}

FillBar::UnlockInfo FillBar::GetUnlockInfo(bool complete) const {
  GameManager* manager = GameManager::instance();
  const SkinManager* skins = SkinManager::instance();
  if (manager == nullptr || skins == nullptr || unlockLevels.empty()) return {};
  const int level = manager->currentLevel();
  // The level being played adds to the share but not to the choice of skin: at level 2 with a
  // first entry of 3, the result is skin 0 at 1.0, not skin 1 at 0.
  const int counted = complete ? 1 : 0;
  const int skinCount = static_cast<int>(skins->skins().size());
  const int lastEntry = static_cast<int>(unlockLevels.size()) - 1;
  // Levels taken by the skins already passed. With unlockLevels {3, 5} and level 4, skin 0 ends at
  // 3, so skin 1 is found at (4 - 3) / 5 = 0.2, or 0.4 with complete.
  int before = 0;
  for (int i = 0; i < skinCount; ++i) {
    const int step = unlockLevels[static_cast<std::size_t>(std::min(i, lastEntry))];
    const int next = before + step;
    // A skin that takes no levels is never the one being earned.
    if (level < next) return {i, static_cast<float>(counted + level - before) / static_cast<float>(step)};
    before = next;
  }
  return {};
}

void FillBar::UpdateProgress() { AnimateFillAmount(GetUnlockInfo(true).fraction, kProgressDuration); }

}  // namespace game
