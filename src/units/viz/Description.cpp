/*
 * Declares the unit's parameters and stored properties with their ranges and defaults, and gathers
 * them with the factories of processor and editor in one description. makeParameters fills a
 * layout group by group, and makeProperties supplies the state that is not a parameter. The
 * displays look both up by the identifiers in ids.
 */
#include "units/viz/Description.h"

#include "core/parameters/Traits.h"
#include "core/text/Formatting.h"
#include "units/viz/Editor.h"
#include "widgets/Icons.h"

namespace kiv::viz
{
namespace
{
using Range = juce::NormalisableRange<float>;
using Gain = GainTrait<FloatParameter>;
using Pitch = PitchTrait<FloatParameter>;
using Ratio = RatioTrait<FloatParameter>;
using Time = TimeTrait<FloatParameter>;

constexpr float unsmoothed = 0.0f;
// Choices 0 to 7 stand for sizes from 256 to 32768.
constexpr int numFftSizes = 8;

void addScope (ParameterLayout& layout)
{
    // The skew of 0.25 gives small values most of the travel: the proportion is raised to the
    // fourth power, so the middle of the control is 0.01 + 99.99 / 16, about 6.3, rather than 50.
    layout.add<Ratio> (ids::scopeVRange, "Scope Vertical Range", "Range of sample values displayed vertically",
                       Range (0.01f, 100.0f, 0.0f, 0.25f), 0.75f, unsmoothed);
    // The lower end stays above zero, so the displayed span is never empty.
    layout.add<Time> (ids::scopeHRange, "Scope Horizontal Range", "Time range displayed horizontally",
                      Range (0.0001f, 10.0f, 0.0f, 0.25f), 0.025f, unsmoothed);
    layout.add<Time> (ids::scopeHOffset, "Scope Horizontal Offset",
                      "Start time displayed at the far right of the window", Range (0.0f, 10.0f), 0.0f, unsmoothed);
}

void addTrigger (ParameterLayout& layout)
{
    // The choice is stored as an index, so these names must keep the order of TriggerSource.
    layout.add<ChoiceParameter> (ids::triggerSource, "Trigger Source", "Select source of oscilloscope trigger",
                                 juce::StringArray { "Autocorrelation", "Frequency", "Rising Edge" },
                                 static_cast<int> (TriggerSource::frequency));
    // The range includes 0 Hz, so code that turns this into a period has to allow for it. The
    // middle of the control is 625 Hz.
    layout.add<FrequencyTrait<FloatParameter>> (ids::triggerFrequency, "Trigger Frequency",
                                                "Frequency of display updates", Range (0.0f, 10000.0f, 0.0f, 0.25f),
                                                440.0f, unsmoothed);
    // A plain parameter without a trait, so it brings its own conversions to and from text. Its
    // limits match the largest vertical range of the scope.
    layout.add<FloatParameter> (
        ids::triggerThreshold, "Trigger Threshold",
        "When the signal goes above this threshold value, the display is updated", Range (-100.0f, 100.0f), 0.0f,
        unsmoothed, [] (float level) { return formatWithFewestDecimals (level, 2, 0.0f); }, parseNumber);
}

void addSpectrum (ParameterLayout& layout)
{
    juce::StringArray sizes;

    // The names come from the same function that gives the size of a choice, so the two can't
    // drift apart.
    for (int index = 0; index < numFftSizes; ++index)
        sizes.add (juce::String (fftSizeOfChoice (index)));

    // The default is found by its text, here index 4, since 256 << 4 is 4096. indexOf returns -1
    // for a missing text, so this size must stay in the list.
    layout.add<ChoiceParameter> (ids::fftSize, "FFT Size",
                                 "Select FFT size (tradeoff between time and frequency precision)", sizes,
                                 sizes.indexOf ("4096"));
    // Minimum and maximum share one range and are independent of each other, so the minimum can
    // reach or pass the maximum.
    layout.add<Gain> (ids::spectrumMin, "Spectrum Minimum Amplitude", "Minimum displayed amplitude",
                      Range (-120.0f, 24.0f), -96.0f, unsmoothed);
    layout.add<Gain> (ids::spectrumMax, "Spectrum Maximum Amplitude", "Maximum displayed amplitude",
                      Range (-120.0f, 24.0f), 0.0f, unsmoothed);
    layout.add<PercentTrait<FloatParameter>> (ids::spectrumSmoothness, "Smooth", "Spectrum frequency smoothing amount",
                                              0.3f, unsmoothed);
    // With this skew the default lies at about 30 % of the control's travel.
    layout.add<Time> (ids::spectrumRelease, "Release", "Spectrum display release time",
                      Range (0.0f, 20.0f, 0.0f, 0.25f), 0.167f, unsmoothed);
    layout.add<BoolParameter> (ids::spectrogramToggle, "Display Spectrogram",
                               "Toggle between spectrum and spectrogram display", false);
    // Range and offset are pitches, unlike the trigger frequency. The view starts at the offset
    // and extends by the range, so the defaults cover 16 to 136.
    layout.add<Pitch> (ids::spectrumFRange, "Spectrum Frequency Range", "Range of frequencies displayed",
                       Range (1.0f, 156.0f), 120.0f, unsmoothed);
    layout.add<Pitch> (ids::spectrumFOffset, "Spectrum Frequency Offset",
                       "Lowest frequency at the far left of the spectrum display", Range (-12.0f, 144.0f), 16.0f,
                       unsmoothed);
}
} // namespace

ParameterLayout makeParameters()
{
    ParameterLayout layout;
    addScope (layout);
    addTrigger (layout);
    addSpectrum (layout);
    // The meter divides by this value, so the range must exclude 0. At 1 the circle of markers
    // spans the shorter side of the pane.
    layout.add<Ratio> (ids::vectorScopeZoom, "Correlation meter zoom", "Display zoom", Range (0.1f, 1.0f), 0.5f,
                       unsmoothed);
    return layout;
}

Properties makeProperties()
{
    // As 64-bit masks, -1 has every bit set and -2 every bit but the lowest. That bit is the sum
    // in the spectrum's and the scope's masks, which therefore start with the inputs alone; in
    // channelEnabled it is the first input, so that mask needs all bits.
    constexpr juce::int64 all = -1, allButSum = -2;

    return {
        { ids::channelEnabled, all },        { ids::fftEnabled, allButSum },     { ids::scopeEnabled, allButSum },
        { ids::scopeTriggerChannel, 0 },     { ids::mainSeparatorPosition, "" }, { ids::spectrumSeparatorPosition, "" },
        { ids::scopeSeparatorPosition, "" },
    };
}

// The smallest editor is lower than the heights at which the zoom slider and the global controls
// appear, so the panes must also work without them.
const ModuleDescription description {
    .identifier = ids::type,
    .displayName = "KIV Viz",
    .description = "Multichannel audio visualization tool with real-time VU-meters, spectrum, spectrogram, "
                   "oscilloscope and correlation meter",
    .makeIcon = icons::viz,
    .makeParameters = makeParameters,
    .makeProperties = makeProperties,
    .isBusesLayoutSupported = hasMatchingChannels,
    .createProcessor = createProcessorOf<Processor>,
    .defaultAspectRatio = 1.0f,
    .minimumEditorBounds = { 150, 150 },
    .maximumEditorBounds = { 4000, 3000 },
    .createEditor = createEditorOf<Editor, Processor>,
};
} // namespace kiv::viz
