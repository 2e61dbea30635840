#pragma once

#include "engine/RecordProcessor.h"

namespace kiv::common
{
/** A red disc. While a recording runs it shows the time, and a ring that goes round once a minute.
    Message thread only.
*/
struct RecordButton final : juce::Button, private juce::Timer
{
    static constexpr juce::uint32 idleColour = 0xff952b2b;

    explicit RecordButton (const RecordProcessor& shownRecorder);

    /** Call it when a recording starts or stops. */
    void update();

    juce::String getTooltip() override;
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

private:
    void timerCallback() override { repaint(); }

    const RecordProcessor& recorder;
};
} // namespace kiv::common
