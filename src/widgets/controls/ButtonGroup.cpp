/*
 * Passes what happens on one member button on to the other members. The group listens to a button
 * from add() until remove() or clear(), and its four callbacks go through forEachOther(), which
 * leaves out members that share the sender's parameter. They then act on the other members'
 * parameters, or on their randomize callback.
 */
#include "widgets/controls/ButtonGroup.h"

#include "core/modulation/ModulatedParameter.h"

namespace kiv
{
void ButtonGroup::add (Button& button)
{
    // The null check comes first and lets the callbacks use getParameter() unchecked. A button
    // added twice is refused by the array, so it gets no second listener.
    if (button.getParameter() != nullptr && members.addIfNotAlreadyThere (&button))
        button.addListener (this);
}

void ButtonGroup::remove (Button& button)
{
    button.removeListener (this);
    members.removeFirstMatchingValue (&button);
}

void ButtonGroup::clear()
{
    // Entries turn null when their button is destroyed.
    for (auto& member : members)
        if (member != nullptr)
            member->removeListener (this);

    members.clear();
}

void ButtonGroup::forEachOther (const Button& sender, bool alone, const std::function<void (Button&)>& action)
{
    if (alone)
        return;

    // A copy, since an action may change the selection that the group stands for.
    for (auto member : juce::Array (members))
        if (member != nullptr && member->getParameter() != sender.getParameter())
            action (*member);
}

void ButtonGroup::valueSet (Button& sender, bool, bool alone)
{
    forEachOther (sender, alone,
                  [] (Button& member)
                  {
                      // Flips from the member's own value: 0.5 or less becomes 1, 0.7 becomes 0.
                      auto& parameter = *member.getParameter();
                      parameter.setRealValueAsGesture (parameter.getValue() <= 0.5f ? 1.0f : 0.0f);
                  });
}

void ButtonGroup::lockChanged (Button& sender, bool locked, bool alone)
{
    forEachOther (sender, alone,
                  [locked] (Button& member)
                  {
                      if (member.getParameter()->isLocked() != locked)
                          member.getParameter()->getLockValue().setValue (locked);
                  });
}

void ButtonGroup::randomized (Button& sender, bool alone)
{
    forEachOther (sender, alone,
                  [] (Button& member) { juce::NullCheckedInvocation::invoke (member.randomizeCallback); });
}

void ButtonGroup::modulationConnected (Button& sender, ModulationSource& source)
{
    // This callback has no flag for ALT, so a connection is always repeated.
    forEachOther (sender, false,
                  [&source] (Button& member)
                  {
                      for (auto* parameter : member.getModulatedParameters())
                          parameter->getConnections().connect (source, *parameter, false, false);
                  });
}
} // namespace kiv
