/*
 * Searches the generated tables entry by entry, files before fonts, and returns the first exact
 * match, case included.
 */
#include "core/Resources.h"

#include <cstring>
#include <initializer_list>

namespace kiv
{
const char* getNamedResource (const char* name, int& size) noexcept
{
    // Set before any return, so that a null or unknown name leaves 0.
    size = 0;

    if (name == nullptr)
        return nullptr;

    for (const auto* table : { resources::files, resources::fonts })
    {
        for (const auto* entry = table; entry->name != nullptr; ++entry)
        {
            if (std::strcmp (entry->name, name) == 0)
            {
                size = entry->size;
                return reinterpret_cast<const char*> (entry->data);
            }
        }
    }

    return nullptr;
}
} // namespace kiv
