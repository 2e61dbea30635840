#pragma once

#include <juce_core/juce_core.h>

namespace kiv
{
/** Something that points at a position on a plane. Cursors derives from it, which lets the graduations
    follow a cursor field without knowing one. Message thread only.
*/
struct PositionSource
{
    struct Listener
    {
        virtual ~Listener() = default;

        /** Both run from 0 to 1: x from the left, y from the bottom. */
        virtual void positionIndicated (float x, float y) = 0;
        virtual void indicationCleared() = 0;
    };

    juce::ListenerList<Listener> listeners;
};
} // namespace kiv
