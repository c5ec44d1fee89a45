// The figures in the order the game plays them. The game's selection
// (GameManager::PickFigure) decides from the stars earned so far, and the
// bot plays as a player does, so its run is the order: each figure at the
// first time the bot played it. Figures the run never reached (it ends at a
// figure the bot cannot solve) follow as the selection would offer them,
// round by round (every subject's first figure, then every one's second...),
// in each round the packs by the stars that unlock them and their subjects
// as listed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/data_error.h"
#include "game/content/shadow_pack.h"
#include "game/scenes/autoplay_bot.h"

namespace tools {

struct PlayedFigure {
  const game::ShadowFigure* figure = nullptr;
  const game::ShadowPack* pack = nullptr;
  // The bot's first play of it; none when the run never reached it.
  std::optional<game::scenes::AutoplayBot::FigureResult> result;
};

// Every figure of `packs` (the content's) once. A result naming a figure the content does
// not have is a problem in `errors`, under `resultsFile`: the results are
// from other content.
std::vector<PlayedFigure> OrderOfPlay(const std::vector<game::ShadowPack*>& packs,
                                      const std::vector<game::scenes::AutoplayBot::FigureResult>& results,
                                      const std::string& resultsFile, std::vector<engine::DataError>& errors);

}  // namespace tools
