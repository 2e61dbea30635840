/*
 * Brings a unit to full load by switching its voices on and then setting the parameters that its
 * type has to offer. applyFullLoad looks the type up in a table of functions, which spread
 * per-voice parameters over a range with fanOut and set the others directly. The sample player's
 * function also loads a file of noise, which is written once per process.
 */
#include "support/FullLoad.h"

#include "core/parameters/ActiveParameter.h"
#include "support/AudioFiles.h"
#include "support/Rig.h"
#include "support/TemporaryFolder.h"
#include "units/band/Description.h"
#include "units/comb/Description.h"
#include "units/gain/Description.h"
#include "units/gen/Description.h"
#include "units/pitch/Description.h"
#include "units/play/Description.h"
#include "units/time/Description.h"
#include "units/viz/Description.h"

namespace kiv::test
{
namespace
{
using Unit = common::UnitProcessorWrapper;

/** Gives the voices evenly spaced values, so that no two do the same work. */
void fanOut (Unit& unit, std::span<const juce::Identifier> voiceIds, float first, float last)
{
    // The first voice gets the first value and the last voice the last: 24 voices from -12 to 11
    // lie 1 apart. The division needs at least two voices.
    for (size_t voice = 0; voice < voiceIds.size(); ++voice)
        Rig::set (unit, voiceIds[voice],
                  juce::jmap (static_cast<float> (voice) / static_cast<float> (voiceIds.size() - 1), first, last));
}

void loadPlay (Unit& unit)
{
    // Two seconds at the default rate of writeAudioFile, 48000 Hz.
    constexpr int numSamples = 2 * 48000;
    // Static like the file inside it: both are made on the first call and serve the later ones, so
    // the folder has to last as long as the process may load from it.
    static const TemporaryFolder folder;
    static const auto file =
        writeAudioFile (folder.getChildFile ("noise.wav"),
                        { generate (noise (0.05f, 1), numSamples), generate (noise (0.05f, 2), numSamples) });

    // This returns once the player is no longer loading, so the values below do not race with the
    // load.
    loadIntoPlayer (unit, file);
    fanOut (unit, play::ids::pitch, -12.0f, 11.0f);
    fanOut (unit, play::ids::start, 0.0f, 0.9f);
    Rig::set (unit, { { play::ids::fade, 0.5f }, { play::ids::globalPlay, 1.0f } });
}

void loadGen (Unit& unit)
{
    fanOut (unit, gen::ids::frequency, 33.0f, 102.0f);
    // Equal ends turn fanOut into a plain fill: here each voice gets -12, and below 0.4.
    fanOut (unit, gen::ids::shapeGain, -12.0f, -12.0f);
    fanOut (unit, gen::ids::shapeMorph, 0.4f, 0.4f);
    Rig::set (unit, gen::ids::envelopeFollow, 1.0f);
}

void loadComb (Unit& unit)
{
    fanOut (unit, comb::ids::pitch, 30.3f, 90.7f);
    Rig::set (unit, { { comb::ids::damping, 0.3f },
                      { comb::ids::inharmonicity, 0.3f },
                      { comb::ids::position, 0.3f },
                      { comb::ids::predelay, 0.01f } });
}

void loadBand (Unit& unit)
{
    fanOut (unit, band::ids::pitch, 30.0f, 120.0f);
    fanOut (unit, band::ids::width, -0.3f, 0.9f);
    Rig::set (unit, { { band::ids::slope, 6.0f },
                      { band::ids::bump, 0.5f },
                      { band::ids::spread, 0.5f },
                      { band::ids::globalGain, -20.0f } });
}

void loadPitch (Unit& unit)
{
    fanOut (unit, pitch::ids::pitch, -12.0f, 11.0f);
    fanOut (unit, pitch::ids::delay, 0.0f, 1.0f);
    Rig::set (unit, { { pitch::ids::detection, 1.0f }, { pitch::ids::feedback, 0.3f }, { pitch::ids::rotate, 0.3f } });
}

void loadTime (Unit& unit)
{
    fanOut (unit, time::ids::delay, 0.011f, 0.97f);
    Rig::set (
        unit,
        { { time::ids::crossfadeTime, 0.05f }, { time::ids::filterResonance, 2.0f }, { time::ids::feedback, 0.3f } });
}

void loadGain (Unit& unit)
{
    Rig::set (unit, { { gain::ids::gain, -20.0f }, { gain::ids::muffle, 0.5f }, { gain::ids::distance, 0.5f } });
}

void loadViz (Unit& unit)
{
    // Rig::set takes floats, so the choice travels as the enumerator's number.
    Rig::set (unit, viz::ids::triggerSource, static_cast<float> (viz::TriggerSource::autocorrelation));
}

/** A type that has no costly features needs no line. */
const std::map<juce::Identifier, void (*) (Unit&)> costlyFeatures {
    { play::ids::type, loadPlay }, { gen::ids::type, loadGen },     { comb::ids::type, loadComb },
    { band::ids::type, loadBand }, { pitch::ids::type, loadPitch }, { time::ids::type, loadTime },
    { gain::ids::type, loadGain }, { viz::ids::type, loadViz },
};
} // namespace

void setAllVoices (Unit& unit, bool active)
{
    // Voice switches are found by their type and not by their ids, so this works on any unit; one
    // without such parameters is left as it is.
    for (auto* parameter : unit.getDocument().getParameters())
        if (dynamic_cast<ActiveParameter*> (parameter) != nullptr)
            Rig::set (unit, parameter->getIdentifier(), active ? 1.0f : 0.0f);
}

void applyFullLoad (Unit& unit)
{
    setAllVoices (unit, true);

    // The voices are already on by now, so a type that the table lacks still runs with them.
    if (const auto found = costlyFeatures.find (unit.getDescription().identifier); found != costlyFeatures.end())
        found->second (unit);
}
} // namespace kiv::test
