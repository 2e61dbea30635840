/*
 * Opens the desktop dialogs for real, presses their buttons by name and checks which callbacks
 * run. The presses are handled later by the message loop, so the helpers pump it until the window
 * is gone.
 */
#include "patch/Dialogs.h"

#include "support/Pump.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv::test
{
namespace
{
juce::AlertWindow* getAlert()
{
    return dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
}

void waitUntilClosed (juce::AlertWindow* alert)
{
    // Becomes null once the window is deleted. The extra pump afterwards lets a reply that is
    // still queued arrive.
    const juce::Component::SafePointer watched (alert);
    EXPECT_TRUE (pumpUntil ([&] { return watched == nullptr; }));
    pumpPending();
}

void click (const juce::String& button)
{
    ASSERT_TRUE (pumpUntil ([] { return getAlert() != nullptr; }));
    getAlert()->triggerButtonClick (button);
    waitUntilClosed (getAlert());
}
} // namespace

TEST (DesktopDialogs, EachButtonMeansWhatItSays)
{
    const auto dialogs = common::makeDesktopDialogs();
    juce::String replies;

    for (const auto* button : { "Yes", "Cancel", "No" })
    {
        dialogs->askYesOrNo ("Title", "Message", [&] (bool yes) { replies << (yes ? "yes " : "no "); });
        click (button);
    }

    for (const auto* button : { "Cancel", "Overwrite" })
    {
        dialogs->askToOverwrite ({}, [&] { replies << button; });
        click (button);
    }

    // Three questions give only two replies, because Cancel calls nothing.
    EXPECT_EQ (replies, "yes no Overwrite");
}

TEST (DesktopDialogs, AnOpenQuestionGoesWithItsOwner)
{
    auto dialogs = common::makeDesktopDialogs();
    dialogs->askYesOrNo ("Title", "Message", [] (bool) { ADD_FAILURE(); });
    ASSERT_TRUE (pumpUntil ([] { return getAlert() != nullptr; }));

    const juce::Component::SafePointer alert (getAlert());
    // The press is queued but not yet handled when the owner goes, so its callback must not run
    // any more.
    alert->triggerButtonClick ("Yes");
    dialogs.reset();
    waitUntilClosed (alert);
}
} // namespace kiv::test
