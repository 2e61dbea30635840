/*
 * Describes the band unit to the rest of the program: its parameters, their texts, and the
 * functions that make its processor and editor. The parameters fall into settings common to the
 * whole bank and four for each band. Width is kept as a number from -1 to 1 but shown and entered
 * in semitones, with the functions of BandShape converting both ways.
 */
#include "units/band/Description.h"

#include "core/parameters/ActiveParameter.h"
#include "core/parameters/CombinedTexts.h"
#include "units/band/BandShape.h"
#include "units/band/Editor.h"
#include "units/band/Processor.h"
#include "widgets/Icons.h"

namespace kiv::band
{
namespace
{
using Range = juce::NormalisableRange<float>;
using Semitones = SemitonesTrait<ModulatedFloatParameter>;

// The overlapping frames already crossfade every change.
constexpr float noSmoothing = 0.0f;

// The inverse of widthToText(): entering 30 gives a width of 0.5, -30 gives -0.5, and 0 gives 1.
float textToWidth (const juce::String& text) { return semitonesToWidth (parseNumber (text)); }

void addGlobals (ParameterLayout& layout)
{
    // The skew gives short transitions more of the slider: halfway along is about 13.5 semitones.
    // At 0 an edge still takes two bins, the limit that BinGains sets.
    layout.add<Semitones> (ids::slope, "Slope",
                           "Number of semitones to transition from cutting to passing, and conversely.",
                           Range (0.0f, 36.0f, 0.0f, 0.7071f), 0.0f, noSmoothing, false);

    layout.add<RatioTrait<ModulatedFloatParameter>> (
        ids::bump, "Bump",
        "Adds a bell-shaped boost at the transition frequencies. The bump's width is determined by **Slope**, and its "
        "height is in ratio of the gain.",
        Range (0.0f, 2.0f), 0.0f, noSmoothing);

    layout.add<PercentTrait<ModulatedFloatParameter>> (
        ids::spread, "Spread",
        "Channel-locality of each band. At 0%, each band processes only the channels it is assigned to; at 100 %, all "
        "bands process all channels in parallel (multi-mono).",
        0.0f, noSmoothing);

    layout.add (makeMixParameter (ids::mix, 1.0f, noSmoothing));
    layout.add (makeGainParameter (ids::globalGain, "Global gain of all bands", { -120.0f, 12.0f, 0.0f, 4.0f }, 0.0f,
                                   0.01f, 0.0f));
}

void addBand (ParameterLayout& layout, size_t index, const FloatParameter& transpose)
{
    auto& active = layout.add<ActiveParameter> (ids::active[index], "Active",
                                                "Band " + juce::String (index + 1) + " Active", index == 0);

    auto& pitch = layout.add<WithParameterAdded<PitchTrait<ModulatedFloatParameter>>> (
        transpose, ids::pitch[index], "Pitch", "Center frequency of the band", Range (24.0f, 138.0f), 81.0f,
        noSmoothing);

    // The default of 0 reaches 120 semitones each way. Around the default pitch of 81 that is from
    // note -39 to 201, so a band left at its defaults passes nearly the whole spectrum.
    auto& width = layout.add<ModulatedFloatParameter> (
        ids::width[index], "Width",
        "Width of the band, in semitones. Positive width means band-pass, negative width means band-reject.",
        Range (-1.0f, 1.0f), 0.0f, noSmoothing, widthToText, textToWidth, 0.0f);

    auto& gain = layout.add (makeGainParameter (ids::gain[index], "Gain of the band", { -120.0f, 24.0f, 0.0f, 3.8f },
                                                0.0f, noSmoothing, 0.0f));

    active.link (&gain, &pitch, &width);
}
} // namespace

juce::String widthToText (float width) { return formatWithFewestDecimals (widthToSemitones (width), 2, 0.0f) + " st"; }

ParameterLayout makeParameters()
{
    // Made before the bands because the pitch of each one refers to it, yet added last. Moving the
    // pointer leaves the parameter itself at the same address, so those references stay valid.
    auto transpose =
        std::make_unique<Semitones> (ids::transpose, "Transposition", "Transposes all bands center frequencies",
                                     Range (-48.0f, 48.0f), 0.0f, noSmoothing, true);
    ParameterLayout layout;
    addGlobals (layout);

    for (size_t index = 0; index < numBands; ++index)
        addBand (layout, index, *transpose);

    layout.add (std::move (transpose));
    return layout;
}

// Holds functions, not results: each call of makeParameters builds a new layout with its own
// transposition parameter.
const ModuleDescription description {
    .identifier = ids::type,
    .displayName = "KIV Band",
    .description = "Bandpass filter bank with variable center, bandwidth and steepness",
    .makeIcon = icons::band,
    .makeParameters = makeParameters,
    .makeProperties = [] { return Properties { { ids::yAxis, 1 } }; },
    .isBusesLayoutSupported = hasMatchingChannels,
    .createProcessor = createProcessorOf<Processor>,
    .defaultAspectRatio = 0.9f,
    .minimumEditorBounds = { 150, 150 },
    .maximumEditorBounds = { 6000, 6000 },
    .createEditor = createEditorOf<Editor, Processor>,
};
} // namespace kiv::band
