#pragma once

#include "widgets/controls/ComboBox.h"
#include "widgets/layout/Transparent.h"

namespace kiv
{
/** Chooses which of two parameters a field shows vertically, and keeps the choice in the document, as 1 or 2.
    Anything else that is stored there counts as 1. Message thread only.
*/
struct YAxisSelector : Transparent<ComboBox>
{
    struct Settings
    {
        juce::Identifier property;
        juce::String firstName, secondName;
        juce::String tooltip = "Parameter displayed on the Y axis";
    };

    YAxisSelector (Document&, const Settings&);

    bool isSecondChosen() const noexcept { return secondChosen; }

    /** After the user's choice, an undo or a load. */
    std::function<void()> onChoiceChanged;

private:
    /** A combo box is a value listener already, for its own purposes. */
    struct StoredChoice : juce::Value::Listener
    {
        StoredChoice (YAxisSelector&, const juce::Value&);
        void valueChanged (juce::Value&) override { selector.showStoredChoice(); }

        YAxisSelector& selector;
        juce::Value value;
    };

    void showStoredChoice();
    void storeChoice();

    juce::UndoManager& undoManager;
    StoredChoice stored;
    bool secondChosen = false;
};
} // namespace kiv
