/*
 * Passes a request to store moved values on to each registered document.
 */
#include "core/document/Globals.h"

#include "core/document/Document.h"

namespace kiv
{
void Globals::storeMovedValues()
{
    for (auto* document : documents)
        document->storeMovedValues();
}
} // namespace kiv
