#include "UnitBenchmarks.h"

#include "CpuClock.h"
#include "support/FullLoad.h"
#include "support/Rig.h"
#include "units/time/Description.h"

#include <benchmark/benchmark.h>

// Every patch runs through the main processor: stereo noise, 48 kHz, blocks of 64 samples.
//   core_%     the share of one core, from the thread's CPU time
//   p99.9_us   the time of the slowest block in a thousand; the deadline is 1333
// The pauses, at 48 and 96 kHz, time the first block after the host's reset, in which the units forget their sound:
//   first_us   the median of those first blocks; a quarter of a block is 333 at 48 kHz and 167 at 96 kHz
//   usual_us   the median of the blocks right after them
// The gliding delay has its taps glide while a controller moves the delay scale every 256 samples. It is timed in the
// first seconds after a pause, while its tape still holds what it forgot, and again once the tape is full:
//   start_%, full_%   the medians of those shares of one core
//   ratio              the median of start_% / full_%, each pause measured against its own full tape

namespace kiv::test
{
namespace
{
constexpr double sampleRate = 48000.0;
constexpr double warmUpSeconds = 1.5;
constexpr int measuredBlocks = 15000;
constexpr int noiseBlocks = 1024;
constexpr int measuredPauses = 200;
constexpr int measuredGlides = 7;

struct NoisePlayer
{
    void playBlock()
    {
        const auto start = static_cast<size_t> (blocksPlayed++ % noiseBlocks * blockSize);
        buffer.copyFrom (0, 0, &left[start], blockSize);
        buffer.copyFrom (1, 0, &right[start], blockSize);
        processor.processBlock (buffer, midi);
    }

    juce::AudioProcessor& processor;
    const Samples left = generate (noise (0.25f, 1), noiseBlocks* blockSize);
    const Samples right = generate (noise (0.25f, 2), noiseBlocks* blockSize);
    juce::AudioBuffer<float> buffer { 2, blockSize };
    juce::MidiBuffer midi;
    int blocksPlayed = 0;
};

double measureSlowBlockSeconds (NoisePlayer& player)
{
    std::vector<double> durations (measuredBlocks);

    for (auto& duration : durations)
    {
        const auto start = readThreadSeconds();
        player.playBlock();
        duration = readThreadSeconds() - start;
    }

    std::ranges::sort (durations);
    return durations[measuredBlocks - measuredBlocks / 1000];
}

void measure (benchmark::State& state, const std::function<void (Rig&)>& buildPatch)
{
    Rig rig (sampleRate, 2);
    buildPatch (rig);
    rig.render (noise (0.25f), warmUpSeconds);

    // Reading the clock costs as much as a light unit, so the average has a run of its own.
    NoisePlayer player { rig.processor };
    const auto start = readThreadSeconds();

    for ([[maybe_unused]] const auto iteration : state)
        player.playBlock();

    const auto audioSeconds = static_cast<double> (state.iterations()) * blockSize / sampleRate;
    state.counters["core_%"] = 100.0 * (readThreadSeconds() - start) / audioSeconds;
    state.counters["p99.9_us"] = 1.0e6 * measureSlowBlockSeconds (player);
}

double median (std::vector<double> values)
{
    std::ranges::sort (values);
    return values[values.size() / 2];
}

void measurePause (benchmark::State& state, const juce::Identifier& type, double rate)
{
    Rig rig (rate, 2);
    applyFullLoad (rig.addUnit (type));
    rig.render (noise (0.25f), warmUpSeconds);

    NoisePlayer player { rig.processor };
    std::vector<double> firstBlocks, usualBlocks;

    const auto timeBlock = [&player]
    {
        const auto start = readThreadSeconds();
        player.playBlock();
        return readThreadSeconds() - start;
    };

    for ([[maybe_unused]] const auto iteration : state)
    {
        rig.processor.reset();
        firstBlocks.push_back (timeBlock());
        usualBlocks.push_back (timeBlock());
        state.SetIterationTime (firstBlocks.back());
    }

    state.counters["first_us"] = 1.0e6 * median (firstBlocks);
    state.counters["usual_us"] = 1.0e6 * median (usualBlocks);
}

struct GlidingDelay
{
    static constexpr int blocksPerMove = 4;
    static constexpr int lowestScaleValue = 52, numScaleValues = 24;
    static constexpr double measuredSeconds = 5.0;

