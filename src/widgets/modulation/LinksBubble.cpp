/*
 * Shows one row per modulation link of a parameter in a bubble over its control. Opening attaches
 * the bubble to an overlay parent and builds the rows; a change of links rebuilds them while it is
 * visible. Mouse events from the rows report the hovered link and may hide the bubble.
 */
#include "widgets/modulation/LinksBubble.h"

#include "widgets/controls/OverlayParent.h"
#include "widgets/modulation/ModulationControl.h"

namespace kiv
{
LinksBubble::LinksBubble (ModulatedParameter* shownParameter, juce::Component& control)
    : owner (control), parameter (shownParameter)
{
    setAlwaysOnTop (true);

    if (parameter != nullptr)
        parameter->addModulationListener (this);
}

LinksBubble::~LinksBubble()
{
    if (parameter != nullptr)
        parameter->removeModulationListener (this);
}

bool LinksBubble::open()
{
    auto* overlayParent = findOverlayParent (owner);

    if (overlayParent == nullptr)
        return false;

    // Attached before the rows are built, because their height comes from the look-and-feel, which
    // a component inherits from its parent.
    overlayParent->addAndMakeVisible (this);
    rebuildRows();
    return true;
}

void LinksBubble::modulationsChanged()
{
    if (isVisible())
        rebuildRows();
    else
        rows.clear();
}

void LinksBubble::rebuildRows()
{
    rows.clear();

    if (parameter != nullptr)
    {
        for (auto* link : sortLinksBySourceIndex (parameter->getLinks()))
        {
            auto* row = rows.add (std::make_unique<ModulationControl> (*link));
            // Includes the row's children, so entering or leaving any of them reaches the handlers
            // here.
            row->addMouseListener (this, true);
            addAndMakeVisible (row);
        }
    }

    rowsChanged();
    resized();
}

int LinksBubble::getRowHeight() const
{
    return static_cast<int> (getLookAndFeel().getPopupMenuFont().getHeight()) + ModulationControl::gapBelow;
}

juce::Rectangle<int> LinksBubble::layOutRows()
{
    auto area = getContentBounds().reduced (padding, 0).withTrimmedTop (padding);

    // Runs backwards, so the last row is uppermost. The area left below the rows is returned.
    for (auto index = rows.size(); --index >= 0;)
        rows[index]->setBounds (area.removeFromTop (getRowHeight()));

    return area;
}

bool LinksBubble::isPointedAt() const { return isMouseOverOrDragging (true) || owner.isMouseOverOrDragging (true); }

// A modal component inside the bubble keeps it open even when the pointer is elsewhere.
bool LinksBubble::isInUse() const { return isPointedAt() || isParentOf (getCurrentlyModalComponent()); }

void LinksBubble::hideUnlessInUse()
{
    if (! isInUse())
        setVisible (false);
}

void LinksBubble::mouseEnter (const juce::MouseEvent&) { reportHoveredLink(); }

void LinksBubble::mouseExit (const juce::MouseEvent&)
{
    reportHoveredLink();
    hideUnlessInUse();
}

void LinksBubble::reportHoveredLink()
{
    const auto hovered = std::ranges::find_if (rows, [] (auto* row) { return row->isMouseOverOrDragging (true); });
    hoveredLinkChanged (hovered != rows.end() ? &(*hovered)->link : nullptr);
}

void LinksBubble::visibilityChanged()
{
    constexpr auto checkIntervalMs = 250;
    kiv::BubbleComponent::visibilityChanged();

    if (isVisible())
        return leaveCheck.startTimer (checkIntervalMs);

    leaveCheck.stopTimer();
    // Hiding needn't bring a mouse exit, so the hovered link is cleared explicitly.
    hoveredLinkChanged (nullptr);
}
} // namespace kiv
