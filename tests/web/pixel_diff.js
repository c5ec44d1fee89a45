// Counts the pixels of a region that differ between two pictures of the
// same size, leaving out disks where something other than the shadow moves
// (the circles the player drags are drawn over the wall).
'use strict';

// How far apart two pixels must be, in the channel that differs most (0-255),
// to count as changed.
//
// The shadow against the lit wall differs by far more than this, so a
// shadow that moved shows at full count, while the small shifts that are no
// change at all stay under it: SwiftShader's rounding, the blending at
// antialiased edges and a faint tint breathing on the wall move a few levels.
const CHANGED_LEVELS = 40;

// region: { x, y, width, height } in pixels; excluded: [{ x, y, radius }].
function countChangedPixels(before, after, region, excluded = []) {
  if (before.width !== after.width || before.height !== after.height) {
    throw new Error(`pictures of ${before.width}×${before.height} and ${after.width}×${after.height}`);
  }
  const left = Math.max(0, Math.floor(region.x));
  const top = Math.max(0, Math.floor(region.y));
  const right = Math.min(before.width, Math.ceil(region.x + region.width));
  const bottom = Math.min(before.height, Math.ceil(region.y + region.height));
  let changed = 0;
  for (let y = top; y < bottom; ++y) {
    for (let x = left; x < right; ++x) {
      if (excluded.some((disk) => (x - disk.x) ** 2 + (y - disk.y) ** 2 <= disk.radius ** 2)) continue;
      const at = (y * before.width + x) * 4;
      const difference = Math.max(
        Math.abs(before.rgba[at] - after.rgba[at]),
        Math.abs(before.rgba[at + 1] - after.rgba[at + 1]),
        Math.abs(before.rgba[at + 2] - after.rgba[at + 2]),
      );
      if (difference > CHANGED_LEVELS) ++changed;
    }
  }
  return changed;
}

module.exports = { countChangedPixels, CHANGED_LEVELS };
