// ContactSheet: one picture of every figure in the order of play, so that a
// person sees the content's curve at a glance. Each cell shows the figure's
// target silhouette and, beside it, its start over a pale copy of the target
// (what the player has to change), under a strip in its pack's colour, its
// number in the order of play, its name, and a line with its pack, its
// controllable fingers, its circles' travel and the bot's outcome.
#pragma once

#include <vector>

#include "app/tools/content_report/report_row.h"
#include "app/tools/content_report/text_painter.h"
#include "app/tools/figure_baker/silhouette.h"
#include "engine/graphics/texture2d.h"

namespace tools {

class ContactSheet {
 public:
  static constexpr int kColumns = 8;
  static constexpr int kPanelHeight = 176;  // the silhouettes are scaled to this height

  struct Cell {
    const ReportRow* row = nullptr;
    Silhouette target;
    Silhouette start;
  };

  explicit ContactSheet(const engine::FontAtlas& font) : text_(font) {}

  // The cells must share one silhouette size.
  engine::Texture2D Paint(const std::vector<Cell>& cells) const;

 private:
  struct Layout;

  void PaintCell(engine::Texture2D& sheet, const Layout& layout, const Cell& cell, int left, int top) const;

  TextPainter text_;
};

}  // namespace tools
