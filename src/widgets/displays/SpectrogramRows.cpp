/*
 * Turns the spectra of the enabled channels into one row of pixels whose columns are evenly spaced
 * on a logarithmic frequency scale. makeRow() lays out the columns again when the FFT size has
 * changed, clears their sums, lets addChannel() add each channel's amplitude and tint, and then
 * converts the sums: the tint gives the colour, the level the opacity. The columns are working
 * state kept between calls, so calls must not overlap.
 */
#include "widgets/displays/SpectrogramRows.h"

#include "core/dsp/Decibels.h"
#include "core/dsp/Notes.h"

namespace kiv
{
namespace
{
constexpr float twoPi = juce::MathConstants<float>::twoPi;
constexpr float chromaPerSaturation = 1.3f;
constexpr float columnsPerRootOfSize = 32.0f;

float getWeightedLevel (std::span<const float> levels, float centre, int reach)
{
    // A triangular filter whose weights fall to zero at reach bins from the centre and add up to
    // reach squared. A centre of 10.25 with a reach of 1 takes 0.75 of bin 10 and 0.25 of bin 11.
    // Bins past either end repeat the end level.
    const auto below = static_cast<int> (centre);
    const auto halfWidth = static_cast<float> (reach);
    auto sum = 0.0f;

    for (auto bin = below + 1 - reach; bin <= below + reach; ++bin)
        sum += (halfWidth - std::abs (static_cast<float> (bin) - centre))
               * levels[static_cast<size_t> (std::clamp (bin, 0, static_cast<int> (levels.size()) - 1))];

    return sum / (halfWidth * halfWidth);
}

juce::PixelARGB tintToPixel (juce::Point<float> tint, float opacity)
{
    // Subtracting the floor wraps negative angles into the range of a hue: -0.25 turns become
    // 0.75.
    const auto turns = std::atan2 (tint.y, tint.x) / twoPi;
    // Tints of opposite hue cancel out, which brings a mixture closer to white.
    const auto saturation = std::min (1.0f, tint.getDistanceSquaredFromOrigin());
    return juce::Colour (turns - std::floor (turns), saturation, 1.0f, opacity).getPixelARGB();
}
} // namespace

SpectrogramRows::SpectrogramRows (const SpectrumsProcessor& spectra, const ChannelInfos& infos) : processor (spectra)
{
    for (int channel = 0; channel < processor.getNumChannels(); ++channel)
    {
        const auto colour = infos.getChannelColour (channel);
        // As vectors, hues can be added across the wrap: 0.95 and 0.05 mix to 0, not to 0.5.
        const auto angle = twoPi * colour.getHue();
        channelTints.push_back (juce::Point (std::cos (angle), std::sin (angle))
                                * (chromaPerSaturation * colour.getSaturation()));
    }
}

juce::Range<float> SpectrogramRows::getNotes (int size, float sampleRate)
{
    // Starts at bin 1, as 0 Hz has no place on a logarithmic scale. A size of 4096 at 48000 Hz
    // spans about 11.7 to 23988 Hz.
    const auto binHertz = sampleRate / static_cast<float> (size);
    return { hertzToNote (binHertz), hertzToNote (binHertz * static_cast<float> (size / 2 - 1)) };
}

SpectrogramRows::Row SpectrogramRows::makeRow (const SpectrumRanges& ranges)
{
    if (std::exchange (fftSize, processor.getFftSize()) != processor.getFftSize())
        layOutColumns();

    for (auto& column : columns)
        column = { column.bin, column.reach, 0.0f, {} };

    for (int channel = 0; channel < processor.getNumChannels(); ++channel)
        if (processor.getSpectrum (channel).enabled)
            addChannel (channel);

    Row row;

    for (size_t index = 0; index < columns.size(); ++index)
    {
        const auto& column = columns[index];
        const auto opacity = ranges.levelToProportion (gainToDecibels (column.amplitude, silenceAt19Bits));

        if (opacity > 0.0f && std::isfinite (column.amplitude))
        {
            // Only the first audible column makes this allocate. A silent frame leaves the row
            // empty, which the spectrogram takes as having no content.
            row.resize (columns.size(), juce::PixelARGB (0, 0, 0, 0));
            // The division turns the summed tint into an average weighted by amplitude, so
            // loudness affects only the opacity.
            row[index] = tintToPixel (column.tint / column.amplitude, std::min (opacity, 1.0f));
        }
    }

    return row;
}

void SpectrogramRows::layOutColumns()
{
    const auto topBin = static_cast<float> (fftSize / 2 - 1);
    // A size of 4096 gives 64 * 32 = 2048 columns.
    columns.resize (static_cast<size_t> (std::sqrt (static_cast<float> (fftSize)) * columnsPerRootOfSize));
    auto previousBin = 0.0f;

    for (size_t index = 0; index < columns.size(); ++index)
    {
        const auto bin = std::pow (topBin, static_cast<float> (index) / static_cast<float> (columns.size() - 1));
        // Reaches back past the previous column so that no bin between them is lost: from bin 100
        // to 103.5 the reach is 4. Near the top it shrinks to stay within the last bin, down to 0
        // for the last column.
        const auto reach = std::min (std::floor (topBin - bin), std::floor (bin - previousBin) + 1.0f);
        columns[index] = { bin, static_cast<int> (reach), 0.0f, {} };
        previousBin = bin;
    }
}

void SpectrogramRows::addChannel (int channel)
{
    const auto& spectrum = processor.getSpectrum (channel);
    const juce::ScopedReadLock reading (spectrum.lock);

    for (auto& column : columns)
    {
        // A reach of 0 would make getWeightedLevel() divide by zero.
        if (column.reach <= 0)
            continue;

        const auto level = getWeightedLevel (spectrum.getOutput(), column.bin, column.reach);
        const auto amplitude = decibelsToGain (level, silenceAt19Bits);
        // Channels add up as linear amplitudes, so two at 0.5 make 1.
        column.amplitude += amplitude;
        column.tint += channelTints[static_cast<size_t> (channel)] * amplitude;
    }
}
} // namespace kiv
