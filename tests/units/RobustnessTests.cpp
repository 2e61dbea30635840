#include "support/AllocationGuard.h"
#include "support/FullLoad.h"
#include "support/Rig.h"
#include "units/gen/Description.h"
#include "units/time/Description.h"

#include <gtest/gtest.h>

// What must hold for every registered unit.

namespace kiv::test
{
namespace
{
/** One unit under full load, watched before the output stage can clean up after it. */
struct Trial
{
    Trial (const ModuleDescription& type, double sampleRate, int numChannels)
        : rig (sampleRate, numChannels),
          unit (rig.addUnit (type.identifier)),
          channels (static_cast<size_t> (numChannels))
    {
        applyFullLoad (unit);
    }

    /** Jumps every parameter but the voices' switches to a normalised value. */
    void moveParameters (const std::function<float()>& getValue, bool switchVoices = false)
    {
        for (auto* parameter : unit.getDocument().getSnapshotParameters())
        {
            if (switchVoices || ! parameter->isMetaParameter())
            {
                parameter->setValueSilently (getValue());
                parameter->requestJump (parameter->getValue());
            }
        }
    }

    bool playsFinite (int numBlocks)
    {
        const juce::ScopedNoDenormals flushDenormals;
        const AllocationGuard guard;
        auto finite = true;

        for (auto block = 0; block < numBlocks; ++block)
        {
            for (auto& channel : channels)
                std::ranges::generate (channel, [this] { return 2.0f * random.nextFloat() - 1.0f; });

            unit.process (IOBlocks::inPlace (channels), midi);

            for (const auto& channel : channels)
                finite &= std::ranges::all_of (channel, [] (float sample) { return std::isfinite (sample); });
        }

        return finite;
    }

