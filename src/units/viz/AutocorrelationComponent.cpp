/*
 * Plots the autocorrelation that the scope trigger measures, with lag 0 at the right edge, and
 * marks the detected period with a dotted line. The timer takes fresh measurements, stores the
 * period found in them back in the trigger and has updatePicture work out the curve and the line's
 * position. paint draws only these stored results. The picture gets its values from the same entry
 * methods that report a value at a position, so the two agree.
 */
#include "units/viz/AutocorrelationComponent.h"

#include "core/dsp/Interpolation.h"
#include "core/realtime/Notifier.h"
#include "core/text/Formatting.h"
#include "units/viz/DottedLine.h"
#include "units/viz/Period.h"

namespace kiv::viz
{
namespace
{
constexpr int refreshIntervalMs = 100;
constexpr int curveEntry = 0, numEntries = 2;
constexpr float valueAcrossHeight = 384.0f;
constexpr float curveThickness = 1.0f;
const juce::Colour curveColour { 0xff555555 }, periodColour { 0xff808080 };
} // namespace

AutocorrelationComponent::AutocorrelationComponent (ScopeTriggerProcessor& scopeTrigger) : trigger (scopeTrigger)
{
    startTimer (refreshIntervalMs);
}

void AutocorrelationComponent::setScale (float seconds, float verticalRange)
{
    timeSpan = seconds;
    verticalScale = verticalRange;
    updatePicture();
}

void AutocorrelationComponent::timerCallback()
{
    // Out of view, this also leaves trigger.period as it was, not just the picture.
    if (! isInView (*this) || ! trigger.autocorrelation.isFresh())
        return;

    trigger.period = findPeriod (trigger.autocorrelation.read());
    updatePicture();
}

void AutocorrelationComponent::updatePicture()
{
    const auto size = getLocalBounds().toFloat();
    Trace newCurve;
    std::optional<float> newPeriodX;

    if (getWidth() >= 2 && timeSpan > 0.0f && verticalScale > 0.0f)
    {
        // One column more than the width, so that the curve reaches the right edge, where the lag
        // is 0.
        for (int column = 0; column <= getWidth(); ++column)
        {
            const auto x = static_cast<float> (column);

            if (const auto value = getEntryValue (curveEntry, x, size.getWidth()))
            {
                // valueToY comes back empty only for the other entry, so the result can be
                // dereferenced.
                const auto y = *valueToY (curveEntry, *value, size.getHeight());
                newCurve.push_back ({ x, y, y });
            }
        }

        // The period entry ignores x. In a span of 0.1 s over 200 pixels, a period of 0.025 s lies
        // at 150; one longer than the span comes out negative, and paint leaves it out.
        if (const auto period = getEntryValue (curveEntry + 1, 0.0f, size.getWidth()))
            newPeriodX = size.getWidth() * (1.0f - *period / timeSpan);
    }

    // Measurements that give the same picture cost no repaint.
    if (newCurve == curve && newPeriodX == periodX)
        return;

    curve = std::move (newCurve);
    periodX = newPeriodX;
    canvas.invalidate();
    repaint();
}

void AutocorrelationComponent::paint (juce::Graphics& g)
{
    canvas.paint (g, getLocalBounds(), getTraceArea (curve, getLocalBounds(), curveThickness),
                  [this] (TraceCanvas::Painter& painter)
                  { painter.strokeEdge (curve, &TracePoint::upper, curveColour, curveThickness); });

    if (periodX && *periodX >= 0.0f)
        drawDottedLine (g, { *periodX, 0.0f, *periodX, static_cast<float> (getHeight()) });
}

int AutocorrelationComponent::getNumEntries() const { return entriesEnabled ? numEntries : 0; }

juce::Colour AutocorrelationComponent::getEntryColour (int entry) const
{
    return entry == curveEntry ? curveColour : periodColour;
}

float AutocorrelationComponent::xToValue (float x, float width) const { return timeSpan * (width - x) / width; }

std::optional<float> AutocorrelationComponent::getEntryValue (int entry, float x, float width) const
{
    if (entry != curveEntry)
    {
        // The trigger holds the period in decimated samples, and 0 or less means that there is
        // none.
        const auto period = trigger.period.get();
        return period > 0.0f ? std::optional (period / trigger.decimatedRate) : std::nullopt;
    }

    const auto& table = trigger.autocorrelation.getTable();
    const auto lag = xToValue (x, width) * trigger.decimatedRate;

    // The negation also rejects NaN. The upper limit leaves a right-hand neighbour to interpolate
    // with: in a table of 100, the lag ends at 98, which reads entries 98 and 99.
    if (! (lag >= 0.0f && lag <= static_cast<float> (table.size() - 2)))
        return {};

    const auto whole = static_cast<size_t> (lag);
    return interpolateLinear (static_cast<float> (table[whole]), static_cast<float> (table[whole + 1]),
                              lag - static_cast<float> (whole))
           / SlidingAutocorrelation::fullScale;
}

juce::String AutocorrelationComponent::formatX (float seconds) const
{
    return "x = " + formatTimeWithUnits (seconds, 0.0f);
}

juce::String AutocorrelationComponent::formatEntry (float value, int entry) const
{
    if (entry == curveEntry)
        return "acf = " + formatWithFewestDecimals (value, 2, 0.0f);

    // The value is a period in seconds, which getEntryValue gives only when above 0: 0.01 reads as
    // 100 Hz.
    return "f = " + formatFrequency (1.0f / value, 0.0f) + " (" + formatTimeWithUnits (value, 0.0f) + ")";
}

std::optional<float> AutocorrelationComponent::valueToY (int entry, float value, float height) const
{
    if (entry != curveEntry)
        return {};

    // Zero lies at mid-height and positive values above it. At a scale of 0.01 the height spans
    // 3.84, so 0.96 lands a quarter of the height from the top.
    return height * (0.5f - value / (valueAcrossHeight * verticalScale));
}
} // namespace kiv::viz
