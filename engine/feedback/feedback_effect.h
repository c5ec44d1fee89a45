// FeedbackEffect: one thing a feedback player does when it plays — a shake,
// a flash, a tap in the player's hands, a punch of a scale, a push. It starts
// `delay` seconds into the play and lasts `duration` seconds (0: it happens
// at once and is over). Whatever it changes it puts back when it ends or is
// stopped, so a stopped feedback leaves nothing shaken or lit behind.
//
// Effects are made by their player (FeedbackPlayer::Add) and driven by it;
// a kind of effect says what happens at its start, at each moment of its
// course and when it ends.
#pragma once

namespace engine {

class FeedbackEffect {
 public:
  virtual ~FeedbackEffect() = default;

  float delay = 0.0f;     // seconds after the player starts
  float duration = 0.2f;  // seconds; 0 or less: an instant

  // ---- Driven by the player ----------------------------------------------------
  // `seconds` since the play began; false once the effect is over.
  bool Advance(float seconds);
  // Ends it where it is, putting back what it changed, ready to play again.
  void Reset();

 protected:
  FeedbackEffect() = default;

  // At the end of the delay.
  virtual void OnBegin() {}
  // `progress` from 0 at the start to 1 at the end; an instant gets only 1.
  virtual void OnProgress(float progress) { (void)progress; }
  // At the end, or when stopped after it began: put back what it changed.
  virtual void OnEnd() {}

 private:
  bool begun_ = false;
  bool over_ = false;
};

}  // namespace engine
