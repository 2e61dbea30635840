/*
 * Checks how modulation travels from sources over wires to parameters, and what a reader of the
 * parameter then sees. The tests change a bare patch, run blocks and compare the readings, to
 * which the wires add their scaled outputs. They also cover wires that must be refused, readings
 * that may be kept from block to block, and edits made while a second thread reads.
 */
#include "core/modulation/ReaderGroup.h"
#include "modulations/agitation/Description.h"
#include "modulations/control/Description.h"
#include "support/AllocationGuard.h"
#include "support/BarePatch.h"
#include "support/Pump.h"

#include <gtest/gtest.h>

#include <thread>

namespace kiv
{
struct Wiring : testing::Test
{
    static ModulatedParameter& amp (ModulationSource& source)
    {
        return source.getDocument().getParameter<ModulatedParameter> ("amp");
    }

    float read() { return patch.record (reader, 2).back(); }

    // The members below refer into the patch, and the reader to probe, so this order of
    // declaration has to stay.
    test::BarePatch patch;
    ModulationSource& first = patch.addSource (control::description);
    ModulationSource& second = patch.addSource (control::description);
    ModulatedParameter& probe = patch.getModulated ("probe");
    ModulatedParameter::Reader reader { probe };
    juce::UndoManager& undo = patch.globals.undoManager;
};

using WiringThreads = Wiring;

TEST_F (Wiring, WiresAddUpByTheirScalesAndFollowUndo)
{
    patch.set (first, "amp", 0.5f);
    patch.set (second, "amp", 0.25f);
    patch.wire (first, probe);
    patch.wire (second, probe);
    EXPECT_EQ (undo.getUndoDescription(), "connect Modulation 2 (Control) to Probe");
    // With the default scale a wire gives probe twice the amplitude of its source: 2 * 0.5 + 2 *
    // 0.25 = 1.5.
    EXPECT_EQ (read(), 1.5f);

    undo.beginNewTransaction();
    probe.getLinks()[1]->scale = 100.0;
    // The sum would be 1 + 100 * 0.5 = 51, so the reading stops at its limit of 2.
    EXPECT_EQ (read(), 2.0f);
    // A wire of infinite scale has to contribute nothing, which leaves the 1 of the first wire.
    probe.getLinks()[1]->scale = std::numeric_limits<double>::infinity();
    EXPECT_EQ (read(), 1.0f);

    first.disconnectAll();
    EXPECT_EQ (read(), 0.0f);

    // The two undos together bring back the first wire and the original scale of the second.
    undo.undo();
    undo.undo();
    EXPECT_EQ (read(), 1.5f);
}

TEST_F (Wiring, APositiveWireInvertsASwitch)
{
    ModulatedParameter::Reader switchReader (patch.document, "switch");
    patch.wire (first, switchReader.getParameter());

    for (const auto on : { false, true })
    {
        for (const auto value : { -0.5f, 0.5f })
        {
            patch.edit (patch["switch"], on ? 1.0f : 0.0f);
            patch.set (first, "amp", value);
            patch.run();
            // A positive wire flips the switch and a negative one leaves it alone: switched on, it
            // reads off at 0.5 and on at -0.5.
            EXPECT_EQ (switchReader.readBool (patch.controlRate), on != (value > 0.0f));
        }
    }
}

TEST_F (Wiring, AGroupIsSettledOnlyWhileNothingMovesItsReaders)
{
    struct Group : ReaderGroup
    {
        using ReaderGroup::ReaderGroup;
        Reader& probe = add ("probe");
    } group { patch.document };

    // Asks once a block, as a processor does; true for each block that could keep what the last one read.
    const auto settledBlocks = [&] (int numBlocks)
    {
        std::vector<bool> settled;

        for (int block = 0; block < numBlocks; ++block)
        {
            patch.run();
            settled.push_back (group.isSettled());
        }

        return settled;
    };

    const std::vector quiet (3, true);
    // The reader approaches its target over many blocks, so these have to pass before it can count
    // as settled.
    settledBlocks (1000);
    EXPECT_EQ (settledBlocks (3), quiet);

    patch.edit (probe, probe.getNormalisableRange().convertFrom0to1 (0.3f));
    EXPECT_FALSE (settledBlocks (1)[0]) << "an edit";
    settledBlocks (1000);
    EXPECT_EQ (settledBlocks (3), quiet);
    EXPECT_EQ (group.probe.read (patch.controlRate), probe.getRealValue());

    patch.wire (first, probe);
    // A connected wire rules out settling even though nobody is editing its source.
    EXPECT_EQ (settledBlocks (3), std::vector (3, false)) << "a wire";
    first.disconnectAll();
    EXPECT_FALSE (settledBlocks (1)[0]) << "a wire removed, whose share the last reading still holds";
    EXPECT_EQ (settledBlocks (3), quiet);

    group.setActive (false);
    // Switching the group off costs one unsettled block, after which the inactive group is settled
    // again.
    EXPECT_FALSE (settledBlocks (1)[0]) << "a switch";
    EXPECT_EQ (settledBlocks (3), quiet);
}

TEST_F (Wiring, AChainSurvivesTheRebuildingAndRemovalOfItsSources)
{
    patch.set (first, "amp", 0.5f);
    patch.wire (first, amp (second));
    patch.wire (second, probe);
    // The 0.5 passes through the amplitude of the second source and is doubled by probe, as it
    // would be over a direct wire.
    EXPECT_EQ (read(), 1.0f);

    for (auto* source : { &second, &first })
    {
        // Preparing a source again, at another sample rate, must neither drop its wires nor change
        // what arrives.
        source->prepareWith ({ 96000.0f, 1, 1 });
        EXPECT_EQ (read(), 1.0f);
    }

    patch.sources.erase (patch.sources.begin());
    // With a link of the chain gone, probe falls back to its own value of 0. No reference to the
    // erased source may be used from here on.
    EXPECT_EQ (read(), 0.0f);
}

TEST_F (Wiring, LoopsAreRefusedByHandAndInAPatch)
{
    ASSERT_TRUE (patch.wire (first, amp (second)));
    EXPECT_FALSE (patch.wire (first, amp (first)));
    EXPECT_FALSE (patch.wire (second, amp (first)));
    // Only the accepted wire is in the history; a refused one leaves no empty step behind.
    EXPECT_EQ (undo.getUndoDescriptions().size(), 1);

    // The first source already feeds the second, so this wire into its own amplitude would close a
    // loop. Loading must report that as an error.
    const auto error = first.setState (juce::ValueTree::fromXml (
        R"(<KIVControl><PARAM id="amp"><MODULATION source="1" scale="1"/></PARAM></KIVControl>)"));
    ASSERT_TRUE (error);
    EXPECT_TRUE (error->contains ("modulation loop"));
}

TEST_F (Wiring, ChainsThatMultiplyWithoutBoundAreRefused)
{
    auto* last = &patch.addSource (agitation::description);
    auto accepted = true;

    for (int depth = 0; depth < 20 && accepted; ++depth)
    {
        auto& next = patch.addSource (agitation::description);
        // Two wires into the same amplitude double the number of paths at each level, so ten
        // levels already make 2^10 = 1024. Growth like this has to be refused before the loop runs
        // out.
        accepted = patch.wire (next, amp (*last)) && patch.wire (next, amp (*last));
        last = &next;
    }

    EXPECT_FALSE (accepted);
    EXPECT_GT (patch.sources.size(), 10u);
}

TEST_F (WiringThreads, WiresAndValuesChangeWhileAnotherThreadReads)
{
    std::atomic<int> blocks { 0 };
    // The thread uses the counter and the fixture. Being declared after both, it is stopped and
    // joined by its destructor before either goes.
    std::jthread audio (
        [&] (const std::stop_token& stop)
        {
            const test::AllocationGuard guard;

            while (! stop.stop_requested())
            {
                patch.run();
                // Every seventh block switches the reader off, so that switching also happens amid
                // the changes of wires.
                reader.setActive (++blocks % 7 != 0);
                EXPECT_LE (std::abs (reader.read (patch.controlRate)), 2.0f);
                std::this_thread::yield();
            }
        });

    // At least 100 rounds run, and more until the reading thread has finished 1000 blocks, however
    // the two are scheduled.
    for (int round = 0; round < 100 || blocks < 1000; ++round)
    {
        patch.wire (second, probe);
        patch.wire (first, amp (second));
        amp (first).randomizeAsEdit();
        patch.edit (probe, static_cast<float> (round % 3 - 1));
        probe.getActiveModulationValues();
        patch.document.getState();
        second.disconnectAll();
        // The undo may bring wires back, so both sources are disconnected again and the next round
        // starts without any.
        undo.undo();
        first.disconnectAll();
        second.disconnectAll();
    }
}
} // namespace kiv
