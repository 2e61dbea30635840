/*
 * Checks how host blocks of any length are cut into fixed blocks of 64 samples and joined again.
 * Loopback is fed the samples 1, 2, 3 and so on, so the value of an output sample tells which
 * input it was, and its place tells the delay. With steadyBlocks the latency depends on the
 * prepared block size; with anyBlocks it is 63 samples throughout. Bypass, reset and release are
 * held to the same count, and MIDI events to their places in the stream.
 */
#include "support/AllocationGuard.h"
#include "support/Rig.h"

#include <gmock/gmock.h>

namespace kiv::test
{
namespace
{
/** Passes audio and MIDI through, and notes where in the stream it saw each event. */
struct Loopback final : common::RepackingAudioProcessor
{
    explicit Loopback (int maximumBlockSize, Timing timing = Timing::steadyBlocks)
    {
        // Reserved ahead, because both lists grow inside calls that run under the AllocationGuard.
        seenAt.reserve (40000);
        forgottenAt.reserve (1000);
        // The timing has to be set before the prepare, which works out the latency from it.
        setTiming (timing);
        prepareToPlay (48000.0, maximumBlockSize);
    }

    const juce::String getName() const override { return "Loopback"; }
    bool isBusesLayoutSupported (const BusesLayout&) const override { return true; }
    Document& getDocument() override { return document; }
    void prepareFixedBlocks (float) override {}

    // Leaves the audio untouched. The position counts the samples of the fixed blocks run so far
    // and is not rewound by a reset, so it places events in the whole stream.
    void processFixedBlock (IOBlocks, juce::MidiBuffer& midi) override
    {
        for (const auto event : midi)
            seenAt.push_back (position + event.samplePosition);

        position += kiv::blockSize;
    }

    void forgetFixedBlocks() noexcept override { forgottenAt.push_back (position); }

    /** Plays the next stretch of the samples 1, 2, 3 and so on. */
    Samples play (int length, juce::MidiBuffer& midi, bool bypassed = false)
    {
        // The count goes into the second channel and the first stays silent, so a mix-up of
        // channels would show as zeros.
        juce::AudioBuffer<float> buffer (2, length);
        std::generate_n (buffer.getWritePointer (1), length, [&] { return ++counter; });
        juce::FloatVectorOperations::clear (buffer.getWritePointer (0), length);
        // Makes room before the guard starts, so that adding events to this buffer need not
        // allocate.
        midi.ensureSize (2048);
        {
            // Guards the processing call alone; the vector returned below allocates after the
            // guard has gone.
            const AllocationGuard guard;

            if (bypassed)
                processBlockBypassed (buffer, midi);
            else
                processBlock (buffer, midi);
        }
        return { buffer.getReadPointer (1), buffer.getReadPointer (1) + length };
    }

    Samples play (int length, bool bypassed = false)
    {
        juce::MidiBuffer midi;
        return play (length, midi, bypassed);
    }

