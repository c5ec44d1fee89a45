/*
 * Dresses the walls for the current figure's pack, in a washed pack colour or the pack's picture,
 * as the A/B test chose. The first look is set at once after Start; later restarts and pack
 * selections slide the new look in on the walls' foreground and hand it to the wall behind once it
 * covers. PickBackground is the common way in and does nothing when the look would not change. For
 * that it relies on sliding_, the look on its way in, and on currentSprite and currentColor, the
 * look that has landed.
 */
#include "game/skins/wall_background.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/wall_surface.h"
#include "engine/tween/tweens.h"
#include "game/content/shadow_animal.h"
#include "game/content/shadow_figure.h"
#include "game/content/shadow_pack.h"
#include "game/core/game_manager.h"
#include "game/services/ab_test_manager.h"
#include "game/stickerbook/stickerbook_pack.h"

namespace game {

bool WallBackground::Background::operator==(const Background& other) const {
  const float r = color.r - other.color.r;
  const float g = color.g - other.color.g;
  const float b = color.b - other.color.b;
  const float a = color.a - other.color.a;
  // Compares the squared distance of the colours over all four channels with the limit, so tiny
  // float differences do not start a slide.
  return sprite == other.sprite && r * r + g * g + b * b + a * a < SAME_COLOR_EPSILON;
}

void WallBackground::OnAwake() {
  InitBackgroundsTest();
  const engine::Ref<WallBackground> self(this);
  // After the game manager's own listener of the pack (it subscribes as it
  // wakes, before this): the pick reads the figure it has moved to.
  packSelected_ = StickerbookPack::OnPackSelected.Subscribe([self](ShadowPack* pack) {
    if (self) self->OnPackSelected(pack);
  });
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) {
    engine::log::Error("WallBackground '{0}': no game manager in the scene; the wall keeps its look",
                       gameObject().name());
    return;
  }
  // Set only when a manager exists. Without one Selected finds no figure, so the pack listener
  // above changes nothing.
  manager_ = manager;
  gameRestart_ = manager->OnGameRestart.Subscribe([self] { return self ? self->OnGameRestart() : engine::Routine(); });
}

void WallBackground::InitBackgroundsTest() {
  ABTestManager* tests = ABTestManager::instance();
  if (tests == nullptr) {
    engine::log::Warning("WallBackground '{0}': no A/B test manager in the scene; test {1} is not run",
                         gameObject().name(), AB_TEST_BACKGROUNDS_KEY);
    return;
  }
  // The lambdas capture nothing and set a static flag, so the test's outcome holds for the class,
  // not for one wall.
  tests->InitABTest(AB_TEST_BACKGROUNDS_KEY, [] { colorBackgrounds = false; },
                    {
                        {"Colors", 0.5f, [] { colorBackgrounds = true; }},
                        {"Textures", 0.5f, [] { colorBackgrounds = false; }},
                    });
}

void WallBackground::Start() { StartCoroutine(StartRoutine()); }

engine::Routine WallBackground::StartRoutine() {
  SetForegroundPosY(HIDDEN_POS_Y);
  // The game manager picks its first figure a frame after it starts.
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  // Without a transition, as there is no earlier look to slide over.
  PickBackground(manager_ ? manager_->currentLevel() : 0, false);
}

void WallBackground::OnDestroy() {
  engine::Tweens::Kill(this);
  StickerbookPack::OnPackSelected.Unsubscribe(packSelected_);
  // The manager may be destroyed before the wall, so it is reached through the Ref.
  if (GameManager* manager = manager_.get()) manager->OnGameRestart.Unsubscribe(gameRestart_);
  MonoSingleton::OnDestroy();
}

// ---- Picking ------------------------------------------------------------------

