// Cursor: the picture of the pointer, for platforms that have one. The game
// sets it; the platform backend shows it (the desktop one as its window's
// mouse cursor, from the next frame on) and a platform without a pointer
// ignores it.
//
// The hot spot is the point of the picture that points, in pixels from its
// bottom-left corner like every texture's pixels; HotspotAt turns a fraction
// of the picture ((0.5, 1): the middle of its top edge) into one.
// Without a picture the system's own arrow comes back.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/static_reset.h"
#include "engine/graphics/texture2d.h"
#include "engine/math/vector.h"

namespace engine {

// A request to the backend; the desktop one shows either as its window's
// colour cursor, which SDL draws in software where the system cannot.
enum class CursorMode {
  Auto,           // the system's cursor where it has one
  ForceSoftware,  // drawn by the program rather than the system
};

class Cursor {
 public:
  // The picture is shared, not copied: it must not change while it is shown.
  // A hot spot that is no number is refused with an error (the bottom-left
  // corner is taken); one off the picture points from its nearest edge.
  static void SetCursor(std::shared_ptr<const Texture2D> texture, Vector2 hotspot, CursorMode mode);

  static const std::shared_ptr<const Texture2D>& texture() { return texture_; }
  static Vector2 hotspot() { return hotspot_; }
  static CursorMode mode() { return mode_; }
  // Grows with every SetCursor, so that a backend sees a change it has not shown yet.
  static std::uint64_t changeCount() { return changeCount_; }

  // The pixel at `fraction` of the picture's width and height, from its
  // bottom-left; the fraction is clamped to [0, 1].
  static Vector2 HotspotAt(const Texture2D& texture, Vector2 fraction);

  // Back to the system's arrow (tests, and a restarted game).
  static void Reset();

 private:
  static inline std::shared_ptr<const Texture2D> texture_;
  static inline Vector2 hotspot_{0.0f};
  static inline CursorMode mode_ = CursorMode::Auto;
  static inline std::uint64_t changeCount_ = 0;
  static inline const bool registered_ = (StaticReset::Register(&Reset), true);
};

}  // namespace engine
