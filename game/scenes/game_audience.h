// The audience of the scene "Game": spectators seen from behind along the
// bottom corners of the screen, clear of the hands' shadow in the middle and
// of the circles above. Each is a body and a head in a palette of its own,
// with its own animator (audience_person.controller.json); more of them come
// as the levels rise. The crowd's own animator cheers at each subject's end.
//
//   Audience     Audience, PlayAnimOnFinish, its animator (audience.controller.json)
//   └ Person <i> AudiencePerson, PlayAnimOnGameStart, its animator
//     └ Figure   what the clips move
//       ├ Body
//       └ Head
#pragma once

namespace engine {
class Transform;
}

namespace game::scenes {

class GameSceneAssets;

void BuildAudience(const GameSceneAssets& assets, engine::Transform& canvas);

}  // namespace game::scenes
