#pragma once

#include "support/Gui.h"
#include "units/play/Editor.h"
#include "units/play/PlayRig.h"
#include "units/play/SampleOverviewContent.h"
#include "widgets/ModuleEditorWrapper.h"

namespace kiv::play
{
/** A sample player whose editor is open in a window. */
struct EditorRig : PlayRig
{
    static constexpr int width = 800, height = 500;

    EditorRig() { openEditor(); }

    void openEditor()
    {
        closeEditor();
        frame.emplace (unit);
        window.emplace (*frame, width, height);
    }

    void closeEditor()
    {
        window.reset();
        frame.reset();
    }

    /** Two seconds, so that 400 pixels are one. */
    void loadTone() { load (write ("tone.wav", { generate (sine (440.0), 96000) })); }

    Editor& editor() { return find<Editor> (*frame); }
    SampleOverviewContent& content() { return find<SampleOverviewContent> (*frame); }
    Button& button (const juce::String& name) { return find<Button> (*frame, name); }
    float get (const juce::Identifier& id) { return Rig::get (unit, id); }

    /** Empty while the overview shows something else. */
    juce::String getMessage()
    {
        const auto* label = findShown<juce::Label> (find<SampleOverview> (*frame));
        return label != nullptr ? label->getText() : juce::String();
    }

    std::optional<ModuleEditorWrapper> frame;
    std::optional<test::Window> window;
};
} // namespace kiv::play
