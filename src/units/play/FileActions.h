#pragma once

#include "units/play/Processor.h"

namespace kiv::play
{
/** The choosers and alerts through which the player's files come and go. They close with it. Message thread only. */
struct FileActions : private Processor::Listener
{
    /** Reports at once what went wrong while no editor was open. Alerts appear over the component. */
    FileActions (Processor&, juce::Component& editor);
    ~FileActions() override;

    void chooseFileToOpen();
    void chooseWhereToSaveTake();

    /** Completes a name that has no extension, and asks before it replaces a file. */
    void saveTake (const juce::File& chosen, int takeNumber);

    /** The first whose name is that of an audio file. */
    std::optional<juce::File> findAudioFile (const juce::StringArray& paths) const;

    /** A wildcard for each extension that the player reads. */
    const juce::String filePattern;

private:
    void choose (const juce::String& title, const juce::File& start, int flags,
                 std::function<void (const juce::File&)> chosen);
    juce::File getInitialLocation() const;
    void writeTake (const juce::File&, int takeNumber);
    juce::ScopedMessageBox tell (juce::MessageBoxIconType, const juce::String& title, const juce::String& message);

    void loadingFailed (const juce::String& message) override;
    void fileRelocated (const juce::File& missing, const juce::File& found) override;

    Processor& processor;
    juce::Component& editor;
    std::unique_ptr<juce::FileChooser> fileChooser;
    juce::ScopedMessageBox error, notice, question;
};
} // namespace kiv::play
