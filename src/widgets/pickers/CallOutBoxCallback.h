#pragma once

#include "widgets/platform/ForegroundWatch.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv::common
{
/** Owns a call-out box, and a share of its content, for as long as the box is up. Message thread only. */
struct CallOutBoxCallback : juce::ModalComponentManager::Callback, private juce::Timer, private juce::ComponentListener
{
    /** Shows the content in a modal box that points at an area of the parent, or of the screen when there is none.

        The box, valid until then, closes when it is dismissed, when the parent is deleted or, unless it is
        kept open in the background, when another program comes to the front.
    */
    static juce::CallOutBox& launchAsynchronously (std::shared_ptr<juce::Component> content, juce::Rectangle<int> area,
                                                   juce::Component* parent, bool keepOpenInBackground = false);

    /** Destroys every such box below a component now, with its content, which may refer to what is about to die. */
    static void destroyAllIn (juce::Component& root);

    ~CallOutBoxCallback() override;

private:
    struct Box;

    CallOutBoxCallback (std::shared_ptr<juce::Component>, juce::Rectangle<int> area, juce::Component* boxParent);

    void destroyBox();

    void modalStateFinished (int) override {}
    void timerCallback() override;
    void componentBeingDeleted (juce::Component&) override { destroyBox(); }

    std::shared_ptr<juce::Component> content;
    std::unique_ptr<juce::CallOutBox> box;
    juce::WeakReference<juce::Component> parent;
    ForegroundWatch foregroundWatch;
};
} // namespace kiv::common
