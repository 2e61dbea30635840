#pragma once

#include "core/modulation/ModulationSource.h"
#include "widgets/modulation/ModulationWire.h"

namespace kiv
{
struct ModulatableControl;

/** The disc that stands for a modulation source. Wires are dragged from it to controls, a double click removes them
    all, and it shows them while it is pointed at. The source must outlive it. Message thread only.
*/
struct ModulationHandle : juce::Component, juce::TooltipClient, private juce::ChangeListener
{
    explicit ModulationHandle (ModulationSource&, std::function<void()> reveal = {});
    ~ModulationHandle() override;

    ModulationSource& getSource() const noexcept { return source; }

    /** Whether the wires are shown wherever the pointer is. */
    void setWiresVisible (bool shown);

    /** Draws a wire for each link to the controls that show its parameter now. */
    void rebuildWires();

    /** The look that a source has wherever it is shown. */
    static void paintDisc (juce::Graphics&, juce::Rectangle<float> bounds, juce::Colour);

    juce::String getTooltip() override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    /** Brings the source's editor into view. */
    std::function<void()> onReveal;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void addWire (const std::vector<juce::Component*>& controls);
    void setHoverTarget (juce::Component*);
    ModulatableControl* getHoveredControl() const;
    void reportDwell();
    void connectTo (juce::Component& target, bool zeroRange);

    ModulationSource& source;
    std::unique_ptr<ModulationWire> connectingWire;
    juce::OwnedArray<ModulationWire> wires;
    SafePointer<juce::Component> hoverTarget;
    bool wiresVisible = false;
    juce::TimedCallback dwellTimer { [this] { reportDwell(); } };
    juce::ScopedMessageBox refusal;
};
} // namespace kiv
