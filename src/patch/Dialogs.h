#pragma once

#include <juce_core/juce_core.h>

namespace kiv::common
{
/** What the model has to ask or tell the user. Every call returns at once; no reply comes after a cancellation, nor
    after this object was destroyed. Message thread.
*/
struct Dialogs
{
    using FileCallback = std::function<void (const juce::File&)>;

    virtual ~Dialogs() = default;

    virtual void showWarning (const juce::String& title, const juce::String& message) = 0;

    /** "Yes", "No" or "Cancel". */
    virtual void askYesOrNo (const juce::String& title, const juce::String& message,
                             std::function<void (bool yes)> reply) = 0;

    virtual void askToOverwrite (const juce::File& file, std::function<void()> overwrite) = 0;

    virtual void choosePatchToOpen (const juce::String& title, const juce::File& start, FileCallback chosen) = 0;

    /** Gives the name as it was typed, and does not ask about overwriting. */
    virtual void choosePatchToSave (const juce::String& title, const juce::File& start, FileCallback chosen) = 0;
};

/** Alert windows and file choosers. Without a display they show nothing, which counts as cancelling. */
std::unique_ptr<Dialogs> makeDesktopDialogs();
} // namespace kiv::common
