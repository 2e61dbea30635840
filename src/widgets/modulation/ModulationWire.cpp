/*
 * Keeps a wire attached to components that move, hide or go away. Each end, and the container too,
 * has a watcher that calls updatePosition on a change and endDeleted on deletion. The first
 * destination gives the wire its end, label and visibility, while the others only add branches.
 * When the last destination, the source or the container goes, the owner is told through a
 * callback that may delete the wire.
 */
#include "widgets/modulation/ModulationWire.h"

#include "core/modulation/ModulatedParameter.h"
#include "widgets/controls/ModulatableControl.h"
#include "widgets/layout/StretchableSeparator.h"

namespace kiv
{
namespace
{
juce::Component& findContainer (juce::Component& source)
{
    auto* area = source.findParentComponentOfClass<ModuleAreaSeparator>();
    // A component without a parent is its own top level, so there is always a container to return.
    return area != nullptr ? *area : *source.getTopLevelComponent();
}
} // namespace

struct ModulationWire::EndWatcher final : juce::ComponentMovementWatcher, private ModulatableControl::Listener
{
    EndWatcher (ModulationWire& owner, juce::Component& end) : ComponentMovementWatcher (&end), wire (owner)
    {
        if (auto* control = getControl())
            control->addAnchorListener (this);
    }

    ~EndWatcher() override
    {
        if (auto* control = getControl())
            control->removeAnchorListener (this);
    }

    using ComponentMovementWatcher::componentMovedOrResized;
    using ComponentMovementWatcher::componentVisibilityChanged;

private:
    /** Cast each time: a component that is being deleted has already stopped being a control. */
    ModulatableControl* getControl() const { return dynamic_cast<ModulatableControl*> (getComponent()); }

    void anchorMoved() override { wire.updatePosition(); }
    void componentMovedOrResized (bool, bool) override { wire.updatePosition(); }
    void componentPeerChanged() override { wire.updatePosition(); }
    void componentVisibilityChanged() override { wire.updatePosition(); }

    void componentBeingDeleted (juce::Component& deleted) override
    {
        ComponentMovementWatcher::componentBeingDeleted (deleted);

        // The base class follows the parents of the component as well, and the deletion of one of
        // those is not the end's own. The call comes last because it destroys this watcher if it
        // belongs to a destination.
        if (&deleted == getComponent())
            wire.endDeleted (*this);
    }

    ModulationWire& wire;
};

ModulationWire::ModulationWire (juce::Colour wireColour, float opacity, juce::Component& sourceComponent)
    : Wire (wireColour, opacity, sourceComponent, findContainer (sourceComponent)),
      sourceWatcher (std::make_unique<EndWatcher> (*this, sourceComponent)),
      containerWatcher (std::make_unique<EndWatcher> (*this, *getContainer()))
{
}

// Defined here because destroying the watchers needs the complete EndWatcher type, which the
// header only declares.
ModulationWire::~ModulationWire() = default;

void ModulationWire::addDestination (juce::Component& destination)
{
    if (destinations.isEmpty())
        setLabelCount (countReadersOf (destination));

    destinations.add (std::make_unique<EndWatcher> (*this, destination));
    updatePosition();
}

int ModulationWire::countReadersOf (juce::Component& component)
{
    auto* control = dynamic_cast<ModulatableControl*> (&component);
    const auto* first = control != nullptr ? control->getModulatedParameters().getFirst() : nullptr;
    // A control with an empty parameter list gets no label, just like a component that is no
    // control.
    return first != nullptr ? first->getActiveReaderCount() : noLabel;
}

juce::Point<float> ModulationWire::getAnchorOf (juce::Component& component) const
{
    auto* control = dynamic_cast<ModulatableControl*> (&component);
    return getLocalPoint (&component, control != nullptr ? control->getModulationAnchor().toFloat()
                                                         : component.getLocalBounds().toFloat().getCentre());
}

juce::Array<juce::Point<float>> ModulationWire::getBranchPoints() const
{
    juce::Array<juce::Point<float>> points;

    // Starts at 1 because the first destination is the wire's own end. The watchers' components
    // can be dereferenced, since endDeleted removes a watcher when its component goes.
    for (auto index = 1; index < destinations.size(); ++index)
        if (auto& destination = *destinations[index]->getComponent(); destination.isShowing())
            points.add (getAnchorOf (destination));

    return points;
}

void ModulationWire::updatePosition()
{
    if (source == nullptr || container == nullptr)
        return;

    // Covering the whole container lets a point on the wire serve as a point in the container, as
    // the handle's hit tests require.
    setBounds (container->getLocalBounds());

    // A wire that is being dragged keeps the end it was given and only needs its shape renewed.
    if (destinations.isEmpty())
        return reshape();

    auto& destination = *destinations.getFirst()->getComponent();
    // Hiding the first destination hides the whole wire, even if others are showing.
    setVisible (source->isShowing() && destination.isShowing());

    if (isVisible())
        setEndPoint (getAnchorOf (destination));
}

void ModulationWire::endDeleted (EndWatcher& watcher)
{
    // Has to be asked first, since removing the watcher destroys it. For the source's or the
    // container's watcher the removal finds nothing.
    const auto wasDestination = destinations.contains (&watcher);
    destinations.removeObject (&watcher);

    // The next destination in the array moves up and becomes the wire's end.
    if (wasDestination && ! destinations.isEmpty())
        return updatePosition();

    // A copy, since the call may destroy the original.
    if (const auto callback = onEndDeleted)
        callback (*this);
}
} // namespace kiv
