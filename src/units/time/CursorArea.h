#pragma once

#include "units/time/FeedbackVisualizer.h"
#include "units/time/FilterVisualizer.h"
#include "widgets/controls/Slider.h"
#include "widgets/voices/VoiceArea.h"

namespace kiv::time
{
/** The taps as cursors over their filters and repetitions: delay across, gain or cutoff upwards. Message thread only.
 */
struct CursorArea final : VoiceArea
{
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void activeCursorsChanged (Cursors& shownField) = 0;
    };

    CursorArea (Processor&, const ChannelInfos&);

    juce::ListenerList<Listener> listeners;

private:
    void layOutControls() override;
    void shownFieldChanged() override;
    void voiceColourChanged (size_t tap, juce::Colour) override;

    // The axes name what is heard, while the cursors stay where they are.
    void showDelaySpan();
    void showGlobalGain (float decibels);
    void showTransposition (float semitones);
    void updateFeedbackVisualizers();

    FeedbackVisualizer::Axes fieldAxes;
    FilterVisualizer filterVisualizer;
    std::array<FeedbackVisualizer, numTaps> feedbackVisualizers;

    Transparent<Slider> delayScaleSlider { document, ids::delayScale };
    Transparent<Slider> transpositionSlider { Slider::Settings::vertical(), document, ids::transposition };
    Transparent<Button> clearButton;
    AsyncParameterListener parameterListener;
};
} // namespace kiv::time
