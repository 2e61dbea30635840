#pragma once

#include "editor/MainEditor.h"
#include "support/Gui.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

namespace kiv::test
{
/** A patch, and its main editor in a window. */
struct MainEditorFixture : testing::Test
{
    /** The outermost editor, as a shell provides it. */
    struct Shell : Opaque<juce::AudioProcessorEditor>
    {
        Shell (common::MainProcessor& patch, const juce::Value& divider) : Opaque (patch), editor (patch, divider)
        {
            addAndMakeVisible (editor);
        }

        void resized() override { editor.setBounds (getLocalBounds()); }

        common::MainEditor editor;
    };

    void open (int width = 1200, int height = 700)
    {
        close();
        shell.emplace (rig.processor, divider);
        window.emplace (*shell, width, height);
        pumpPending();
    }

    void close()
    {
        window.reset();
        shell.reset();
    }

    void TearDown() override { dismissMenus(); }

    /** From left to right. */
    template <typename Type>
    static std::vector<Type*> getShown (juce::Component& parent, const juce::String& name = {})
    {
        auto found = findAll<Type> (parent);
        std::erase_if (found,
                       [&] (auto* c) { return ! c->isShowing() || (name.isNotEmpty() && c->getName() != name); });
        std::ranges::sort (found, {}, [] (auto* c) { return c->getScreenX(); });
        return found;
    }

    std::vector<common::UnitEditorWrapper*> unitFrames() { return getShown<common::UnitEditorWrapper> (*shell); }

    std::vector<common::ModulationEditorWrapper*> sourceFrames()
    {
        return getShown<common::ModulationEditorWrapper> (*shell);
    }

    /** The names of the modules in these frames, with commas between them. */
    template <typename Frame>
    static std::string getNames (const std::vector<Frame*>& frames)
    {
        juce::StringArray names;

        for (auto* frame : frames)
            names.add (frame->processor.getName().fromLastOccurrenceOf (" ", false, false));

        return names.joinIntoString (",").toStdString();
    }

    /** Clicks a type in the open call-out box, and waits for the box to close. */
    void chooseType (const ModuleDescription& type)
    {
        click (find<juce::Button> (find<juce::CallOutBox> (*shell), type.displayName));
        ASSERT_TRUE (pumpUntil ([this] { return findAll<juce::CallOutBox> (*shell).empty(); }));
    }

    bool isWhollyInView (juce::Component& part) const
    {
        return part.findParentComponentOfClass<juce::Viewport>()->getScreenBounds().contains (part.getScreenBounds());
    }

    std::string lastStep() const { return rig.undoManager.getUndoDescription().toStdString(); }

    void undo()
    {
        ASSERT_TRUE (rig.undoManager.undo());
        pumpPending();
    }

    void redo()
    {
        ASSERT_TRUE (rig.undoManager.redo());
        pumpPending();
    }

    /** Saves the patch as text and loads it again, with any damage done to its first unit in between. */
    void reload (const std::vector<std::pair<juce::Identifier, juce::var>>& unitValues = {})
    {
        auto state = juce::ValueTree::fromXml (rig.processor.getState().toXmlString());
        auto unit = state.getChildWithName (common::unitIds::chain).getChild (0);

        for (const auto& [id, value] : unitValues)
            unit.getChildWithProperty ("id", id.toString()).setProperty ("value", value, nullptr);

        ASSERT_EQ (rig.processor.setState (state), std::nullopt);
        pumpPending();
    }

    Rig rig;
    juce::Value divider;
    std::optional<Shell> shell;
    std::optional<Window> window;
};
} // namespace kiv::test
