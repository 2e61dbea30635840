/*
 * Keeps a combo box and a choice parameter in step. Parameter changes arrive through the
 * attachment in showChoice(), the user's choices in comboBoxChanged(), and a flag tells the two
 * apart.
 */
#include "widgets/controls/ComboBox.h"

namespace kiv
{
ComboBox::ComboBox() : menuListener (nullptr) {}

ComboBox::ComboBox (Document& document, const juce::Identifier& id)
    : parameter (&document.getParameter<ChoiceParameter> (id)), menuListener (parameter)
{
    setName (parameter->getName (256));
    setTooltip (makeParameterTooltip (*parameter));
    // Item IDs start at 1 because JUCE keeps 0 for no selection; the code elsewhere works with
    // indices from 0.
    addItemList (parameter->choices, 1);

    attachment.emplace (*parameter, [this] (float index) { showChoice (juce::roundToInt (index)); });
    attachment->sendInitialUpdate();

    addListener (this);
    addMouseListener (&menuListener, true);
}

ComboBox::~ComboBox() { removeMouseListener (&menuListener); }

void ComboBox::mouseUp (const juce::MouseEvent& event)
{
    if (! event.mods.isRightButtonDown())
        juce::ComboBox::mouseUp (event);
}

void ComboBox::showChoice (int index)
{
    // The audio thread may have moved the parameter on meanwhile, and must not be overruled by this echo.
    const juce::ScopedValueSetter following (isFollowingParameter, true);
    // The notification must be synchronous, so that comboBoxChanged() runs while the flag is still
    // set.
    setSelectedItemIndex (index, juce::sendNotificationSync);
}

void ComboBox::comboBoxChanged (juce::ComboBox*)
{
    const auto index = getSelectedItemIndex();

    // The index is -1 while nothing is selected.
    if (isFollowingParameter || index < 0 || index == parameter->getIndex())
        return;

    parameter->getDocument().getUndoManager().beginNewTransaction ("set " + parameter->getQualifiedName() + " to "
                                                                   + getText());
    parameter->setRealValueAsGesture (static_cast<float> (index));
}
} // namespace kiv
