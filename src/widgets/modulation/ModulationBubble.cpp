/*
 * Opens itself when there is a wire to list and takes its height from the rows.
 */
#include "widgets/modulation/ModulationBubble.h"

namespace kiv
{
ModulationBubble::ModulationBubble (ModulatedParameter& shownParameter, juce::Component& control)
    : LinksBubble (&shownParameter, control)
{
    setInterceptsMouseClicks (true, true);

    if (shownParameter.getNumLinks() > 0)
        open();
}

void ModulationBubble::modulationsChanged()
{
    LinksBubble::modulationsChanged();

    // The bubble may have been hidden while it had no rows, and the pointer need not leave before
    // a wire is added.
    if (! isVisible() && isPointedAt())
        open();
}

void ModulationBubble::rowsChanged()
{
    setVisible (getNumRows() > 0);
    attachTo (&owner);
}

void ModulationBubble::getContentSize (int& width, int& height)
{
    width = widthWithRows;
    height = getNumRows() * getRowHeight() + padding;
}
} // namespace kiv
