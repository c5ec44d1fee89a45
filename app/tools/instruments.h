// The instruments the game's sounds are played on: tones preset for a
// pitch (a MIDI note number, 60 is middle C) and how long the note is held.
#pragma once

#include <string_view>

#include "app/tools/tone.h"

namespace tools {

// A note by name, "C4", "F#5" or "Bb3", as a MIDI note number; asserts on a
// malformed name (the names are all written in the recipes).
float Note(std::string_view name);

// Struck and plucked: they fade by themselves.
Tone Pluck(float note);
Tone Bell(float note, float decay);
Tone Marimba(float note);
Tone ElectricPiano(float note, float hold);
Tone Bass(float note, float hold);
// Held: they sound as long as `hold`.
Tone Flute(float note, float hold);
Tone Pad(float note, float hold);

// Renders `tone` into `into` at `atSeconds`.
void Play(SoundBuffer& into, const Tone& tone, double atSeconds, float gain = 1.0f);

}  // namespace tools
