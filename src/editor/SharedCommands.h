#pragma once

#include "engine/ScaleFactorSaver.h"
#include "engine/WireViewManager.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv::common
{
/** Fills in a command's texts and its default key. */
void describeCommand (juce::ApplicationCommandInfo& info, const juce::String& name, const juce::String& description,
                      const juce::String& category, int key, int modifiers = 0);

/** The commands that the plug-in and the program both have: zoom, undo, wires and randomising a control.
    A shell's command target passes on to it whatever is not its own. Message thread.
*/
struct SharedCommands final : juce::ApplicationCommandTarget
{
    /** What the key of the wires command does as it goes down and up. */
    enum class WireKey
    {
        togglesEachTime,
        showsWhileHeld
    };

    SharedCommands (juce::UndoManager& undoManager, WireViewManager& wires, const ScaleFactorSaver& scale,
                    WireKey wireKey);

    ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& ids) override;

    // These leave other commands alone.
    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override;
    bool perform (const InvocationInfo& invocation) override;

private:
    void zoomTo (float newScale);
    void toggleWires (const InvocationInfo& invocation);

    juce::UndoManager& undoManager;
    WireViewManager& wires;
    const ScaleFactorSaver& scale;
    const WireKey wireKey;
};
} // namespace kiv::common
