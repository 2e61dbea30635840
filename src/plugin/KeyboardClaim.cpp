#include "plugin/KeyboardClaim.h"

namespace plugin
{
KeyboardClaim::KeyboardClaim (juce::Component& editorToFocus, Clock clockToUse)
    : ComponentMovementWatcher (&editorToFocus), editor (editorToFocus), clock (std::move (clockToUse))
{
    editor.addMouseListener (this, true);
    followShowing();
}

KeyboardClaim::~KeyboardClaim() { editor.removeMouseListener (this); }

void KeyboardClaim::followShowing()
{
    const auto nowShowing = editor.isShowing();

    if (std::exchange (showing, nowShowing) == nowShowing)
        return;

    if (! nowShowing)
        return end();

    seenOnScreen = false;
    claim (false);
}

void KeyboardClaim::claim (bool atAClick)
{
    claiming = true;
    asked = false;
    followsPointer = atAClick;
    startMs = clock();
    endMs.reset();
    startTimer (checkIntervalMs);
}

void KeyboardClaim::end()
{
    claiming = false;
    stopTimer();
}

juce::Component& KeyboardClaim::getWhatTakesTheKeys() const
{
    // A value box holds the editor in a modal state while it is typed into.
    if (auto* typedInto = juce::Component::getCurrentlyModalComponent(); editor.isParentOf (typedInto))
        return *typedInto;

    return editor;
}

void KeyboardClaim::check()
{
    // A host may hide its window, and the editor's inside it, without a word to the framework. Until the window
    // system first shows the editor, though, it is still on its way, for as long as a claim lasts: a host may also
    // keep an editor in a window that it shows much later, or never, and nothing should look for it all that while.
    if (! foregroundWatch.isOnScreen (editor))
    {
        if (seenOnScreen || clock() >= startMs + claimMs)
            end();

        return;
    }

    seenOnScreen = true;

    // Counted from the first look, so that a busy message thread still gets to look.
    if (! endMs.has_value())
        endMs = clock() + claimMs;

    auto* window = editor.getPeer();
    auto& keysTarget = getWhatTakesTheKeys();
    const auto windowHasKeyboard = window->isFocused();
    const auto hasKeyboard = windowHasKeyboard && keysTarget.hasKeyboardFocus (true);

    // Keys that the editor holds before the claim has asked may yet go to the host, which answers the click when it
    // gets to it; keys that came at the claim's asking have been through that.
    if (clock() >= *endMs || (hasKeyboard && asked))
        return end();

    if (hasKeyboard)
    {
        followsPointer = true;
        return;
    }

    // A request always wins, so none is made while the user types in another program.
    if (foregroundWatch.hasAnotherProcessTheKeyboard())
        return end();

    // Once the user has clicked in the editor, or it has had the keys, they leave it at someone's act, and the
    // pointer tells whose: still over the editor, the host is answering the click there; anywhere else, the user
    // went there, and a request would undo that click.
    if (followsPointer && ! foregroundWatch.isPointerOver (editor))
        return end();

    asked = true;
    ++requests;

    // Once the window has the keyboard again, it gives it to whatever had it in the editor before, which is not the
    // value box when the box opened while the host held the keyboard.
    if (! windowHasKeyboard)
        window->grabFocus();
    else
        keysTarget.grabKeyboardFocus();
}
} // namespace plugin
