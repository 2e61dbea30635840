#pragma once

#include "units/pitch/FeedbackVisualizer.h"
#include "units/pitch/ShifterWaveform.h"
#include "widgets/AppKeyListener.h"
#include "widgets/controls/Button.h"
#include "widgets/controls/Slider.h"
#include "widgets/voices/VoiceArea.h"

namespace kiv::pitch
{
/** The shifters as cursors over their waveforms and echoes: delay across, interval upwards. As a key listener it
    freezes them with the space bar. Message thread only.
*/
struct CursorArea final : VoiceArea, AppKeyListener, private Cursor::Listener
{
    CursorArea (Processor&, const ChannelInfos&);
    ~CursorArea() override;

    bool appKeyPressed (const juce::KeyPress&) override;

    using Component::keyPressed;
    using Component::keyStateChanged;

private:
    void layOutControls() override;
    void valueAreaChanged() override { layoutScopes(); }
    void voiceColourChanged (size_t shifter, juce::Colour) override;
    void cursorVisibilityChanged (Cursor&, bool) override { layoutScopes(); }
    void cursorMoved (Cursor&, juce::Point<float>) override { layoutScopes(); }

    void layoutScopes();
    void quantize();

    // The axes name what is heard, while the cursors stay where they are.
    void showRate (float rate);
    void showDelayRatio (float ratio);

    /** Clips the waveforms to the field, marks where the delay axis starts, and draws all the waveforms through one
        canvas, since they lie over each other.
    */
    struct ScopeLayer : juce::Component
    {
        /** The waveforms it draws, which are its children. */
        void setWaveforms (std::span<ShifterWaveform> shown) { waveforms = shown; }

        void redraw();
        void paint (juce::Graphics&) override;

    private:
        std::span<ShifterWaveform> waveforms;
        juce::Rectangle<int> usedArea;
        TraceCanvas canvas;
    };

    ScopeLayer scopeLayer;
    std::array<ShifterWaveform, numShifters> waveforms;
    std::array<FeedbackVisualizer, numShifters> feedbackVisualizers;

    Transparent<Slider> rateSlider { Slider::Settings::vertical(), document, ids::rate };
    Transparent<Slider> delayRatioSlider { document, ids::delayRatio };
    Transparent<Button> quantizeButton, freezeButton, clearButton;
    AsyncParameterListener parameterListener;
};
} // namespace kiv::pitch
