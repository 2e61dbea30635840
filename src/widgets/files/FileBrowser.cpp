/*
 * Shows the current file's name and offers its neighbours through two arrows and a popup menu.
 * setCurrentFile reads the folder into a sorted list, which the arrows and the menu then use until
 * the next call. Choosing a file just calls onOpen, so the name, the list and the arrows stay as
 * they are until the owner reports the new file.
 */
#include "widgets/files/FileBrowser.h"

#include "widgets/controls/OverlayParent.h"
#include "widgets/look/Fonts.h"
#include "widgets/platform/Launcher.h"

namespace kiv
{
FileBrowser::FileBrowser (const juce::String& filePattern, OpenFunction openFile,
                          const juce::RecentlyOpenedFilesList* recentFiles)
    : juce::Button ({}),
      wildcard (filePattern),
      onOpen (std::move (openFile)),
      recentFilesList (recentFiles),
      previous ("Open previous in directory", ArrowDirection::left),
      next ("Open next in directory", ArrowDirection::right)
{
    label.setJustificationType (juce::Justification::centred);
    // The label covers the middle of the button and would otherwise take the clicks meant to open
    // the menu.
    label.setInterceptsMouseClicks (false, false);
    // Keeps a long name from being squeezed; it is cut short instead.
    label.setMinimumHorizontalScale (1.0f);

    addAndMakeVisible (label);
    addAndMakeVisible (previous);
    addAndMakeVisible (next);

    previous.onClick = [this] { openNeighbour (-1); };
    next.onClick = [this] { openNeighbour (1); };
}

void FileBrowser::setCurrentFile (const juce::File& file, const juce::String& suffix)
{
    currentFile = file;
    const auto exists = file.existsAsFile();
    const auto tooltip = "*File*    _`" + file.getFullPathName() + "`_" + (suffix.isEmpty() ? "" : " ") + suffix;

    fileName = exists ? file.getFileName() : "(untitled)";
    label.setFont (makeFont (exists ? Lato::regular : Lato::italic, 14.0f));
    label.setText (fileName, juce::dontSendNotification);
    setTooltip (exists ? tooltip : juce::String());

    // Must come before the arrows are set, since getNeighbour searches this list.
    listSiblings();
    previous.setEnabled (getNeighbour (-1).existsAsFile());
    next.setEnabled (getNeighbour (1).existsAsFile());
}

void FileBrowser::resized()
{
    constexpr auto stripWidth = 25, arrowSide = 17;
    auto area = getLocalBounds();

    // The strips are cut off first and the label gets the rest: 150 pixels of a width of 200.
    previous.setBounds (area.removeFromLeft (stripWidth).withSizeKeepingCentre (arrowSide, arrowSide));
    next.setBounds (area.removeFromRight (stripWidth).withSizeKeepingCentre (arrowSide, arrowSide));
    label.setBounds (area);
}

void FileBrowser::populatePopupMenu (juce::PopupMenu& menu)
{
    addRecentFiles (menu);

    // The list is empty when the current file does not exist, and the menu then has no folder
    // section.
    if (siblings.isEmpty())
        return;

    // The file is copied, because the menu is answered later and the current file may have changed
    // by then.
    menu.addItem ("Same directory", [file = currentFile] { revealToUser (file); });
    menu.addSeparator();

    for (const auto& file : siblings)
        addFileItem (menu, file);
}

void FileBrowser::addFileItem (juce::PopupMenu& menu, const juce::File& file)
{
    // The menu is shown asynchronously, so the browser may be gone when an item is chosen. The
    // safe pointer then reads null and the choice does nothing.
    const auto open = [browser = SafePointer (this), file]
    {
        if (browser != nullptr)
            browser->onOpen (file);
    };

    menu.addItem (file.getFileName(), true, file == currentFile, open);
}

void FileBrowser::clicked()
{
    constexpr auto itemHeight = 25;
    juce::PopupMenu menu;
    populatePopupMenu (menu);

    // The menu opens inside the overlay parent, or inside the top-level component if none is
    // found.
    auto* editor = findOverlayParent (*this);
    menu.showMenuAsync (juce::PopupMenu::Options()
                            .withTargetComponent (this)
                            .withParentComponent (editor != nullptr ? editor : getTopLevelComponent())
                            .withStandardItemHeight (itemHeight)
                            .withMinimumWidth (getWidth()));
}

void FileBrowser::paintButton (juce::Graphics& g, bool isHighlighted, bool)
{
    g.setColour (findColour (juce::ComboBox::outlineColourId).withAlpha (isHighlighted ? 0.8f : 0.2f));
    // Half a pixel inwards, so that the line one pixel thick lies wholly inside the bounds.
    g.drawRoundedRectangle (getLocalBounds().toFloat().reduced (0.5f), 3.0f, 1.0f);
}

void FileBrowser::addRecentFiles (juce::PopupMenu& menu)
{
    if (recentFilesList == nullptr || recentFilesList->getNumFiles() == 0)
        return;

    menu.addSectionHeader ("Recent files");
    menu.addSeparator();

    // The path is tested first because juce::File expects an absolute one. Entries that no longer
    // exist are left out.
    for (const auto& path : recentFilesList->getAllFilenames())
        if (juce::File::isAbsolutePath (path) && juce::File (path).exists())
            addFileItem (menu, path);

    // Puts the folder's files in a column beside the recent ones. The early return above means no
    // break without a recent section.
    menu.addColumnBreak();
}

void FileBrowser::listSiblings()
{
    // Cleared first, so a file that does not exist leaves no neighbours from the folder before.
    siblings.clear();

    if (currentFile.existsAsFile())
        siblings = currentFile.getParentDirectory().findChildFiles (juce::File::findFiles, false, wildcard);

    // Natural order puts "take2" before "take10", and this is also the order in which the arrows
    // step.
    std::ranges::stable_sort (siblings, [] (const auto& a, const auto& b)
                              { return a.getFileName().compareNatural (b.getFileName()) < 0; });
}

juce::File FileBrowser::getNeighbour (int step) const
{
    // A current file that does not match the pattern is not in the list and gives -1. Without the
    // test, a step of 1 would then lead to index 0. Past either end the array returns an empty
    // File, so stepping does not wrap round.
    const auto index = siblings.indexOf (currentFile);
    return index >= 0 ? siblings[index + step] : juce::File();
}

void FileBrowser::openNeighbour (int step)
{
    // Checked again because the file may have been deleted since the folder was listed.
    if (const auto file = getNeighbour (step); file.existsAsFile())
        onOpen (file);
}
} // namespace kiv
