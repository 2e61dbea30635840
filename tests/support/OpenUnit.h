#pragma once

#include "support/Gui.h"
#include "support/Rig.h"
#include "widgets/ModuleEditorWrapper.h"

namespace kiv::test
{
/** One unit in a rig, with its editor in a window. */
struct OpenUnit
{
    OpenUnit (const juce::Identifier& type, const Values& values, int width = 500, int height = 600)
        : unit (rig.addUnit (type, values)), window (frame, width, height)
    {
        settle();
    }

    /** Sets real values, and lets the sound and the editor catch up. */
    void set (const Values& values)
    {
        Rig::set (unit, values);
        settle();
    }

    void settle()
    {
        rig.settle();
        pumpPending();
        pumpPending();
    }

    float get (const juce::Identifier& id) { return Rig::get (unit, id); }

    Rig rig;
    common::UnitProcessorWrapper& unit;
    ModuleEditorWrapper frame { unit };
    const Window window;
};
} // namespace kiv::test
