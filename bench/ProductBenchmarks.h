#pragma once

namespace kiv::test
{
/** What the user waits for, the memory of a full patch, and the cost of its editor. */
void addProductBenchmarks();
} // namespace kiv::test
