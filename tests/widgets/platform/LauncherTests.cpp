/*
 * Checks, on Linux, which folders and web addresses reach the desktop's opener and in what form,
 * by running a script in its place and reading its log.
 */
#include "widgets/platform/Launcher.h"

#include "support/Environment.h"
#include "support/Pump.h"

#include <gtest/gtest.h>

#if JUCE_LINUX
namespace kiv
{
namespace
{
/** Puts an opener that writes down its arguments in front of the desktop's. */
struct Launcher : testing::Test
{
    Launcher()
    {
        const auto opener = folder.getChildFile ("xdg-open");
        // One argument goes on each line, so text split or expanded on the way would not match in
        // opens().
        opener.replaceWithText ("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.log\"\n", false, false, "\n");
        opener.setExecutePermission (true);
        // PATH holds this folder alone, so no other xdg-open can be found through it once this one
        // is deleted.
        test::setEnvironmentVariable ("PATH", folder.folder.getFullPathName());
    }

    ~Launcher() override { test::setEnvironmentVariable ("PATH", originalPath); }

    bool opens (const juce::String& target) const
    {
        return test::pumpUntil ([&]
                                { return folder.getChildFile ("xdg-open.log").loadFileAsString() == target + "\n"; });
    }

    const test::TemporaryFolder folder;
    // Read as the members are made, before the constructor's body replaces PATH.
    const juce::String originalPath = juce::SystemStats::getEnvironmentVariable ("PATH", {});
};
} // namespace

TEST_F (Launcher, HandsOverNamesAndAddressesUntouchedByAShell)
{
    // Revealing a file opens the folder it is in, so the name that a shell would expand belongs to
    // the parent.
    const auto patch = folder.getChildFile ("$(echo a) `echo b`; \"c\"").getChildFile ("patch.kivtools");
    ASSERT_TRUE (patch.create());
    EXPECT_TRUE (revealToUser (patch));
    EXPECT_TRUE (opens (patch.getParentDirectory().getFullPathName()));

    EXPECT_TRUE (launchInDefaultBrowser (juce::URL ("https://example.com/$(id)?a=1&b=2")));
    EXPECT_TRUE (opens ("https://example.com/$(id)?a=1&b=2"));
}

TEST_F (Launcher, RefusesWhatIsNeitherAFileNorAWebAddress)
{
    for (const auto* address : { "", "--help", "file:///bin/sh", "/bin/sh" })
        EXPECT_FALSE (launchInDefaultBrowser (juce::URL (address))) << address;

    EXPECT_FALSE (revealToUser (folder.getChildFile ("missing")));

    folder.getChildFile ("xdg-open").deleteFile();
    EXPECT_FALSE (revealToUser (folder.folder));
}
} // namespace kiv
#endif
