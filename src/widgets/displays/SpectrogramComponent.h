#pragma once

#include "widgets/displays/SpectrogramRows.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** A spectrogram that scrolls upwards while it is visible. The rows are made on the analysis thread; everything else
    is for the message thread. A change of the FFT size starts it afresh.
*/
struct SpectrogramComponent final : juce::Component, SpectrumsProcessor::Renderer, private juce::Timer
{
    /** Each analysed frame makes a row, and this many rows make a line of the picture, one pixel high. */
    static constexpr int rowsPerLine = 2;

    /** The processor must outlive the component. */
    SpectrogramComponent (SpectrumsProcessor&, const ChannelInfos&);
    ~SpectrogramComponent() override;

    /** The frequencies apply to the whole picture, and the levels to the rows that follow. */
    void setRanges (const SpectrumRanges&);
    SpectrumRanges getRanges() const;

    /** The picture is faint in these areas, since white text cannot be read against a loud sound. */
    void setDimmedAreas (const juce::RectangleList<int>&);

    /** The time from the top edge to the bottom edge. */
    float getShownSeconds() const;

    void paint (juce::Graphics&) override;
    void visibilityChanged() override { showing = isVisible(); }

private:
    using Row = SpectrogramRows::Row;

    struct History
    {
        static constexpr int64_t capacity = 4000;

        /** Empty for a row that is not kept. */
        const Row& getRow (int64_t serial) const;

        int fftSize = 0;
        int64_t written = 0;
        std::optional<int64_t> lastNotEmpty;
        std::vector<Row> rows = std::vector<Row> (capacity);
    };

    void spectrumsUpdated() override;
    void timerCallback() override;

    void drawPicture (juce::Graphics&, const juce::RectangleList<int>& areas, float opacity) const;
    void updatePicture (int widthInPixels);
    std::vector<juce::Range<int>> mapColumns (size_t numColumns) const;

    SpectrumsProcessor& processor;
    SpectrogramRows rowMaker;
    std::atomic<bool> showing { false };

    /** Guards the next two, which the analysis thread uses. It writes only the history. */
    juce::CriticalSection lock;
    SpectrumRanges ranges;
    History history;

    /** The lines that are on the screen, as a ring, so that only the new ones have to be drawn. */
    juce::Image picture;
    int pictureFftSize = 0;
    int64_t linesDrawn = 0, linesShown = 0;
    bool showsAnything = false;

    juce::RectangleList<int> dimmedAreas;
};
} // namespace kiv
