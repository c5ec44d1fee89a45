// The hidden debug panel, built over the whole game interface:
//
//   Debug Menu           DebugMenu with its CanvasGroup: invisible and inert
//   │                    until its button has been clicked ten times
//   ├ Title              "Debug", and how to close it
//   └ Pages              a ScrollRect of pages, turned by dragging sideways:
//     ├ Figures          DebugFigureList: each figure plays at once
//     ├ Hand skins       DebugHandSkinList: each skin is put on and stored
//     ├ Backgrounds      DebugBGSkinList: each background shows on the wall
//     ├ Objects          DebugObjectActivationList: each root object on or off
//     └ Tools            ObjectsDisabler over a few objects, and BSSlider with
//                        its minus and plus buttons and its thumbs-up
//   Debug Button         outside the panel, so it takes clicks while the panel is
//                        hidden: a clear strip at the top centre, above the
//                        gauge, where no game control lies
//
// Each list copies its template button as it starts, so the managers whose
// entries it shows are built before it.
#pragma once

namespace engine {
class Transform;
}

namespace game::scenes {

// Builds the debug panel and its button last under the game's `canvas`.
void BuildDebugMenu(engine::Transform& canvas);

}  // namespace game::scenes
