/*
 * Checks how version texts are read and compared, and how a patch is refused or converted by the
 * versions it stores. The minimum version decides whether this reader takes a patch, and the
 * patch's own version decides which converters run. An empty error means success, and since
 * ValueTree copies share one node, the tests see the conversion in the tree that they passed.
 */
#include "patch/DocumentVersionController.h"
#include "patch/PatchFormat.h"

#include <gtest/gtest.h>

namespace kiv::common
{
namespace
{
juce::ValueTree makePatch (const char* version, const char* minVersion)
{
    return { patchIds::root, { { patchIds::version, version }, { patchIds::minVersion, minVersion } } };
}
} // namespace

TEST (Version, ReadsOneToThreeNumbersAndComparesThemAsNumbers)
{
    // Malformed text gives 0.0.0 as a whole, so 1.2.3b does not keep its 1.2; a number past the
    // int range stops at 2147483647.
    const std::pair<const char*, const char*> cases[] = {
        { "1.0.3", "1.0.3" },  { "2", "2.0.0" },    { "1.12", "1.12.0" }, { "3.99.7", "0.7.0" },
        { "", "0.0.0" },       { "1..3", "0.0.0" }, { "1.2.", "0.0.0" },  { "1.2.3.4", "0.0.0" },
        { "1.2.3b", "0.0.0" }, { "-1", "0.0.0" },   { " 1", "0.0.0" },    { "4294967296", "2147483647.0.0" }
    };

    for (const auto& [text, expected] : cases)
        EXPECT_EQ (Version (text).toString(), expected) << text;

    // As text, 1.10 would sort before 1.9.9.
    EXPECT_LT (Version ("1.9.9"), Version ("1.10"));
}

TEST (Version, APatchIsRefusedOnlyWhenItNeedsANewerReaderOrIsNoPatch)
{
    const auto tooNew = makePatch ("9.1.0", "9.0.2");
    EXPECT_TRUE (DocumentVersionController::convert (tooNew).value_or ("").contains ("9.0.2"));
    EXPECT_TRUE (tooNew.isEquivalentTo (makePatch ("9.1.0", "9.0.2")));

    EXPECT_TRUE (DocumentVersionController::convert (juce::ValueTree ("Other")));

    // 9.1.0 needs no more than a 1.0.3 reader, and the bare root names no version; both end up
    // stamped 1.0.3 and 1.0.0.
    for (const auto& readable : { makePatch ("9.1.0", "1.0.3"), juce::ValueTree (patchIds::root) })
    {
        EXPECT_FALSE (DocumentVersionController::convert (readable));
        EXPECT_TRUE (readable.isEquivalentTo (makePatch ("1.0.3", "1.0.0")));
    }
}

TEST (Version, ConvertersNewerThanThePatchRunInOrderUntilOneFails)
{
    juce::String ran;
    const auto step = [&] (int patchNumber, Error result)
    {
        return DocumentVersionController::Converter { { 0, 0, patchNumber },
                                                      [&ran, patchNumber, result] (auto&)
                                                      {
                                                          // Noted before the result is returned, so a failing
                                                          // step shows too.
                                                          ran << patchNumber;
                                                          return result;
                                                      } };
    };
    const std::array converters { step (1, {}), step (2, {}), step (3, "broken"), step (4, {}) };

    EXPECT_EQ (DocumentVersionController::convert (makePatch ("0.0.1", "0"), converters), Error ("broken"));
    // 1 is not newer than patch 0.0.1, 2 succeeds, 3 fails, and 4 is not reached.
    EXPECT_EQ (ran, "23");
}
} // namespace kiv::common
