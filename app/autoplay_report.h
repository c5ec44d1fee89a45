// What the autoplay bot's run prints, the same on the desktop (to the
// terminal) and in the browser (to the page's console): a line per figure
// played, a line of what it answered over the game, and a summary.
#pragma once

#include "game/scenes/autoplay_bot.h"
#include "game/scenes/autoplay_overlay_answerer.h"

namespace app {

void PrintFigure(const game::scenes::AutoplayBot::FigureResult& result);
// What the bot met over the game besides the figures.
void PrintOverlaysAnswered(const game::scenes::AutoplayOverlayAnswerer& answerer);
// "autoplay: N of M figures solved …"; false when some figure asked for was
// not solved, or the balance the player saw is not the one stored. It saves
// the stored settings first, to read the balance back from the file.
bool PrintSummary(const game::scenes::AutoplayBot* bot, int asked);

}  // namespace app
