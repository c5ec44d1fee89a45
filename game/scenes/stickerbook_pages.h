// The sticker book's pages: one page per pack of the game's content, in the
// content's order, paged sideways by a drag (a ScrollRect), built into a
// rectangle of the sticker book's panel:
//
//   Pages               ScrollRect and StickerbookPackList over the whole area;
//   │                   its clear picture takes the drags
//   ├ Strip             the pages side by side (the scroll rect's content)
//   │ └ Page <pack id>  StickerbookPack
//   │   └ Card          the page's background (bgImg)
//   │     ├ Icon, Name  the pack's icon and name
//   │     ├ Stickers    one Sticker per subject in a grid: its picture drawn
//   │     │             as not yet earned (a shadow with an outline) and as
//   │     │             earned, and three StickerStars under it
//   │     ├ Lock        the lock (lockImg), its fill (lockFillImg) and the
//   │     │             stars earned over the stars needed (lockLbl)
//   │     ├ Progression the completion slider, with the star that turns gold
//   │     └ Play        the play button: the play triangle, or the video
//   │                   camera while the pack is locked
//   └ Previous Page,    chevrons at the sides that turn a page, each shown
//     Next Page         while there is a page its way
//
// Sections: look and layout · stickers · the footer · pages and paging.
#pragma once

#include <vector>

namespace engine {
class Transform;
}

namespace game {
class ShadowPack;
}

namespace game::scenes {

class GameSceneAssets;

void BuildStickerbookPages(engine::Transform& content, const GameSceneAssets& assets);
// The same pages for these packs.
void BuildStickerbookPages(engine::Transform& content, const std::vector<ShadowPack*>& packs);

}  // namespace game::scenes
