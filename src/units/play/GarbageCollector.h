#pragma once

#include "core/Nocopy.h"

#include <juce_events/juce_events.h>

namespace kiv::play
{
/** Holds a reference to each object until it is the last, so that the audio thread can drop its own without freeing
    anything. Message thread.
*/
template <typename Object>
struct GarbageCollector : Nocopy
{
    GarbageCollector() { timer.startTimer (intervalMs); }

    void add (std::shared_ptr<Object> object) { objects.push_back (std::move (object)); }

    void collect()
    {
        std::erase_if (objects, [] (const auto& object) { return object.use_count() == 1; });
    }

private:
    static constexpr int intervalMs = 1000;

    std::vector<std::shared_ptr<Object>> objects;
    juce::TimedCallback timer { [this] { collect(); } };
};
} // namespace kiv::play
