// One figure of the content report: where it comes in the order of play,
// what it asks of the player, and how the bot fared with it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/tools/content_report/circle_travel.h"
#include "engine/math/color.h"
#include "game/scenes/autoplay_bot.h"

namespace tools {

struct ReportRow {
  int number = 0;  // from 1, in the order of play
  std::string pack;
  engine::Color packColor;
  std::string subject;
  std::string figure;
  std::vector<FingerTravel> travel;  // each controllable finger's circle
  // The bot's play of it; none when its run never reached the figure.
  std::optional<game::scenes::AutoplayBot::FigureResult> result;
};

// "left.index": a finger as the recipes' steps write it.
std::string FingerName(const FingerTravel& finger);

// "2.2 s", "not solved (rate 0.812)" or "not played".
std::string BotOutcome(const ReportRow& row);

}  // namespace tools
