/*
 * Keeps a two-item combo box and a document property in agreement. A pick goes through
 * storeChoice() into the property, while an outside change arrives through StoredChoice; both end
 * in showStoredChoice(), which alone calls onChoiceChanged.
 */
#include "widgets/voices/YAxisSelector.h"

namespace kiv
{
namespace
{
constexpr int firstId = 1, secondId = 2;
} // namespace

YAxisSelector::StoredChoice::StoredChoice (YAxisSelector& owner, const juce::Value& property)
    : selector (owner), value (property)
{
    value.addListener (this);
}

YAxisSelector::YAxisSelector (Document& document, const Settings& settings)
    : undoManager (document.getUndoManager()), stored (*this, document.getPropertyAsValue (settings.property))
{
    setTooltip (settings.tooltip);
    addItem (settings.firstName, firstId);
    addItem (settings.secondName, secondId);
    showStoredChoice();

    onChange = [this] { storeChoice(); };
}

// Selecting without notification keeps a change from the document from being written back as a new
// undo step.
void YAxisSelector::showStoredChoice()
{
    const auto isSecond = static_cast<int> (stored.value.getValue()) == secondId;
    setSelectedId (isSecond ? secondId : firstId, juce::dontSendNotification);

    // The flag changes before the call, so isSecondChosen() already gives the new answer. A
    // repeated notification finds it equal and does nothing.
    if (std::exchange (secondChosen, isSecond) != isSecond)
        juce::NullCheckedInvocation::invoke (onChoiceChanged);
}

void YAxisSelector::storeChoice()
{
    // Picking the current item again starts no undo transaction.
    if ((getSelectedId() == secondId) == secondChosen)
        return;

    undoManager.beginNewTransaction ("show " + getText() + " on the Y axis");
    stored.value = getSelectedId();
    showStoredChoice();
}
} // namespace kiv
