/*
 * Switches one strip between a sample's waveform, a running take and a line of text. Callbacks
 * from the processor, its recorder and the source property end in setContent, which owns the one
 * view on show and brings up the label when there is none. During a load the old content stays
 * until the timer fires; only then do the message and the progress bar replace it.
 */
#include "units/play/SampleOverview.h"

#include "core/text/Utf8.h"
#include "units/play/SampleOverviewContent.h"
#include "units/play/SampleRecordOverview.h"

namespace kiv::play
{
namespace
{
constexpr auto invitation = "Drag file or press record";

/** A quicker load goes from the old sample to the new without a flash of something else. */
constexpr int progressDelayMs = 200;

constexpr int messageWidth = 150, messageHeight = 40, progressBarHeight = 5;
} // namespace

SampleOverview::SampleOverview (Processor& owner, const ChannelInfos& channelInfos, Cursors& field)
    : processor (owner),
      channels (channelInfos),
      cursors (field),
      label ({}, invitation),
      sourceValue (processor.document.getPropertyAsValue (ids::source))
{
    label.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (label);

    processor.addListener (this);
    processor.recorder.addListener (this);
    sourceValue.addListener (this);
}

SampleOverview::~SampleOverview()
{
    sourceValue.removeListener (this);
    processor.recorder.removeListener (this);
    processor.removeListener (this);
}

const SampleOverviewContent* SampleOverview::getSampleContent() const
{
    // The content may also be a take's view or nothing, and the cast gives null for both.
    return dynamic_cast<const SampleOverviewContent*> (content.get());
}

void SampleOverview::setContent (std::unique_ptr<juce::Component> newContent)
{
    // This destroys the view shown before. A null one is allowed: JUCE then adds no child, and the
    // label appears.
    content = std::move (newContent);
    addAndMakeVisible (content.get());
    label.setVisible (content == nullptr);

    if (content != nullptr && progressBar != nullptr)
        progressBar->setVisible (false);

    resized();
    juce::NullCheckedInvocation::invoke (onContentChanged);
}

void SampleOverview::showMessage (const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    setContent (nullptr);
}

void SampleOverview::dropProgressBar()
{
    // timerCallback uses the progress bar without a check, so the timer must never outlive it.
    stopTimer();
    progressBar.reset();
}

void SampleOverview::loadingStarted (double& progress)
{
    // The bar keeps a reference to this number and reads it as it goes, so the number must live as
    // long as the bar.
    progressBar = std::make_unique<juce::ProgressBar> (progress);
    progressBar->setPercentageDisplay (false);
    addChildComponent (*progressBar);
    resized();
    startTimer (progressDelayMs);
}

void SampleOverview::timerCallback()
{
    // JUCE timers repeat until they are stopped, and this one is meant to fire once for a load.
    stopTimer();

    // A take that is being recorded keeps the strip, though a load goes on behind it.
    if (processor.recorder.isRecording())
        return;

    showMessage (utf8 ("Loading…"));
    progressBar->setVisible (true);
}

void SampleOverview::sourceChanged (const std::shared_ptr<Source>& source)
{
    // An overview that opens during a load hears of the previous source after it has heard of the load.
    if (! processor.isLoading())
        dropProgressBar();

    setContent (source != nullptr ? std::make_unique<SampleOverviewContent> (processor, source, cursors) : nullptr);
}

void SampleOverview::loadingFailed (const juce::String&)
{
    dropProgressBar();
    showMessage ("Error loading " + processor.getCurrentFile().getFileName());
}

void SampleOverview::recordingStarted (ScopesProcessor& scopes, const std::atomic<int>& fedLength)
{
    setContent (std::make_unique<SampleRecordOverview> (channels, scopes, fedLength));
}

void SampleOverview::valueChanged (juce::Value&)
{
    // Any other value leaves the text alone, so an error message is not overwritten by the path
    // that caused it.
    if (sourceValue.toString().isEmpty())
        label.setText (invitation, juce::dontSendNotification);
}

void SampleOverview::resized()
{
    auto message = getLocalBounds().withSizeKeepingCentre (messageWidth, messageHeight);

    // The bar takes the lowest 5 of the 40 pixels and leaves 35 to the label.
    if (progressBar != nullptr)
        progressBar->setBounds (message.removeFromBottom (progressBarHeight));

    label.setBounds (message);

    if (content != nullptr)
        content->setBounds (getLocalBounds());
}
} // namespace kiv::play
