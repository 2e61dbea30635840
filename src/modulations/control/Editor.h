/*
 * Holds the controls and the preview they lie over, each control bound to a document parameter by
 * id.
 */
#pragma once

#include "modulations/control/Waveform.h"
#include "widgets/previews/SourceControls.h"

namespace kiv::control
{
/** The source's controls over a preview of its response. Message thread only. */
struct Editor final : juce::Component
{
    explicit Editor (Processor& processor);

    void resized() override;

private:
    using FaintSlider = Transparent<WithLabel<Slider>>;

    static constexpr int labelWidth = 41;

    // Declared first because the initialisers of the controls below use it.
    Document& document;
    ControlWaveformArea area;
    Slider value { Slider::Settings::vertical(), document, ids::amp };
    FaintSlider smooth { labelWidth, document, ids::smooth, "Smooth" };
    FaintSlider delay { labelWidth, document, ids::delay };
    FaintSlider loop { labelWidth, document, ids::loop };
    // Named slant here, but bound to the parameter skew.
    FaintSlider slant { labelWidth, document, ids::skew };
    RunButton run { document, ids::run };
    PolyadicButton polyadic { document, ids::polyadic };
};
} // namespace kiv::control
