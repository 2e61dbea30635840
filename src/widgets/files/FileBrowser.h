#pragma once

#include "widgets/controls/ButtonVariants.h"

#include <juce_gui_extra/juce_gui_extra.h>

namespace kiv
{
/** The current file's name between two arrows that step through its folder. A click lists the recent files and
    the folder. It loads nothing itself: the owner does, and then calls setCurrentFile. Message thread only.
*/
struct FileBrowser : juce::Button
{
    using OpenFunction = std::function<void (const juce::File&)>;

    /** The list of recent files may be null; otherwise it must outlive the browser. */
    FileBrowser (const juce::String& filePattern, OpenFunction openFile,
                 const juce::RecentlyOpenedFilesList* recentFiles);

    /** The suffix ends the tooltip. A file that does not exist shows as untitled. */
    void setCurrentFile (const juce::File& file, const juce::String& suffix = {});

    void resized() override;

protected:
    virtual void populatePopupMenu (juce::PopupMenu& menu);

    /** An item that opens the file, ticked when that is the current one. It may outlive the browser. */
    void addFileItem (juce::PopupMenu& menu, const juce::File& file);

    void clicked() override;
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

    juce::String fileName;
    juce::Label label;

private:
    using juce::Button::clicked;

    void addRecentFiles (juce::PopupMenu&);
    void listSiblings();
    juce::File getNeighbour (int step) const;
    void openNeighbour (int step);

    const juce::String wildcard;
    const OpenFunction onOpen;
    const juce::RecentlyOpenedFilesList* const recentFilesList;
    juce::File currentFile;
    juce::Array<juce::File> siblings;
    ArrowButton previous, next;
};
} // namespace kiv
