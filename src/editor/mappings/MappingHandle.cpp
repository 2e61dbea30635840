/*
 * Draws a wire from the handle to the control of its own parameter on hover, or to the pointer
 * during a drag, and reports the parameter at its end on release. There is at most one wire: a
 * press replaces the one from hovering. The faded call-out box is restored by the release, or by
 * the destructor if the handle goes first.
 */
#include "editor/mappings/MappingHandle.h"

namespace kiv::common
{
namespace
{
constexpr float hoverOpacity = 0.4f, dragOpacity = 0.8f, fadedBoxOpacity = 0.4f;
constexpr int fadeOutMs = 250, fadeInMs = 100;

// Animates the opacity alone, as the bounds stay the same. The box is null when the handle is in
// no call-out box or when that box has been deleted.
void fade (juce::Component* box, float opacity, int milliseconds)
{
    if (box != nullptr)
        juce::Desktop::getInstance().getAnimator().animateComponent (box, box->getBounds(), opacity, milliseconds,
                                                                     false, 1.0, 1.0);
}
} // namespace

MappingHandle::MappingHandle (juce::Component& searchRoot, MappableParameter* ownParameter)
    : root (searchRoot), parameter (ownParameter)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);

    if (parameter != nullptr)
        parameter->addListener (this);
}

MappingHandle::~MappingHandle()
{
    if (parameter != nullptr)
        parameter->removeListener (this);

    restoreBox();
}

juce::Component* MappingHandle::findMappableControl (juce::Component& root, MappableParameter& shown)
{
    // The root itself is not tested. A child is compared before its own children, so an outer
    // control wins over a nested one.
    for (auto* child : root.getChildren())
    {
        if (getParameterOfControl (child) == &shown && child->isShowing())
            return child;

        if (auto* nested = findMappableControl (*child, shown))
            return nested;
    }

    return nullptr;
}

void MappingHandle::mouseEnter (const juce::MouseEvent&)
{
    if (auto* control = parameter != nullptr ? findMappableControl (root, *parameter) : nullptr)
    {
        makeWire (hoverOpacity);
        wire->attachEndTo (*control);
    }
}

void MappingHandle::mouseDown (const juce::MouseEvent&)
{
    makeWire (dragOpacity);
    fadedBox = findParentComponentOfClass<juce::CallOutBox>();
    fade (fadedBox, fadedBoxOpacity, fadeOutMs);
    juce::NullCheckedInvocation::invoke (onDragStart);
}

void MappingHandle::mouseDrag (const juce::MouseEvent& event)
{
    if (wire != nullptr)
        wire->moveEndTo (event.position);
}

void MappingHandle::mouseUp (const juce::MouseEvent& event)
{
    // Brings the end to the point of release, which the last drag may not have reached.
    mouseDrag (event);
    auto* target = wire != nullptr ? wire->getParameterAtEnd() : nullptr;
    wire.reset();
    restoreBox();

    // The callback may delete the handle, and onDrop with it, so a copy is called, and only after
    // the wire and the box are dealt with.
    if (const auto drop = onDrop; drop && target != nullptr && target != parameter.get())
        drop (*target);
}

void MappingHandle::paint (juce::Graphics& g)
{
    const auto colour = findColour (juce::Slider::trackColourId);
    const auto diameter = std::min (getWidth(), getHeight());
    const auto disc = getLocalBounds().withSizeKeepingCentre (diameter, diameter).toFloat();

    g.setColour (colour.withAlpha (0.3f));
    g.fillEllipse (disc);
    g.setColour (colour.withAlpha (0.7f));
    g.fillEllipse (disc.reduced (2.0f));

    if (parameter != nullptr && parameter->isMapped())
    {
        const auto dot = 0.3f * disc.getWidth();
        g.setColour (colour.brighter (0.8f));
        g.fillEllipse (disc.withSizeKeepingCentre (dot, dot));
    }
}

void MappingHandle::makeWire (float opacity)
{
    wire = std::make_unique<MappingWire> (findColour (juce::Slider::trackColourId), opacity, *this, root);
}

void MappingHandle::restoreBox()
{
    fade (fadedBox, 1.0f, fadeInMs);
    // Makes a second call, such as the destructor's after a release, do nothing.
    fadedBox = nullptr;
}
} // namespace kiv::common
