// AutoplayBot: plays figures the way a player would, through touches fed to
// the engine's input. For each figure, once its circles are in, it drags
// every visible circle from where it stands to the screen point of its
// fingertip's target over half a second, lets go, and waits for the game to
// check the release (in one-by-one play the next step's circle comes in then,
// and is dragged in its turn); when the figure is finished it waits for the
// finish screen to take the claim and taps its claim button (a press and a
// release at the button's screen point). It reports each figure as the next
// one begins, so the coins of the claim are counted. While an ad or the
// publisher's window is up over the game it waits, and leaves the overlay to
// AutoplayOverlayAnswerer.
//
// It stands in the game scene beside the game manager, made with the scene's
// other objects. A figure it cannot solve in a few rounds of drags ends the run.
//
// Sections: playing · following the game · circles.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/math/vector.h"
#include "engine/routines/routine.h"
#include "game/core/mono_singleton.h"

namespace engine {
class Button;
}

namespace game {
class CircleController;
class FinishScreen;
class GameManager;
class ShadowFigure;
}  // namespace game

namespace game::scenes {

class AutoplayBot : public MonoSingleton<AutoplayBot> {
 public:
  static constexpr float DRAG_DURATION = 0.5f;
  // Rounds of drags over every visible circle before the bot gives up on a figure.
  static constexpr int ATTEMPTS_PER_FIGURE = 3;
  static constexpr int TOUCH_ID = 1;  // a finger on a touch screen

  struct FigureResult {
    int level = 0;
    std::string subject;
    std::string figure;
    float rate = 0.0f;     // the match when the figure was finished, or when the bot gave up
    double seconds = 0.0;  // game time from the figure's initialisation to its finish
    int coins = 0;         // the player's coins once the figure is behind
    bool solved = false;
  };

  // An "AutoplayBot" object in the scene being built.
  static AutoplayBot& Create(int figuresToPlay);

  // ---- Set when it is created ------------------------------------------------
  int figuresToPlay = 1;

  engine::Event<const FigureResult&> OnFigurePlayed;
  const std::vector<FigureResult>& results() const { return results_; }
  // The player's coins when the bot started.
  int startCoins() const { return startCoins_; }
  // How often the bot opened the sticker book (once a run, when its button came out).
  int booksOpened() const { return booksOpened_; }
  // Every figure asked for is played, or one could not be solved.
  bool done() const { return gaveUp_ || static_cast<int>(results_.size()) >= figuresToPlay; }

 protected:
  void Start() override;

 private:
  struct Circle {
    CircleController* controller = nullptr;
    engine::Vector2 goal{0.0f};  // the screen point of its fingertip's target
  };

  engine::Routine Play();
  engine::Routine PlayFigure();
  engine::Routine Drag(const CircleController& circle, engine::Vector2 goal);
  // Taps the finish screen's claim button once the screen takes the claim.
  engine::Routine ClaimReward();
  engine::Routine Tap(engine::Vector2 point);
  void OnInitFigure(ShadowFigure* figure);
  void OnFigureFinished();
  // Emits the figure just played, if any, with the coins as they are now.
  void ReportPlayedFigure();
  // The circles shown now, each with where it should go.
  std::vector<Circle> VisibleCircles() const;
  // The first of them not in `dragged`, if any.
  std::optional<Circle> FirstCircleNotIn(const std::vector<const CircleController*>& dragged) const;
  // The circles the current figure brings in.
  int ExpectedCircleCount() const;
  // The middle of the finish screen's claim button on the screen; none when
  // the screen has no button to press.
  static std::optional<engine::Vector2> ClaimButtonPoint(const FinishScreen& screen);
  // Opens the sticker book with its edge button, looks, and closes it.
  engine::Routine BrowseStickerbook();
  // The book's edge button, when it is out and can be pressed.
  static std::optional<engine::Vector2> BookButtonPoint();
  static const engine::Button* BookCloseButton();
  static engine::Vector2 ScreenCentre(const engine::Button& button);

  GameManager* manager_ = nullptr;
  std::vector<FigureResult> results_;
  FigureResult current_;
  bool playing_ = false;   // a figure is initialised and not yet reported
  bool finished_ = false;  // the current figure has been finished
  bool gaveUp_ = false;
  bool bookBrowsed_ = false;
  int booksOpened_ = 0;
  double figureStart_ = 0.0;
  int startCoins_ = 0;
};

}  // namespace game::scenes
