#pragma once

#include "core/modulation/Reader.h"

#include <algorithm>
#include <array>
#include <list>
#include <optional>

namespace kiv
{
/** Readers that are switched on and off together. Derive from it with members such as `Reader& gain = add (ids::gain)`.
 */
struct ReaderGroup : Nocopy
{
    using Reader = ModulatedParameter::Reader;

    explicit ReaderGroup (Document& documentToRead) : document (documentToRead) {}

    /** Audio thread. */
    void setActive (bool shouldBeActive) noexcept
    {
        if (std::exchange (active, shouldBeActive) != shouldBeActive)
        {
            for (auto& reader : readers)
                reader.setActive (shouldBeActive);

            lastMoveCount.reset();
        }
    }

    /** Whether every reader would read just what it did when this was last asked: no parameter of the document has
        moved since, no wire moves any of them now or did then, and the group was not switched. A group that asks in
        each block can then keep what it read instead of reading again, which saves a trip to each reader and each
        parameter. Audio thread.
    */
    bool isSettled() noexcept
    {
        const auto moveCount = document.getMoveCount();
        const auto wired = wiredCount.load (std::memory_order_relaxed) != 0;

        // The block after the last wire goes still holds what that wire added, so it reads again too.
        const auto wasWired = std::exchange (wiredLastTime, wired);
        return std::exchange (lastMoveCount, moveCount) == moveCount && ! wired && ! wasWired;
    }

protected:
    Reader& add (const juce::Identifier& id)
    {
        auto& reader = readers.emplace_back (document, id);
        reader.countWiresIn (wiredCount);
        return reader;
    }

    /** A reader for each identifier, in the same order. */
    template <size_t size>
    std::array<Reader*, size> addEach (const std::array<juce::Identifier, size>& ids)
    {
        std::array<Reader*, size> added;
        std::ranges::transform (ids, added.begin(), [this] (const auto& id) { return &add (id); });
        return added;
    }

    /** The real value that the user set, with neither smoothing nor modulation. */
    static float getSetting (const Reader& reader) noexcept { return reader.getParameter().getRealValue(); }

private:
    Document& document;

    /** How many readers a wire moves. Before the readers, which update it as they go. */
    std::atomic<int> wiredCount { 0 };
    std::list<Reader> readers;
    bool active = true, wiredLastTime = false;
    std::optional<uint32_t> lastMoveCount;
};
} // namespace kiv
