/*
 * Describes and performs the commands for zoom, undo, wires and randomizing. The command manager
 * asks getCommandInfo for names, keys and the present state, and calls perform when a command is
 * invoked. Both switch on the same ids, so a new command needs an entry in getAllCommands and a
 * case in each. Zooming relies on the two working together, since the limits are tested in
 * getCommandInfo alone.
 */
#include "editor/SharedCommands.h"

#include "widgets/CommandIds.h"
#include "widgets/controls/ModulatableControl.h"

namespace kiv::common
{
namespace
{
/** Eight steps double the scale. */
constexpr float zoomStep = 1.0905077f;

constexpr int commandKey = juce::ModifierKeys::commandModifier;
constexpr int shiftKey = juce::ModifierKeys::shiftModifier;

bool isAllowedScale (float scale)
{
    // Both limits are themselves allowed.
    return scale >= ScaleFactorSaver::smallestScale && scale <= ScaleFactorSaver::largestScale;
}

void randomizeControlUnderMouse()
{
    auto* component = juce::Desktop::getInstance().getMainMouseSource().getComponentUnderMouse();

    // The component under the mouse must itself be randomizable; its parents are not searched.
    // With nothing under the mouse the cast gives null and nothing happens.
    if (auto* control = dynamic_cast<RandomizableControl*> (component))
        control->randomize();
}
} // namespace

void describeCommand (juce::ApplicationCommandInfo& info, const juce::String& name, const juce::String& description,
                      const juce::String& category, int key, int modifiers)
{
    // setInfo overwrites the flags, so callers must call this before setActive, setTicked or their
    // own change to the flags.
    info.setInfo (name, description, category, 0);
    info.addDefaultKeypress (key, modifiers);
}

SharedCommands::SharedCommands (juce::UndoManager& patchUndoManager, WireViewManager& wireView,
                                const ScaleFactorSaver& scaleSaver, WireKey wireKeyBehaviour)
    : undoManager (patchUndoManager), wires (wireView), scale (scaleSaver), wireKey (wireKeyBehaviour)
{
}

void SharedCommands::getAllCommands (juce::Array<juce::CommandID>& ids)
{
    ids.addArray ({ commands::zoomIn, commands::zoomOut, commands::resetZoom, commands::undo, commands::redo,
                    commands::showWires, commands::randomize });
}

void SharedCommands::getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    const auto currentScale = ScaleFactorSaver::getScale();

    switch (id)
    {
        case commands::zoomIn:
            describeCommand (info, "Zoom In", "Zoom in", "View", '=', commandKey);
            // Tests the scale that the step would lead to, not the present one, so the command
            // goes inactive one step before a limit would be passed.
            info.setActive (isAllowedScale (currentScale * zoomStep));
            break;

        case commands::zoomOut:
            describeCommand (info, "Zoom Out", "Zoom out", "View", '-', commandKey);
            info.setActive (isAllowedScale (currentScale / zoomStep));
            break;

        case commands::resetZoom:
        {
            // Repeated multiplying and dividing by zoomStep can miss the default by a rounding
            // error, so an exact comparison could leave the item unticked.
            const auto isDefault = juce::approximatelyEqual (currentScale, scale.getDefaultScale());
            describeCommand (info, "Reset Zoom", "Reset zoom to default", "View", '0', commandKey);
            info.setActive (! isDefault);
            info.setTicked (isDefault);
            break;
        }

        case commands::undo:
        {
            // The name carries the description of the next undo step, so it changes with the
            // history.
            const auto text = "Undo " + undoManager.getUndoDescription();
            describeCommand (info, text, text, "Edit", 'z', commandKey);
            info.setActive (undoManager.canUndo());
            break;
        }

        case commands::redo:
        {
            const auto text = "Redo " + undoManager.getRedoDescription();
            describeCommand (info, text, text, "Edit", 'z', commandKey | shiftKey);
            info.setActive (undoManager.canRedo());
            break;
        }

        case commands::showWires:
            describeCommand (info, "Show modulation wires", "Shows all connected modulation wires", "View", 'w');
            // Without this flag the release of the key would not reach perform, and wires shown
            // while it is held would stay visible.
            info.flags |= juce::ApplicationCommandInfo::wantsKeyUpDownCallbacks;
            info.setTicked (wires.isShowingAllWires());
            break;

        case commands::randomize:
            describeCommand (info, "Randomize control", "Randomizes control under mouse cursor", "Edit", 'r');
            break;

        default:
            break;
    }
}

bool SharedCommands::perform (const InvocationInfo& invocation)
{
    switch (invocation.commandID)
    {
        case commands::undo:
            // The result tells the caller whether anything was undone.
            return undoManager.undo();

        case commands::redo:
            return undoManager.redo();

        case commands::zoomIn:
            zoomTo (ScaleFactorSaver::getScale() * zoomStep);
            break;

        case commands::zoomOut:
            zoomTo (ScaleFactorSaver::getScale() / zoomStep);
            break;

        case commands::resetZoom:
            zoomTo (scale.getDefaultScale());
            break;

        case commands::showWires:
            toggleWires (invocation);
            break;

        case commands::randomize:
            randomizeControlUnderMouse();
            break;

        default:
            break;
    }

    return true;
}

void SharedCommands::zoomTo (float newScale)
{
    // No range is checked here. Zooming in and out depend on the command manager, which does not
    // perform a command that getCommandInfo marked inactive.
    ScaleFactorSaver::setScale (newScale);
    scale.save();
}

void SharedCommands::toggleWires (const InvocationInfo& invocation)
{
    // With showsWhileHeld, pressing the key shows the wires and releasing it hides them, whatever
    // was shown before. A menu click has no release to wait for, so it flips the present state
    // instead.
    const auto followsKey =
        wireKey == WireKey::showsWhileHeld && invocation.invocationMethod == InvocationInfo::fromKeyPress;
    wires.setShowAllWires (followsKey ? invocation.isKeyDown : ! wires.isShowingAllWires());
}
} // namespace kiv::common
