// The autoplay results file: one line per figure the bot played, in the
// order it played them, its fields separated by tabs:
//
//   level  subject  figure  rate  seconds  solved
//
// the level as the game counts it, the match rate when the figure was
// finished (or when the bot gave up), the game seconds from the figure's
// initialisation to its finish, and 1 or 0. `kagee --autoplay-results FILE`
// writes it; the content report reads it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/data_error.h"
#include "game/scenes/autoplay_bot.h"

namespace app {

// The line of one figure, ended by a newline.
std::string AutoplayResultLine(const game::scenes::AutoplayBot::FigureResult& result);

// The figure of one line (without its newline); nothing, with `error` saying
// what was wrong, when it is not a line AutoplayResultLine writes. The coins
// are not in the file and stay 0.
std::optional<game::scenes::AutoplayBot::FigureResult> ParseAutoplayResultLine(std::string_view line,
                                                                                std::string& error);

// Every line of `file`, in order; a line that cannot be read, or a file that
// cannot be opened, is a problem in `errors` (the field names the line).
std::vector<game::scenes::AutoplayBot::FigureResult> ReadAutoplayResults(const std::filesystem::path& file,
                                                                         std::vector<engine::DataError>& errors);

}  // namespace app
