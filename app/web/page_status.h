// PageStatus: what the game page tells the page's scripts of the game now,
// as one JSON object (window.kagee.status() reads it), so that a browser
// test or a person at the console sees the game as a player would:
//
//   { "frames": 812, "scene": "Game", "level": 4, "coins": 140,
//     "overlay": null | { "name": "consent" | "promotion" | "interstitial" | "rewarded",
//                         "close": { "x": 368, "y": 603 } },
//     "circles": [ { "x": 270.5, "y": 612.0, "radius": 48.0 }, … ],
//     "wall": { "x": 0, "y": 260, "width": 540, "height": 508 } }
//
// Points and sizes are CSS pixels from the canvas's top-left, as a touch on
// the page is given. "close" is the button that answers or closes the
// overlay (the consent window's is Accept), "circles" those of the figure in
// play, and "wall" the part of the screen where the hands' shadow falls with
// nothing drawn over it: below the bar of gauge, level and coins (and the
// first level's title while it shows), above the audience and the banner.
#pragma once

#include <string>

namespace app {

std::string PageStatusJson(int frames);

}  // namespace app
