#pragma once

#include "core/Nocopy.h"

#include <juce_core/juce_core.h>

namespace kiv::common
{
/** Whether the editors draw every modulation wire at once. It is not part of the patch. Message thread. */
struct WireViewManager : Nocopy
{
    struct Listener
    {
        virtual ~Listener() = default;

        virtual void showAllWiresChanged (bool shown, bool preview) = 0;
    };

    bool isShowingAllWires() const noexcept { return showAllWires; }

    void setShowAllWires (bool shown)
    {
        showAllWires = shown;
        listeners.call (&Listener::showAllWiresChanged, shown, false);
    }

    /** Shows the wires for a moment without changing the choice. Does nothing while they are all shown anyway. */
    void previewWires (bool shown)
    {
        if (! showAllWires)
            listeners.call (&Listener::showAllWiresChanged, shown, true);
    }

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

private:
    bool showAllWires = false;
    juce::ListenerList<Listener> listeners;
};
} // namespace kiv::common
