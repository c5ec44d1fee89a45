// TweenTest: a fresh engine per case, a clock the test advances tweens by
// directly (game and real time alike), and a journal of callbacks.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/tween/tweens.h"
#include "tests/support/engine_test.h"

namespace engine::testing {

class TweenTest : public EngineTest {
 protected:
  // One update of `seconds`, repeated `frames` times.
  void Advance(float seconds, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      now += seconds;  // callbacks see the time the frame ends at
      Tweens::Update(seconds, seconds);
    }
  }

  // A tween of `value` (or another float) to `end`.
  Tween FloatTo(float end, float duration) { return FloatTo(value, end, duration); }
  Tween FloatTo(float& target, float end, float duration) {
    float* const t = &target;
    return Tweens::To([t] { return *t; }, [t](float v) { *t = v; }, end, duration);
  }

  // A callback that writes `what` into the journal.
  auto Note(std::string what) {
    return [this, what = std::move(what)] { journal.push_back(what); };
  }
  std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

  float value = 0.0f;
  float now = 0.0f;
  std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

}  // namespace engine::testing
