#pragma once

#include "support/TemporaryFolder.h"

#include <juce_events/juce_events.h>

#include <optional>

namespace kiv::test
{
/** What the tests and the benchmarks run in: a temporary home folder, and JUCE with the calling thread as its message
    thread. Made once, by main. */
struct Environment
{
    Environment();

private:
    TemporaryFolder home;
    std::optional<juce::ScopedJuceInitialiser_GUI> framework;
};

/** Sets a variable of this process's environment; an empty value removes it. */
void setEnvironmentVariable (const char* name, const juce::String& value);
} // namespace kiv::test
