#pragma once

#include <memory>

namespace juce
{
class Component;
}

namespace kiv
{
/** Asks the window system what only it knows of windows: which process owns the frontmost one or has the keyboard,
    whether a window can be seen at all, and which one the pointer is over. Message thread only.
*/
struct ForegroundWatch
{
    ForegroundWatch();
    ~ForegroundWatch();

    /** False also when there is no such window, or its owner is unknown. */
    bool isAnotherProcessInFront() const;

    /** The same for the window that takes the keys, where the window system tells which one that is, and otherwise
        for the frontmost window. There, a window that names no process counts as another program's, unless it is
        one of this process's windows or holds one, as a host's window holds the plug-in's; the keys going to no
        window at all count as no other program's. */
    bool hasAnotherProcessTheKeyboard() const;

    /** Whether the component is showing and its window can be seen: a host may hide the window that holds the
        plug-in's own and keep the plug-in's editor, which the framework does not hear of. */
    bool isOnScreen (const juce::Component&) const;

    /** Whether the pointer is over the component and no other window lies in front of it there: where a click would
        land. False where the window system does not tell. */
    bool isPointerOver (const juce::Component&) const;

private:
    struct Native;
    std::unique_ptr<Native> native;
};
} // namespace kiv
