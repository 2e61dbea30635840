/*
 * Checks the patch library on its own and then the browser that shows it. The first test merges
 * folders on disk into one tree of entries and compares it as text. The second drives the label
 * and the menu by clicks, pumping the message loop where a change arrives later.
 */
#include "editor/status/PatchBrowser.h"

#include "core/Folders.h"
#include "support/FakeDialogs.h"
#include "support/Gui.h"
#include "support/Rig.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace kiv::common
{
using namespace test;

namespace
{
// Calls itself for entries with children, which gives the form "Drones (High, Low)"; an empty
// folder would read like a patch.
juce::String describe (const PatchLibraryManager::Entry& folder)
{
    juce::StringArray names;

    for (const auto& [name, entry] : folder.children)
        names.add (name.replace (".kivtools", "") + (entry.children.empty() ? "" : " (" + describe (entry) + ")"));

    return names.joinIntoString (", ");
}
} // namespace

TEST (PatchLibrary, MergesTheFoldersInNaturalOrderAndSurvivesLinkCycles)
{
    const TemporaryFolder home;

    for (const auto* path : { "shared/Drones/Low.kivtools", "shared/Alpha.kivtools", "shared/Patch 10.kivtools",
                              "shared/Other/notes.txt", "shared/LOUD.KIVTOOLS", "user/Drones/High.kivtools",
                              "user/Alpha.kivtools", "user/patch 2.kivtools", "elsewhere/Far.kivtools" })
        ASSERT_TRUE (home.getChildFile (path).create());

    // Natural order puts 2 before 10 and ignores case. Alpha appears once though both roots have
    // it; the folder with nothing but a text file and the patch with the upper-case ending drop
    // out.
    juce::String expected = "Alpha, Drones (High, Low), patch 2, Patch 10";

#if JUCE_LINUX
    home.getChildFile ("user/alpha.kivtools").create();
    home.getChildFile ("user/.hidden.kivtools").create();
    // Up points back to its own ancestor and must end the walk without an entry, while Linked
    // leads outside and is followed.
    home.getChildFile ("user").createSymbolicLink (home.getChildFile ("user/Drones/Up"), false);
    home.getChildFile ("elsewhere").createSymbolicLink (home.getChildFile ("user/Linked"), false);
    expected = "Alpha, alpha, Drones (High, Low), Linked (Far), patch 2, Patch 10";
#endif

    PatchLibraryManager::Entry library;

    // A root that does not exist adds nothing. The user folder comes last, so its Alpha replaces
    // the path from the shared one.
    for (const auto* root : { "shared", "missing", "user" })
        PatchLibraryManager::addFolder (home.getChildFile (root), library);

    EXPECT_EQ (describe (library), expected);
    EXPECT_EQ (library.children["Alpha.kivtools"].path, home.getChildFile ("user/Alpha.kivtools").getFullPathName());
}

TEST (PatchBrowser, ShowsThePatchFromTheStartAndLoadsFromTheLibrary)
{
    Rig rig;
    auto& files = rig.processor.fileManager;
    FakeDialogs::installIn (files).yes = false;
    const TemporaryFolder home;
    ASSERT_TRUE (files.saveStateToFile (home.getChildFile ("Mine.kivtools")));
    rig.addUnit ("KIVGain");
    ASSERT_TRUE (pumpUntil ([&] { return files.isModified(); }));

    PatchBrowser browser (files);
    const Window window (browser, 600, 500);
    auto& name = find<juce::Label> (browser);
    EXPECT_EQ (name.getText(), "Mine.kivtools *");

    click (browser);
    EXPECT_TRUE (getMenuItems().joinIntoString (", ").endsWith ("Patch library, (empty)"));
    dismissMenus();

    // The leading "./" keeps JUCE from taking a name that starts with ~ for an absolute path. The
    // file is made after the browser, so the menu has to pick it up when clicked.
    const auto drone = getUserPatchesDirectory().getChildFile ("./~Drones/Low.kivtools");
    ASSERT_TRUE (drone.create() && files.getCurrentFile().copyFileTo (drone));

    click (browser);
    ASSERT_TRUE (chooseMenuItem ("~Drones") && chooseMenuItem ("Low.kivtools"));
    EXPECT_EQ (files.getCurrentFile(), drone);
    EXPECT_TRUE (pumpUntil ([&] { return name.getText() == "Low.kivtools" && ! name.isEnabled(); }));

    click (browser);
    EXPECT_TRUE (getMenuItems().contains ("~Drones [x]"));
    getUserPatchesDirectory().deleteRecursively();
}
} // namespace kiv::common
