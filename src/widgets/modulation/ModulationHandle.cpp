/*
 * Turns gestures on a source's disc into links and draws the links that exist. A press makes a
 * loose wire, dragging moves its end and tracks the control beneath, and release connects the
 * source to whatever lies at that end. Resting on a control during the drag reports a dwell to it
 * once. Separately, wires for existing links are rebuilt from a search of the editor's components
 * when the pointer enters, when the source changes while they are shown, or when they are switched
 * on.
 */
#include "widgets/modulation/ModulationHandle.h"

#include "core/modulation/ModulatedParameter.h"
#include "core/modulation/WiringGraph.h"
#include "core/text/Utf8.h"
#include "widgets/controls/ModulatableControl.h"
#include "widgets/controls/OverlayParent.h"

namespace kiv
{
namespace
{
constexpr float connectingOpacity = 0.8f;
constexpr int dwellMs = 500;

/** The showing controls of a parameter that have the highest priority. */
struct ControlSearch
{
    void searchIn (juce::Component& parent)
    {
        for (auto* child : parent.getChildren())
        {
            auto* control = dynamic_cast<ModulatableControl*> (child);

            // A control that matches is not searched any deeper. Anything else is, including
            // controls that are hidden or show other parameters.
            if (control != nullptr && child->isShowing() && control->getModulatedParameters().contains (&parameter))
                take (*child, control->getModulationPriority());
            else
                searchIn (*child);
        }
    }

    void take (juce::Component& control, int priority)
    {
        // Priorities 1, 2, 1, 2 leave the second and the fourth control: the first 2 empties the
        // list, the later 1 is ignored, and the last 2 ties.
        if (priority > bestPriority)
        {
            bestPriority = priority;
            found.clear();
        }

        if (priority == bestPriority)
            found.push_back (&control);
    }

    ModulatedParameter& parameter;
    std::vector<juce::Component*> found;
    int bestPriority = std::numeric_limits<int>::min();
};

juce::String explainRefusal (const ModulatedDocument::Connections& connections, const ModulationSource& source)
{
    // If the owner already reaches the source, a link back into the owner would close a circle.
    // This is tested first so that it gets its own message, and it is skipped when there is no
    // owner.
    if (connections.owner != nullptr
        && WiringGraph (connections.sources.getSources()).reaches (*connections.owner, source))
        return "This connection would create a loop.";

    return "This connection cannot be made: " + connections.findObstacle (source).value_or ("") + ".";
}
} // namespace

ModulationHandle::ModulationHandle (ModulationSource& shownSource, std::function<void()> reveal)
    : onReveal (std::move (reveal)), source (shownSource)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    source.addChangeListener (this);
}

ModulationHandle::~ModulationHandle() { source.removeChangeListener (this); }

juce::String ModulationHandle::getTooltip()
{
    return "*" + source.getDisplayName()
           + utf8 ("*    |[drag to connect, ⌘-drag to connect with 0% range, dbl-click to disconnect]|");
}

void ModulationHandle::setWiresVisible (bool shown)
{
    wiresVisible = shown;

    // mouseEnter has already drawn the wires, and mouseExit will keep or clear them by the flag
    // set above.
    if (isMouseOver())
        return;

    if (shown)
        rebuildWires();
    else
        wires.clear();
}

void ModulationHandle::rebuildWires()
{
    wires.clear();

    if (auto* editor = findOverlayParent (*this))
    {
        for (auto* link : source.getLinks())
        {
            ControlSearch search { link->parameter };
            search.searchIn (*editor);

            // A parameter that no showing control presents gets no wire.
            if (! search.found.empty())
                addWire (search.found);
        }
    }
}

void ModulationHandle::addWire (const std::vector<juce::Component*>& controls)
{
    auto* wire = wires.add (std::make_unique<ModulationWire> (source.getColour(), ModulationWire::linkOpacity, *this));
    // Removing the wire from the array destroys it, so the callback does nothing after that.
    wire->onEndDeleted = [this] (ModulationWire& loose) { wires.removeObject (&loose); };

    for (auto* control : controls)
        wire->addDestination (*control);
}

void ModulationHandle::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // The links or the colour may differ now, so wires on show are made anew rather than adjusted.
    if (wiresVisible || isMouseOver (true))
        rebuildWires();

    repaint();
}

void ModulationHandle::mouseEnter (const juce::MouseEvent&)
{
    if (! wiresVisible)
        rebuildWires();
}

void ModulationHandle::mouseExit (const juce::MouseEvent&)
{
    if (! wiresVisible)
        wires.clear();
}

void ModulationHandle::mouseDown (const juce::MouseEvent&)
{
    setHoverTarget (nullptr);
    // It is given no destination, so its end stays where mouseDrag puts it instead of following a
    // component.
    connectingWire = std::make_unique<ModulationWire> (source.getColour(), connectingOpacity, *this);
}