std::optional<WallBackground::Background> WallBackground::Selected() const {
  const ShadowFigure* figure = manager_ ? manager_->currentFigure : nullptr;
  const ShadowAnimal* subject = figure != nullptr ? figure->animal : nullptr;
  const ShadowPack* pack = subject != nullptr ? subject->pack : nullptr;
  // A missing manager, figure, animal or pack all end here, and the wall keeps the look it has.
  if (pack == nullptr) return std::nullopt;
  if (colorBackgrounds) return Background{nullptr, engine::Color::Lerp(pack->packColor, engine::Color::white, COLOR_WASH)};
  return Background{pack->packBackground, engine::Color::white};
}

void WallBackground::PickBackground(int /*level*/, bool transition) {
  const std::optional<Background> selected = Selected();
  if (!selected) return;
  // While a slide runs, what counts as shown is what it brings in.
  if (*selected == sliding_.value_or(Background{currentSprite, currentColor})) return;
  if (transition) {
    SlideIn(*selected);
    return;
  }
  // Also drops a slide under way. Its completion will not run, so sliding_ is cleared by hand;
  // left set, later picks would be compared with a look that never landed.
  engine::Tweens::Kill(this);
  sliding_.reset();
  SetForegroundPosY(HIDDEN_POS_Y);
  ShowBackground(*selected);
}

void WallBackground::SlideIn(const Background& background) {
  engine::Tweens::Kill(this);  // the slide under way, if any, never lands
  sliding_ = background;
  for (engine::WallSurface* wall : walls) {
    if (wall == nullptr) continue;
    wall->foregroundPicture = background.sprite;
    wall->foregroundColor = background.color;
  }
  // Starts from foregroundPosY_, which is HIDDEN_POS_Y at rest. When a new slide replaces one
  // under way, it takes over at the position the old one had reached.
  engine::Tweens::To([this] { return foregroundPosY_; }, [this](float posY) { SetForegroundPosY(posY); },
                     COVERING_POS_Y, TRANSITION_DURATION)
      .SetEase(engine::Ease::Linear)
      .SetTarget(this)
      .OnComplete([this, background] {
        // The wall behind takes the look while the foreground still covers it, then the foreground
        // goes back out of sight, ready for the next slide. Both happen in one callback, so the
        // exchange does not show.
        sliding_.reset();
        ShowBackground(background);
        SetForegroundPosY(HIDDEN_POS_Y);
      });
}

void WallBackground::ShowBackground(const Background& background) {
  for (engine::WallSurface* wall : walls) {
    if (wall == nullptr) continue;
    wall->picture = background.sprite;
    wall->color = background.color;
  }
  // Recorded even when there are no walls, since the next pick compares with these and not with
  // the walls.
  currentSprite = background.sprite;
  currentColor = background.color;
}

void WallBackground::SetForegroundPosY(float posY) {
  // Kept here as well because the tween reads its start from it, whatever the walls hold.
  foregroundPosY_ = posY;
  for (engine::WallSurface* wall : walls)
    if (wall != nullptr) wall->foregroundPosition = posY;
}

// ---- Listeners ------------------------------------------------------------------

engine::Routine WallBackground::OnGameRestart() {
  // The routine runs on the events' host and may outlive the wall.
  const engine::Ref<WallBackground> self(this);
  co_await engine::WaitForSeconds(RESTART_DELAY);
  // After the wait only self is used, never this, and the manager is checked again, as either may
  // have gone meanwhile.
  if (self && self->manager_) self->PickBackground(self->manager_->currentLevel(), true);
}

// The argument is not needed: the pick reads the pack through the manager's current figure.
void WallBackground::OnPackSelected(ShadowPack* /*pack*/) {
  PickBackground(manager_ ? manager_->currentLevel() : 0, true);
}

// ---- Debug ------------------------------------------------------------------------

void WallBackground::Debug_SetBackground(const std::shared_ptr<const engine::Sprite>& sprite) {
  // Leaves currentSprite and currentColor alone, so a later pick of the look they hold counts as
  // no change and the debug picture stays.
  for (engine::WallSurface* wall : walls)
    if (wall != nullptr) wall->picture = sprite;
}

}  // namespace game
