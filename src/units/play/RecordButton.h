#pragma once

#include "units/play/Processor.h"
#include "widgets/controls/Button.h"

namespace kiv::play
{
/** Switches recording. During a take, a ring round its dot shows how much room is left. Message thread only. */
struct RecordButton final : Button, private Recorder::Listener
{
    RecordButton (Processor&, Settings);
    ~RecordButton() override;

    void paintButton (juce::Graphics&, bool isOver, bool isDown) override;
    void lookAndFeelChanged() override;
    void parentHierarchyChanged() override;

private:
    void recordingStarted (ScopesProcessor&, const std::atomic<int>&) override;
    void recordingFinished (const std::shared_ptr<Source>&) override;

    Recorder& recorder;
    juce::TimedCallback repaintTimer { [this] { repaint(); } };
};
} // namespace kiv::play
