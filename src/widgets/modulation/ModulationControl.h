#pragma once

#include "core/modulation/ModulatedParameter.h"
#include "widgets/controls/Button.h"
#include "widgets/controls/Slider.h"

namespace kiv
{
struct ModulationHandle;
struct ModulationWire;

/** One wire as a row: its source's bullseye, its scale, and a cross that removes it. It must not outlive the link. */
struct ModulationControl : juce::Component
{
    /** Shows where the wire comes from: by a wire while it is pointed at, by scrolling there when it is clicked. */
    struct Bullseye : juce::Component, juce::TooltipClient
    {
        explicit Bullseye (ModulatedParameter::Link&);
        ~Bullseye() override;

        juce::String getTooltip() override;
        void mouseEnter (const juce::MouseEvent&) override;
        void mouseExit (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override;
        void paint (juce::Graphics&) override;

    private:
        ModulationHandle* findHandle() const;

        ModulatedParameter::Link& link;
        std::unique_ptr<ModulationWire> hoverWire;
    };

    /** The part of the height that separates rows. */
    static constexpr int gapBelow = 5;

    explicit ModulationControl (ModulatedParameter::Link&);
    ~ModulationControl() override;

    void resized() override;

    /** Also told when the pointer enters a child: the source may have been renamed since the row was made. */
    void mouseEnter (const juce::MouseEvent&) override;

    ModulatedParameter::Link& link;

private:
    void disconnectLater();
    void updateRangeTooltip();

    Bullseye bullseye { link };
    Slider rangeSlider;
    Button disconnectButton;
};
} // namespace kiv
