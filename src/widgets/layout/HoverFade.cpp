/*
 * Listens to a component's mouse events and switches its alpha.
 */
#include "widgets/layout/HoverFade.h"

namespace kiv
{
namespace
{
constexpr float restingAlpha = 178.0f / 255.0f;
}

HoverFade::HoverFade (juce::Component& component) : widget (component)
{
    widget.setAlpha (restingAlpha);
    // With true, events from nested children arrive too, so moving onto a child ends at full
    // alpha.
    widget.addMouseListener (this, true);
}

HoverFade::~HoverFade() { widget.removeMouseListener (this); }

void HoverFade::mouseEnter (const juce::MouseEvent&) { widget.setAlpha (1.0f); }

void HoverFade::mouseExit (const juce::MouseEvent&) { widget.setAlpha (restingAlpha); }
} // namespace kiv
