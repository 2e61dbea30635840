/*
 * Uses a table header with a single column as the title of a list, and puts a folder button at its
 * right end. A left click runs the function given by the owner, a right click opens a menu. The
 * header listens to the file manager from construction to destruction, to keep the folder in the
 * button's tooltip up to date.
 */
#include "editor/recording/RecordingsHeader.h"

#include "widgets/Icons.h"
#include "widgets/platform/Launcher.h"

namespace kiv::common
{
RecordingsHeader::RecordingsHeader (FileManager& files, std::function<void()> chooseFolder)
    : fileManager (files), folderButton ("Choose recording folder", Button::Settings::icon(), icons::folder())
{
    addColumn ("Recordings", 1, 200);
    // The width is left to the list that holds the header; the height is what counts here.
    setSize (0, 28);
    // The header itself ignores clicks, which would otherwise sort or resize the column, but its
    // button still gets them.
    setInterceptsMouseClicks (false, true);
    setStretchToFitActive (true);
    setColour (backgroundColourId, juce::Colours::transparentBlack);
    setColour (outlineColourId, juce::Colours::transparentBlack);

    folderButton.onClick = std::move (chooseFolder);
    folderButton.onRightClick = [this] (const juce::MouseEvent&) { showFolderMenu(); };
    addAndMakeVisible (folderButton);

    // Until the folder changes, the button keeps its name as tooltip.
    fileManager.addListener (this);
}

RecordingsHeader::~RecordingsHeader() { fileManager.removeListener (this); }

void RecordingsHeader::resized()
{
    // The base class stretches the column to the new width here.
    juce::TableHeaderComponent::resized();
    folderButton.setBounds (getLocalBounds().withTrimmedRight (3).removeFromRight (20));
}

void RecordingsHeader::showFolderMenu()
{
    juce::PopupMenu menu;
    // The folder is read when the menu opens and captured by value, so the action does not depend
    // on the header still existing.
    menu.addItem ("Open Folder",
                  [folder = juce::File (fileManager.getRecordingDirectory())] { revealToUser (folder); });
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (this).withMousePosition());
}

void RecordingsHeader::recordingDirectoryChanged (const juce::String& path)
{
    folderButton.setTooltip ("Choose recording folder (_`" + path + "`_ ; right click to open)");
}
} // namespace kiv::common
