/*
 * Shows the chain in a viewport and turns dropped files into players. resized() hands the editor a
 * height, the editor settles its width, and placeViewport() centres the viewport to match; the
 * component listener repeats that last step when the editor changes its size by itself.
 */
#include "editor/chain/UnitsArea.h"

#include "units/play/Description.h"
#include "units/play/files/FileExtensions.h"

namespace kiv::common
{
UnitsArea::UnitsArea (UnitGraphProcessor& unitGraph) : graph (unitGraph), unitGraphEditor (unitGraph)
{
    formatManager.registerBasicFormats();
    unitGraphEditor.addComponentListener (this);
    // The editor is a member, so the viewport must not delete it.
    viewport.setViewedComponent (&unitGraphEditor, false);
    addAndMakeVisible (viewport);
}

UnitsArea::~UnitsArea() { unitGraphEditor.removeComponentListener (this); }

void UnitsArea::resized()
{
    // The chain's width follows its height, and the same part of it should stay in view.
    const auto scrolledShare = viewport.getViewPositionX() / std::max<double> (1.0, unitGraphEditor.getWidth());

    unitGraphEditor.fitInto (getWidth(), std::max (0, getHeight() - viewport.getScrollBarThickness()));
    placeViewport();
    // Scrolled to 300 of 1200 the share is 0.25, so a chain that is now 1600 wide goes to 400.
    viewport.setViewPosition (static_cast<int> (scrolledShare * unitGraphEditor.getWidth()),
                              viewport.getViewPositionY());
}

void UnitsArea::componentMovedOrResized (juce::Component&, bool, bool wasResized)
{
    if (wasResized)
        placeViewport();
}

void UnitsArea::placeViewport()
{
    // In an area 1000 wide, a chain of 600 with a bar of 10 gets a centred viewport of 610; a
    // chain of 1500 gets the full 1000 and scrolls.
    const auto width = std::min (getWidth(), unitGraphEditor.getWidth() + viewport.getScrollBarThickness());
    viewport.setBounds (getLocalBounds().withSizeKeepingCentre (width, getHeight()));
}

bool UnitsArea::isInterestedInFileDrag (const juce::StringArray& paths)
{
    // One matching file, in upper or lower case, is enough to accept the whole drag.
    for (const auto& pattern : juce::StringArray::fromTokens (play::getWildcardForAllFormats (formatManager), ";", {}))
        for (const auto& path : paths)
            if (path.matchesWildcard (pattern, true))
                return true;

    return false;
}

void UnitsArea::fileDragMove (const juce::StringArray&, int x, int y)
{
    unitGraphEditor.getDragHandler().updateTarget (unitGraphEditor.getLocalPoint (this, juce::Point (x, y)));
}

void UnitsArea::fileDragExit (const juce::StringArray&) { unitGraphEditor.getDragHandler().clear(); }

void UnitsArea::filesDropped (const juce::StringArray& paths, int, int)
{
    // Read before fileDragExit() clears the target. Without a target the files go to the end, and
    // two files dropped at 1 become units 1 and 2.
    auto index = unitGraphEditor.getDragHandler().getTargetIndex().value_or (graph.getModules().size());
    fileDragExit (paths);

    for (const auto& path : paths)
        if (auto* player = unitGraphEditor.insertUnit (index++, play::ids::type))
            player->getDocument().getPropertyAsValue (play::ids::source) = path;
}
} // namespace kiv::common
