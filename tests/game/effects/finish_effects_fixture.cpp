#include "tests/game/effects/finish_effects_fixture.h"

namespace game::testing {
namespace {

// Out of line: clang 14 cannot emit a coroutine defined in a header.
engine::Routine Until(engine::Routine routine, bool& done) {
  co_await std::move(routine);
  done = true;
}

}  // namespace

void FinishEffectsTest::Follow(engine::Behaviour& host, engine::Routine routine, bool& done) {
  host.StartCoroutine(Until(std::move(routine), done));
}

}  // namespace game::testing
