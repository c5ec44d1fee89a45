#include "app/autoplay_report.h"

#include <cstdio>

#include "engine/settings/stored_settings.h"

namespace app {
namespace {

// The player's balance in the stored settings.
constexpr const char* kStoredCoinsKey = "currency";

}  // namespace

void PrintFigure(const game::scenes::AutoplayBot::FigureResult& r) {
  std::printf("level %d  %-10s %-12s rate %.3f  %5.1f s  %d coins%s\n", r.level, r.subject.c_str(), r.figure.c_str(),
              static_cast<double>(r.rate), r.seconds, r.coins, r.solved ? "" : "  (not solved)");
  std::fflush(stdout);
}

void PrintOverlaysAnswered(const game::scenes::AutoplayOverlayAnswerer& answerer) {
  std::printf(
      "autoplay: %d consent window(s) answered, %d promotion card(s) closed, %d interstitial(s) closed, "
      "%d rewarded video(s) watched\n",
      answerer.consentsAnswered(), answerer.promotionsClosed(), answerer.interstitialsClosed(),
      answerer.videosWatched());
}

bool PrintSummary(const game::scenes::AutoplayBot* bot, int asked) {
  if (bot == nullptr) {
    std::printf("autoplay: the game never reached its scene; 0 of %d figures played\n", asked);
    return false;
  }
  const auto& results = bot->results();
  const int startCoins = bot->startCoins();
  int solved = 0;
  double seconds = 0.0;
  for (const auto& r : results) {
    solved += r.solved ? 1 : 0;
    seconds += r.seconds;
  }
  const int coins = results.empty() ? startCoins : results.back().coins;
  // The coins the bot saw paid out must be the player's saved balance, as the
  // file on disk holds it rather than as memory remembers it, so that a save
  // that failed is never reported as stored (a new player who was never paid
  // has the start balance, stored or not).
  engine::StoredSettings::Save();
  const int stored = engine::StoredSettings::ReadBackIntFromDisk(kStoredCoinsKey).value_or(startCoins);
  std::printf(
      "autoplay: %d of %d figures solved in %.1f s of play, %+d coins "
      "(%d in all, %d stored); the sticker book opened %d time(s)\n",
      solved, asked, seconds, coins - startCoins, coins, stored, bot->booksOpened());
  if (stored != coins) std::printf("autoplay: the stored balance is not the one the game showed\n");
  return solved == asked && stored == coins;
}

}  // namespace app
