#pragma once

#include "core/module/ModuleDocument.h"
#include "widgets/controls/Button.h"

namespace kiv::common
{
/** The padlock of a unit or a source. It is visible while the module is locked, and a click unlocks it. */
struct ModuleLockButton final : Button, private juce::Value::Listener
{
    /** The kind is what the tooltip calls the module. */
    ModuleLockButton (ModuleDocument&, const juce::String& nameOfModule, const juce::String& kind);

    /** Appends "Lock", or a ticked "Locked". */
    void addMenuItem (juce::PopupMenu&);

    /** The button has appeared or gone. */
    std::function<void()> onLockChanged;

private:
    void valueChanged (juce::Value&) override;
    void toggleLock() { document.toggleLocked (moduleName); }

    ModuleDocument& document;
    const juce::String moduleName;
    juce::Value locked { document.getLockValue() };
};
} // namespace kiv::common
