// The pointer's picture: kept as engine state for the backend to show, with
// its hot spot in the picture's pixels from the bottom-left; the desktop
// backend turns it into its window's cursor and back to the system arrow.
#include "engine/platform/cursor.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/graphics/texture2d.h"
#include "tests/engine/platform/offscreen_window.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

std::shared_ptr<const Texture2D> Picture(int width, int height) {
  auto picture = std::make_shared<Texture2D>("Pointer", width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture->SetPixel(x, y, y == 0 ? Color::red : Color::white);
  return picture;
}

class CursorTest : public testing::EngineTest {};

TEST_F(CursorTest, HoldsWhatWasSetUntilReset) {
  EXPECT_EQ(Cursor::texture(), nullptr) << "the system arrow to begin with";
  const auto picture = Picture(32, 48);
  const auto before = Cursor::changeCount();
  Cursor::SetCursor(picture, {16.0f, 48.0f}, CursorMode::ForceSoftware);
  EXPECT_EQ(Cursor::texture(), picture);
  EXPECT_EQ(Cursor::hotspot(), Vector2(16.0f, 48.0f));
  EXPECT_EQ(Cursor::mode(), CursorMode::ForceSoftware);
  EXPECT_GT(Cursor::changeCount(), before);

  const auto set = Cursor::changeCount();
  Cursor::Reset();
  EXPECT_EQ(Cursor::texture(), nullptr);
  EXPECT_EQ(Cursor::mode(), CursorMode::Auto);
  EXPECT_GT(Cursor::changeCount(), set) << "going back to the arrow is a change a backend must show";
}

TEST_F(CursorTest, AHotSpotGivenAsAFractionIsAPointOfThePicture) {
  const auto picture = Picture(32, 48);
  struct Case {
    Vector2 fraction;
    Vector2 pixel;
  };
  for (const Case c : {Case{{0.5f, 1.0f}, {16.0f, 48.0f}}, Case{{0.0f, 0.0f}, {0.0f, 0.0f}},
                       Case{{0.25f, 0.5f}, {8.0f, 24.0f}}, Case{{-1.0f, 2.0f}, {0.0f, 48.0f}}}) {
    SCOPED_TRACE(std::to_string(c.fraction.x) + ", " + std::to_string(c.fraction.y));
    EXPECT_EQ(Cursor::HotspotAt(*picture, c.fraction), c.pixel);
  }
}

TEST_F(CursorTest, AHotSpotThatIsNoNumberIsRefused) {
  Cursor::SetCursor(Picture(8, 8), {std::nanf(""), 4.0f}, CursorMode::Auto);
  EXPECT_EQ(Cursor::hotspot(), Vector2(0.0f));
  EXPECT_TRUE(log.Contains(log::Level::Error, "Cursor: a hot spot must be a point of the picture; got (nan, 4)"));
}

class DesktopCursorTest : public testing::OffscreenWindowTest {};

// The offscreen driver has no cursors at all: the picture is still read
// row by row into SDL's form, and the window keeps the arrow and says why.
TEST_F(DesktopCursorTest, WithoutCursorsInTheDriverTheArrowStaysAndTheLogSaysWhy) {
  SDL_Cursor* const arrow = SDL_GetCursor();
  Cursor::SetCursor(Picture(16, 24), {8.0f, 24.0f}, CursorMode::Auto);
  platform->PumpEvents();
  platform->PumpEvents();
  Cursor::SetCursor(Picture(16, 24), {-1e30f, 1e30f}, CursorMode::Auto);  // far off the picture
  platform->PumpEvents();
  EXPECT_EQ(SDL_GetCursor(), arrow);
  EXPECT_EQ(log.Count("Cursor 'Pointer' cannot be shown, the system arrow stays"), 2) << "once per change";

  Cursor::SetCursor(nullptr, {0.0f, 0.0f}, CursorMode::Auto);
  platform->PumpEvents();
  EXPECT_EQ(SDL_GetCursor(), arrow);
  EXPECT_EQ(log.Count("cannot be shown"), 2) << "no picture, nothing to make";
}

}  // namespace
}  // namespace engine
