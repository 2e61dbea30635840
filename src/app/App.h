#pragma once

#include "app/MainWindow.h"
#include "patch/SettingsStore.h"

namespace app
{
/** The standalone program. Its arguments are patch files to open, and "--no-load" for a run that neither reads nor
    writes the settings. Message thread.
*/
struct App final : juce::JUCEApplication
{
    App();

    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String&) override;
    void shutdown() override;
    void anotherInstanceStarted (const juce::String& commandLine) override;
    void systemRequestedQuit() override;

private:
    void openPatch (const juce::File& file);

    std::optional<kiv::common::SettingsStore> properties;
    juce::PropertySet inMemorySettings;
    std::unique_ptr<MainWindow> mainWindow;
};
} // namespace app
