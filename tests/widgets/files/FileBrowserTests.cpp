/*
 * Runs a file browser on a temporary folder and checks its arrows, its menu and the name it shows.
 * The callback given to the browser hands a chosen file straight back to setCurrentFile, so a
 * click on an arrow or a menu item ends in a new shown name.
 */
#include "widgets/files/FileBrowser.h"

#include "support/Gui.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace kiv
{
namespace
{
struct Browser : testing::Test
{
    Browser()
    {
        // The last entry also creates a directory whose own name matches "*.x", which must not be
        // taken for a file.
        for (const auto* name : { "a10.x", "a2.x", "A1.x", "other.y", "folder.x/inner.x" })
            folder.getChildFile (name).create();
    }

    juce::Component& arrow (const juce::String& direction)
    {
        return test::find (browser, "Open " + direction + " in directory");
    }
    juce::String shownName() { return test::find<juce::Label> (browser).getText(); }

    const test::TemporaryFolder folder;
    juce::RecentlyOpenedFilesList recent;
    FileBrowser browser { "*.x", [this] (const juce::File& file) { browser.setCurrentFile (file); }, &recent };
    test::Window window { browser, 400, 25 };
};
} // namespace

TEST_F (Browser, StepsThroughTheFolderInNaturalOrder)
{
    browser.setCurrentFile (folder.getChildFile ("A1.x"), "hint");
    EXPECT_EQ (browser.getTooltip(), "*File*    _`" + folder.getChildFile ("A1.x").getFullPathName() + "`_ hint");
    EXPECT_FALSE (arrow ("previous").isEnabled());

    test::click (arrow ("next"));
    // Natural order compares digits as numbers and ignores case here; plain text order would put
    // a10.x before a2.x.
    EXPECT_EQ (shownName(), "a2.x");
    test::click (arrow ("next"));
    EXPECT_EQ (shownName(), "a10.x");
    EXPECT_FALSE (arrow ("next").isEnabled());

    // The file that the arrow would step to is gone, so the click has to leave a10.x in place.
    folder.getChildFile ("a2.x").deleteFile();
    test::click (arrow ("previous"));
    EXPECT_EQ (shownName(), "a10.x");

    browser.setCurrentFile (folder.getChildFile ("folder.x"));
    EXPECT_EQ (shownName(), "(untitled)");
    EXPECT_FALSE (arrow ("previous").isEnabled());
}

TEST_F (Browser, ListsTheRecentFilesThatExistAndThenTheFolder)
{
    // Never created on disk, so the menu has to leave it out.
    recent.addFile (folder.getChildFile ("gone.x"));
    recent.addFile (folder.getChildFile ("folder.x/inner.x"));
    browser.setCurrentFile (folder.getChildFile ("a2.x"));
    window.getRoot().setSize (400, 300);
    browser.setSize (400, 25);

    test::click (browser);
    EXPECT_EQ (test::getMenuItems().joinIntoString (", "),
               "Recent files, inner.x, Same directory, A1.x, a2.x [x], a10.x");
    ASSERT_TRUE (test::chooseMenuItem ("inner.x"));
    EXPECT_EQ (shownName(), "inner.x");
}
} // namespace kiv
