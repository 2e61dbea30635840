#pragma once

#include <juce_core/juce_core.h>

namespace kiv::test
{
/** The VST3 bundle that was built with these tests. */
juce::File getBuiltVst3();

/** The executable of the standalone program that was built with these tests. */
juce::File getBuiltProgram();
} // namespace kiv::test
