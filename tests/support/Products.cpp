/*
 * Resolves the products' paths against the folder of the running executable, so that the working
 * directory does not matter.
 */
#include "support/Products.h"

namespace kiv::test
{
namespace
{
juce::File besideTests (const char* relativePath)
{
    return juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile (relativePath);
}
} // namespace

juce::File getBuiltVst3() { return besideTests (KIV_VST3_PATH); }
juce::File getBuiltProgram() { return besideTests (KIV_PROGRAM_PATH); }
} // namespace kiv::test
