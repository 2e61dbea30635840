/*
 * Declares the oscilloscope pane, which owns its layers, controls and listeners but only refers to
 * the processors and the document. The order of the members matters, because several are built
 * from ones declared before them.
 */
#pragma once

#include "units/viz/AutocorrelationComponent.h"
#include "units/viz/Description.h"
#include "units/viz/ThresholdCursor.h"
#include "units/viz/ZoomablePane.h"
#include "widgets/channels/ExclusiveChannelSelectorComponent.h"
#include "widgets/channels/MultipleChannelSelectorComponent.h"
#include "widgets/controls/ComboBox.h"
#include "widgets/controls/Slider.h"
#include "widgets/displays/MeasureHud.h"
#include "widgets/displays/MeasureHudModelConcatenate.h"
#include "widgets/displays/ScopeWaveformComponent.h"
#include "widgets/graduations/XYGraduations.h"

namespace kiv::viz
{
/** The analyser's triggered waveform, with its read-out and the controls of the trigger. Message thread only. */
struct OscilloscopeComponent final : ZoomablePane, private MultipleChannelSelectorComponent::Listener
{
    OscilloscopeComponent (ScopesProcessor&, ScopeTriggerProcessor&, Document&, const ChannelInfos& channelsWithSum);

    void resized() override;

private:
    void wheelTurned (const juce::MouseWheelDetails&) override;
    void channelEnabledChanged (MultipleChannelSelectorComponent&, int channel, bool enabled) override;

    void showRanges();
    void showTriggerSource();

    // The concatenated model refers to the waveform and the autocorrelation, and the read-out to
    // that model, so these four must stay in this order.
    ScopeWaveformComponent waveform;
    AutocorrelationComponent autocorrelation;
    MeasureHudModelConcatenate hudModel { waveform, autocorrelation };
    MeasureHud hud { hudModel };
    Opaque<XYGraduations> graduations;

    // These initialisers use the document of the base class, which is complete before any member
    // here is built.
    Transparent<Slider> rangeSlider { Slider::Settings::vertical(), document, ids::scopeVRange };
    Transparent<ComboBox> sourceBox { document, ids::triggerSource };
    Transparent<Slider> frequencySlider { document, ids::triggerFrequency };
    Transparent<ExclusiveChannelSelectorComponent> triggerChannelSelector;
    Transparent<MultipleChannelSelectorComponent> channelSelector;
    ThresholdCursor thresholdCursor { document };

    // Declared last, so they are destroyed first and their callbacks, which touch the members
    // above, cannot outlive those.
    AsyncParameterListener rangeListener, sourceListener;
};
} // namespace kiv::viz
