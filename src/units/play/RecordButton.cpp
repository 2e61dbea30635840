/*
 * Draws a record switch and keeps it in step with the recorder. The button is a listener for its
 * whole life: the start of a take sets off a repeating repaint and the end stops it, while
 * painting reads the recorder's present state and length. Its colours are mixed from the look and
 * stored on the button, so they are mixed anew when the look may have changed.
 */
#include "units/play/RecordButton.h"

namespace kiv::play
{
namespace
{
using Colours = juce::DrawableButton;

constexpr int repaintIntervalMs = 100;
constexpr float ringThickness = 1.5f;
} // namespace

RecordButton::RecordButton (Processor& processor, Settings style)
    : kiv::Button (processor.document, ids::record, style), recorder (processor.recorder)
{
    // During a take this calls recordingStarted before it returns, so the timer must already
    // exist.
    recorder.addListener (this);
}

RecordButton::~RecordButton() { recorder.removeListener (this); }

void RecordButton::recordingStarted (ScopesProcessor&, const std::atomic<int>&)
{
    repaint();
    repaintTimer.startTimer (repaintIntervalMs);
}

void RecordButton::recordingFinished (const std::shared_ptr<Source>&)
{
    repaintTimer.stopTimer();
    repaint();
}

void RecordButton::lookAndFeelChanged()
{
    const auto& look = getLookAndFeel();
    // Read from the look, not from the button's own colours, which are overwritten below;
    // otherwise every call would darken the last result.
    const auto background =
        look.findColour (Colours::backgroundColourId).interpolatedWith (juce::Colours::darkred, 0.25f);

    setColour (Colours::backgroundColourId, background);
    setColour (Colours::backgroundOnColourId, background);
    setColour (Colours::textColourId,
               look.findColour (Colours::textColourId).interpolatedWith (juce::Colours::red.darker(), 0.6f));
    setColour (Colours::textColourOnId, juce::Colours::red);
}

void RecordButton::parentHierarchyChanged()
{
    kiv::Button::parentHierarchyChanged();

    // A new ancestor may bring another look, and nobody says so.
    lookAndFeelChanged();
}

void RecordButton::paintButton (juce::Graphics& g, bool isOver, bool isDown)
{
    kiv::Button::paintButton (g, isOver, isDown);

    const auto diameter = static_cast<float> (std::max (0, getWidth() - 2 * getSettings().margin));
    const auto dot = getLocalBounds().toFloat().withSizeKeepingCentre (diameter, diameter);

    g.setColour (findColour (getToggleState() ? Colours::textColourOnId : Colours::textColourId));
    g.fillEllipse (dot);

    if (! recorder.isRecording())
        return;

    constexpr auto fullTurn = juce::MathConstants<float>::twoPi;
    // The arc runs from the used share to the full turn, so it shrinks clockwise: after 15 of 60
    // seconds it covers the last three quarters.
    const auto used = static_cast<float> (recorder.getRecordedLength()) / static_cast<float> (recorder.capacity);
    // Half a line further out than the dot, so that the stroke's inner edge just touches it.
    const auto radius = (diameter + ringThickness) / 2.0f;

    juce::Path ring;
    ring.addCentredArc (dot.getCentreX(), dot.getCentreY(), radius, radius, 0.0f, used * fullTurn, fullTurn, true);

    g.setColour (getLookAndFeel().findColour (juce::TextButton::textColourOnId));
    g.strokePath (ring, juce::PathStrokeType (ringThickness));
}
} // namespace kiv::play
