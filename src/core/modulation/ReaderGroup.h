#pragma once

#include "core/modulation/Reader.h"

#include <algorithm>
#include <array>
#include <list>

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
            for (auto& reader : readers)
                reader.setActive (shouldBeActive);
    }

protected:
    Reader& add (const juce::Identifier& id) { return readers.emplace_back (document, id); }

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
    std::list<Reader> readers;
    bool active = true;
};
} // namespace kiv
