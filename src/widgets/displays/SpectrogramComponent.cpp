/*
 * Scrolls a history of spectrum rows up the screen. The analysis thread appends rows in
 * spectrumsUpdated(); a timer on the message thread checks whether whole new lines have come and
 * asks for a repaint; paint() then adds the missing lines to a ring-shaped picture and shows it as
 * two shifted copies. Both threads share the history and the ranges under one lock, while the
 * picture and its counters belong to the message thread.
 */
#include "widgets/displays/SpectrogramComponent.h"

namespace kiv
{
namespace
{
constexpr int refreshIntervalMs = 33;
constexpr float dimmedOpacity = 0.15f;

/** Each pixel keeps the strongest of the columns that it covers, so that no thin line is lost. */
void mergeRow (std::span<juce::PixelARGB> line, const SpectrogramRows::Row& row,
               std::span<const juce::Range<int>> columns)
{
    // Alpha stands for strength. A line starts out transparent, so its second row replaces only
    // the weaker pixels of the first.
    for (size_t x = 0; x < line.size(); ++x)
        for (auto column = columns[x].getStart(); column < columns[x].getEnd(); ++column)
            if (const auto pixel = row[static_cast<size_t> (column)]; pixel.getAlpha() > line[x].getAlpha())
                line[x] = pixel;
}
} // namespace

const SpectrogramComponent::Row& SpectrogramComponent::History::getRow (int64_t serial) const
{
    // Serials keep counting up while slots repeat. After 5000 rows, serials 1000 to 4999 are kept,
    // and 4200 lies in slot 200. Callers must stay below written, which is not checked here.
    static const Row none;
    return serial >= 0 && serial >= written - capacity ? rows[static_cast<size_t> (serial % capacity)] : none;
}

SpectrogramComponent::SpectrogramComponent (SpectrumsProcessor& spectra, const ChannelInfos& infos)
    : processor (spectra), rowMaker (spectra, infos)
{
    startTimer (refreshIntervalMs);
    // Registration comes last because spectrumsUpdated() needs the row maker and the history to be
    // ready.
    processor.addRenderer (*this);
}

// Has to happen while the lock and the history still exist, as spectrumsUpdated() uses both.
SpectrogramComponent::~SpectrogramComponent() { processor.removeRenderer (*this); }

void SpectrogramComponent::setRanges (const SpectrumRanges& newRanges)
{
    const juce::ScopedLock changing (lock);
    ranges = newRanges;
    // The bounds of a null picture do not match in updatePicture(), so the next paint draws all
    // the lines in view afresh with the new frequencies.
    picture = {};
    repaint();
}

SpectrumRanges SpectrogramComponent::getRanges() const
{
    const juce::ScopedLock reading (lock);
    return ranges;
}

void SpectrogramComponent::setDimmedAreas (const juce::RectangleList<int>& areas)
{
    dimmedAreas = areas;
    repaint();
}

float SpectrogramComponent::getShownSeconds() const
{
    // A hop of 512 samples, a height of 300 and 48000 Hz give 512 * 2 * 300 / 48000 = 6.4 seconds.
    return static_cast<float> (processor.getHopSize() * rowsPerLine * getHeight()) / processor.getSampleRate();
}

void SpectrogramComponent::spectrumsUpdated()
{
    if (! showing)
        return;

    // The ranges are copied under the lock and the row is made without it, so that painting need
    // not wait for that work.
    const auto getRanges = [this]
    {
        const juce::ScopedLock reading (lock);
        return ranges;
    };

    auto row = rowMaker.makeRow (getRanges());
    const juce::ScopedLock appending (lock);

    // Rows of another FFT size have a different column layout, so the old ones are dropped. The
    // count of written rows goes on, which keeps the line numbers from running backwards.
    if (history.fftSize != processor.getFftSize())
        history = { .fftSize = processor.getFftSize(), .written = history.written, .lastNotEmpty = {} };

    if (! row.empty())
        history.lastNotEmpty = history.written;

    history.rows[static_cast<size_t> (history.written++ % History::capacity)] = std::move (row);
}

void SpectrogramComponent::timerCallback()
{
    const juce::ScopedLock reading (lock);
    // Rounds down, so a line counts only once both of its rows are there: 7 rows make 3 lines.
    const auto numLines = history.written / rowsPerLine;

    if (std::exchange (linesShown, numLines) == numLines)
        return;

    const auto hasContent = history.lastNotEmpty && *history.lastNotEmpty / rowsPerLine >= numLines - getHeight();

    // The old flag allows one more repaint after the last content has left the view, which clears
    // it from the screen. Further silence costs nothing.
    if (std::exchange (showsAnything, hasContent) || hasContent)
        repaint();
}

void SpectrogramComponent::paint (juce::Graphics& g)
{
    if (getWidth() < 2 || getHeight() < 1 || ! ranges.isDrawable())
        return;

    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    updatePicture (std::max (1, juce::roundToInt (static_cast<float> (getWidth()) * scale)));

    // The dimmed areas are cut out first, since a faint copy on top of a full one would not dim
    // it.
    juce::RectangleList<int> brightAreas (getLocalBounds());
    brightAreas.subtract (dimmedAreas);
    drawPicture (g, brightAreas, 1.0f);
    drawPicture (g, dimmedAreas, dimmedOpacity);
}

void SpectrogramComponent::drawPicture (juce::Graphics& g, const juce::RectangleList<int>& areas, float opacity) const
{
    const juce::Graphics::ScopedSaveState state (g);

    if (! g.reduceClipRegion (areas))
        return;

    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    // The slot after the newest line holds the oldest. With a height of 100 and 230 lines drawn,
    // the copies go to -30 and 70: slots 30 to 99 fill the top and slots 0 to 29 the bottom.
    const auto oldestLine = static_cast<int> (linesDrawn % getHeight());
    g.setOpacity (opacity);
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);

