/*
 * Declares the strip that follows the processor and its recorder and shows one thing at a time. It
 * listens from construction to destruction, so the processor, the channel infos and the cursors,
 * all held by reference, must outlive it.
 */
#pragma once

#include "units/play/Processor.h"
#include "widgets/cursors/Cursors.h"
#include "widgets/layout/Opaque.h"

namespace kiv::play
{
struct SampleOverviewContent;

/** The strip that shows the sample, a running take, or why there is neither. Message thread only. */
struct SampleOverview final : Opaque<juce::Component>,
                              private Processor::Listener,
                              private Recorder::Listener,
                              private juce::Value::Listener,
                              private juce::Timer
{
    SampleOverview (Processor&, const ChannelInfos&, Cursors&);
    ~SampleOverview() override;

    /** Null unless a sample is shown. */
    const SampleOverviewContent* getSampleContent() const;

    void resized() override;

    // Called at the end of setContent, when the new content is in place and laid out.
    std::function<void()> onContentChanged;

private:
    void setContent (std::unique_ptr<juce::Component>);
    void showMessage (const juce::String&);
    void dropProgressBar();

    void loadingStarted (double& progress) override;
    void sourceChanged (const std::shared_ptr<Source>&) override;
    void loadingFailed (const juce::String&) override;
    void recordingStarted (ScopesProcessor&, const std::atomic<int>& fedLength) override;
    void valueChanged (juce::Value&) override;
    void timerCallback() override;

    Processor& processor;
    const ChannelInfos& channels;
    Cursors& cursors;
    // Null while the label is showing.
    std::unique_ptr<juce::Component> content;
    juce::Label label;
    // Exists from the start of a load until its end, though hidden at first.
    std::unique_ptr<juce::ProgressBar> progressBar;
    // A member because JUCE ties listeners to the Value object they were added to, not to the
    // property behind it.
    juce::Value sourceValue;
};
} // namespace kiv::play
