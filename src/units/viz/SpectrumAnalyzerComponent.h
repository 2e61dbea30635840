/*
 * Declares the pane that shows the analyser's spectra as curves or as a spectrogram, with the
 * controls that set them up. The horizontal axis, its gestures and their undo steps come from
 * ZoomablePane. The controls are bound to the document's parameters by identifier, and
 * SpectrumAnalyzerProcessor listens to the same identifiers for size, smoothness and release, so
 * those settings reach the analysis through the document and not by a call from here.
 */
#pragma once

#include "core/document/ParameterListener.h"
#include "units/viz/Description.h"
#include "units/viz/SpectrumAnalyzerProcessor.h"
#include "units/viz/ZoomablePane.h"
#include "widgets/Icons.h"
#include "widgets/channels/MultipleChannelSelectorComponent.h"
#include "widgets/controls/ComboBox.h"
#include "widgets/controls/DoubleSlider.h"
#include "widgets/controls/Slider.h"
#include "widgets/displays/MeasureHud.h"
#include "widgets/displays/SpectrogramComponent.h"
#include "widgets/displays/SpectrumWaveformComponent.h"
#include "widgets/graduations/XYGraduations.h"
#include "widgets/layout/WithLabel.h"

namespace kiv::viz
{
/** The analyser's spectrum or spectrogram, with its read-out and its controls. Message thread only. */
struct SpectrumAnalyzerComponent final : ZoomablePane,
                                         private MultipleChannelSelectorComponent::Listener,
                                         private juce::ChangeListener
{
    SpectrumAnalyzerComponent (Document&, SpectrumAnalyzerProcessor&, const ChannelInfos& channelsWithSum);
    ~SpectrumAnalyzerComponent() override;

    void resized() override;

private:
    void wheelTurned (const juce::MouseWheelDetails&) override;
    void channelEnabledChanged (MultipleChannelSelectorComponent&, int channel, bool enabled) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override { showTimeSpan(); }

    ParameterListener::Callbacks makeRangeCallbacks();
    void followLevels (const juce::Identifier& moved);
    void showRanges();
    void showMode();
    void showTimeSpan();
    void dimSpectrogramAtText();

    static constexpr int labelWidth = 41;

    // Held by reference, so the processor must outlive this pane.
    SpectrumAnalyzerProcessor& analyzer;
    SpectrumWaveformComponent curves;
    SpectrogramComponent spectrogram;
    Opaque<XYGraduations> graduations;
    // Built from curves, so it stays declared below it: members are constructed in the order of
    // declaration.
    MeasureHud hud { curves };

    Transparent<MultipleChannelSelectorComponent> channelSelector;
    // The document belongs to the base class, which is complete before these initialisers run.
    Transparent<ComboBox> sizeBox { document, ids::fftSize };
    Transparent<DoubleSlider> levelSlider { document, ids::spectrumMin, ids::spectrumMax };
    Transparent<Button> spectrogramButton { document, ids::spectrogramToggle, Button::Settings::framed (7),
                                            icons::spectrogram() };
    Transparent<WithLabel<Slider>> smoothSlider { labelWidth, document, ids::spectrumSmoothness };
    Transparent<WithLabel<Slider>> releaseSlider { labelWidth, document, ids::spectrumRelease };

    /** The curves take the levels as they are; the spectrogram keeps its lowest below its highest. */
    SpectrumRanges spectrogramLevels;

    // Declared last and so destroyed first: the members above still exist when the listeners go.
    AsyncParameterListener rangeListener, modeListener;
};
} // namespace kiv::viz
