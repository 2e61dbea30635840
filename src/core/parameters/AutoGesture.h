#pragma once

#include <juce_events/juce_events.h>

namespace kiv
{
/** Groups steps that have no press and release, such as the wheel's, into one gesture. Message thread. */
struct AutoGesture : private juce::Timer
{
    AutoGesture (std::function<void()> begin, std::function<void()> end, std::function<void (float)> value);

    /** Does not end a running gesture, since its owner is half destroyed by now: call finish first. */
    ~AutoGesture() override;

    /** Begins the gesture unless it is running, and hands the value on. It ends half a second after the last step. */
    void step (float value);

    /** Ends the gesture now, if it is running. */
    void finish();

    bool isRunning() const noexcept { return isTimerRunning(); }

private:
    void timerCallback() override { finish(); }

    static constexpr int timeoutMs = 500;

    const std::function<void()> onBegin, onEnd;
    const std::function<void (float)> onValue;
};
} // namespace kiv
