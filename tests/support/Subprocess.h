#pragma once

#include "support/TemporaryFolder.h"

#include <optional>

namespace kiv::test
{
/** Another program, which is ended when this dies. Unlike the framework's, it tells a crash from a clean exit.
    Linux only.
*/
struct Subprocess
{
    explicit Subprocess (const juce::StringArray& command);
    ~Subprocess();

    /** Nothing while it runs; 128 plus the signal if one ended it. */
    std::optional<int> getExitCode();

    /** Delivers messages meanwhile. Nothing if it does not end. */
    std::optional<int> waitForExit();

    /** Its standard output so far. */
    juce::String getOutput() const { return folder.getChildFile ("output").loadFileAsString(); }

    /** The standard output of a command that ends by itself. */
    static juce::String run (const juce::StringArray& command);

private:
    TemporaryFolder folder;
    int processId = 0;
    std::optional<int> exitCode;
};
} // namespace kiv::test
