#pragma once

#include "patch/FileManager.h"

namespace kiv::test
{
/** A user who answers a file manager's dialogs at once, as told beforehand. An answer that is not set cancels. */
struct FakeDialogs final : common::Dialogs
{
    static FakeDialogs& installIn (common::FileManager& fileManager)
    {
        fileManager.setDialogs (std::make_unique<FakeDialogs>());
        return static_cast<FakeDialogs&> (fileManager.getDialogs());
    }

    void showWarning (const juce::String& title, const juce::String& message) override { note (title, message); }

    void askYesOrNo (const juce::String& title, const juce::String& message, std::function<void (bool)> reply) override
    {
        note (title, message);

        if (yes)
            reply (*yes);
    }

    void askToOverwrite (const juce::File& file, std::function<void()> overwrite) override
    {
        note ("overwrite", file.getFullPathName());

        if (overwrites)
            overwrite();
    }

    void choosePatchToOpen (const juce::String& title, const juce::File& start, FileCallback chosen) override
    {
        note (title, start.getFullPathName());

        if (choice)
            chosen (*choice);
    }

    void choosePatchToSave (const juce::String& title, const juce::File& start, FileCallback chosen) override
    {
        choosePatchToOpen (title, start, std::move (chosen));
    }

    /** The titles of the dialogs shown since the last call, with commas between them. */
    std::string takeTitles() { return std::exchange (titles, {}).joinIntoString (", ").toStdString(); }

    std::optional<bool> yes;
    bool overwrites = false;
    std::optional<juce::File> choice;

    /** The last dialog's message, or the path that it was about. */
    juce::String lastText;

private:
    void note (const juce::String& title, const juce::String& text)
    {
        titles.add (title);
        lastText = text;
    }

    juce::StringArray titles;
};
} // namespace kiv::test
