#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

namespace app
{
/** The name of the silent device, and of its type. */
inline constexpr auto silentDeviceName = "Silent (no audio device)";

/** A type with one stereo device that keeps time, reads silence and plays to nowhere. With it a patch can be edited,
    watched and recorded on a machine that has no sound.
*/
std::unique_ptr<juce::AudioIODeviceType> makeSilentDeviceType();
} // namespace app
