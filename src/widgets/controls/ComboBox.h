#pragma once

#include "core/document/Document.h"
#include "core/parameters/Traits.h"
#include "widgets/controls/ParameterMenu.h"

namespace kiv
{
/** A combo box that leaves right clicks to the parameter menu. Message thread only. */
struct ComboBox : juce::ComboBox, private juce::ComboBox::Listener
{
    /** Bound to nothing: the owner supplies the items. */
    ComboBox();

    /** Lists the choices of a ChoiceParameter, and sets it. */
    ComboBox (Document& document, const juce::Identifier& id);

    ~ComboBox() override;

    void mouseUp (const juce::MouseEvent&) override;

private:
    void showChoice (int index);
    void comboBoxChanged (juce::ComboBox*) override;

    ChoiceParameter* parameter = nullptr;
    std::optional<juce::ParameterAttachment> attachment;
    MappableParameter::MouseListener menuListener;
    bool isFollowingParameter = false;
};
} // namespace kiv
