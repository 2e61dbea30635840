/*
 * Hands key events to the app handlers only when running standalone; in a plug-in it reports them
 * as unused, so that JUCE can offer them elsewhere.
 */
#include "widgets/AppKeyListener.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace kiv
{
namespace
{
bool isStandalone()
{
    return juce::PluginHostType::getPluginLoadedAs() == juce::AudioProcessor::wrapperType_Standalone;
}
} // namespace

bool AppKeyListener::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    return isStandalone() && appKeyPressed (key);
}

bool AppKeyListener::keyStateChanged (bool isKeyDown, juce::Component*)
{
    return isStandalone() && appKeyStateChanged (isKeyDown);
}
} // namespace kiv
