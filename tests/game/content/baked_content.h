// The content the figure baker wrote into the build, with the shadow set-up
// it was baked with, for the tests that play it.
#pragma once

#include <optional>

#include "game/content/content_library.h"
#include "game/content/shadow_figure.h"
#include "game/hands/hands.h"
#include "game/shadow/shadow_setup.h"

namespace game::testing {

struct BakedContent {
  std::optional<ShadowSetup> setup;
  std::optional<ContentLibrary> library;

  // Loads both; adds a test failure naming every problem when either fails.
  void Load();
};

// Every controllable fingertip's IK target on the figure's target pose, as
// perfectly placed circles put them.
void PlaceEveryCircleOnTheTarget(Hands& hands, const ShadowFigure& figure);

}  // namespace game::testing
