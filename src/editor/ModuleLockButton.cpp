/*
 * Keeps a button's visibility in step with the lock state in the module's document. A click or the
 * menu item toggles the document, and the change comes back through valueChanged.
 */
#include "editor/ModuleLockButton.h"

#include "editor/WeakCalls.h"
#include "widgets/Icons.h"

namespace kiv::common
{
ModuleLockButton::ModuleLockButton (ModuleDocument& moduleDocument, const juce::String& nameOfModule,
                                    const juce::String& kind)
    : kiv::Button (kind + " is locked: it is not be affected by global randomization.    |[click unlock]|",
                   Settings::icon (2), icons::lock()),
      document (moduleDocument),
      moduleName (nameOfModule)
{
    onClick = [this] { toggleLock(); };
    locked.addListener (this);
    // The listener hears later changes, not the present state, so that is applied here.
    setVisible (document.isLocked());
}

void ModuleLockButton::addMenuItem (juce::PopupMenu& menu)
{
    const auto isLocked = document.isLocked();
    menu.addItem (isLocked ? "Locked" : "Lock", true, isLocked, whileAlive (*this, [this] { toggleLock(); }));
}

void ModuleLockButton::valueChanged (juce::Value&)
{
    // Visibility is set first, so onLockChanged already finds it up to date.
    setVisible (document.isLocked());
    juce::NullCheckedInvocation::invoke (onLockChanged);
}
} // namespace kiv::common
