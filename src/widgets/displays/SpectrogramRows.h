#pragma once

#include "core/ChannelInfos.h"
#include "core/analysis/SpectrumsProcessor.h"
#include "widgets/displays/SpectrumRanges.h"

namespace kiv
{
/** Turns the present spectra into one row of a spectrogram, its columns evenly spaced in pitch: the level gives the
    opacity, and the channels' colours mix into the hue. Analysis thread, once constructed.
*/
struct SpectrogramRows
{
    /** Empty when it would be transparent throughout. */
    using Row = std::vector<juce::PixelARGB>;

    SpectrogramRows (const SpectrumsProcessor&, const ChannelInfos&);

    /** The notes of the first and the last column. Any thread. */
    static juce::Range<float> getNotes (int fftSize, float sampleRate);

    Row makeRow (const SpectrumRanges&);

private:
    struct Column
    {
        /** The centre and the half width of a triangle over the bins. */
        float bin;
        int reach;

        float amplitude;
        juce::Point<float> tint;
    };

    void layOutColumns();
    void addChannel (int channel);

    const SpectrumsProcessor& processor;

    /** Each channel's colour as a vector: the hue is its angle and the chroma its length. */
    std::vector<juce::Point<float>> channelTints;

    int fftSize = 0;
    std::vector<Column> columns;
};
} // namespace kiv
