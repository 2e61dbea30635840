/*
 * Arranges the controls of one source around a preview of its envelope and binds them to
 * parameters of one document. The preview follows the document by its own listeners, so the
 * controls need not tell it about changes. Space bar events come in through the two application
 * key callbacks rather than through a focused control, and key state changes are passed on to
 * spaceBar.
 */
#pragma once

#include "modulations/peak/Waveform.h"
#include "widgets/AppKeyListener.h"
#include "widgets/layout/WithIcon.h"
#include "widgets/platform/HeldKey.h"
#include "widgets/previews/SourceControls.h"

namespace kiv::peak
{
/** The source's controls around a preview of its envelope. The space bar holds the trigger. Message thread only. */
struct Editor final : juce::Component, AppKeyListener
{
    explicit Editor (Processor& processor);
    ~Editor() override;

    void resized() override;

    // Claims only the bare space bar: key presses compare their modifiers too, so a combination
    // such as Ctrl and space is left to others.
    bool appKeyPressed (const juce::KeyPress& key) override { return key == juce::KeyPress (juce::KeyPress::spaceKey); }
    bool appKeyStateChanged (bool) override { return spaceBar.update(); }

    HeldKey& getSpaceBar() noexcept { return spaceBar; }

private:
    using IconSlider = Transparent<WithIcon<Slider>>;

    void layOutBottomBand (juce::Rectangle<int> band);
    void layOutIconRow (juce::Rectangle<int> row);

    // Declared before the controls, since members initialise in this order and their initialisers
    // already use the document.
    Document& document;
    WaveformArea area;
    Transparent<Button> trigger { document, ids::trigger, Button::Settings::standard().asMomentary(), icons::playIcon(),
                                  icons::pause() };
    WithLabel<Slider> time { 27, document, ids::time };
    WithLabel<Slider> slant { 27, document, ids::slant };
    WithLabel<Slider> ease { 25, document, ids::ease };
    IconSlider delay { icons::stopwatch(), document, ids::delay };
    IconSlider repeats { icons::loop(), document, ids::repeats };
    IconSlider chance { icons::dice(), document, ids::chance };
    Transparent<Slider> amplitude { Slider::Settings::vertical(), document, ids::amplitude };
    Transparent<Button> hold;
    Transparent<Button> infRepeat { document, ids::infiniteRepeat, Button::Settings::framed (4), icons::loop() };
    PolyadicButton polyadic { document, ids::polyadic };
    HeldKey spaceBar;
};
} // namespace kiv::peak
