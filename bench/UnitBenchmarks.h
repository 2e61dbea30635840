#pragma once

namespace kiv::test
{
/** An empty patch, each registered unit idle and fully loaded, and all of them together. */
void addUnitBenchmarks();
} // namespace kiv::test
