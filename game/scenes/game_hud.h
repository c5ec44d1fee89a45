// The heads-up display of the scene "Game", fitted around the top bar that
// play keeps (interface_layout.h): under the target frame, the reset button;
// under the gauge and its dots, the level and, side by side, the stars and
// the coins; at the top right, the settings button with the panel it opens
// below it; at the bottom, while saving fails, a notice that says so.
//
//   HUD
//   ├ Level       LevelDisplay, "Level " counted from 1
//   ├ Stars       a star and the StarsDisplay label, on a pill
//   ├ Coins       a coin and the CurrencyDisplay label, on a pill
//   ├ Reset       ResetButton: a circular arrow
//   ├ Settings    the panel's Animator (settings_panel: the bool "Opened")
//   │ ├ Panel     Sound (ToggleSoundButton), Vibration (ToggleVibrationButton),
//   │ │           Guide Sound (ToggleGuideSoundButton), High Contrast
//   │ │           (ToggleHighContrastButton), About (OpenURLButton, the page of
//   │ │           game.json's aboutPageUrl), Privacy (GdprButton)
//   │ └ Button    SettingsButton: a gear, turning as the panel opens
//   └ Save Failure  SaveFailureNotice
//     └ Notice    "Progress cannot be saved" on a red pill
//
// Every button plays the click sound. The toggles keep their state in the
// stored settings: under SOUND_ON_KEY and VIBRATION_ON_KEY, on by default;
// under GUIDE_SOUND_ON_KEY and HIGH_CONTRAST_ON_KEY, off by default.
#pragma once

namespace engine {
class Transform;
}

namespace game::scenes {

class GameSceneAssets;

inline constexpr const char* SOUND_ON_KEY = "SoundOn";
inline constexpr const char* VIBRATION_ON_KEY = "VibrationOn";
inline constexpr const char* GUIDE_SOUND_ON_KEY = "GuideSoundOn";
inline constexpr const char* HIGH_CONTRAST_ON_KEY = "HighContrastOn";

void BuildGameHud(const GameSceneAssets& assets, engine::Transform& canvas);

}  // namespace game::scenes
