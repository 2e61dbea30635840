/*
 * Starts the standalone program: it picks where the settings live, builds the window on them and
 * loads patches into the window's processor. Files named at launch and a path from a later
 * instance go through the same openPatch(). A request to quit first clears away modal components
 * and only then reaches the window.
 */
#include "app/App.h"

#include "core/BuildInfo.h"

#include <iostream>

namespace app
{
namespace
{
constexpr int quitRetryMs = 100;

bool removeNoLoadOption (juce::StringArray& arguments)
{
    for (int index = 0; index < arguments.size(); ++index)
    {
        // Without an "=" the whole argument is compared, so "--no-load" and "--no-load=1" both
        // match.
        if (arguments[index].upToFirstOccurrenceOf ("=", false, false) == "--no-load")
        {
            arguments.remove (index);
            return true;
        }
    }

    return false;
}

juce::File resolvePath (const juce::String& path)
{
    // An empty path would otherwise resolve to the working directory, which exists.
    return path.isEmpty() ? juce::File() : juce::File::getCurrentWorkingDirectory().getChildFile (path);
}
} // namespace

App::App() { juce::PluginHostType::jucePlugInClientCurrentWrapperType = juce::AudioProcessor::wrapperType_Standalone; }

const juce::String App::getApplicationName() { return kiv::BuildInfo::productName; }
const juce::String App::getApplicationVersion() { return kiv::BuildInfo::version; }

void App::initialise (const juce::String&)
{
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
    {
        std::cerr << getApplicationName() << ": there is no display to open a window on.\n";
        setApplicationReturnValue (EXIT_FAILURE);
        return quit();
    }

    auto arguments = getCommandLineParameterArray();
    // The settings store is created only without the option, so a run with it never touches the
    // stored settings.
    auto& settings = removeNoLoadOption (arguments) ? inMemorySettings : properties.emplace().getUserSettings();
    mainWindow = std::make_unique<MainWindow> (settings);

    for (const auto& argument : arguments)
        if (const auto file = resolvePath (argument); file.exists())
            openPatch (file);
}

void App::shutdown()
{
    // The window goes first because it was built on a reference to settings that properties may
    // own.
    mainWindow.reset();
    properties.reset();
}

void App::anotherInstanceStarted (const juce::String& commandLine) { openPatch (resolvePath (commandLine.unquoted())); }

void App::openPatch (const juce::File& file)
{
    if (mainWindow != nullptr)
        mainWindow->holder.processor.fileManager.loadStateFromFile (file);
}

void App::systemRequestedQuit()
{
    const auto tryAgain = []
    {
        if (auto* application = JUCEApplicationBase::getInstance())
            application->systemRequestedQuit();
    };

    // Cancelled components finish their modal state later, on the message loop, so the request is
    // repeated after a delay. The retry looks the application up again because it may be gone by
    // then.
    if (juce::ModalComponentManager::getInstance()->cancelAllModalComponents())
        juce::Timer::callAfterDelay (quitRetryMs, tryAgain);
    else if (mainWindow != nullptr)
        mainWindow->quit();
    else
        quit();
}
} // namespace app