    Globals globals;
    Document document { *this, globals, "loopback", {}, {} };
    std::vector<int> seenAt, forgottenAt;
    int position = 0;
    float counter = 0.0f;
};

TEST (Repacking, ReportsTheLatencyOfEachBlockSize)
{
    // The figures fit one rule: 64 less the greatest common divisor of the size and 64, rounded up
    // to a multiple of the size. For 40 that is 64 - 8 = 56, rounded up to 80; for 48 it is 64 -
    // 16 = 48. A size of 0 counts as 1.
    for (const auto& [size, latency] : { std::pair { 0, 63 },
                                         { 1, 63 },
                                         { 2, 62 },
                                         { 16, 48 },
                                         { 32, 32 },
                                         { 40, 80 },
                                         { 48, 48 },
                                         { 50, 100 },
                                         { 60, 60 },
                                         { 64, 0 },
                                         { 96, 96 },
                                         { 441, 441 },
                                         { 512, 0 } })
        EXPECT_EQ (Loopback (size).getLatencySamples(), latency) << size;
}

TEST (Repacking, SettlesOnExactlyTheReportedDelay)
{
    for (auto size = 1; size <= 200; ++size)
    {
        Loopback loopback (size);

        for (auto block = 0; block < 64; ++block)
            loopback.play (size);

        // After 64 blocks the next input is 64 * size + 1, and the output has to be the latency
        // behind it. For a size of 40 that is 2561 - 80 = 2481.
        EXPECT_EQ (loopback.play (size).front(), static_cast<float> (64 * size + 1 - loopback.getLatencySamples()))
            << size;
    }
}

/** What a loopback gives for the samples 1, 2, 3 and so on: the same stream, exactly 63 samples late. */
Samples delayedCount (int length)
{
    Samples expected (static_cast<size_t> (length));
    // Starts at -62, so the first 63 values are zero or less and end up as silence. The 64th is 1.
    std::iota (expected.begin(), expected.end(), 1.0f - 63.0f);
    std::ranges::replace_if (expected, [] (float sample) { return sample < 0.0f; }, 0.0f);
    return expected;
}

TEST (Repacking, ForAnyBlocksDelaysByExactly63SamplesFromTheFirstCallWhateverTheSizes)
{
    for (const auto maximum : { 0, 1, 2, 23, 40, 63, 64, 65, 100, 256, 512 })
    {
        Loopback loopback (maximum, Loopback::Timing::anyBlocks);
        // A fixed block can run only once its 64th sample is in, by which time its first has
        // waited for 63.
        ASSERT_EQ (loopback.getLatencySamples(), 63) << maximum;

        // Seeded with the maximum, so a failure comes back on the next run.
        juce::Random random (maximum);
        Samples output;

        while (output.size() < 20000)
        {
            // The upper bound is exclusive: the lengths run from 0 to the maximum, and for a
            // maximum of 0 they are 0 or 1, without which the loop would not end.
            const auto played = loopback.play (random.nextInt (std::max (maximum, 1) + 1));
            output.insert (output.end(), played.begin(), played.end());
        }

        EXPECT_EQ (output, delayedCount (static_cast<int> (output.size()))) << maximum;
    }
}

TEST (Repacking, LosesAndReordersNothingWithEmptyVaryingAndOversizedBlocks)
{
    for (const auto maximum : { 0, 1, 50, 64, 100, 512 })
    {
        Loopback loopback (maximum);
        juce::Random random (maximum);
        auto expected = 1.0f;

        for (auto block = 0; block < 300; ++block)
        {
            // Every seventh call is empty, and of the others every fifth may have up to 2999
            // samples, far beyond the prepared maximum.
            for (const auto sample :
                 loopback.play (block % 7 == 0 ? 0 : random.nextInt (block % 5 == 0 ? 3000 : maximum + 1)))
            {
                // Zeros are skipped because silence may come before or between the samples here.
                // The samples themselves must still count up by one.
                if (sample != 0.0f)
                {
                    ASSERT_EQ (sample, expected++) << maximum;
                }
            }
        }

        // The counter is the last sample sent in and expected is the next one awaited, so this
        // bounds what may still be held back.
        EXPECT_LT (loopback.counter - expected, static_cast<float> (maximum + blockSize));
    }
}

TEST (Repacking, AfterAResetOrAReleaseNothingFromBeforeComesOutAndTheFixedBlocksForgetTheirSound)
{
    const std::vector<std::pair<const char*, std::function<void (Loopback&)>>> pauses {
        { "reset", [] (Loopback& loopback) { loopback.reset(); } },
        { "release", [] (Loopback& loopback) { loopback.releaseResources(); } },
        { "release in a bypass",
          [] (Loopback& loopback)
          {
              loopback.play (100, true);
              loopback.releaseResources();
          } },
    };

    for (const auto& [name, pause] : pauses)
    {
        Loopback loopback (256, Loopback::Timing::anyBlocks);
        juce::MidiBuffer midi;
        // Position 90 lies in the second fixed block, 64 to 127. Only 110 samples go in before the
        // pause, so the event is still waiting and has to be thrown away.
        midi.addEvent (juce::MidiMessage::noteOn (1, 60, 1.0f), 90);
        loopback.play (100, midi);
        loopback.play (10);

        pause (loopback);
        const auto resumedAt = loopback.counter;
        loopback.seenAt.clear();
        auto output = loopback.play (200);

        // Moves the resumed count back to start at 1, to compare it with a fresh stream. Leading
        // silence stays as it is.
        for (auto& sample : output)
            if (sample != 0.0f)
                sample -= resumedAt;

        EXPECT_EQ (output, delayedCount (200)) << name;
        EXPECT_THAT (loopback.seenAt, testing::IsEmpty()) << name;
        // At 0 for the prepare and at 64 for the pause, as one fixed block has run by then. The
        // bypassed stretch runs none and adds no forgetting of its own.
        EXPECT_THAT (loopback.forgottenAt, testing::ElementsAre (0, 64)) << name;
    }
}

TEST (Repacking, ABypassDelaysTheInputAsTheEngineWouldAndHandsBackWithoutAGap)
{
    for (const auto maximum : { 1, 40, 64, 512 })
    {
        Loopback loopback (maximum, Loopback::Timing::anyBlocks);
        juce::Random random (maximum);
        Samples output;
        std::vector<int> endsAt;
        auto bypassed = false;

        for (auto call = 0; call < 300; ++call)
        {
            // The stream starts unbypassed, so that its first forgetting is that of the prepare alone.
            const auto switches = call > 0 && random.nextInt (3) == 0;
            const auto wasBypassed = std::exchange (bypassed, switches ? ! bypassed : bypassed);

            // The position stands still during a bypass, so this is where the fixed blocks must
            // forget, before the call that resumes them.
            if (wasBypassed && ! bypassed)
                endsAt.push_back (loopback.position);

            const auto played = loopback.play (random.nextInt (maximum + 1), bypassed);
            output.insert (output.end(), played.begin(), played.end());
        }

        EXPECT_EQ (output, delayedCount (static_cast<int> (output.size()))) << maximum;

        // Once when it is prepared, and when each bypass ends.
        endsAt.insert (endsAt.begin(), 0);
        EXPECT_EQ (loopback.forgottenAt, endsAt) << maximum;
    }
}

TEST (Repacking, ABypassSpreadsTheInputsOverTheOutputsAsTheChainDoes)
{
    Loopback loopback (64, Loopback::Timing::anyBlocks);
    ASSERT_TRUE (loopback.setBusesLayout ({ { juce::AudioChannelSet::mono() }, { juce::AudioChannelSet::stereo() } }));
    // The changed layout takes effect with another prepare.
    loopback.prepareToPlay (48000.0, 64);

    juce::AudioBuffer<float> buffer (2, 300);
    std::iota (buffer.getWritePointer (0), buffer.getWritePointer (0) + 300, 1.0f);
    // The second channel has no input in this layout. Its 0.5 must be overwritten by the delayed
    // mono signal.
    juce::FloatVectorOperations::fill (buffer.getWritePointer (1), 0.5f, 300);
    juce::MidiBuffer midi;
    loopback.processBlockBypassed (buffer, midi);

    for (const auto channel : { 0, 1 })
        EXPECT_EQ (Samples (buffer.getReadPointer (channel), buffer.getReadPointer (channel) + 300), delayedCount (300))
            << channel;
}

TEST (Repacking, MidiKeepsItsPlaceInTheStreamAndOnlyControlMessagesPass)
{
    Loopback loopback (32);
    loopback.play (64);

    // A controller message whose first data byte has its top bit set, which MIDI keeps for status
    // bytes.
    const std::array<juce::uint8, 3> malformed { 0xb0, 0x90, 0x01 };
    const std::array<juce::uint8, 40> sysEx {};

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, 1.0f), 10);
    midi.addEvent (juce::MidiMessage::createSysExMessage (sysEx.data(), static_cast<int> (sysEx.size())), 11);
    midi.addEvent (juce::MidiMessage::aftertouchChange (1, 60, 5), 12);
    midi.addEvent (malformed.data(), 3, 13);
    // A block of 32 samples ends at position 31, so this event lies outside and is dropped.
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 7, 1), 32);
    loopback.play (32, midi);
    // Only 96 samples are in, so the fixed block from 64 to 127 has not run yet.
    EXPECT_THAT (loopback.seenAt, testing::IsEmpty());

    midi.clear();
    midi.addEvent (juce::MidiMessage::pitchWheel (1, 5), 150);
    loopback.play (200, midi);
    // The note is at 64 + 10 = 74 and the pitch wheel at 64 + 32 + 150 = 246. The other events are
    // filtered out.
    EXPECT_THAT (loopback.seenAt, testing::ElementsAre (74, 246));
}

