#include "game/scenes/autoplay_bot.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/content/shadow_animal.h"
#include "game/content/shadow_figure.h"
#include "game/controls/circle_controller.h"
#include "game/core/game_manager.h"
#include "game/hints/circle_goals.h"
#include "game/persistence/stats_manager.h"
#include "game/scenes/autoplay_overlay_answerer.h"
#include "game/screens/finish_screen.h"
#include "game/stickerbook/stickerbook.h"
#include "game/ui/sliding_button.h"
#include "game/ui/sliding_menu.h"

namespace game::scenes {
namespace {

// The last circle's pop-in, after the circles have all come in.
constexpr float kSettleBeforePlay = 0.3f;
// The sticker book's slides take a quarter of a second; past this (real
// time) the bot gives up waiting on one.
constexpr double kBookSlideWait = 2.0;
constexpr float kBookBrowseTime = 0.5f;  // the open book looked at
constexpr int kBookCloseAttempts = 3;
// The game checks a release a few frames after it; this leaves it time to.
constexpr float kReleaseCheckWait = 0.15f;
// A round of drags that did not finish the figure is followed by a look at
// the hands before the next one.
constexpr float kPauseBetweenAttempts = 0.5f;

}  // namespace

AutoplayBot& AutoplayBot::Create(int figuresToPlay) {
  AutoplayBot& bot = engine::GameObject::Create("AutoplayBot").AddComponent<AutoplayBot>();
  bot.figuresToPlay = figuresToPlay;
  return bot;
}

void AutoplayBot::Start() {
  manager_ = GameManager::instance();
  if (manager_ == nullptr) {
    engine::log::Error("AutoplayBot: no game manager in the scene; there is nothing to play");
    gaveUp_ = true;
    return;
  }
  if (FinishScreen::instance() == nullptr) {
    engine::log::Error("AutoplayBot: no finish screen in the scene; no reward could be claimed");
    gaveUp_ = true;
    return;
  }
  if (const StatsManager* stats = StatsManager::instance()) startCoins_ = stats->currency();
  const engine::Ref<AutoplayBot> self(this);
  manager_->OnInitFigure.Subscribe([self](ShadowFigure* figure) {
    if (self) self->OnInitFigure(figure);
  });
  manager_->OnFigureFinished.Subscribe([self](bool) {
    if (self) self->OnFigureFinished();
    return engine::Routine{};
  });
  StartCoroutine(Play());
}

// ============================================================================
// Playing
// ============================================================================

engine::Routine AutoplayBot::Play() {
  while (!done()) {
    co_await engine::WaitUntil([this] {
      return manager_->currentState == GameManager::State::InGame && !finished_ &&
             static_cast<int>(VisibleCircles().size()) >= ExpectedCircleCount();
    });
    co_await engine::WaitForSeconds(kSettleBeforePlay);
    // Once in a run, as a curious player does, a look into the sticker book
    // while its button is out (the first drag sends the button away).
    if (!bookBrowsed_ && BookButtonPoint()) co_await BrowseStickerbook();
    co_await PlayFigure();
    // Read once the release check is over: a one-by-one manager finishes a
    // figure before it counts the last step in.
    current_.rate = manager_->currentProgress;
    if (!finished_) {
      engine::log::Warning(
          "AutoplayBot: figure {0} is not solved after {1} "
          "rounds; the run ends",
          current_.figure, ATTEMPTS_PER_FIGURE);
      current_.seconds = engine::Time::time() - figureStart_;
      ReportPlayedFigure();
      gaveUp_ = true;
      co_return;
    }
    co_await ClaimReward();
    if (gaveUp_) co_return;
    // The next figure's initialisation reports this one.
    co_await engine::WaitUntil([this] { return !finished_ || done(); });
  }
}

engine::Routine AutoplayBot::PlayFigure() {
  for (int attempt = 0; attempt < ATTEMPTS_PER_FIGURE && !finished_; ++attempt) {
    if (attempt > 0) co_await engine::WaitForSeconds(kPauseBetweenAttempts);
    // A round drags every circle once, those that come in during it too: in
    // one-by-one play each finished step brings in the next step's circle.
    std::vector<const CircleController*> dragged;
    while (!finished_) {
      const std::optional<Circle> next = FirstCircleNotIn(dragged);
      if (!next) break;
      dragged.push_back(next->controller);
      // An ad over the game takes every touch: the drag waits until it has gone.
      co_await engine::WaitUntil([] { return !AutoplayOverlayAnswerer::OverlayUp(); });
      co_await Drag(*next->controller, next->goal);
      co_await engine::WaitForSeconds(kReleaseCheckWait);
    }
  }
}

engine::Routine AutoplayBot::Drag(const CircleController& circle, engine::Vector2 goal) {
  const engine::Vector2 start(circle.transform().position());
  engine::Input::PressTouch(TOUCH_ID, start);
  co_await engine::NextFrame{};
  const double began = engine::Time::time();
  for (;;) {
    const float t = engine::Clamp01(static_cast<float>((engine::Time::time() - began) / DRAG_DURATION));
    engine::Input::MoveTouch(TOUCH_ID, start + (goal - start) * t);
    co_await engine::NextFrame{};
    if (t >= 1.0f) break;
  }
  engine::Input::ReleaseTouch(TOUCH_ID);
  co_await engine::NextFrame{};
}

engine::Routine AutoplayBot::ClaimReward() {
  co_await engine::WaitUntil([] {
    const FinishScreen* screen = FinishScreen::instance();
    return screen != nullptr && screen->IsClaimable();
  });
  const FinishScreen& screen = *FinishScreen::instance();
  const std::optional<engine::Vector2> button = ClaimButtonPoint(screen);
  if (button) co_await Tap(*button);
  if (!button || screen.IsClaimable()) {
    engine::log::Warning("AutoplayBot: the finish screen's claim button did not take the tap; the run ends");
    gaveUp_ = true;
  }
}

engine::Routine AutoplayBot::Tap(engine::Vector2 point) {
  engine::Input::PressTouch(TOUCH_ID, point);
  co_await engine::NextFrame{};
  engine::Input::ReleaseTouch(TOUCH_ID);
  co_await engine::NextFrame{};
}

engine::Routine AutoplayBot::BrowseStickerbook() {
  bookBrowsed_ = true;
  const SlidingMenu* menu = Stickerbook::instance()->GetComponent<SlidingMenu>();
  if (menu == nullptr) co_return;
  const auto settledAt = [menu](float position) {
    return [menu, position, asked = engine::Time::realtimeSinceStartup()] {
      return menu->GetPosition() == position || engine::Time::realtimeSinceStartup() - asked > kBookSlideWait;
    };
  };
  // An ad over the game would take the taps meant for the book.
  const auto noOverlay = [] { return !AutoplayOverlayAnswerer::OverlayUp(); };
  co_await engine::WaitUntil(noOverlay);
  const std::optional<engine::Vector2> open = BookButtonPoint();
  if (!open) co_return;
  co_await Tap(*open);
  co_await engine::WaitUntil(settledAt(menu->shownPos()));
  if (menu->GetPosition() != menu->shownPos()) {
    engine::log::Warning("AutoplayBot: the sticker book did not open at a tap on its button");
    co_return;
  }
  ++booksOpened_;
  co_await engine::WaitForSeconds(kBookBrowseTime);
  for (int attempt = 0; attempt < kBookCloseAttempts && menu->GetPosition() != menu->hiddenPos(); ++attempt) {
    co_await engine::WaitUntil(noOverlay);
    if (const engine::Button* close = BookCloseButton()) co_await Tap(ScreenCentre(*close));
    co_await engine::WaitUntil(settledAt(menu->hiddenPos()));
  }
  if (menu->GetPosition() != menu->hiddenPos())
    engine::log::Warning("AutoplayBot: the sticker book did not close at a tap on its close button");
}

std::optional<engine::Vector2> AutoplayBot::BookButtonPoint() {
  const Stickerbook* book = Stickerbook::instance();
  const SlidingButton* edge = book != nullptr ? book->SlidingButton() : nullptr;
  if (edge == nullptr || !edge->gameObject().activeInHierarchy()) return std::nullopt;
  const engine::Button* button = edge->GetComponent<engine::Button>();
  // Out, and there to be pressed: the polaroid also slides it in, only to be seen.
  if (button == nullptr || !button->IsInteractable()) return std::nullopt;
  if (engine::RectTransform::Of(edge->gameObject()).pivot().x != edge->shownPos()) return std::nullopt;
  return ScreenCentre(*button);
}

const engine::Button* AutoplayBot::BookCloseButton() {
  for (const engine::Button* button : Stickerbook::instance()->gameObject().GetComponentsInChildren<engine::Button>())
    if (button->gameObject().name() == "Close" && button->IsInteractable()) return button;
  return nullptr;
}

engine::Vector2 AutoplayBot::ScreenCentre(const engine::Button& button) {
  const auto corners = engine::RectTransform::Of(button.gameObject()).GetWorldCorners();
  return engine::Vector2((corners[0] + corners[2]) * 0.5f);  // on a screen-space canvas, in screen pixels
}

std::optional<engine::Vector2> AutoplayBot::ClaimButtonPoint(const FinishScreen& screen) {
  for (const engine::Button* button : screen.gameObject().GetComponentsInChildren<engine::Button>()) {
    if (!button->IsInteractable()) continue;
    return ScreenCentre(*button);
  }
  return std::nullopt;
}

// ============================================================================
// Following the game
// ============================================================================

void AutoplayBot::OnInitFigure(ShadowFigure* figure) {
  ReportPlayedFigure();
  if (figure == nullptr) return;
  current_ = FigureResult{};
  current_.level = manager_->currentLevel();
  current_.subject = figure->animal != nullptr ? figure->animal->id() : std::string();
  current_.figure = figure->name();
  figureStart_ = engine::Time::time();
  playing_ = true;
  finished_ = false;
}

void AutoplayBot::OnFigureFinished() {
  current_.seconds = engine::Time::time() - figureStart_;
  current_.solved = true;
  finished_ = true;
}

void AutoplayBot::ReportPlayedFigure() {
  if (!playing_ || done()) return;
  playing_ = false;
  const StatsManager* stats = StatsManager::instance();
  current_.coins = stats != nullptr ? stats->currency() : 0;
  results_.push_back(current_);
  OnFigurePlayed.Raise(results_.back());
}

// ============================================================================
// Circles
// ============================================================================

std::vector<AutoplayBot::Circle> AutoplayBot::VisibleCircles() const {
  std::vector<Circle> circles;
  for (const CircleGoals::Goal& goal : CircleGoals::Visible(manager_->currentFigure))
    circles.push_back({goal.controller, goal.screenPoint});
  return circles;
}

std::optional<AutoplayBot::Circle> AutoplayBot::FirstCircleNotIn(
    const std::vector<const CircleController*>& dragged) const {
  for (const Circle& circle : VisibleCircles())
    if (std::find(dragged.begin(), dragged.end(), circle.controller) == dragged.end()) return circle;
  return std::nullopt;
}

int AutoplayBot::ExpectedCircleCount() const {
  const ShadowFigure* figure = manager_->currentFigure;
  if (figure == nullptr) return 0;
  if (manager_->useOneByOneGP()) return 1;  // one step, one circle
  int count = 0;
  for (const HandSide side : {HandSide::Left, HandSide::Right}) {
    const auto& control = figure->figureSetting.GetArmSetting(side).initialSetting.handControl;
    for (int finger = 0; finger < kFingerCount; ++finger) count += control && control->IsControllable(finger) ? 1 : 0;
  }
  return count;
}

}  // namespace game::scenes
