/*
 * Checks that the listener passes a key to its handler when the program runs standalone, but not
 * when it is loaded as a VST3.
 */
#include "widgets/AppKeyListener.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

namespace kiv
{
TEST (AppKeyListener, LeavesTheKeysToAHost)
{
    struct : AppKeyListener
    {
        bool appKeyPressed (const juce::KeyPress&) override { return true; }
    } listener;

    const juce::KeyPress space (juce::KeyPress::spaceKey);
    auto& loadedAs = juce::PluginHostType::jucePlugInClientCurrentWrapperType;

    // The type is global to the process, so it has to be put back for other tests.
    const juce::ScopedValueSetter restore (loadedAs, juce::AudioProcessor::wrapperType_VST3);
    EXPECT_FALSE (listener.keyPressed (space, nullptr));

    loadedAs = juce::AudioProcessor::wrapperType_Standalone;
    EXPECT_TRUE (listener.keyPressed (space, nullptr));
}
} // namespace kiv
