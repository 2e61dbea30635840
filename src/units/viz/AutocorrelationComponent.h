#pragma once

#include "units/viz/ScopeTriggerProcessor.h"
#include "widgets/displays/MeasureHudModel.h"
#include "widgets/displays/TraceCanvas.h"

namespace kiv::viz
{
/** Draws the autocorrelation of the trigger channel, lag 0 at the right edge, and marks its period. While it is
    visible it also hands that period to the trigger. Message thread only.
*/
struct AutocorrelationComponent final : juce::Component, MeasureHudModel, private juce::Timer
{
    /** The trigger must outlive the component. */
    explicit AutocorrelationComponent (ScopeTriggerProcessor&);

    /** The oscilloscope's time across the width, and its signal value at the top edge. */
    void setScale (float seconds, float verticalRange);

    void paint (juce::Graphics&) override;
    void resized() override { updatePicture(); }

    int getNumEntries() const override;
    bool isEntryVisible (int) const override { return true; }
    juce::Colour getEntryColour (int entry) const override;
    float xToValue (float x, float width) const override;
    std::optional<float> getEntryValue (int entry, float x, float width) const override;
    juce::String formatX (float seconds) const override;
    juce::String formatEntry (float value, int entry) const override;
    std::optional<float> valueToY (int entry, float value, float height) const override;

    /** Whether the read-out gets the two lines: the curve's value, and the frequency. */
    bool entriesEnabled = true;

private:
    void timerCallback() override;
    void updatePicture();

    ScopeTriggerProcessor& trigger;
    float timeSpan = 0.0f, verticalScale = 0.0f;

    Trace curve;
    std::optional<float> periodX;
    TraceCanvas canvas;
};
} // namespace kiv::viz
