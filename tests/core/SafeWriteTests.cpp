/*
 * Checks that a file is replaced only as a whole: when the writer fails, the target can't be
 * created or the disk is full, the old content stays. Each test starts with a file that holds
 * "old" and tries to write "new".
 */
#include "core/SafeWrite.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#if JUCE_LINUX
    #include <csignal>
    #include <sys/resource.h>
#endif

namespace kiv::test
{
namespace
{
struct SafeWrite : testing::Test
{
    SafeWrite() { file.replaceWithText ("old"); }

    void expectOnlyFileHolds (const juce::String& text) const
    {
        EXPECT_EQ (file.loadFileAsString(), text);
        // Just one entry may remain, so a temporary file left behind fails the test.
        EXPECT_EQ (temporary.folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
    }

    static bool writeNew (juce::OutputStream& stream) { return borrowStream (stream)->write ("new", 3); }

    TemporaryFolder temporary;
    juce::File file = temporary.getChildFile ("take.wav");
};
} // namespace

TEST_F (SafeWrite, ReplacesTheFileOnlyWhenTheWriterSucceeds)
{
    // The bytes are written but the writer reports failure, so they must not reach the file.
    EXPECT_FALSE (writeFileSafely (file, [] (auto& stream) { return ! writeNew (stream); }));
    expectOnlyFileHolds ("old");

    // The parent folder doesn't exist here, and the next target is itself a folder.
    EXPECT_FALSE (writeFileSafely (temporary.getChildFile ("missing/take.wav"), writeNew));
    EXPECT_FALSE (writeFileSafely (temporary.folder, writeNew));

    EXPECT_TRUE (writeFileSafely (file, writeNew));
    expectOnlyFileHolds ("new");
}

#if JUCE_LINUX
TEST_F (SafeWrite, WritesThroughALink)
{
    const TemporaryFolder elsewhere;
    const auto link = elsewhere.getChildFile ("link.wav");
    ASSERT_TRUE (file.createSymbolicLink (link, false));

    EXPECT_TRUE (writeFileSafely (link, writeNew));
    // The link has to stay a link, while the file that it points to, in another folder, gets the
    // new content.
    EXPECT_TRUE (link.isSymbolicLink());
    expectOnlyFileHolds ("new");
}

TEST_F (SafeWrite, NoticesAFullDiskThatTheWriterIgnores)
{
    rlimit usual {};
    getrlimit (RLIMIT_FSIZE, &usual);
    // A limit of 2 bytes is one short of the three in "new".
    const rlimit full { 2, usual.rlim_max };
    // By default this signal ends the process. Ignored, it lets the write fail with an error.
    const auto usualHandler = std::signal (SIGXFSZ, SIG_IGN);

    setrlimit (RLIMIT_FSIZE, &full);
    // The writer claims success whatever happened, so writeFileSafely() has to notice the failed
    // write itself.
    const auto written = writeFileSafely (file, [] (auto& stream) { return writeNew (stream) || true; });
    // The limit holds for the whole process, so it is lifted before the checks.
    setrlimit (RLIMIT_FSIZE, &usual);
    std::signal (SIGXFSZ, usualHandler);

    EXPECT_FALSE (written);
    expectOnlyFileHolds ("old");
}
#endif
} // namespace kiv::test
