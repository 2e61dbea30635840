#include "support/TemporaryFolder.h"

#include <random>
#include <stdexcept>

namespace kiv::test
{
namespace
{
juce::File chooseFolder()
{
    // JUCE seeds its generators from the clock, which test processes that start together can share.
    std::random_device entropy;
    const auto name = "kiv-test-" + juce::String::toHexString (entropy()) + juce::String::toHexString (entropy());
    return juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile (name);
}
} // namespace

TemporaryFolder::TemporaryFolder() : folder (chooseFolder())
{
    if (const auto result = folder.createDirectory(); result.failed())
        throw std::runtime_error ("No temporary folder: " + result.getErrorMessage().toStdString());
}

TemporaryFolder::~TemporaryFolder() { folder.deleteRecursively(); }
} // namespace kiv::test