    /** The tape holds 12 seconds at speed 1. */
    static constexpr double fillSeconds = 13.0;

    /** Returns the share of one core that those seconds took. */
    double play (double seconds)
    {
        const auto numBlocks = static_cast<int> (seconds * sampleRate / blockSize);
        const auto start = readThreadSeconds();

        for (auto block = 0; block < numBlocks; ++block)
        {
            player.midi.clear();

            // Up and down in steps, as a hand on a knob would.
            if (player.blocksPlayed % blocksPerMove == 0)
            {
                const auto step = player.blocksPlayed / blocksPerMove % (2 * numScaleValues);
                const auto value = lowestScaleValue + std::min (step, 2 * numScaleValues - step);
                player.midi.addEvent (juce::MidiMessage::controllerEvent (1, scaleController, value), 0);
            }

            player.playBlock();
        }

        return 100.0 * (readThreadSeconds() - start) / (numBlocks * blockSize / sampleRate);
    }

    static constexpr int scaleController = 1;
    NoisePlayer& player;
};

void measureGlidingDelay (benchmark::State& state)
{
    Rig rig (sampleRate, 2);
    auto& unit = rig.addUnit (time::ids::type);
    applyFullLoad (unit);
    rig.undoManager.beginNewTransaction();
    unit.getDocument()
        .getParameter (time::ids::delayScale)
        .getNode()
        .setMidiMapping ("1/cc:" + juce::String (GlidingDelay::scaleController));
    rig.render (noise (0.25f), warmUpSeconds);

    NoisePlayer player { rig.processor };
    GlidingDelay delay { player };
    std::vector<double> starts, fulls, ratios;

    for ([[maybe_unused]] const auto iteration : state)
    {
        rig.processor.reset();
        starts.push_back (delay.play (GlidingDelay::measuredSeconds));
        delay.play (GlidingDelay::fillSeconds - GlidingDelay::measuredSeconds);
        fulls.push_back (delay.play (GlidingDelay::measuredSeconds));
        ratios.push_back (starts.back() / fulls.back());
        state.SetIterationTime (1.0e-2 * (starts.back() + fulls.back()) * GlidingDelay::measuredSeconds);
    }

    state.counters["start_%"] = median (starts);
    state.counters["full_%"] = median (fulls);
    state.counters["ratio"] = median (ratios);
}

void addBenchmark (const juce::String& name, std::function<void (Rig&)> buildPatch)
{
    benchmark::RegisterBenchmark (name.toRawUTF8(), measure, buildPatch)
        ->Iterations (measuredBlocks)
        ->Unit (benchmark::kMicrosecond);
}
} // namespace

void addUnitBenchmarks()
{
    addBenchmark ("empty", [] (Rig&) {});

    for (const auto* type : common::getUnitRegistry())
    {
        const auto id = type->identifier;
        addBenchmark (id.toString() + "/idle", [id] (Rig& rig) { setAllVoices (rig.addUnit (id), false); });
        addBenchmark (id.toString() + "/full", [id] (Rig& rig) { applyFullLoad (rig.addUnit (id)); });

        for (const auto rate : { 48000.0, 96000.0 })
            benchmark::RegisterBenchmark ((id.toString() + "/pause/" + juce::String (rate / 1000.0) + "k").toRawUTF8(),
                                          measurePause, id, rate)
                ->Iterations (measuredPauses)
                ->UseManualTime()
                ->Unit (benchmark::kMicrosecond);
    }

    benchmark::RegisterBenchmark ((time::ids::type.toString() + "/glide").toRawUTF8(), measureGlidingDelay)
        ->Iterations (measuredGlides)
        ->UseManualTime()
        ->Unit (benchmark::kMillisecond);

    addBenchmark ("all/full",
                  [] (Rig& rig)
                  {
                      for (const auto* type : common::getUnitRegistry())
                          applyFullLoad (rig.addUnit (type->identifier));
                  });
}
} // namespace kiv::test
