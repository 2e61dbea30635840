#include "plugin/KeyboardClaim.h"

namespace plugin
{
namespace
{
constexpr int requestIntervalMs = 50;
constexpr int requestsPerClaim = 40;
} // namespace

KeyboardClaim::KeyboardClaim (juce::Component& editorToFocus) : editor (editorToFocus)
{
    editor.addMouseListener (this, true);
    claim();
}

KeyboardClaim::~KeyboardClaim() { editor.removeMouseListener (this); }

void KeyboardClaim::claim()
{
    requestsLeft = requestsPerClaim;
    startTimer (requestIntervalMs);
}

void KeyboardClaim::timerCallback()
{
    // The requests are counted from the moment the host shows the editor, however long after building it.
    if (! editor.isShowing())
        return;

    auto* window = editor.getPeer();
    const auto hasKeyboard = window->isFocused() && editor.hasKeyboardFocus (true);

    if (hasKeyboard || --requestsLeft <= 0)
    {
        stopTimer();
        return;
    }

    // Once the window has the keyboard again, it gives it to whatever had it in the editor before.
    if (! window->isFocused())
        window->grabFocus();
    else
        editor.grabKeyboardFocus();
}
} // namespace plugin