    Rig rig;
    common::UnitProcessorWrapper& unit;
    DynArray<Block> channels;
    juce::MidiBuffer midi;
    juce::Random random { 1 };
};

struct EveryUnit : testing::TestWithParam<size_t>
{
    const ModuleDescription& type = *common::getUnitRegistry()[GetParam()];
};

TEST_P (EveryUnit, StaysFiniteAtItsExtremesAndUnderFastModulation)
{
    for (const auto& [sampleRate, numChannels] :
         { std::pair { 8000.0, 2 }, { 22050.0, 8 }, { 48000.0, 2 }, { 192000.0, 1 } })
    {
        SCOPED_TRACE (testing::Message() << sampleRate << " Hz, " << numChannels << " channels");

        Trial trial (type, sampleRate, numChannels);
        ASSERT_NE (trial.unit.getModuleProcessor(), nullptr);
        ASSERT_TRUE (trial.playsFinite (80));

        for (const auto end : { 1.0f, 0.0f })
        {
            trial.moveParameters ([end] { return end; });
            ASSERT_TRUE (trial.playsFinite (80)) << "with everything at " << end;
        }

        for (auto corner = 0; corner < 12; ++corner)
        {
            trial.moveParameters ([&] { return trial.random.nextBool() ? 1.0f : 0.0f; });
            ASSERT_TRUE (trial.playsFinite (16)) << "in corner " << corner;
        }

        for (auto block = 0; block < 160; ++block)
        {
            trial.moveParameters ([&] { return std::clamp (1.4f * trial.random.nextFloat() - 0.2f, 0.0f, 1.0f); },
                                  block >= 100);
            ASSERT_TRUE (trial.playsFinite (1)) << "in modulated block " << block;
        }

        // As when the host breaks the stream off, in the middle of all that.
        {
            const AllocationGuard guard;
            trial.unit.clearAudio();
        }

        ASSERT_TRUE (trial.playsFinite (16)) << "after forgetting its sound";
    }
}

TEST_P (EveryUnit, LeavesBypassAndSurvivesOtherLayoutsWithoutAllocating)
{
    Rig rig;
    auto& unit = rig.addUnit (type.identifier);
    applyFullLoad (unit);

    // The output's level, and how far it strays from the input, once the bypass fade is over: before, during and
    // after the bypass.
    const auto input = generate (noise (0.25f), 1440);
    std::vector<float> levels, changes;

    for (const auto bypass : { 0.0f, 1.0f, 0.0f })
    {
        Rig::set (unit, common::unitIds::bypass, bypass);
        rig.render ({ input, input });

        auto output = rig.render ({ input, input })[0];
        levels.push_back (rms (output));
        std::ranges::transform (output, input, output.begin(), std::minus());
        changes.push_back (rms (output));
    }

    EXPECT_EQ (changes[1], 0.0f);
    EXPECT_GE (changes[2], 0.5f * changes[0]);
    EXPECT_GE (levels[2], 0.5f * levels[0]);

    for (const auto& [numInputs, numOutputs] : { std::pair { 0, 2 }, { 2, 0 }, { 1, 3 } })
    {
        rig.prepare (44100.0, numInputs, numOutputs);
        rig.render (noise (0.25f), 0.01);
    }
}

TEST_P (EveryUnit, AfterEveryKindOfPauseSoundsAsIfItHadHeardOnlySilenceBefore)
{
    // Each is how the engine hears of a pause from its host; it forgets the units' sound in the next call.
    const std::vector<std::pair<const char*, std::function<void (Rig&)>>> pauses {
        { "reset, as the framework's wrapper answers setProcessing", [] (Rig& rig) { rig.processor.reset(); } },
        { "release and prepare, as setActive does",
          [] (Rig& rig)
          {
              rig.processor.releaseResources();
              rig.prepare (rig.processor.getSampleRate(), 2, 2);
          } },
        { "the end of a bypass",
          [] (Rig& rig)
          {
              juce::AudioBuffer<float> buffer (2, rig.processor.getBlockSize());
              buffer.clear();
              juce::MidiBuffer midi;
              rig.processor.processBlockBypassed (buffer, midi);
          } },
    };

    // What the settings do across the pause, the same in both units. Moving ones make the reads after the pause reach
    // back over bounds that change within a block and a freeze that comes or goes; a little, and they stay over what
    // was heard before the pause while they move, as a delay's grains that start elsewhere in every few blocks; a
    // delay's tape that speeds up from almost still draws its first samples from input heard long before the pause,
    // and at once, from many places far apart in each block.
    using Unit = common::UnitProcessorWrapper;
    std::vector<std::tuple<const char*, std::function<void (Unit&)>, std::function<void (Unit&)>>> settings {
        { "held still", [] (Unit&) {}, [] (Unit&) {} },
        { "held still, then all gliding a little", [] (Unit&) {},
          [] (Unit& unit)
          {
              for (auto* parameter : unit.getDocument().getSnapshotParameters())
                  if (! parameter->isMetaParameter())
                      parameter->setValueSilently (std::min (parameter->getValue() + 0.05f, 1.0f));
          } },
        { "a still tape, then all gliding elsewhere",
          [] (Unit& unit)
          {
              if (unit.getDescription().identifier == time::ids::type)
                  Rig::set (unit, time::ids::transportSpeed, 0.001f);
          },
          [] (Unit& unit)
          {
              juce::Random random (27);

              for (auto* parameter : unit.getDocument().getSnapshotParameters())
                  if (! parameter->isMetaParameter())
                      parameter->setValueSilently (random.nextFloat());

              if (unit.getDescription().identifier == time::ids::type)
                  Rig::glide (unit, time::ids::transportSpeed, 1.0f);
          } },
    };

    if (type.identifier == time::ids::type)
        settings.emplace_back (
            "a still tape, then a slow one at once",
            [] (Unit& unit) { Rig::set (unit, time::ids::transportSpeed, 0.001f); },
            [] (Unit& unit) { Rig::set (unit, time::ids::transportSpeed, 0.1f); });

    // Each generator seeds its noise afresh, so that two would differ by it alone.
    const auto muteNoise = [this] (Unit& unit)
    {
        if (type.identifier == gen::ids::type)
            Rig::set (unit, gen::ids::shapeGain[gen::Waveshape::noise], -120.0f);
    };

    for (const auto sampleRate : { 48000.0, 96000.0 })
    {
        const auto before = generate (noise (0.5f, 3), static_cast<int> (0.5 * sampleRate), sampleRate);
        const auto after = generate (noise (0.5f, 4), static_cast<int> (1.5 * sampleRate), sampleRate);

        for (const auto& [name, pause] : pauses)
            for (const auto& [setting, setUp, move] : settings)
            {
                SCOPED_TRACE (testing::Message() << sampleRate << " Hz, " << name << ", settings " << setting);

                // The one that heard only silence holds silence wherever the other forgot, as if it had been wiped.
                Rig heard (sampleRate), silent (sampleRate);
                std::vector<Unit*> units;

                for (auto* rig : { &heard, &silent })
                {
                    auto& unit = rig->addUnit (type.identifier);
                    applyFullLoad (unit);
                    setUp (unit);
                    muteNoise (unit);
                    units.push_back (&unit);
                }

                heard.render ({ before, before });
                silent.render ({ Samples (before.size(), 0.0f), Samples (before.size(), 0.0f) });
                pause (heard);
                pause (silent);

                for (auto* unit : units)
                {
                    move (*unit);
                    muteNoise (*unit);
                }

                const auto output = heard.render ({ after, after });
                const auto reference = silent.render ({ after, after });

                for (size_t channel = 0; channel < output.size(); ++channel)
                {
                    const auto [differs, _] = std::ranges::mismatch (output[channel], reference[channel]);
                    ASSERT_EQ (differs - output[channel].begin(), std::ssize (output[channel]))
                        << "channel " << channel;
                }
            }
    }
}

TEST_P (EveryUnit, ComesBackFromItsSavedText)
{
    Rig saved, loaded;
    applyFullLoad (saved.addUnit (type.identifier));

    const auto text = saved.processor.getState().toXmlString();
    ASSERT_EQ (loaded.processor.setState (juce::ValueTree::fromXml (text)), Error());
    EXPECT_EQ (loaded.processor.getState().toXmlString(), text);
}

INSTANTIATE_TEST_SUITE_P (Registry, EveryUnit, testing::Range (size_t(), common::getUnitRegistry().size()),
                          [] (const auto& test)
                          { return common::getUnitRegistry()[test.param]->identifier.toString().toStdString(); });
} // namespace
} // namespace kiv::test
