// Counts the pixels of a region where the hands' shadow came or went between
// two pictures of the same size, leaving out disks where something other
// than the shadow is drawn (the circles the player drags lie over the wall).
'use strict';

// A pixel is in shadow when even its brightest channel is this dark (0-255).
//
// The shadow on the wall is a dark grey (about 70, 72, 78), the lit wall and
// the hands are light (the wall about 214, 226, 207; the skin 190-230 red),
// and the circles yellow, so a moved finger or a moved circle flips no pixel:
// only shadow that came or went does.
const SHADOW_BRIGHTEST = 120;

function inShadow(picture, at) {
  return Math.max(picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2]) <= SHADOW_BRIGHTEST;
}

// region: { x, y, width, height } in pixels; excluded: [{ x, y, radius }].
function countShadowChanges(before, after, region, excluded = []) {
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
      if (inShadow(before, at) !== inShadow(after, at)) ++changed;
    }
  }
  return changed;
}

module.exports = { countShadowChanges, SHADOW_BRIGHTEST };
