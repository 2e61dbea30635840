#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** Key shortcuts that act in the standalone program only: in a plug-in the keys belong to the host.
    An editor derives from this and adds itself as its own key listener. Message thread only.
*/
struct AppKeyListener : juce::KeyListener
{
    /** Both return whether the key was used. */
    virtual bool appKeyPressed (const juce::KeyPress& key) = 0;
    virtual bool appKeyStateChanged (bool /*isKeyDown*/) { return false; }

    bool keyPressed (const juce::KeyPress&, juce::Component*) final;
    bool keyStateChanged (bool isKeyDown, juce::Component*) final;
};
} // namespace kiv
