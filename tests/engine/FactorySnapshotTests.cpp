/*
 * Loads the factory snapshots of each registered unit and checks both their data and their sound.
 * makePhrase() supplies the played input, which the sample player has to record beforehand. Level,
 * distance and finiteness are then measured on the rendered samples. A separate test follows the
 * tails of three units. The suite takes its parameters from the unit registry, so a newly
 * registered unit is tested without further code.
 */
#include "engine/FactoryPatch.h"
#include "engine/Registry.h"
#include "support/Pump.h"
#include "support/Rig.h"
#include "units/play/Description.h"

#include <gtest/gtest.h>

namespace kiv
{
namespace
{
constexpr int numSlots = 8;
constexpr double sampleRate = 48000.0;

/** Ordinary input: plucked notes with a breath of noise, peaking near -9 dBFS. */
test::Signal makePhrase()
{
    // The sample count lives in the lambda, so a new makePhrase() starts from the first note.
    // Eight notes of 0.25 s repeat every 2 s. At 0.6 s the index is 2, giving note 60, with an age
    // of 0.1 s and a level factor of exp (-0.6), about 0.55.
    return [breath = test::noise (0.04f), sample = 0] (double rate) mutable
    {
        constexpr std::array notes { 45, 57, 60, 64, 52, 67, 62, 59 };
        constexpr auto noteSeconds = 0.25;

        const auto seconds = sample++ / rate;
        const auto age = std::fmod (seconds, noteSeconds);
        const auto hertz =
            juce::MidiMessage::getMidiNoteInHertz (notes[static_cast<size_t> (seconds / noteSeconds) % notes.size()]);
        const auto saw = 2.0 * std::fmod (age * hertz, 1.0) - 1.0;
        return static_cast<float> ((0.3 * saw + breath (rate)) * std::exp (-6.0 * age));
    };
}

float toDecibels (float level) { return juce::Decibels::gainToDecibels (level, -200.0f); }

float getDistance (const test::Samples& a, const test::Samples& b)
{
    test::Samples difference (a.size());
    std::transform (a.begin(), a.end(), b.begin(), difference.begin(), std::minus());
    return test::rms (difference);
}

/** Gives the sample player the phrase to play. */
void recordPhrase (test::Rig& rig, common::UnitProcessorWrapper& player)
{
    // Four fresh phrases of 0.75 s make 3 s of recording, each with just the first three notes.
    // The second pass turns recording off and renders briefly; the pauses let the message loop and
    // other threads do their work.
    for (const auto recording : { 1.0f, 0.0f })
    {
        rig.set (player, play::ids::record, recording);

        for (int round = 0; round < 4; ++round)
        {
            rig.render (makePhrase(), recording > 0.0f ? 0.75 : 0.01);
            test::pumpFor (std::chrono::milliseconds (40));
        }
    }
}

struct FactorySnapshots : testing::TestWithParam<const ModuleDescription*>
{
};
} // namespace

TEST_P (FactorySnapshots, EachNamesRealParametersInRangeAndDiffersFromTheOthers)
{
    test::Rig rig;
    auto& document = rig.addUnit (GetParam()->identifier).getDocument();
    const auto snapshots = common::collectSnapshots (common::readFactoryPatch())[GetParam()->identifier];
    // The texts join each id with its value, so equal snapshots fall together and a size of 8
    // needs eight different ones.
    std::set<juce::String> settings;

    for (const auto& snapshot : snapshots)
    {
        juce::String text;

        for (const auto& entry : snapshot)
        {
            const auto* parameter = document.findParameter (entry["id"]);
            ASSERT_NE (parameter, nullptr) << entry.toXmlString();

            const float value = entry["value"];
            EXPECT_EQ (parameter->getNormalisableRange().getRange().clipValue (value), value) << entry.toXmlString();
            text << parameter->paramID << value;
        }

        settings.insert (text);
    }

    EXPECT_EQ (settings.size(), size_t { numSlots });
}

TEST_P (FactorySnapshots, EachIsAudibleDistinctAndAtASafeLevel)
{
    const auto type = GetParam()->identifier;
    const auto input = test::generate (makePhrase(), static_cast<int> (3.0 * sampleRate));

    test::Rig rig;
    auto& unit = rig.addUnit (type);

    if (type == play::ids::type)
        recordPhrase (rig, unit);

    std::vector<test::Samples> heard;

    for (int slot = 0; slot < numSlots; ++slot)
    {
        SCOPED_TRACE (slot);
        unit.getSnapshotController().loadSnapshot (slot);
        // The first pass takes in the morph from the previous slot and what still rings; only the
        // second is measured.
        rig.render ({ input, input });

        const auto output = rig.render ({ input, input });
        ASSERT_TRUE (test::isFinite (output));

        // The root mean square over both channels, relative to the input: with 0.1 on each side
        // and 0.1 at the input it is 0.1414 / 1.4142 / 0.1 = 1, or 0 dB.
        const auto change = toDecibels (std::hypot (test::rms (output[0]), test::rms (output[1])) / std::sqrt (2.0f)
                                        / test::rms (input));
        const auto peak = std::max (test::peak (output[0]), test::peak (output[1]));

        EXPECT_LT (toDecibels (peak), -1.0f);
        EXPECT_LT (change, 4.0f);
        EXPECT_TRUE (change > -6.0f || type == juce::Identifier ("KIVGain")) << change;

        // The analyser's snapshots are views: they leave the sound alone.
        if (type == juce::Identifier ("KIVViz"))
            EXPECT_EQ (output[0], input);
        else
            for (const auto& other : heard)
                EXPECT_GT (getDistance (output[0], other), 0.03f * test::rms (input));

        heard.push_back (output[0]);
    }
}

TEST_P (FactorySnapshots, OnSilenceEachStaysBelowFullScale)
{
    for (int slot = 0; slot < numSlots; ++slot)
    {
        // A new rig for each slot keeps earlier tails out, and without morph time the snapshot
        // holds from the start.
        test::Rig rig;
        rig.set (rig.processor, common::mainIds::morphTime, 0.0f);
        rig.addUnit (GetParam()->identifier).getSnapshotController().loadSnapshot (slot);

        const auto output = rig.render (test::silence(), 10.0);
        const auto peak = std::max (test::peak (output[0]), test::peak (output[1]));
        EXPECT_LE (toDecibels (peak), -1.0f) << slot;
    }
}

TEST_P (FactorySnapshots, NoMorphBetweenTwoOfThemClips)
{
    const auto input = test::generate (makePhrase(), static_cast<int> (2.0 * sampleRate));

    test::Rig rig;
    auto& unit = rig.addUnit (GetParam()->identifier);

    if (GetParam() == &play::description)
        recordPhrase (rig, unit);

    // The rig is shared, so each load morphs from the one before. The pairs 0, 1 and 0, 2 load 0,
    // 1, 0, 2, which also covers the way back from 1 to 0.
    for (int from = 0; from < numSlots; ++from)
    {
        for (int to = from + 1; to < numSlots; ++to)
        {
            for (const auto slot : { from, to })
            {
                unit.getSnapshotController().loadSnapshot (slot);
                const auto output = rig.render ({ input, input });
                ASSERT_TRUE (test::isFinite (output)) << "to " << slot << " in the pair " << from << ", " << to;

                for (const auto& channel : output)
                    EXPECT_LT (test::peak (channel), 1.0f) << "to " << slot << " in the pair " << from << ", " << to;
            }
        }
    }
}

TEST (FactoryFeedback, EveryTailDiesAway)
{
    for (const auto* type : { "KIVComb", "KIVPitch", "KIVTime" })
    {
        for (int slot = 0; slot < numSlots; ++slot)
        {
            test::Rig rig;
            rig.set (rig.processor, common::mainIds::morphTime, 0.0f);
            rig.addUnit (type).getSnapshotController().loadSnapshot (slot);
            rig.render (test::noise (0.2f), 2.0);
            // Two seconds of noise excite the unit; 14 s later what is left must lie below -60 dB,
            // a peak of 0.001.
            rig.settle (14.0);

            const auto tail = rig.render (test::silence(), 1.5);
            EXPECT_TRUE (test::isFinite (tail)) << type << " " << slot;
            EXPECT_LT (toDecibels (test::peak (tail[0])), -60.0f) << type << " " << slot;
        }
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique;
// a failure then names its unit.
INSTANTIATE_TEST_SUITE_P (Units, FactorySnapshots,
                          testing::ValuesIn (common::getUnitRegistry().begin(), common::getUnitRegistry().end()),
                          [] (const auto& unit) { return unit.param->identifier.toString().toStdString(); });
} // namespace kiv
