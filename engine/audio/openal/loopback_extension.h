// The names of OpenAL Soft's loopback extension (ALC_SOFT_loopback), which
// the tests mix sound through. The desktop's OpenAL declares them in
// <AL/alext.h>; the browser's OpenAL has no extensions header and no
// loopback device, so there the names are declared here and the extension,
// asked for at run time, is simply found missing.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#else
using LPALCLOOPBACKOPENDEVICESOFT = ALCdevice* (*)(const ALCchar* deviceName);
using LPALCRENDERSAMPLESSOFT = void (*)(ALCdevice* device, ALCvoid* buffer, ALCsizei samples);
inline constexpr ALCint ALC_FORMAT_CHANNELS_SOFT = 0x1990;
inline constexpr ALCint ALC_FORMAT_TYPE_SOFT = 0x1991;
inline constexpr ALCint ALC_MONO_SOFT = 0x1500;
inline constexpr ALCint ALC_FLOAT_SOFT = 0x1406;
#endif
