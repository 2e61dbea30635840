#pragma once

#include "core/module/ModuleDescription.h"

namespace kiv::common
{
/** The document of a list of modules: each child of its tree is the state of one. Message thread. */
struct GraphDocument final : Document
{
    /** The edits of the list, each one undo step. Edits, undo and loads all reach the delegate in the same way. */
    struct Modules
    {
        struct Delegate
        {
            virtual ~Delegate() = default;

            virtual void createModule (int index, const ModuleDescription& description, std::optional<int> id) = 0;
            virtual void deleteModule (int index) = 0;
            virtual void reorderModule (int from, int to) = 0;
            virtual const ModuleDescription* findDescription (const juce::Identifier& type) const = 0;
            virtual Error loadModule (int index, const juce::ValueTree& state) = 0;
        };

        /** An index out of range appends. An unknown type changes nothing. */
        void insertModule (int index, const juce::Identifier& type, std::optional<int> id = {});
        void moveModule (int from, int to);
        void removeModule (int index);

        int size() const { return document.state.getNumChildren(); }

        GraphDocument& document;
    };

    GraphDocument (juce::AudioProcessor& owner, Globals& patchGlobals, const juce::Identifier& type,
                   Modules::Delegate& moduleOwner);

    Modules modules { *this };

private:
    Error validateState (const juce::ValueTree& newState) const override;
    void releaseState() override;
    Error adoptState() override;

    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;
    void valueTreeChildOrderChanged (juce::ValueTree& parent, int oldIndex, int newIndex) override;

    void createModule (int index);

    Modules::Delegate& delegate;
};
} // namespace kiv::common
