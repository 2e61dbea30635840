/*
 * Sets up a sample player in a rig, feeds it files written to a temporary folder and turns its
 * output back into gains or file positions. A test writes and loads a file, sets parameters, and
 * hears blocks that it can compare through follows. The fixture is also the processor's listener
 * and keeps the sources, errors and relocations it is told of.
 */
#pragma once

#include "support/AudioFiles.h"
#include "support/Pump.h"
#include "support/Rig.h"
#include "support/TemporaryFolder.h"
#include "units/play/Processor.h"

#include <gtest/gtest.h>

namespace kiv::play
{
using namespace kiv::test;

/** A fully wet sample player with no declick, and what it tells its listeners. */
struct PlayRig : testing::Test, Processor::Listener
{
    static constexpr int length = 8192;
    static constexpr float level = 0.25f;

    PlayRig() { processor.addListener (this); }
    // Runs before the members are destroyed, so the processor is still alive to be told.
    ~PlayRig() override { processor.removeListener (this); }

    /** A file whose samples tell their positions. */
    static Samples makeRamp()
    {
        return generate ([n = -1.0f] (double) mutable { return n++ * level / length; }, length);
    }

    juce::File write (juce::StringRef name, const Audio& audio, double sampleRate = 48000.0) const
    {
        return writeAudioFile (folder.getChildFile (name), audio, sampleRate);
    }

    void load (const juce::File& file)
    {
        loadIntoPlayer (unit, file);
        rig.settle();
    }

    void loadRamp() { load (write ("ramp.wav", { makeRamp() })); }
    void loadConstant() { load (write ("constant.wav", { Samples (length, level) })); }

    void waitForLoad()
    {
        // Pending messages go first, because a load requested by one has not begun yet and
        // isLoading would be false too early.
        pumpPending();
        ASSERT_TRUE (pumpUntil ([this] { return ! processor.isLoading(); }));
    }

    void set (const Values& values) { Rig::set (unit, values); }
    void setPlaying (bool plays) { Rig::set (unit, ids::globalPlay, plays ? 1.0f : 0.0f); }
    juce::String getPath() const { return processor.document.getProperty (ids::source); }

    /** The left output, over the level of the constant file. */
    Samples hearGains (int numSamples)
    {
        // Renders whole blocks, so a remainder of numSamples is dropped.
        auto heard = rig.renderBlocks (silence(), numSamples / blockSize)[0];

        for (auto& sample : heard)
            sample /= level;

        return heard;
    }

    /** The left output as positions in the ramp. */
    Samples hearPositions (int numSamples)
    {
        auto heard = hearGains (numSamples);

        // With the ramp, an output of 0.125 is a gain of 0.5 and so position 4096 of 8192.
        for (auto& sample : heard)
            sample *= length;

        return heard;
    }

    void sourceChanged (const std::shared_ptr<Source>& source) override
    {
        shown = source;
        // A null source replaces the one shown but is not counted.
        numSourcesShown += source != nullptr ? 1 : 0;
    }

    void loadingFailed (const juce::String& message) override { errors.add (message); }
    void fileRelocated (const juce::File&, const juce::File& found) override { relocations.add (found); }

    // The order matters: rig, unit and processor are each initialized from the one before. The
    // folder comes first and is therefore destroyed last, after the rig that uses its files.
    TemporaryFolder folder;
    Rig rig;
    common::UnitProcessorWrapper& unit = rig.addUnit (ids::type, { { ids::mix, 1.0f }, { ids::declick, 0.0f } });
    Processor& processor = Rig::getProcessor<Processor> (unit);

    std::shared_ptr<Source> shown;
    int numSourcesShown = 0;
    juce::StringArray errors;
    juce::Array<juce::File> relocations;
};

/** Compares every sample with a function of its index. */
inline testing::AssertionResult follows (const Samples& heard, const std::function<double (int)>& expected,
                                         double tolerance = 0.02)
{
    for (int index = 0; const auto sample : heard)
    {
        // Written as a negated <= so that NaN, for which every comparison is false, counts as a
        // mismatch.
        if (! (std::abs (sample - expected (index)) <= tolerance))
            return testing::AssertionFailure()
                   << "sample " << index << " is " << sample << ", not " << expected (index);

        ++index;
    }

    return testing::AssertionSuccess();
}
} // namespace kiv::play
