/*
 * A mappings table fills the window above a strip 40 high that holds a drag handle and its hint.
 * Picking up the handle stops a running learn, and dropping it on a control starts a new one for
 * that control's parameter.
 */
#include "editor/mappings/MappingsWindow.h"

#include "core/text/Utf8.h"
#include "widgets/look/Fonts.h"

namespace kiv::common
{
namespace
{
constexpr int hintHeight = 14;
} // namespace

MappingsWindow::MappingsWindow (MidiControls& midiControls, Automations* automations, juce::Component& searchRoot,
                                juce::UndoManager& undoManager)
    : table (midiControls, automations, searchRoot, undoManager), strip (searchRoot)
{
    table.setColour (juce::ListBox::backgroundColourId, juce::Colours::transparentBlack);
    strip.child.handle.onDragStart = [&midiControls] { midiControls.stopLearning(); };
    strip.child.handle.onDrop = [] (MappableParameter& target) { target.getNode().learnMidi(); };

    addAndMakeVisible (table);
    addAndMakeVisible (strip);
    // Three columns make 3 * 155 + 90 = 555 wide; without the automation column it is 400.
    setSize (MappingsTable::targetColumnWidth * table.getHeader().getNumColumns (true) + 90, 300);
}

void MappingsWindow::resized()
{
    auto area = getLocalBounds();
    strip.setBounds (area.removeFromBottom (40));
    table.setBounds (area);
    table.scrollToEnsureRowIsOnscreen (table.getSelectedRow());
}

MappingsWindow::AddMapping::AddMapping (juce::Component& searchRoot)
    : handle (searchRoot, nullptr), hint (utf8 ("← Drag to parameter to map"), makeFont (Lato::regular, hintHeight))
{
    addAndMakeVisible (handle);
    addAndMakeVisible (hint);
}

void MappingsWindow::AddMapping::resized()
{
    auto area = getLocalBounds();
    handle.setBounds (area.removeFromLeft (16));
    area.removeFromLeft (5);

    // The width is read back just after it is set to zero, so this relies on the box to widen
    // itself to its text.
    hint.setSize (0, hintHeight);
    const auto place = area.removeFromLeft (hint.getWidth());
    hint.setBounds (place.withSizeKeepingCentre (hint.getWidth(), hintHeight));
    // With a hint 130 wide the strip shrinks to 16 + 5 + 130 = 151. It cannot grow here, since
    // removeFromLeft() takes no more than there is, so it must first be given enough width.
    setSize (place.getRight(), getHeight());
}
} // namespace kiv::common
