/*
 * Makes one button for each recent file and makes them all anew when the file manager reports a
 * change. The owner first asks getHeightWithin for a height and then sets the bounds, from which
 * resized works out how many buttons have room. A click loads its file only once it is over,
 * because a change of the recent files deletes the clicked button too.
 */
#include "editor/chain/RecentFilesSelector.h"

#include "editor/WeakCalls.h"
#include "widgets/look/Fonts.h"

namespace kiv::common
{
namespace
{
constexpr int titleHeight = 20, headerHeight = titleHeight + 14;
constexpr int columns = 4, rowHeight = 32, buttonGap = 8;
} // namespace

RecentFilesSelector::RecentFilesSelector (FileManager& patchFiles) : fileManager (patchFiles)
{
    title.setFont (makeFont (Lato::thin, 21.0f));
    title.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (title);

    fileManager.addListener (this);
    // Shows the files that are there already; onFilesChanged is still empty and is skipped.
    recentFilesChanged();
}

RecentFilesSelector::~RecentFilesSelector() { fileManager.removeListener (this); }

void RecentFilesSelector::recentFilesChanged()
{
    const auto& files = fileManager.getRecentFiles();
    buttons.clear();

    for (auto index = 0; index < files.getNumFiles(); ++index)
        addButton (files.getFile (index));

    // The new buttons have no bounds yet, and this component's own size may stay the same.
    resized();
    juce::NullCheckedInvocation::invoke (onFilesChanged);
}

void RecentFilesSelector::addButton (const juce::File& file)
{
    auto* button =
        buttons.add (std::make_unique<Button> (file.getFileNameWithoutExtension(), Button::Settings::standard()));
    button->setTooltip ("*File*    _`" + file.getFullPathName() + "`_");
    button->onClick = deferred (*this, [this, file] { fileManager.loadStateFromFile (file); });
    addAndMakeVisible (button);
}

int RecentFilesSelector::getHeightWithin (int availableHeight) const
{
    if (buttons.isEmpty())
        return 0;

    // Rounds up: 5 files make (5 + 3) / 4 = 2 rows.
    const auto rowsNeeded = (buttons.size() + columns - 1) / columns;
    // With 8 files and 120 pixels, (120 - 34) / 32 gives 2 rows and a height of 98.
    const auto rows = std::clamp ((availableHeight - headerHeight) / rowHeight, 0, rowsNeeded);
    return std::min (availableHeight, headerHeight + rows * rowHeight);
}

void RecentFilesSelector::resized()
{
    if (getWidth() < 1 || getHeight() < 1)
        return;

    const auto buttonWidth = std::max (0, getWidth() - (columns - 1) * buttonGap) / columns;
    const auto rowsWithRoom = std::max (0, (getHeight() - headerHeight) / rowHeight);
    // With buttons 100 wide, index 5 is in column 1 of row 1, at x 108 and y 74.
    const auto numPlaced = std::min (buttons.size(), rowsWithRoom * columns);
    title.setBounds (getLocalBounds().removeFromTop (titleHeight));

    // The rest keep their places, below the bottom edge where nothing shows of them.
    for (auto index = 0; index < numPlaced; ++index)
        buttons[index]->setBounds (index % columns * (buttonWidth + buttonGap),
                                   headerHeight + index / columns * rowHeight + buttonGap, buttonWidth,
                                   rowHeight - buttonGap);
}
} // namespace kiv::common
