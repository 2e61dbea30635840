/*
 * Names the parameter's MIDI control and builds a menu of the bank's controls, by channel, each
 * time the combo box opens. Choosing a free control assigns it, choosing the ticked one removes
 * it, and Learn hands over to the parameter's node. While this parameter is learned, a learn view
 * takes the place of the combo box and the button.
 */
#include "editor/mappings/MidiCell.h"

namespace kiv::common
{
namespace
{
constexpr int controllersPerColumn = 16, notesPerColumn = 12, octaveOfMiddleC = 3;

/** Ticked when any of its items is, so that the ticks lead to the current control. */
void addTickedSubMenu (juce::PopupMenu& menu, const juce::String& name, juce::PopupMenu submenu)
{
    // Ticks climb from the inside out: a ticked controller 7 of channel 2 ticks Control Change,
    // and that in turn ticks Channel 2. The items must be read before the submenu is moved away
    // below.
    auto isTicked = false;

    for (juce::PopupMenu::MenuItemIterator items (submenu); items.next();)
        isTicked |= items.getItem().isTicked;

    menu.addSubMenu (name, std::move (submenu), true, nullptr, isTicked);
}

void assignOrRemove (ParameterNode node, const MidiControl& control, bool isCurrent)
{
    if (isCurrent)
        return node.removeMidiMapping (true);

    // The transaction begins before the edit, so that undoing the assignment leaves earlier edits
    // alone.
    node.getUndoManager().beginNewTransaction ("change MIDI mapping of '" + node.getParameterName() + "'");
    node.setMidiMapping (control.getKey());
}
} // namespace

MidiCell::MidiCell (MappableParameter& shownParameter, MidiControls& bank)
    : TargetCell (shownParameter), midiControls (bank)
{
    midiControls.addLearnListener (this);
}

MidiCell::~MidiCell() { midiControls.removeLearnListener (this); }

void MidiCell::update()
{
    // Without a control the name is empty, which makes the combo box show its dash and disables
    // the button.
    const auto* control = parameter->getMidiControl();
    showTarget (control != nullptr ? control->getDisplayName() : juce::String(),
                "Un-assign MIDI mapping of '" + parameter->getQualifiedName() + "'");
}

void MidiCell::resized()
{
    TargetCell::resized();

    if (learnView != nullptr)
        learnView->setBounds (getLocalBounds().reduced (1));
}

void MidiCell::populateMenu (juce::PopupMenu& menu)
{
    menu.addItem ("Learn", makeAction ([] (ParameterNode node) { node.learnMidi(); }));
    menu.addSeparator();

    for (int channel = 1; channel <= MidiControls::numChannels; ++channel)
        addTickedSubMenu (menu, "Channel " + juce::String (channel), makeChannelMenu (channel));
}

juce::PopupMenu MidiCell::makeChannelMenu (int channel) const
{
    juce::PopupMenu menu, controllers, notes;

    for (int number = 0; number < MidiControls::numNumbers; ++number)
    {
        addControlItem (controllers, juce::String (number), midiControls.getCCControl (channel, number));
        addControlItem (notes, juce::MidiMessage::getMidiNoteName (number, true, true, octaveOfMiddleC),
                        midiControls.getNoteControl (channel, number));

        // Breaks follow numbers 15, 31 and so on, so each column starts at a multiple of 16.
        if ((number + 1) % controllersPerColumn == 0)
            controllers.addColumnBreak();

        // Twelve notes to a column make each column one octave that starts at C; note 60 heads its
        // column as C3.
        if ((number + 1) % notesPerColumn == 0)
            notes.addColumnBreak();
    }

    addTickedSubMenu (menu, "Control Change", std::move (controllers));
    addTickedSubMenu (menu, "Notes", std::move (notes));
    addControlItem (menu, "Pitch Wheel", midiControls.getPitchControl (channel));
    return menu;
}

void MidiCell::addControlItem (juce::PopupMenu& menu, const juce::String& text, const MidiControl& control) const
{
    // Compared by address, so the parameter and the bank must hand out the same object for a
    // control.
    const auto isCurrent = parameter->getMidiControl() == &control;

    // A control that another parameter holds is shown but disabled, so the menu cannot take it
    // away from its owner. The current one stays enabled because choosing it removes the mapping.
    // The action keeps a reference to the control, which has to exist for as long as the menu is
    // open.
    menu.addItem (
        text, isCurrent || control.getConnectedParameter() == nullptr, isCurrent,
        makeAction ([&control, isCurrent] (ParameterNode node) { assignOrRemove (node, control, isCurrent); }));
}

void MidiCell::learningStarted (MidiControls::Learner& learner)
{
    // The start of another parameter's learn passes null, which also clears a view left from
    // before.
    showLearnView (&learner.getParameter() == parameter.get() ? std::make_unique<MidiLearnCell> (learner) : nullptr);
}

void MidiCell::showLearnView (std::unique_ptr<MidiLearnCell> view)
{
    learnView = std::move (view);
    setControlsVisible (learnView == nullptr);
    // Null is ignored by this overload, so the end of a learn needs no branch. The call to
    // resized() is needed because a new view has no bounds and the cell's own size has not
    // changed.
    addAndMakeVisible (learnView.get());
    resized();
}
} // namespace kiv::common
