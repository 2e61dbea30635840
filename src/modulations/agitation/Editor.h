/*
 * Lays out sliders and buttons around a preview, each control bound to one parameter of the
 * document by its id, so the editor keeps no values itself.
 */
#pragma once

#include "modulations/agitation/Waveform.h"
#include "widgets/previews/SourceControls.h"

namespace kiv::agitation
{
/** The source's controls around a preview of its signal. Message thread only. */
struct Editor final : juce::Component
{
    explicit Editor (Processor& processor);

    void resized() override;

private:
    void layOutShapeSliders (juce::Rectangle<int> grid);

    // Must stay the first member: members are initialised in order of declaration, and the
    // controls below take this reference in their initialisers.
    Document& document;
    AgitationWaveformArea area;
    WithLabel<Slider> frequency { 32, document, ids::freq, "Freq" };
    Transparent<Slider> amplitude { Slider::Settings::vertical(), document, ids::amp };
    WithLabel<Slider> ease { 32, document, ids::ease };
    WithLabel<Slider> cyclicity { 32, document, ids::periodicity, "Cyclic" };
    WithLabel<Slider> slant { 29, document, ids::slant };
    WithLabel<Slider> jitter { 29, document, ids::jitter };
    RunButton run { document, ids::run };
    PolyadicButton polyadic { document, ids::polyadic };
};
} // namespace kiv::agitation
