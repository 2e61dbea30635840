/*
 * Shows one recording as a row and passes its edits on to the recorder. show() is the way in: it
 * replaces the stored entry and brings the widgets, cursor and timer into line with it, so one row
 * can serve different recordings in turn. While the entry is in progress the timer refreshes its
 * duration from the recorder, and dragging and deleting are held back. Callbacks read the stored
 * entry when they run, and so act on the recording shown at that time.
 */
#include "editor/recording/RecordingComponent.h"

#include "core/text/Formatting.h"
#include "editor/EditableName.h"
#include "editor/WeakCalls.h"
#include "widgets/Icons.h"
#include "widgets/look/LookAndFeel.h"
#include "widgets/platform/Launcher.h"

namespace kiv::common
{
namespace
{
constexpr int refreshMs = 500;
constexpr auto iconStyle = Button::Settings::icon (0);
} // namespace

RecordingComponent::RecordingComponent (RecordProcessor& owner, std::function<void (const juce::String&)> askToTrash)
    : recorder (owner),
      iconButton ({}, iconStyle, icons::audioFile()),
      warningButton ("Part of this recording was lost", iconStyle, icons::warning()),
      deleteButton ("Delete file", iconStyle, icons::trash())
{
    // The icon and the duration let the mouse through, so a drag begun on them reaches the row
    // itself.
    iconButton.setInterceptsMouseClicks (false, false);
    warningButton.setColour (juce::DrawableButton::textColourId, juce::Colours::orange);

    makeEditableInPlace (nameLabel);
    // The label takes its own mouse events. Listening to them lets the row be dragged, and its
    // menu opened, by the name too.
    nameLabel.addMouseListener (this, false);
    nameLabel.onTextChange = [this] { rename(); };

    durationLabel.setJustificationType (juce::Justification::centredRight);
    durationLabel.setBorderSize ({});
    durationLabel.setColour (juce::Label::textColourId, juce::Colour (0xb2ffffff));
    durationLabel.setInterceptsMouseClicks (false, false);

    // Moving onto this button counts as leaving the row. Its own enter and exit events are needed
    // as well, or the button could stay visible when the pointer leaves straight from it.
    deleteButton.addMouseListener (this, false);
    deleteButton.onClick = [this, askToTrash] { askToTrash (recording.file); };

    addAndMakeVisible (nameLabel);
    addAndMakeVisible (durationLabel);
    addChildComponent (iconButton);
    addChildComponent (warningButton);
    addChildComponent (deleteButton);
}

void RecordingComponent::show (const RecordProcessor::Recording& entry)
{
    // Showing the name again would end an edit of it.
    if (std::exchange (recording, entry).file != entry.file)
        showName();

    if (recording.inProgress)
        startTimer (refreshMs);
    else
        stopTimer();

    setMouseCursor (recording.inProgress ? juce::MouseCursor::NormalCursor : juce::MouseCursor::DraggingHandCursor);
    // The label covers much of the row and has a cursor of its own, so it is given the row's.
    nameLabel.setMouseCursor (getMouseCursor());
    // Just one of these two is visible at a time; resized() gives them the same place.
    iconButton.setVisible (! recording.incomplete);
    warningButton.setVisible (recording.incomplete);

    setDuration (recording.inProgress ? recorder.getRecordedSeconds() : recording.duration);
    updateDeleteButton();
    repaint();
}

// The tooltip contains the duration, so it is built again at each timer tick. The label gets a
// copy, since the pointer over the name is not over the row itself.
void RecordingComponent::setDuration (float seconds)
{
    const auto duration = formatDuration (seconds, false);
    setTooltip ("*File*    _`" + recording.file + "`_ (" + duration + ")");
    nameLabel.setTooltip (getTooltip());
    durationLabel.setText (duration, juce::dontSendNotification);
}

void RecordingComponent::showName()
{
    // A notification would run onTextChange, and thus rename(), although the user has typed
    // nothing.
    nameLabel.setText (juce::File (recording.file).getFileNameWithoutExtension(), juce::dontSendNotification);
}

void RecordingComponent::updateDeleteButton()
{
    // The true counts child components as part of the row, so the button does not vanish when the
    // pointer reaches it. show() calls this too, as a row can change its recording under a pointer
    // that does not move.
    deleteButton.setVisible (! recording.inProgress && isShowing() && reallyContains (getMouseXYRelative(), true));
}

void RecordingComponent::rename()
{
    // The path is passed as a copy because a change in the recorder's list can lead to show(),
    // which replaces the stored entry while this call is still running.
    if (const auto error = recorder.renameRecording (juce::String (recording.file), nameLabel.getText()))
    {
        showName();
        recorder.getFileManager().getDialogs().showWarning ("Renaming Failed", *error);
    }
}

void RecordingComponent::mouseDrag (const juce::MouseEvent& event)
{
    // Drags on the delete button arrive here through the mouse listener and must not drag the
    // file.
    if (event.eventComponent == &deleteButton || ! event.mouseWasDraggedSinceMouseDown() || recording.inProgress)
        return;

    // Drag events keep coming while the mouse moves. The flag, cleared in mouseDown, starts one
    // external drag per press. The false tells the target that it may not move the file away.
    if (! std::exchange (isDraggedOut, true))
        juce::DragAndDropContainer::performExternalDragDropOfFiles ({ recording.file }, false, this);
}

void RecordingComponent::mouseUp (const juce::MouseEvent& event)
{
    if (! isContextClick (event))
        return;

    juce::PopupMenu menu;
    // This item holds its own copy of the file and does not need the row, which may show another
    // recording or be gone by then. The next item uses the label, so it is tied to the row's
    // lifetime.
    menu.addItem ("Show File", [file = juce::File (recording.file)] { revealToUser (file); });
    menu.addItem ("Rename", whileAlive (*this, [this] { nameLabel.showEditor(); }));
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (this).withMousePosition());
}

void RecordingComponent::paint (juce::Graphics& g)
{
    g.setColour (LookAndFeel::getSelectorInstance().findColour (juce::PopupMenu::backgroundColourId));
    g.fillRoundedRectangle (getLocalBounds().reduced (3).toFloat(), 4.0f);

    if (recording.inProgress)
    {
        // The red dot takes the delete button's place, which is free because that button is hidden
        // during a recording.
        const auto place = deleteButton.getBounds().toFloat();
        const auto diameter = std::min (place.getWidth(), place.getHeight());
        g.setColour (juce::Colours::red);
        g.fillEllipse (place.withSizeKeepingCentre (diameter, diameter));
    }
}

void RecordingComponent::resized()
{
    constexpr auto iconWidth = 13, durationWidth = 45, gap = 3;
    // In a row 340 wide, 322 remain here. The icon, the delete button and their gaps leave 285,
    // and the duration with its gap leaves 237 for the name.
    auto area = getLocalBounds().reduced (9, 5);

    iconButton.setBounds (area.removeFromLeft (iconWidth));
    warningButton.setBounds (iconButton.getBounds());
    area.removeFromLeft (8);
    deleteButton.setBounds (area.removeFromRight (iconWidth));
    area.removeFromRight (gap);

    area = area.withSizeKeepingCentre (area.getWidth(), static_cast<int> (nameLabel.getFont().getHeight()));
    durationLabel.setBounds (area.removeFromRight (durationWidth));
    area.removeFromRight (gap);
    nameLabel.setBounds (area);
}
} // namespace kiv::common