void ModulationHandle::mouseDrag (const juce::MouseEvent& event)
{
    auto* container = connectingWire != nullptr ? connectingWire->getContainer() : nullptr;

    // The container can be deleted during a drag, and its wire then has nothing to be measured
    // against.
    if (container == nullptr)
        return setHoverTarget (nullptr);

    const auto pointer = container->getLocalPoint (this, event.position);
    auto* target = container->getComponentAt (pointer);
    const auto count = target != nullptr ? ModulationWire::countReadersOf (*target) : Wire::noLabel;

    connectingWire->setLabelCount (count);
    // The end snaps to the anchor of a control that has a parameter, and otherwise follows the
    // pointer.
    connectingWire->setEndPoint (count != Wire::noLabel ? connectingWire->getAnchorOf (*target) : pointer);
    // Wider than the test for snapping: a control without parameters has no count to show but can
    // still be dwelt on.
    setHoverTarget (dynamic_cast<ModulatableControl*> (target) != nullptr ? target : nullptr);
}

void ModulationHandle::mouseUp (const juce::MouseEvent& event)
{
    // What lies at the wire's end takes the link, so a control whose anchor another one covers does not.
    auto* container = connectingWire != nullptr ? connectingWire->getContainer() : nullptr;
    // The end point has to be read before the wire is deleted below. The safe pointer becomes null
    // if the target goes in the meantime.
    const SafePointer<juce::Component> target (
        container != nullptr ? container->getComponentAt (connectingWire->getEndPoint()) : nullptr);
    connectingWire.reset();

    // The command key counts as it is at the release, not at the press.
    if (target != nullptr)
        connectTo (*target, event.mods.isCommandDown());
}

void ModulationHandle::mouseDoubleClick (const juce::MouseEvent&)
{
    wires.clear();
    source.disconnectAll();
}

void ModulationHandle::setHoverTarget (juce::Component* target)
{
    // Drag events keep coming while the pointer moves within one control. Restarting the timer for
    // each would put off the dwell until the pointer stood still.
    if (target == hoverTarget.getComponent())
        return;

    hoverTarget = target;

    if (target != nullptr)
        dwellTimer.startTimer (dwellMs);
    else
        dwellTimer.stopTimer();
}

ModulatableControl* ModulationHandle::getHoveredControl() const
{
    return dynamic_cast<ModulatableControl*> (hoverTarget.getComponent());
}

void ModulationHandle::reportDwell()
{
    // The timer repeats until it is stopped, so this makes the dwell count once for each stay on a
    // target.
    dwellTimer.stopTimer();

    if (auto* control = getHoveredControl())
        control->modulationHovered();
}

void ModulationHandle::connectTo (juce::Component& target, bool zeroRange)
{
    auto* control = dynamic_cast<ModulatableControl*> (&target);

    if (control == nullptr)
        return;

    const SafePointer<juce::Component> watched (&target);
    // Kept in a local because a connection may destroy the control while the loop is still
    // running.
    const auto parameters = control->getModulatedParameters();

    for (auto* parameter : parameters)
    {
        auto& connections = parameter->getConnections();

        // The first refusal ends the loop. If the second of three parameters is refused, the third
        // is not tried and the control is not told of a connection.
        if (! connections.connect (source, *parameter, parameter == parameters.getFirst(), zeroRange))
        {
            // The member keeps the message box open, and destroying the handle closes it.
            refusal = juce::AlertWindow::showScopedAsync (
                juce::MessageBoxOptions::makeOptionsOk (juce::MessageBoxIconType::WarningIcon, "Error",
                                                        explainRefusal (connections, source), {},
                                                        getTopLevelComponent()),
                nullptr);
            return;
        }
    }

    // Asked for again, since a new link may have made its editor rebuild the control.
    if (auto* connected = dynamic_cast<ModulatableControl*> (watched.getComponent());
        connected != nullptr && ! parameters.isEmpty())
        connected->modulationConnected (source);
}

void ModulationHandle::paintDisc (juce::Graphics& g, juce::Rectangle<float> bounds, juce::Colour colour)
{
    // The inner disc is painted over the outer one, so the rim has an opacity of 0.3 and the
    // middle 1 - 0.7 * 0.3 = 0.79.
    g.setColour (colour.withAlpha (0.3f));
    g.fillEllipse (bounds);
    g.setColour (colour.withAlpha (0.7f));
    g.fillEllipse (bounds.reduced (2.0f));
}

void ModulationHandle::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    paintDisc (g, bounds, source.getColour());

    // A brighter dot in the middle marks a source that has links; on a disc 20 high it is 6
    // across.
    if (! source.getLinks().empty())
    {
        const auto diameter = 0.3f * bounds.getHeight();
        g.setColour (source.getColour().brighter (0.8f));
        g.fillEllipse (bounds.withSizeKeepingCentre (diameter, diameter));
    }
}
} // namespace kiv