    for (const auto y : { -oldestLine, getHeight() - oldestLine })
        g.drawImageTransformed (
            picture, juce::AffineTransform::scale (1.0f / scale, 1.0f).translated (0.0f, static_cast<float> (y)));
}

void SpectrogramComponent::updatePicture (int widthInPixels)
{
    const juce::ScopedLock reading (lock);
    const auto height = getHeight();

    // The exchange stands first so that the FFT size is stored even when the bounds differ as
    // well.
    if (std::exchange (pictureFftSize, history.fftSize) != history.fftSize
        || picture.getBounds() != juce::Rectangle (widthInPixels, height))
    {
        picture = { juce::Image::ARGB, widthInPixels, height, true, juce::SoftwareImageType() };
        linesDrawn = 0;
    }

    const juce::Image::BitmapData pixels (picture, juce::Image::BitmapData::readWrite);
    std::vector<juce::Range<int>> columns;

    // Up to the line of the last full repaint: a repaint of a part must match what stands round it.
    for (linesDrawn = std::max (linesDrawn, linesShown - height); linesDrawn < linesShown; ++linesDrawn)
    {
        auto* start = pixels.getLinePointer (static_cast<int> (linesDrawn % height));
        const std::span line (reinterpret_cast<juce::PixelARGB*> (start), static_cast<size_t> (widthInPixels));
        // The slot may still hold a line that has scrolled away, and mergeRow() would keep its
        // stronger pixels.
        std::ranges::fill (line, juce::PixelARGB (0, 0, 0, 0));

        for (int part = 0; part < rowsPerLine; ++part)
        {
            if (const auto& row = history.getRow (linesDrawn * rowsPerLine + part); ! row.empty())
            {
                // The lock keeps the ranges and the history fixed during this loop, so one map
                // serves all its lines, and silent lines need none.
                if (columns.empty())
                    columns = mapColumns (row.size());

                mergeRow (line, row, columns);
            }
        }
    }
}

std::vector<juce::Range<int>> SpectrogramComponent::mapColumns (size_t numColumns) const
{
    const auto notes = SpectrogramRows::getNotes (history.fftSize, processor.getSampleRate());
    const auto count = static_cast<float> (numColumns);

    const auto getColumnAt = [&] (int x)
    {
        const auto note = ranges.xToNote (static_cast<float> (x), static_cast<float> (picture.getWidth()));
        const auto column = (note - notes.getStart()) / notes.getLength() * (count - 1.0f);
        // The limits lie just outside the row, so pixels beyond the analysed notes end up with an
        // empty range below.
        return juce::roundToInt (std::clamp (column, -1.0f, count));
    };

    std::vector<juce::Range<int>> columns;

    for (int x = 0; x < picture.getWidth(); ++x)
    {
        const auto first = getColumnAt (x);
        // Takes at least one column, so that stretched low notes leave no gaps: bounds of 10 and
        // 10 give column 10, while 10 and 14 give columns 10 to 13.
        const juce::Range covered (first, std::max (first + 1, getColumnAt (x + 1)));
        columns.push_back (covered.getIntersectionWith ({ 0, static_cast<int> (numColumns) }));
    }

    return columns;
}
} // namespace kiv
