// GameSceneSettings: the tunable values of the scene "Game", as its designer
// sets them in assets/scenes/game.json.
//
//   gameplayMode                 the id of the game manager to play with: "AllFingers" or "OneByOne"
//   progressUpdate               "OnEveryFrame" or "OnControllerRelease"
//   progressCalculation          "FingerPosition" or "ShadowFilling"
//   snapFingers, snapThreshold   whether released fingertips snap onto the target, and from how near
//   coloredControllers           whether each hand's circles take the colours of circles.gradient
//   circles                      idleColor, heldColor, gradient (thumb at 0, pinkie at 1),
//                                highContrastPalette: the high-contrast colours as "RRGGBB", one a
//                                circle number in turn (at least one)
//   guide                        the sound of the match (GuideSound): lowHertz and highHertz, the tone
//                                far away and within snapping distance (55 to 1760 Hz, high above low),
//                                farDistance (metres, beyond snapThreshold) where it is lowest, volume
//                                and chimeVolume (0 to 1), rampSeconds (0.01 to 0.5) of its fades
//   gauge                        gradient (read at 1 − match: 0 is a full match), backgroundColor
//   dots                         activeColor, inactiveColor, highlightColor
//   perfectLabel                 color, outlineColor
//   sky                          _TopColor, _BottomColor
//   wallColor
//   aboutPageUrl                 the page the settings panel's About button opens (http or https)
//   attributionApiKey            the attribution service's key: 32 capital letters and digits (a secret,
//                                never repeated in an error or the log)
//   adsAppKeys                   { "android", "ios" }: the ad network's application keys of the two phone
//                                builds (the desktop counts as Android), each 8 to 32 lower-case letters
//                                and digits (secrets, as above)
//   hints                        the hint ladder (HintSettings): outlinePrice, ringPrice, movePrice (coins,
//                                from 1, rising step by step), outlineSeconds, ringSeconds, moveSeconds
//
// A gradient is a list of keys [{ "time": 0..1, "color": [r, g, b, a] }, ...];
// the colours' alphas are its alpha keys.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/data_error.h"
#include "engine/math/color.h"
#include "engine/math/gradient.h"
#include "game/core/game_manager.h"
#include "game/guide/guide_pitch.h"
#include "game/hints/hint_settings.h"

namespace game::scenes {

struct GameSceneSettings {
  // The managers' ids, as the selector offers them.
  static constexpr const char* kAllFingersId = "AllFingers";
  static constexpr const char* kOneByOneId = "OneByOne";

  std::string gameplayMode = kAllFingersId;
  GameManager::ProgressUpdateMode progressUpdate = GameManager::ProgressUpdateMode::OnControllerRelease;
  GameManager::ProgressCalculation progressCalculation = GameManager::ProgressCalculation::ShadowFilling;
  bool snapFingers = false;
  float snapThreshold = 0.1f;
  bool coloredControllers = false;

  engine::Color circleIdleColor = engine::Color::white;
  engine::Color circleHeldColor = engine::Color::white;
  engine::Gradient circleGradient;
  std::vector<engine::Color> circleHighContrastPalette;

  GuidePitch guidePitch;
  float guideVolume = 0.5f;
  float guideChimeVolume = 1.0f;
  float guideRampSeconds = 0.04f;

  engine::Gradient gaugeGradient;
  engine::Color gaugeBackgroundColor = engine::Color::black;

  engine::Color dotActiveColor = engine::Color::white;
  engine::Color dotInactiveColor = engine::Color::white;
  engine::Color dotHighlightColor = engine::Color::white;

  engine::Color perfectLabelColor = engine::Color::white;
  engine::Color perfectLabelOutlineColor = engine::Color::black;

  engine::Color skyTopColor = engine::Color::white;
  engine::Color skyBottomColor = engine::Color::white;
  engine::Color wallColor = engine::Color::white;

  std::string aboutPageUrl;
  std::string attributionApiKey;
  std::string adsAndroidAppKey;
  std::string adsIosAppKey;

  HintSettings hints;

  // The settings written in `file`; nothing when they cannot be used, with
  // every problem in `errors` (named by `file` as given and the field).
  static std::optional<GameSceneSettings> Load(const std::filesystem::path& file,
                                               std::vector<engine::DataError>& errors);
};

}  // namespace game::scenes
