#pragma once

#include "core/modulation/ModulatedParameter.h"
#include "widgets/controls/BubbleComponent.h"

namespace kiv
{
struct ModulationControl;

/** A control's bubble with one row for each wire into its parameter, the last source on top.
    It hides when the pointer has left both it and the control. Message thread only.
*/
struct LinksBubble : BubbleComponent, private ModulatedParameter::Listener
{
    /** The parameter may be null. */
    LinksBubble (ModulatedParameter* shownParameter, juce::Component& control);
    ~LinksBubble() override;

    /** Whether the pointer is on the bubble or its control, or text is being typed into the bubble. */
    bool isInUse() const;
    void hideUnlessInUse();

    int getNumRows() const noexcept { return rows.size(); }

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void visibilityChanged() override;

protected:
    static constexpr int widthWithRows = 180, padding = 5;

    /** Shows the bubble over the control's editor, with fresh rows. False when there is no editor. */
    bool open();

    bool isPointedAt() const;
    int getRowHeight() const;

    /** Returns the room that is left below the rows. */
    juce::Rectangle<int> layOutRows();

    virtual void rowsChanged() = 0;

    /** Null when the pointer is on no row. */
    virtual void hoveredLinkChanged (ModulatedParameter::Link*) {}

    void modulationsChanged() override;

    juce::Component& owner;

private:
    void rebuildRows();
    void reportHoveredLink();

    ModulatedParameter* const parameter;
    juce::OwnedArray<ModulationControl> rows;

    // While a text editor or a menu is open, nothing reports that the pointer left.
    juce::TimedCallback leaveCheck { [this] { hideUnlessInUse(); } };
};
} // namespace kiv
