#pragma once

#include "units/play/Visualization.h"
#include "widgets/controls/ButtonVariants.h"
#include "widgets/controls/Slider.h"
#include "widgets/layout/Opaque.h"
#include "widgets/layout/Transparent.h"

namespace kiv::play
{
/** A cursor for each playhead: across is where it starts, up is its pitch. Message thread only. */
struct CursorArea final : Opaque<juce::Component>, private Processor::Listener, private Cursor::Listener
{
    CursorArea (Processor&, const ChannelInfos&);
    ~CursorArea() override;

    /** Null while there is no sample to show. */
    const Visualization* getVisualization() const noexcept { return visualization.get(); }

    void resized() override;

    Cursors cursors;

private:
    void updateCursorColours();
    void updatePitchAxis();
    void layOutControls (juce::Rectangle<int> field);

    /** What the rate adds to every pitch, in semitones. Nothing while the rate stands still. */
    std::optional<float> getTransposition() const;

    void sourceChanged (const std::shared_ptr<Source>&) override;
    void loadingFailed (const juce::String&) override { visualization.reset(); }
    void cursorVisibilityChanged (Cursor&, bool) override { updateCursorColours(); }

    Processor& processor;
    Document& document;
    GraduationComponent pitchGraduation;
    GraduationValueIndicator pitchIndicator { pitchGraduation, &cursors };
    std::unique_ptr<Visualization> visualization;
    Transparent<QuantizeButton> quantizeButton;
    Transparent<Slider> rateSlider { Slider::Settings::vertical(), document, ids::rate };
    AsyncParameterListener parameterListener;
};
} // namespace kiv::play
