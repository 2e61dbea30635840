#pragma once

#include "core/module/ModuleDescription.h"

namespace kiv::viz
{
namespace ids
{
inline const juce::Identifier type { "KIVViz" };

inline const juce::Identifier scopeVRange { "scope_vrange" };
inline const juce::Identifier scopeHRange { "scope_hrange" };
inline const juce::Identifier scopeHOffset { "scope_hoffset" };
inline const juce::Identifier triggerSource { "trigger_source" };
inline const juce::Identifier triggerFrequency { "trigger_freq" };
inline const juce::Identifier triggerThreshold { "trigger_threshold" };
inline const juce::Identifier fftSize { "fft_size" };
inline const juce::Identifier spectrogramToggle { "spectrogram_toggle" };
inline const juce::Identifier spectrumMin { "spectrum_min" };
inline const juce::Identifier spectrumMax { "spectrum_max" };
inline const juce::Identifier spectrumFRange { "spectrum_frange" };
inline const juce::Identifier spectrumFOffset { "spectrum_foffset" };
inline const juce::Identifier spectrumSmoothness { "spectrum_smoothness" };
inline const juce::Identifier spectrumRelease { "spectrum_release" };
inline const juce::Identifier vectorScopeZoom { "vector_scope_zoom_id" };

/** A 64-bit mask of the inputs that pass and are analysed. */
inline const juce::Identifier channelEnabled { "channel_enabled_id" };

// Two 64-bit masks and an index, all of analysis channels: 0 is the sum, and the inputs follow.
inline const juce::Identifier fftEnabled { "fft_enabled_id" };
inline const juce::Identifier scopeEnabled { "scope_enabled_id" };
inline const juce::Identifier scopeTriggerChannel { "scope_trigger_channel_id" };

inline const juce::Identifier mainSeparatorPosition { "main_separator_position" };
inline const juce::Identifier spectrumSeparatorPosition { "spectrum_separator_position" };
inline const juce::Identifier scopeSeparatorPosition { "scope_separator_position" };
} // namespace ids

/** The choices of ids::triggerSource. */
enum struct TriggerSource
{
    autocorrelation,
    frequency,
    risingEdge
};

/** The size that a choice of ids::fftSize stands for. */
constexpr int fftSizeOfChoice (int index) noexcept { return 256 << index; }

ParameterLayout makeParameters();
Properties makeProperties();

/** The analyser. */
extern const ModuleDescription description;
} // namespace kiv::viz
