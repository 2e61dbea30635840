/*
 * Shows the model's questions with juce's asynchronous windows. Both kinds of question go through
 * ask, which drops cancellations, and both file choices go through choose, which drops empty
 * results, so a callback runs only after a real answer. The open windows are owned by the members:
 * destroying this object or assigning a new window closes the old one without a reply.
 */
#include "patch/Dialogs.h"

#include "patch/PatchFormat.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv::common
{
namespace
{
// Without a screen juce has no primary display, and no window is opened.
bool hasDisplay() { return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr; }

struct DesktopDialogs final : Dialogs
{
    void showWarning (const juce::String& title, const juce::String& message) override
    {
        // Kept apart from the question, so that a warning does not close a question that is still
        // waiting for its answer.
        if (hasDisplay())
            warning = juce::AlertWindow::showScopedAsync (
                Options::makeOptionsOk (juce::MessageBoxIconType::WarningIcon, title, message), nullptr);
    }

    void askYesOrNo (const juce::String& title, const juce::String& message, std::function<void (bool)> reply) override
    {
        // "Yes" is button 1 and "No" is button 2, so "No" replies false, while "Cancel" is 0 and
        // never gets this far.
        ask (Options::makeOptionsYesNoCancel (juce::MessageBoxIconType::QuestionIcon, title, message),
             [reply] (int button) { reply (button == firstButton); });
    }

    void askToOverwrite (const juce::File& file, std::function<void()> overwrite) override
    {
        const auto message = file.getFullPathName() + " already exists. Do you want to overwrite it?";

        // The button needs no check, since ask has already filtered out "Cancel" and only
        // "Overwrite" is left.
        ask (Options::makeOptionsOkCancel (juce::MessageBoxIconType::WarningIcon, "File already exists", message,
                                           "Overwrite"),
             [overwrite] (int) { overwrite(); });
    }

    void choosePatchToOpen (const juce::String& title, const juce::File& start, FileCallback chosen) override
    {
        choose (title, start, juce::FileBrowserComponent::openMode, std::move (chosen));
    }

    void choosePatchToSave (const juce::String& title, const juce::File& start, FileCallback chosen) override
    {
        // The mode carries no flag for warning about existing files, so the chooser does not ask;
        // askToOverwrite is there for that.
        choose (title, start, juce::FileBrowserComponent::saveMode, std::move (chosen));
    }

private:
    using Options = juce::MessageBoxOptions;

    static constexpr int cancelButton = 0;
    static constexpr int firstButton = 1;

    void ask (const Options& options, std::function<void (int)> reply)
    {
        const auto replyUnlessCancelled = [reply] (int button)
        {
            // A copy, since the reply may ask the next question and so destroy this one.
            if (button != cancelButton)
                std::function<void (int)> { reply }(button);
        };

        // The scoped box has to be stored: if it were dropped at the end of this call, the window
        // would close at once.
        if (hasDisplay())
            question = juce::AlertWindow::showScopedAsync (options, replyUnlessCancelled);
    }

    void choose (const juce::String& title, const juce::File& start, int mode, FileCallback chosen)
    {
        if (! hasDisplay())
            return;

        // Held in a member because the chooser must outlive this call; launchAsync returns before
        // the user has chosen.
        chooser = std::make_unique<juce::FileChooser> (title, start, patchFilePattern);
        chooser->launchAsync (mode | juce::FileBrowserComponent::canSelectFiles,
                              [chosen] (const juce::FileChooser& finished)
                              {
                                  // After a cancellation juce returns an empty file, which is not
                                  // passed on.
                                  if (const auto file = finished.getResult(); file != juce::File())
                                      chosen (file);
                              });
    }

    juce::ScopedMessageBox warning, question;
    std::unique_ptr<juce::FileChooser> chooser;
};
} // namespace

// Callers see only the interface, so the model can be given other dialogs, such as ones without
// windows.
std::unique_ptr<Dialogs> makeDesktopDialogs() { return std::make_unique<DesktopDialogs>(); }
} // namespace kiv::common