TEST (Repacking, AFloodOfMidiIsCutOffWithoutAllocating)
{
    Loopback loopback (64);

    juce::MidiBuffer one, flood;
    one.addEvent (juce::MidiMessage::controllerEvent (1, 7, 1), 0);

    // Appends the raw bytes of one event 20000 times, all at position 0.
    for (auto event = 0; event < 20000; ++event)
        flood.data.addArray (one.data);

    loopback.play (64, flood);

    // Plays on, so that events merely put off until later would be counted too.
    for (auto block = 0; block < 8; ++block)
        loopback.play (64);

    // The first 16384 events pass and the other 3616 are dropped.
    EXPECT_EQ (loopback.seenAt.size(), 16384u);
}

TEST (Repacking, GivesSilenceUntilPreparedAndLeavesABypassedBlockAlone)
{
    juce::PropertySet settings;
    common::MainProcessor processor (settings);
    juce::AudioBuffer<float> buffer (2, 100);
    juce::MidiBuffer midi;

    buffer.clear();
    buffer.setSample (1, 5, 0.5f);
    processor.processBlockBypassed (buffer, midi);
    EXPECT_EQ (buffer.getSample (1, 5), 0.5f);

    processor.processBlock (buffer, midi);
    EXPECT_EQ (buffer.getMagnitude (0, 100), 0.0f);
}
} // namespace
} // namespace kiv::test
