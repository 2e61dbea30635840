/*
 * Paints a recorder's state as a disc, with the elapsed time and a ring while it records. The
 * button keeps no copy of that state: each paint and each tooltip asks the recorder again. A timer
 * merely repeats the paint, and update() switches it on or off to match the recorder.
 */
#include "editor/recording/RecordButton.h"

#include "core/text/Formatting.h"

namespace kiv::common
{
namespace
{
constexpr int refreshMs = 200;
constexpr float discSide = 27.0f, ringThickness = 2.0f;

/** The ring fills during one minute and empties during the next. */
void paintRing (juce::Graphics& g, juce::Rectangle<float> square, float seconds)
{
    constexpr auto fullTurn = juce::MathConstants<float>::twoPi;
    const auto minutes = seconds / 60.0f;
    // The whole minutes choose the direction. At 30 s the value is 0.5, even, and the arc covers
    // the right half. At 90 s it is 1.5, odd, and the arc runs from half a turn to a full one, so
    // the left half remains.
    const auto isFilling = static_cast<int> (minutes) % 2 == 0;
    // A stroke lies half on either side of its path. In a square of 27 the radius is 12.5, and the
    // ring's outer edge just touches the square at 13.5.
    const auto radius = (square.getWidth() - ringThickness) / 2.0f;

    juce::Path arc;
    arc.addCentredArc (square.getCentreX(), square.getCentreY(), radius, radius, 0.0f,
                       fullTurn * (minutes - std::floor (minutes)), isFilling ? 0.0f : fullTurn, true);
    g.setColour (juce::Colour (0xccffffff));
    g.strokePath (arc, juce::PathStrokeType (ringThickness));
}
} // namespace

RecordButton::RecordButton (const RecordProcessor& shownRecorder) : juce::Button ("Record"), recorder (shownRecorder) {}

void RecordButton::update()
{
    if (recorder.isRecording())
        startTimer (refreshMs);
    else
        stopTimer();

    repaint();
}

juce::String RecordButton::getTooltip()
{
    return recorder.isRecording() ? "Stop recording"
                                  : "Record output to file _`" + recorder.makeRecordingFileName() + "`_";
}

void RecordButton::paintButton (juce::Graphics& g, bool isHighlighted, bool)
{
    const auto isRecording = recorder.isRecording();
    const auto seconds = recorder.getRecordedSeconds();
    auto area = getLocalBounds().reduced (0, 10).toFloat();

    if (isRecording)
    {
        g.setColour (recorder.hasLostAudio() ? juce::Colours::orange : findColour (juce::TextButton::textColourOnId));
        // This cuts the text's height off the area, so it has to come before the disc is sized and
        // centred in what remains.
        g.drawText (formatDuration (seconds, false), area.removeFromBottom (g.getCurrentFont().getHeight()),
                    juce::Justification::centred, false);
    }

    const auto side = std::min ({ discSide, area.getWidth(), area.getHeight() });
    const auto square = area.withSizeKeepingCentre (side, side);
    const auto colour = isRecording ? juce::Colours::red : juce::Colour (idleColour);

    g.setColour (isHighlighted ? colour.brighter (0.05f) : colour);
    // The disc leaves the ring's width free even when idle, so it does not change size for the
    // ring when a recording starts.
    g.fillEllipse (square.reduced (ringThickness));

    if (isRecording)
        paintRing (g, square, seconds);
}
} // namespace kiv::common
