/*
 * Composes the contact sheet on the CPU, pixel by pixel. Paint derives the grid's measures from
 * the first cell's target silhouette, fills the sheet with paper, writes the heading and gives
 * PaintCell the left and top edge of each cell. PaintCell lays down the background and strip, then
 * the labels, then the two framed panels, since later paint covers or blends over earlier paint.
 * Heights count upward from the picture's bottom edge, so a lower row of cells has a smaller y.
 */
#include "app/tools/content_report/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace tools {

namespace {

constexpr engine::Color kPaper{0.97f, 0.96f, 0.93f, 1.0f};
constexpr engine::Color kCellPaper{1.0f, 1.0f, 1.0f, 1.0f};
// The silhouettes' and labels' ink: a deep plum, as the outline drawings'.
constexpr engine::Color kInk{0.17f, 0.13f, 0.22f, 1.0f};
constexpr engine::Color kQuietInk{0.42f, 0.40f, 0.45f, 1.0f};
// Marks the outcome of a figure the bot did not solve or did not play.
constexpr engine::Color kAlarm{0.80f, 0.12f, 0.10f, 1.0f};
constexpr engine::Color kFrame{0.78f, 0.77f, 0.75f, 1.0f};
// How much of the pack's colour the target shows with under the start.
constexpr float kPaleTarget = 0.6f;

// The margin separates cells as well as framing the sheet; the padding lies inside a cell.
constexpr int kMargin = 16;
constexpr int kHeaderHeight = 64;
constexpr int kPadding = 8;
constexpr int kPanelGap = 6;
constexpr int kStripHeight = 5;
// Must hold both label lines: the lower one starts 24 pixels below the strip at size 12, so it
// takes about 36 of these 40.
constexpr int kLabelHeight = 40;
constexpr float kTitleSize = 22.0f;
constexpr float kNameSize = 15.0f;
constexpr float kLineSize = 12.0f;

// Clips to the picture, so a rectangle hanging over an edge paints just the part inside. The right
// and top limits are exclusive.
void FillRect(engine::Texture2D& picture, int left, int bottom, int width, int height, const engine::Color& color) {
  for (int y = std::max(0, bottom); y < std::min(picture.height(), bottom + height); ++y)
    for (int x = std::max(0, left); x < std::min(picture.width(), left + width); ++x) picture.SetPixel(x, y, color);
}

// The coverage of the silhouette's pixels under the panel's pixel (x, y),
// `scale` silhouette pixels to a panel pixel: the mean of the box they make.
float CoverageUnder(const Silhouette& silhouette, int x, int y, float scale) {
  // With a scale of 2.5, panel pixel 0 averages silhouette columns 0 and 1, and pixel 1 averages
  // columns 2 to 4: each box ends where the next begins.
  const int x0 = static_cast<int>(std::floor(static_cast<float>(x) * scale));
  const int y0 = static_cast<int>(std::floor(static_cast<float>(y) * scale));
  // When the silhouette is smaller than the panel, both edges can floor to the same pixel. Taking
  // at least one keeps the box from being empty and the divisor below from being zero.
  const int x1 = std::max(x0 + 1, static_cast<int>(std::floor(static_cast<float>(x + 1) * scale)));
  const int y1 = std::max(y0 + 1, static_cast<int>(std::floor(static_cast<float>(y + 1) * scale)));
  float sum = 0.0f;
  for (int sy = y0; sy < y1; ++sy)
    for (int sx = x0; sx < x1; ++sx) sum += silhouette.CoverageAt(sx, sy);
  return sum / static_cast<float>((x1 - x0) * (y1 - y0));
}

std::string DetailLine(const ReportRow& row) {
  return fmt::format("{0} · {1} finger{2} · {3:.0f} px", row.pack, row.travel.size(),
                     row.travel.size() == 1 ? "" : "s", TotalTravel(row.travel));
}

// The bot's time, short enough for the cell: the table gives the rate.
std::string ShortOutcome(const ReportRow& row) {
  // An unplayed figure has no result to read, so this test must come first.
  if (!row.result) return "not played";
  if (!row.result->solved) return "not solved";
  return fmt::format("{0:.1f} s", row.result->seconds);
}

}  // namespace

// Worked out once per sheet and shared by its cells, which keeps the grid aligned.
struct ContactSheet::Layout {
  int panelWidth = 0;
  float scale = 1.0f;  // silhouette pixels to a panel pixel
  int cellWidth = 0;
  int cellHeight = 0;
};

