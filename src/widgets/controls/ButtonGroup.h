#pragma once

#include "widgets/controls/Button.h"

namespace kiv
{
/** Repeats what the user does to one parameter button on the others, unless ALT was held. Message thread only.

    The group and its buttons may be destroyed in either order. Buttons without a parameter are not taken.
*/
struct ButtonGroup : private Button::Listener, Nocopy
{
    ~ButtonGroup() override { clear(); }

    void add (Button&);
    void remove (Button&);
    void clear();

private:
    void valueSet (Button&, bool isOn, bool alone) override;
    void lockChanged (Button&, bool locked, bool alone) override;
    void randomized (Button&, bool alone) override;
    void modulationConnected (Button&, ModulationSource&) override;

    void forEachOther (const Button& sender, bool alone, const std::function<void (Button&)>& action);

    juce::Array<juce::Component::SafePointer<Button>> members;
};
} // namespace kiv
