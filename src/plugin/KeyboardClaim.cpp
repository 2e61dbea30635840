#include "plugin/KeyboardClaim.h"

namespace plugin
{
namespace
{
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
    requests.start();
}

juce::Component& KeyboardClaim::getWhatTakesTheKeys() const
{
    // A value box holds the editor in a modal state while it is typed into.
    if (auto* typedInto = juce::Component::getCurrentlyModalComponent(); editor.isParentOf (typedInto))
        return *typedInto;

    return editor;
}

void KeyboardClaim::request()
{
    // The requests run only while the editor is showing, so they count from the moment the host shows it.
    auto* window = editor.getPeer();

    if (window == nullptr)
        return;

    auto& keysTarget = getWhatTakesTheKeys();
    const auto hasKeyboard = window->isFocused() && keysTarget.hasKeyboardFocus (true);

    // A request always wins, so none is made while the user types in another program.
    if (hasKeyboard || --requestsLeft <= 0 || foregroundWatch.hasAnotherProcessTheKeyboard())
    {
        requests.stop();
        return;
    }

    // Once the window has the keyboard again, it gives it to whatever had it in the editor before, which is not the
    // value box when the box opened while the host held the keyboard.
    if (! window->isFocused())
        window->grabFocus();
    else
        keysTarget.grabKeyboardFocus();
}
} // namespace plugin