engine::Texture2D ContactSheet::Paint(const std::vector<Cell>& cells) const {
  // Also protects the steps below: they read the first cell and divide by the column count, which
  // is at least 1 from here on.
  if (cells.empty()) throw std::invalid_argument("ContactSheet::Paint: there is no figure to show");
  Layout layout;
  const Silhouette& first = cells.front().target;
  // A silhouette 352 pixels high gives a scale of 2; one 200 wide then makes a panel 100 wide,
  // which keeps its proportions.
  layout.scale = static_cast<float>(first.height()) / kPanelHeight;
  layout.panelWidth = static_cast<int>(std::lround(static_cast<float>(first.width()) / layout.scale));
  layout.cellWidth = 2 * kPadding + 2 * layout.panelWidth + kPanelGap;
  layout.cellHeight = kStripHeight + kLabelHeight + kPanelHeight + 2 * kPadding;

  // Fewer figures than kColumns make a narrower sheet. The row count rounds up: 10 figures in 8
  // columns give (10 + 7) / 8 = 2 rows.
  const int columns = std::min(kColumns, static_cast<int>(cells.size()));
  const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  const int width = 2 * kMargin + columns * layout.cellWidth + (columns - 1) * kMargin;
  // The header takes the place of a top margin, so just the bottom one is added. Two rows of
  // 237-pixel cells make 64 + 474 + 16 + 16 = 570.
  const int height = kHeaderHeight + rows * layout.cellHeight + (rows - 1) * kMargin + kMargin;
  engine::Texture2D sheet("Contact sheet", width, height);
  FillRect(sheet, 0, 0, width, height, kPaper);

  text_.Write(sheet, fmt::format("{0} figures in the order of play", cells.size()),
              engine::Rect{static_cast<float>(kMargin), 0.0f, static_cast<float>(width), height - 12.0f}, kTitleSize,
              kInk);
  text_.Write(sheet,
              "each: the target (left), the start over a pale target (right); the strip is the pack's colour; "
              "travel in pixels of the game's screen, the bot's time in game seconds",
              engine::Rect{static_cast<float>(kMargin), 0.0f, static_cast<float>(width), height - 42.0f}, kLineSize,
              kQuietInk);

  for (std::size_t i = 0; i < cells.size(); ++i) {
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    const int left = kMargin + column * (layout.cellWidth + kMargin);
    // The cell's upper edge. In a sheet 570 high, the second row starts at 570 - 64 - 253 = 253
    // and ends 237 lower, at 16, exactly the bottom margin.
    const int top = height - kHeaderHeight - row * (layout.cellHeight + kMargin);
    PaintCell(sheet, layout, cells[i], left, top);
  }
  return sheet;
}

void ContactSheet::PaintCell(engine::Texture2D& sheet, const Layout& layout, const Cell& cell, int left,
                             int top) const {
  const ReportRow& row = *cell.row;
  FillRect(sheet, left, top - layout.cellHeight, layout.cellWidth, layout.cellHeight, kCellPaper);
  FillRect(sheet, left, top - kStripHeight, layout.cellWidth, kStripHeight, row.packColor);

  const float textLeft = static_cast<float>(left + kPadding);
  const float textWidth = static_cast<float>(layout.cellWidth - 2 * kPadding);
  // Write starts its line at the top of the area, and these areas have their bottom at 0, so an
  // area's height is the y its text hangs from.
  const float labelTop = static_cast<float>(top - kStripHeight - 4);
  const engine::Rect nameLine{textLeft, 0.0f, textWidth, labelTop};
  text_.Write(sheet, fmt::format("{0}  {1}", row.number, row.figure), nameLine, kNameSize, kInk);
  const bool solved = row.result && row.result->solved;
  text_.Write(sheet, ShortOutcome(row), engine::Rect{textLeft, 0.0f, textWidth, labelTop - 2.0f}, kLineSize,
              solved ? kQuietInk : kAlarm, engine::TextStyle::Horizontal::Right);
  text_.Write(sheet, DetailLine(row), engine::Rect{textLeft, 0.0f, textWidth, labelTop - 20.0f}, kLineSize,
              kQuietInk);

  // The panels stand on the cell's bottom padding, so their upper edge falls one padding below the
  // label area.
  const int panelBottom = top - layout.cellHeight + kPadding;
  const int targetLeft = left + kPadding;
  const int startLeft = targetLeft + layout.panelWidth + kPanelGap;
  const engine::Color pale = engine::Color::Lerp(kCellPaper, row.packColor, kPaleTarget);
  // Each frame is a filled rectangle one pixel larger on every side. The panel's pixels then cover
  // all but its rim, so the frames must come before the loop.
  FillRect(sheet, targetLeft - 1, panelBottom - 1, layout.panelWidth + 2, kPanelHeight + 2, kFrame);
  FillRect(sheet, startLeft - 1, panelBottom - 1, layout.panelWidth + 2, kPanelHeight + 2, kFrame);
  for (int y = 0; y < kPanelHeight; ++y) {
    for (int x = 0; x < layout.panelWidth; ++x) {
      const float target = CoverageUnder(cell.target, x, y, layout.scale);
      const float start = CoverageUnder(cell.start, x, y, layout.scale);
      sheet.SetPixel(targetLeft + x, panelBottom + y, engine::Color::Lerp(kCellPaper, kInk, target));
      // The inner blend lays the pale target on the paper and the outer one inks the start over
      // it. The pack's colour therefore shows where the target has shadow and the start does not
      // fully cover it.
      sheet.SetPixel(startLeft + x, panelBottom + y,
                     engine::Color::Lerp(engine::Color::Lerp(kCellPaper, pale, target), kInk, start));
    }
  }
}

}  // namespace tools
