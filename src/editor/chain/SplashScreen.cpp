/*
 * Divides the empty chain's space between the unit types and the recent files, which get at most a
 * quarter of the height. A change of the recent files lays both out again, since it alters the
 * height they need.
 */
#include "editor/chain/SplashScreen.h"

#include "editor/PlaceholderOutline.h"

namespace kiv::common
{
SplashScreen::SplashScreen (FileManager& fileManager) : recentFiles (fileManager)
{
    recentFiles.onFilesChanged = [this] { resized(); };
    addAndMakeVisible (unitSelector);
    addAndMakeVisible (recentFiles);
}

void SplashScreen::paint (juce::Graphics& g)
{
    paintPlaceholderOutline (g, *this, getLocalBounds().reduced (1), 10.0f);
}

void SplashScreen::resized()
{
    constexpr auto margin = 30, leastHeightForUnits = 280;

    auto area = getLocalBounds().reduced (margin);
    const auto recentHeight = recentFiles.getHeightWithin (area.getHeight() / 4);
    // An inner height of 400 allows two rows, 98 pixels, and leaves 302 for the units; at 340, one
    // row of 66 leaves 274, so the recent files are hidden.
    recentFiles.setVisible (recentHeight > 0 && area.getHeight() - recentHeight >= leastHeightForUnits);

    if (recentFiles.isVisible())
        recentFiles.setBounds (area.removeFromBottom (recentHeight));

    unitSelector.setBounds (area.withTrimmedBottom (margin));
}
} // namespace kiv::common
