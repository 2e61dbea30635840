/*
 * Holds the unit's whole view as members: two displays and eight labelled sliders, each bound to
 * its parameter through the document. The editor is itself the cursor area's listener and forwards
 * each change of the shown cursors to the waveform, so the two displays need not know each other.
 */
#pragma once

#include "units/time/CursorArea.h"
#include "units/time/WaveformArea.h"
#include "widgets/layout/WithLabel.h"

namespace kiv::time
{
/** From the top: the tape, the field of taps, and the unit's sliders when there is room. Message thread only. */
struct Editor final : juce::Component, private CursorArea::Listener
{
    Editor (Processor&, const ChannelInfos&);
    ~Editor() override;

    void resized() override;

private:
    void activeCursorsChanged (Cursors& shownField) override { waveformArea.indicatePositionsOf (shownField); }
    void layOutSliders (juce::Rectangle<int> strip);

    static constexpr int leftLabelWidth = 37, rightLabelWidth = 51, feedbackLabelWidth = 55, fadeLabelWidth = 30;

    // Stays ahead of the sliders, since their initialisers below read it and members are built in
    // the order of their declaration.
    Document& document;
    CursorArea cursorArea;
    WaveformArea waveformArea;
    WithLabel<Slider> mixSlider { leftLabelWidth, document, ids::mix };
    WithLabel<Slider> spreadSlider { leftLabelWidth, document, ids::spread };
    WithLabel<Slider> globalGainSlider { leftLabelWidth, document, ids::globalGain };
    WithLabel<Slider> feedbackSlider { feedbackLabelWidth, document, ids::feedback };
    WithLabel<Slider> rotateSlider { leftLabelWidth, document, ids::rotate };
    WithLabel<Slider> resonanceSlider { rightLabelWidth, document, ids::filterResonance };
    WithDoubleLabel<Slider> crossfadeSlider { rightLabelWidth, Side::right, fadeLabelWidth, document,
                                              ids::crossfadeTime };
    WithLabel<Slider> speedSlider { rightLabelWidth, document, ids::transportSpeed };
};
} // namespace kiv::time
