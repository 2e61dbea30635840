#include "widgets/pickers/CallOutBoxCallback.h"

namespace kiv::common
{
struct CallOutBoxCallback::Box final : juce::CallOutBox
{
    Box (CallOutBoxCallback& owner, juce::Rectangle<int> area, juce::Component* boxParent)
        : CallOutBox (*owner.content, area, boxParent), holder (owner)
    {
    }

    CallOutBoxCallback& holder;
};

juce::CallOutBox& CallOutBoxCallback::launchAsynchronously (std::shared_ptr<juce::Component> content,
                                                            juce::Rectangle<int> area, juce::Component* parent,
                                                            bool keepOpenInBackground)
{
    constexpr auto watchIntervalMilliseconds = 200;

    // JUCE's modal manager takes the holder over, and deletes it once the box has closed.
    auto* holder = new CallOutBoxCallback (std::move (content), area, parent);
    holder->box->setVisible (true);
    holder->box->enterModalState (true, holder, false);

    if (! keepOpenInBackground)
        holder->startTimer (watchIntervalMilliseconds);

    return *holder->box;
}

CallOutBoxCallback::CallOutBoxCallback (std::shared_ptr<juce::Component> shown, juce::Rectangle<int> area,
                                        juce::Component* boxParent)
    : content (std::move (shown)), box (std::make_unique<Box> (*this, area, boxParent)), parent (boxParent)
{
    if (parent != nullptr)
        parent->addComponentListener (this);
}

CallOutBoxCallback::~CallOutBoxCallback()
{
    if (parent != nullptr)
        parent->removeComponentListener (this);
}

void CallOutBoxCallback::timerCallback()
{
    if (foregroundWatch.isAnotherProcessInFront())
        box->dismiss();
}

void CallOutBoxCallback::destroyAllIn (juce::Component& root)
{
    // By index and from the top: a box takes itself, and perhaps others, out of the list.
    for (auto index = root.getNumChildComponents(); --index >= 0;)
    {
        if (auto* open = dynamic_cast<Box*> (root.getChildComponent (index)))
            open->holder.destroyBox();
        else if (auto* child = root.getChildComponent (index))
            destroyAllIn (*child);
    }
}

void CallOutBoxCallback::destroyBox()
{
    // The box refers to the content, so it goes first. Deleting it also ends its modal state.
    stopTimer();
    box.reset();
    content.reset();
}
} // namespace kiv::common
