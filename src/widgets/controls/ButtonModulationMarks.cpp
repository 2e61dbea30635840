/*
 * Shows the wires into a button's parameter. ModulationMarks listens to the parameter for its
 * whole life; it creates the sources indicator and the reader squares with the first link and
 * drops both with the last, so testing one of them stands for both. The squares repaint when the
 * parameter's readers notify.
 */
#include "widgets/controls/ButtonModulationMarks.h"

namespace kiv
{
Button::StateIndicator::StateIndicator (ModulatedParameter& shown) : parameter (shown)
{
    setInterceptsMouseClicks (false, false);
    readersListener.onChange = [this] { repaint(); };
}

void Button::StateIndicator::paint (juce::Graphics& g)
{
    constexpr auto size = 4, pitch = size + 1;
    const auto readerStates = parameter.getActiveModulationStates();
    const auto count = static_cast<int> (readerStates.size());
    const auto perRow = std::max (1, getWidth() / pitch);

    for (auto index = 0; index < count; ++index)
    {
        const auto row = index / perRow;
        // Rows fill from the top and are aligned to the right. With a width of 22 and 6 readers, 4
        // fit in a row: index 0 is 4 places from the right and starts at x 3, index 4 is 2 places
        // away and starts at x 13, y 5.
        const auto placesFromRight = std::min (count, (row + 1) * perRow) - index;

        g.setColour (findColour (readerStates[static_cast<size_t> (index)] ? juce::DrawableButton::textColourOnId
                                                                           : juce::DrawableButton::textColourId));
        g.fillRect (getWidth() - placesFromRight * pitch + 1, row * pitch, size, size);
    }
}

Button::ModulationMarks::ModulationMarks (Button& owner, ModulatedParameter& shown) : button (owner), parameter (shown)
{
    parameter.addModulationListener (this);
    // Picks up links made before the listener was added.
    modulationsChanged();
}

Button::ModulationMarks::~ModulationMarks() { parameter.removeModulationListener (this); }

void Button::ModulationMarks::modulationsChanged()
{
    if (parameter.getNumLinks() == 0)
    {
        sources.reset();
        states.reset();
    }
    else if (! sources)
    {
        button.addAndMakeVisible (sources.emplace (&parameter));
        button.addAndMakeVisible (states.emplace (parameter));
        layOut();
    }
}

void Button::ModulationMarks::layOut()
{
    if (! sources)
        return;

    sources->setBounds (button.getIndicatorBounds());
    states->setBounds (button.getMarksArea().withBottom (sources->getY()));
}

void Button::ModulationMarks::showBubble() { bubble.emplace (parameter, button); }

void Button::ModulationMarks::dropBubbleIfLeft()
{
    if (bubble && ! bubble->isInUse())
        bubble.reset();
}
} // namespace kiv
